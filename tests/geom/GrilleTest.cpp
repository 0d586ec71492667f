// The grid's coordinate frame, its drawing, and emptying it.
#include "GeomFixture.h"
#include "geom/CadreGrille.h"
#include "geom/Pointilles.h"
#include "geom/Segment.h"
#include "platform/Graphics.h"
#include <QPainterPath>
#include <cmath>

namespace {

struct Construction {
    double w, h;
    int n;
    double cote;
    int nbV;
    double hauteur, originX, originY;
};

TEST(CadreGrille, ConstructionsTrimTheHeightAndPutTheOriginOnAGridNode) {
    const Construction cas[] = {
        {480, 480, 16, 30, 16, 480, 240, 240}, // exercises 1 and 2
        {480, 360, 16, 30, 12, 360, 240, 180}, // exercise 3
        {480, 500, 16, 30, 16, 480, 240, 240}, // height trimmed at the bottom
        {450, 300, 15, 30, 10, 300, 210, 150}, // odd count across: half a square left of the centre
        {480, 450, 16, 30, 15, 450, 240, 240}, // odd count down: half a square below the centre
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << "/" << c.n);
        const CadreGrille f(c.w, c.h, c.n);
        EXPECT_DOUBLE_EQ(f.cote(), c.cote);
        EXPECT_EQ(f.nbCarreV(), c.nbV);
        EXPECT_DOUBLE_EQ(f.hauteur(), c.hauteur);
        EXPECT_DOUBLE_EQ(f.originX(), c.originX);
        EXPECT_DOUBLE_EQ(f.originY(), c.originY);
        // Both edges are grid lines, and so is the origin.
        ASSERT_EQ(f.lignesX().size(), size_t(c.n + 1));
        ASSERT_EQ(f.lignesY().size(), size_t(c.nbV + 1));
        EXPECT_DOUBLE_EQ(f.lignesX().back(), c.w);
        EXPECT_DOUBLE_EQ(f.lignesY().back(), c.hauteur);
        EXPECT_NE(std::find(f.lignesX().begin(), f.lignesX().end(), c.originX), f.lignesX().end());
        EXPECT_NE(std::find(f.lignesY().begin(), f.lignesY().end(), c.originY), f.lignesY().end());
        // The origin maps to user (0, 0) and back.
        EXPECT_EQ(f.versUtilisateur({c.originX, c.originY}), QPointF(0, 0));
        EXPECT_EQ(f.versPixels(0, 0), QPointF(c.originX, c.originY));
    }
}

TEST(CadreGrille, UserToPixelsRoundsToTheHundredthHalfUpNegativesIncluded) {
    struct Cas {
        double w;
        double x, y;
        QPointF px;
    };
    // 512 px / 16 squares: side 32, origin (256, 256); 1/256 of a unit is exactly 0.125 px.
    const Cas cas[] = {
        {480, 0, 0, {240, 240}},
        {480, 1.5, -2, {285, 300}},
        {480, 0.333, 0, {249.99, 240}},
        {512, 0.00390625, -0.00390625, {256.13, 256.13}}, // +0.125 rounds up
        {512, -8.00390625, 8.00390625, {-0.12, -0.12}},   // -0.125 rounds up too, to -0.12
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        const QPointF p = CadreGrille(c.w, c.w, 16).versPixels(c.x, c.y);
        EXPECT_DOUBLE_EQ(p.x(), c.px.x());
        EXPECT_DOUBLE_EQ(p.y(), c.px.y());
    }
}

TEST(CadreGrille, PixelsToUserOnEvenAndOddRowCounts) {
    struct Cas {
        double h;
        QPointF px, user;
    };
    const Cas cas[] = {
        {480, {250, 240}, {0.33, 0}}, {480, {0, 0}, {-8, 8}},     {480, {480, 480}, {8, -8}},
        {450, {240, 240}, {0, 0}},   // 15 rows: the origin is half a square below the centre
        {450, {240, 225}, {0, 0.5}}, // the centre of the rectangle
        {450, {240, 0}, {0, 8}},      {450, {240, 450}, {0, -7}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.h << " " << c.px.x() << "," << c.px.y());
        const QPointF u = CadreGrille(480, c.h, 16).versUtilisateur(c.px);
        EXPECT_DOUBLE_EQ(u.x(), c.user.x());
        EXPECT_DOUBLE_EQ(u.y(), c.user.y());
    }
}

