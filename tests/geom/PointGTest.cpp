// Points: their labels and letter placements, restyling, renaming, lookups and failures.
#include "GeomFixture.h"
#include "geom/Segment.h"
#include "platform/Graphics.h"
#include "platform/TextField.h"
#include <QPainterPath>
#include <cmath>

namespace {

using PointFixture = GeomFixture;

TEST_F(PointFixture, NamesSplitIntoLetterAndHiddenSubscript) {
    struct Cas {
        QString nom, lettre, indice; // indice empty: none
    };
    // An apostrophe stays with the letter only when it ends the name: "A'" is all letter, but
    // "B'1" splits into "B" and "'1".
    const Cas cas[] = {
        {"A", "A", ""}, {"A'", "A'", ""}, {"A1", "A", "1"}, {"B'1", "B", "'1"}, {"A12", "A", "12"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom.toStdString());
        // The point is built without a grid, so its labels must exist as soon as the constructor
        // returns.
        const PointG p(c.nom, designPoint);
        ASSERT_TRUE(p.lettre());
        EXPECT_EQ(p.lettre()->text(), c.lettre);
        EXPECT_EQ(p.lettre()->size(), 28);
        EXPECT_EQ(p.lettre()->color(), 0x3BAEDAu);
        EXPECT_FALSE(p.lettre()->mouseEnabled());
        EXPECT_FALSE(p.lettre()->selectable());
        if (c.indice.isEmpty()) {
            // A name with nothing left after the letter gets no subscript field at all, so callers
            // must test the pointer first.
            EXPECT_EQ(p.indice(), nullptr);
        } else {
            ASSERT_TRUE(p.indice());
            EXPECT_EQ(p.indice()->text(), c.indice);
            EXPECT_EQ(p.indice()->size(), 20);
            // The subscript is created and laid out but fully transparent, so its text and
            // position can still be read.
            EXPECT_EQ(p.indice()->alpha(), 0);
            // Right after the letter, bottom-aligned with it.
            EXPECT_DOUBLE_EQ(p.indice()->x(), p.lettre()->x() + p.lettre()->width() - 3);
            // The two fields differ in font size, 20 against 28, so their bottom edges are
            // compared and not their tops.
            EXPECT_DOUBLE_EQ(p.indice()->y() + p.indice()->height(), p.lettre()->y() + p.lettre()->height());
        }
        // Layers: cross, letter, subscript, touch zone.
        EXPECT_EQ(p.childAt(0), p.croix());
        // The touch zone's index depends on whether a subscript was added, so it is looked up as
        // the last child, which is the topmost one.
        EXPECT_EQ(p.childAt(p.numChildren() - 1), p.zone_tactile());
        EXPECT_EQ(p.getPositionLettre(), "H");
    }
}

// With size 4 each diagonal runs from -4 to 4, giving the 8 by 8 box, and the stroke is 4 / 2 = 2
// wide. The box comes from the path alone, so the stroke width does not enlarge it. Both diagonals
// belong to a single shape.
TEST_F(PointFixture, CrossIsTwoDiagonalsStrokedAtHalfTheSize) {
    const PointG p("A", {4, 0xE9573E, 0x454E5D});
    const auto& s = p.croix()->graphics().shapes();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].lineWidth, 2);
    EXPECT_EQ(s[0].line, 0xE9573Eu);
    const QRectF r = s[0].path->boundingRect();
    EXPECT_EQ(r, QRectF(-4, -4, 8, 8));
    EXPECT_EQ(p.lettre()->color(), 0x454E5Du);
}

TEST_F(PointFixture, NewLetterSitsRightOfThePointWhateverItsCode) {
    PointG* a = g->addPoint("A", 0, 0, designPoint);
    const TextField* l = a->lettre();
    // This is none of the coded placements: "H" would give -w/2 and "D" would give w/2.
    EXPECT_DOUBLE_EQ(l->x(), l->width() / 2 - 5);
    EXPECT_DOUBLE_EQ(l->y(), -9.5); // size 1: top at 0.5 - 10
    // The reported code is "H" from the start, although the box only moves to the "H" placement
    // once setDesignPoint applies that code.
    EXPECT_EQ(g->getPositionLettrePoint("A"), "H");
}