TEST(CadreGrille, SnappingTargetsAreTheLinesWithinHalfASquare) {
    const CadreGrille f(480, 480, 16);
    EXPECT_EQ(f.ligneProcheX(282), 270.0);
    EXPECT_EQ(f.ligneProcheY(162), 150.0);
    EXPECT_EQ(f.ligneProcheX(0), 0.0);
    EXPECT_EQ(f.ligneProcheX(480), 480.0);
    // Exactly half-way: toward +x (right) and +y (up), as the user coordinates round.
    EXPECT_EQ(f.ligneProcheX(255), 270.0);
    EXPECT_EQ(f.ligneProcheY(255), 240.0);
    EXPECT_EQ(f.ligneProcheX(-100), std::nullopt);
}

TEST(CadreGrille, AHeightOfWholeSquaresKeepsEveryRowWhateverTheSideRoundsTo) {
    // Sides such as 100 / 11 are not exact in binary: height / side can come out a hair under the
    // whole count, which must not cost the grid its last row.
    struct Cas {
        double w, h;
        int n, lignes;
    };
    const Cas cas[] = {
        {100, 100, 11, 11}, {108, 108, 13, 13}, {110, 110, 25, 25}, {100, 200, 11, 22},
        {100, 250, 6, 15},  {100, 125, 12, 15}, {480, 480, 16, 16}, {480, 479.9, 16, 15},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << "/" << c.n);
        const CadreGrille f(c.w, c.h, c.n);
        EXPECT_EQ(f.nbCarreV(), c.lignes);
        EXPECT_NEAR(f.hauteur(), c.lignes * c.w / c.n, 1e-9);
        ASSERT_EQ(f.lignesY().size(), size_t(c.lignes + 1));
    }
}

TEST(CadreGrille, AbsurdSizesDoNotBreakTheFrame) {
    const CadreGrille zero(0, 0, 0);
    EXPECT_EQ(zero.nbCarre(), 1);
    EXPECT_EQ(zero.nbCarreV(), 0);
    EXPECT_TRUE(std::isnan(zero.versUtilisateur({10, 10}).x()));
    const CadreGrille negatif(-480, 480, -3);
    EXPECT_EQ(negatif.nbCarre(), 1);
    EXPECT_EQ(negatif.largeur(), 0);
    const CadreGrille enorme(480, 1e12, 100000000);
    EXPECT_EQ(enorme.nbCarre(), CadreGrille::MaxCarres);
    EXPECT_LE(enorme.nbCarreV(), CadreGrille::MaxCarres);
    const CadreGrille nan(std::nan(""), std::nan(""), 16);
    EXPECT_EQ(nan.nbCarreV(), 0);
}

TEST(Pointilles, WholePeriodsThenOneLastDashFullOrCut) {
    struct Cas {
        double longueur, tiret, espace;
        std::vector<std::pair<double, double>> tirets; // from and to, along the line
    };
    const Cas cas[] = {
        {20, 4, 3, {{0, 4}, {7, 11}, {14, 18}}}, // 6 px remain: one more full dash
        {21, 4, 3, {{0, 4}, {7, 11}, {14, 18}}}, // nothing remains
        {16, 4, 3, {{0, 4}, {7, 11}, {14, 16}}}, // 2 px remain: a cut dash
        {3, 4, 3, {{0, 3}}},
        {30, 6, 6, {{0, 6}, {12, 18}, {24, 30}}},
        {0, 4, 3, {}},
        {10, 0, 3, {}}, // no dash length: nothing drawn
    };
    // Along a slanted line (3-4-5 direction), from (10, 10).
    const QPointF a(10, 10), dir(0.6, 0.8);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.longueur);
        const auto t = pointilles::tirets(a, a + c.longueur * dir, c.tiret, c.espace);
        ASSERT_EQ(t.size(), c.tirets.size());
        for (size_t i = 0; i < t.size(); ++i) {
            EXPECT_NEAR(QLineF(a, t[i].p1()).length(), c.tirets[i].first, 1e-9);
            EXPECT_NEAR(QLineF(a, t[i].p2()).length(), c.tirets[i].second, 1e-9);
        }
    }
}

using GrilleFixture = GeomFixture;

TEST_F(GrilleFixture, QueriesOfTheFrame) {
    EXPECT_EQ(g->name(), "myGrille");
    EXPECT_EQ(g->getNbCarresH(), 16);
    EXPECT_EQ(g->getNbCarresV(), 16);
    EXPECT_EQ(g->getLongueurCarre(), 30);
    EXPECT_EQ(Grille(500, 500, 16, 0, false, 0, false).getLongueurCarre(), 31); // 31.25 truncated
    EXPECT_EQ(g->getCoordoXY(1.5, -2), QPointF(285, 300));
}