// Offsets are local to the point, which is why a point at (1, 1) needs no correction. "H" leaves 3
// px between the box and the point, "B" puts the top 5 px below, and "G" ends 10 px to the left.
// "D" starts half a text width to the right, so its gap grows with the label.
TEST_F(PointFixture, PositionCodesPlaceTheLetterBox) {
    struct Cas {
        QString code;
        // The expected values are functions of the measured box, because the width and height of
        // the text are only known once the field exists.
        double (*x)(double w, double h);
        double (*y)(double w, double h);
    };
    const Cas cas[] = {
        {"H", [](double w, double) { return -w / 2; }, [](double, double h) { return -h - 3; }},
        {"B", [](double w, double) { return -w / 2; }, [](double, double) { return 5.0; }},
        {"G", [](double w, double) { return -w - 10; }, [](double, double h) { return -h / 2; }},
        {"D", [](double w, double) { return w / 2; }, [](double, double h) { return -h / 2; }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.code.toStdString());
        PointG* a = g->addPoint("A", 1, 1, designPoint);
        g->setDesignPoint("A", designPoint, c.code);
        const TextField* l = a->lettre();
        EXPECT_DOUBLE_EQ(l->x(), c.x(l->width(), l->height()));
        EXPECT_DOUBLE_EQ(l->y(), c.y(l->width(), l->height()));
        EXPECT_EQ(g->getPositionLettrePoint("A"), c.code);
        // Lookups answer the lowest point of a given name, so an "A" left over from this row would
        // be restyled in place of the next one.
        g->removeAllPoints();
    }
}

TEST_F(PointFixture, UnknownCodeRecoloursAndLeavesTheLetterInPlace) {
    PointG* a = g->addPoint("A", 1, 1, designPoint);
    // Moving to "G" first makes the check meaningful: a fallback to the creation placement would
    // now show as a change.
    g->setDesignPoint("A", designPoint, "G");
    const QPointF avant = pos(a->lettre());
    g->setDesignPoint("A", {1, 0xE9573E, 0x7CBB46}, "X");
    EXPECT_EQ(pos(a->lettre()), avant);
    EXPECT_EQ(a->lettre()->color(), 0x7CBB46u);
    EXPECT_EQ(a->croix()->graphics().shapes()[0].line, 0xE9573Eu);
    // The code is stored as given, even though it matches no placement.
    EXPECT_EQ(g->getPositionLettrePoint("A"), "X");
}

TEST_F(PointFixture, RestylingKeepsTheDesignAndSizeOfCreation) {
    PointG* a = g->addPoint("A", 0, 0, designPoint);
    const QRectF croix = a->croix()->graphics().bounds();
    g->setDesignPoint("A", {5, 0xE9573E, 0x7CBB46}, "D");
    EXPECT_EQ(a->croix()->graphics().bounds(), croix); // size 5 is not used
    EXPECT_EQ(a->croix()->graphics().shapes()[0].line, 0xE9573Eu);
    // The stroke is half the creation size of 1; the size 5 passed in would have given 2.5.
    EXPECT_EQ(a->croix()->graphics().shapes()[0].lineWidth, 0.5);
    ASSERT_TRUE(g->getDesignPoint("A"));
    // The design read back is the one from creation, so it does not reflect the colours now on
    // screen.
    EXPECT_EQ(*g->getDesignPoint("A"), designPoint);
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(PointFixture, PositionsToTheHundredth) {
    PointG* a = g->addPoint("A", 0.333, 0, designPoint);
    // One unit is 30 px and the origin lies at 240, so 240 + 0.333 × 30 = 249.99.
    EXPECT_DOUBLE_EQ(a->getX(), 249.99);
    // Reading back also rounds to the hundredth, so 0.333 returns as 0.33 and a round trip can
    // lose digits.
    EXPECT_DOUBLE_EQ(g->getCoordoPoint("A").x(), 0.33);
    EXPECT_EQ(g->getCoordoPointXY("A"), QPointF(249.99, 240));
    g->addPoint("B", -2, 3, designPoint);
    EXPECT_EQ(g->getCoordoPoint("B"), QPointF(-2, 3));
    ASSERT_TRUE(g->getMilieu("A", "B"));
    // The midpoint is 214.995, a value that rounding to the hundredth would alter.
    EXPECT_DOUBLE_EQ(g->getMilieu("A", "B")->x(), (249.99 + 180) / 2); // not rounded
    EXPECT_DOUBLE_EQ(g->getMilieu("A", "B")->y(), (240 + 150) / 2.0);
}

TEST_F(PointFixture, NewPointsGoOnTopAndAreFoundByDisplayName) {
    g->addPoint("A", 0, 0, designPoint);
    g->addPoint("B", 1, 0, designPoint);
    EXPECT_EQ(g->childAt(g->numChildren() - 1)->name(), "pointB");
    EXPECT_EQ(stage.root()->find("myGrille/pointA"), g->child("pointA"));
    EXPECT_EQ(g->arrayPoint().size(), 2u);
    EXPECT_EQ(g->arrayPoint()[0]->name(), "pointA");
}

// Removal does not cascade: the segment keeps its node, its registry entry and a name that
// mentions the removed point.
TEST_F(PointFixture, RemovingAVertexLeavesTheSegment) {
    g->addPoint("A", 0, 0, designPoint);
    g->addPoint("B", 2, 0, designPoint);
    g->traceSegment("A", "B", trait);
    g->removePoint("A");
    EXPECT_EQ(g->child("pointA"), nullptr);
    EXPECT_NE(g->child("segment_pointA_pointB"), nullptr);
    EXPECT_EQ(g->arraySegment().size(), 1u);
}

TEST_F(PointFixture, ASecondPointOfTheSameNameShowsAndBothGoTogether) {
    PointG* premier = g->addPoint("A", 0, 0, designPoint);
    PointG* second = g->addPoint("A", 2, 2, designPoint);
    EXPECT_EQ(g->arrayPoint().size(), 2u);
    EXPECT_TRUE(premier->shown() && second->shown());
    // Lookups answer the one lowest in the stacking order.
    EXPECT_EQ(g->getCoordoPoint("A"), QPointF(0, 0));
    // Unlike a lookup, which stops at one point, removal takes every point of that name.
    g->removePoint("A");
    EXPECT_TRUE(g->arrayPoint().empty());
    EXPECT_EQ(g->child("pointA"), nullptr);
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(PointFixture, RenamingChangesTheDisplayNameAndTheLabelsOnly) {
    PointG* a = g->addPoint("A", 0, 0, designPoint);
    g->addPoint("B", 2, 0, designPoint);
    g->traceSegment("A", "B", trait);
    g->setDesignPoint("A", {1, 0, 0xE9573E}, "G");
    // The centre is recorded because "Z" and "A" may differ in width: renaming keeps the middle of
    // the letter fixed, not its left edge.
    const QPointF centre = pos(a->lettre()) + QPointF(a->lettre()->width() / 2, a->lettre()->height() / 2);
    g->renamePoint("A", "Z1");
    EXPECT_EQ(a->name(), "pointZ1");
    // The two names now differ: name() follows the renaming, while getName() still answers the
    // name given at creation.
    EXPECT_EQ(a->getName(), "A");
    EXPECT_EQ(a->lettre()->text(), "Z");
    ASSERT_TRUE(a->indice());
    EXPECT_EQ(a->indice()->text(), "1");
    EXPECT_EQ(a->lettre()->color(), 0x3BAEDAu); // the colour of creation comes back
    EXPECT_EQ(a->getPositionLettre(), "G");
    EXPECT_NEAR(a->lettre()->x() + a->lettre()->width() / 2, centre.x(), 1e-9);
    // What was drawn from it keeps the old name.
    EXPECT_NE(g->child("segment_pointA_pointB"), nullptr);
    sys::clearRecords();
    // The segment name is built from the names passed in, so "Z1" does not find the segment drawn
    // from "A".
    g->removeSegment("Z1", "B");
    EXPECT_EQ(log(), QStringList{"Le segment [Z1B] n'existe pas : suppression impossible."});
}

TEST_F(PointFixture, AffichePointHidesCrossAndLetter) {
    PointG* a = g->addPoint("A", 0, 0, designPoint);
    g->affichePoint("A", false);
    EXPECT_FALSE(a->croix()->visible());
    EXPECT_FALSE(a->lettre()->visible());
    // Only the cross and the letter are switched, so the point's own visible() flag does not tell
    // whether it was hidden this way.
    EXPECT_TRUE(a->visible());
    g->affichePoint("A", true);
    EXPECT_TRUE(a->croix()->visible() && a->lettre()->visible());
}

TEST_F(PointFixture, CloneSitsInsideThePointOffsetByItsCoordinates) {
    PointG* a = g->addPoint("A", 1, 1, designPoint);
    PointG* c = a->clonePoint();
    // The clone is a child of the original, so its position counts from that point and not from
    // the grid's origin, even though both report the same coordinates.
    EXPECT_EQ(c->parent(), a);
    EXPECT_EQ(c->getCoordo(), a->getCoordo());
    EXPECT_EQ(c->getName(), "A");
    EXPECT_EQ(c->getDesign(), designPoint);
}

// Each row runs one call on a missing point and, where the call returns something, checks the
// fallback inside the lambda. The log is cleared before each row, so exactly one line must come
// from that call, and the state must match the snapshot taken beforehand. The midpoint is tried
// with the missing point on either side.
TEST_F(PointFixture, FailuresLogOneLineChangeNothingAndAnswerTheFallback) {
    g->addPoint("A", 0, 0, designPoint);
    const QStringList avant = etat();
    struct Cas {
        std::function<void()> op;
        QString ligne;
    };
    const Cas cas[] = {
        {[&] { g->removePoint("Z"); }, "Le point Z n'existe pas : suppression impossible."},
        {[&] { g->renamePoint("Z", "Y"); }, "Le point Z n'existe pas :Renommage impossible"},
        {[&] { EXPECT_EQ(g->getPositionLettrePoint("Z"), ""); },
         "Le point Z n'existe pas :Pas de position de la lettre"},
        {[&] { g->setDesignPoint("Z", designPoint, "D"); }, "Le point Z n'existe pas :Retracage impossible"},
        {[&] { EXPECT_EQ(g->getDesignPoint("Z"), std::nullopt); }, "Le point Z n'existe pas : pas de design"},
        {[&] { g->affichePoint("Z", false); }, "Le point Z n'existe pas..."},
        {[&] { EXPECT_EQ(g->getMilieu("A", "Z"), std::nullopt); },
         "Impossible de trouver le milieu, l'un des deux points n'existe pas"},
        {[&] { EXPECT_EQ(g->getMilieu("Z", "A"), std::nullopt); },
         "Impossible de trouver le milieu, l'un des deux points n'existe pas"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne.toStdString());
        sys::clearRecords();
        c.op();
        EXPECT_EQ(log(), QStringList{c.ligne});
        EXPECT_EQ(etat(), avant);
    }
    // A missing point has no coordinates.
    EXPECT_TRUE(std::isnan(g->getCoordoPoint("Z").x()));
    // NaN is used because (0, 0) is a valid position, and it needs isnan since NaN never compares
    // equal, even to itself.
    EXPECT_TRUE(std::isnan(g->getCoordoPointXY("Z").y()));
}

} // namespace