TEST_F(GrilleFixture, TouchGivesTheNearestNodeHalvesUpward) {
    struct Cas {
        QPointF px, noeud;
    };
    const Cas cas[] = {
        {{255, 240}, {1, 0}}, // half a square right of the origin
        {{225, 240}, {0, 0}}, // half a square left: -0.5 rounds to 0
        {{240, 225}, {0, 1}}, // half a square up
        {{240, 255}, {0, 0}}, // half a square down
        {{254, 226}, {0, 0}}, {{256, 284}, {1, -1}}, {{0, 0}, {-8, 8}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.px.x() << "," << c.px.y());
        stage.pointerMove(scene(c.px));
        EXPECT_EQ(g->getCoordonneeWithTouch(), c.noeud);
    }
}

TEST_F(GrilleFixture, BackgroundAlwaysShowsGridLinesOnlyWhenAsked) {
    Node* fond = g->child("_background");
    Node* lignes = g->child("_grille");
    ASSERT_TRUE(fond && lignes);
    EXPECT_EQ(g->childIndex(fond), 0);
    EXPECT_EQ(g->childIndex(lignes), 1);
    EXPECT_TRUE(lignes->visible());
    const QRectF b = fond->graphics().bounds();
    EXPECT_GE(b.width(), 480); // 480 and the 2 px outline
    EXPECT_LE(b.width(), 484);
    EXPECT_EQ(fond->graphics().shapes().front().fill, 0xFFFFFFu);
    EXPECT_EQ(fond->graphics().shapes().front().line, 0xB0C5E5u);

    Grille cachee(480, 360, 16, 0xFFFFFF, false, 0xFFFFFF, false);
    EXPECT_FALSE(cachee.child("_grille")->visible());
    EXPECT_TRUE(cachee.child("_background")->visible());
}

TEST_F(GrilleFixture, DashedGridLinesAreSeparateDashesAtTwoPixelsAndSixtyPercent) {
    Grille pointillee(60, 60, 2, 0xFFFFFF, true, 0x112233, true);
    const auto& shapes = pointillee.child("_grille")->graphics().shapes();
    ASSERT_FALSE(shapes.empty());
    int tirets = 0;
    for (const auto& s : shapes) {
        EXPECT_EQ(s.lineWidth, 2);
        EXPECT_EQ(s.line, 0x112233u);
        EXPECT_DOUBLE_EQ(s.lineAlpha, 0.6);
        for (int i = 0; i < s.path->elementCount(); ++i)
            tirets += s.path->elementAt(i).isMoveTo();
    }
    // Two vertical lines (x = 0 and 30) and three horizontal ones, 60 px each: 8 full periods of 7
    // (56 px) then a cut dash of 4 px, so 9 dashes a line.
    EXPECT_EQ(tirets, 5 * 9);
}

TEST_F(GrilleFixture, SupprimeToutEmptiesEveryRegistryAndKeepsTheAxes) {
    g->addPoint("A", 0, 0, designPoint);
    g->addPoint("B", 4, 0, designPoint);
    g->addPoint("C", 4, 3, designPoint);
    g->addRepere(true, 1, 0x454E5D, 0x454E5D);
    g->traceSegment("A", "B", trait);
    g->addAngle("A", "B", "C", designAngle, true);
    g->tracePolySommets({"A", "B", "C"}, designTriangle);
    g->traceDroite("A", "C", 0xE9573E);
    g->traceDroiteAvecEquation(1, 0, false, 0x3BAEDA);
    g->traceCercleCentrePoint("A", "B", 0x7D5ABE);
    g->traceCercleCentreRayon("A", 2, 0x7D5ABE);
    g->traceCercleDiametre("B", "C", 0x7D5ABE);
    sys::clearRecords();

    g->supprimeTout();
    EXPECT_TRUE(g->arrayPoint().empty());
    EXPECT_TRUE(g->arraySegment().empty());
    EXPECT_TRUE(g->arrayAngle().empty());
    EXPECT_TRUE(g->arrayPolySommets().empty());
    EXPECT_TRUE(g->arrayDroite().empty());
    EXPECT_TRUE(g->arrayDroiteE().empty());
    EXPECT_TRUE(g->arrayCercle().empty());
    EXPECT_TRUE(g->arrayCercleR().empty());
    EXPECT_TRUE(g->arrayCercleD().empty());
    QStringList restent;
    for (int i = 0; i < g->numChildren(); ++i)
        restent << g->childAt(i)->name();
    EXPECT_EQ(restent, (QStringList{"_background", "_grille", "_axes", "_graduations"}));

    const QStringList avant = etat();
    g->supprimeTout();
    EXPECT_EQ(etat(), avant);
    EXPECT_TRUE(log().isEmpty());
}

} // namespace
