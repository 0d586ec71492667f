// Angle marks: directions, slices and squares, measures, labels and failures.
#include "geom/Angle.h"
#include "GeomFixture.h"
#include "platform/Graphics.h"
#include "platform/TextField.h"
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <limits>

namespace {

// Finds the text child by its name. A square mark has none, and the tests below count on getting
// nullptr for it.
TextField* label(const Angle* a) {
    return a->childAs<TextField>("_tf");
}
// Reads the first shape drawn in the mark's background, which is the slice or the square. A mark
// made by addAngle2 draws its text disc after it, as a second shape. The list must not be empty
// when front() is called.
const Graphics::Shape& remplissage(const Angle* a) {
    return a->child("_background")->graphics().shapes().front();
}

// Ray VP points along 0° and ray VQ along atan(3/4) = 36.87°, so the order of the two rays decides
// between a 37° and a 323° mark. Records are cleared last, so that log() holds only what a test
// itself causes.
struct AngleFixture : GeomFixture {
    AngleFixture() {
        g->addPoint("V", 0, 0, designPoint);
        g->addPoint("P", 4, 0, designPoint);
        g->addPoint("Q", 4, 3, designPoint);
        sys::clearRecords();
    }
};

TEST_F(AngleFixture, AcuteSliceWithItsMeasure) {
    Angle* a = g->addAngle("V", "P", "Q", designAngle, true);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->name(), "angle_pointV_pointP_pointQ");
    EXPECT_EQ(pos(a), QPointF(240, 240));
    EXPECT_EQ(a->getDebut(), 0);
    EXPECT_EQ(a->getFin(), 37); // 36.87 rounded
    EXPECT_EQ(a->getRayon(), 60);
    EXPECT_EQ(g->getMesureAngle("V", "P", "Q"), 37);
    const auto& f = remplissage(a);
    EXPECT_EQ(f.fill, 0x7CBB46u);
    EXPECT_DOUBLE_EQ(f.fillAlpha, 0.5);
    EXPECT_EQ(f.lineWidth, 0);
    // The slice runs from the vertex to the arc and back.
    EXPECT_NEAR(f.path->boundingRect().left(), 0, 1e-9);
    EXPECT_NEAR(f.path->boundingRect().right(), 60, 1e-9);
    // The y axis points down on the screen, so the arc rises to a negative top. The slice is drawn
    // with the rounded 37°, not 36.87°, which gives about -36.1.
    EXPECT_NEAR(f.path->boundingRect().top(), -60 * std::sin(37 * M_PI / 180), 1e-9);

    TextField* t = label(a);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->text(), "37°");
    EXPECT_EQ(t->size(), 20);
    EXPECT_EQ(t->color(), 0x7CBB46u);
    // The label is centred on the sum of the arc's two ends divided by 2.5, that is, on the
    // chord's midpoint pulled a fifth of the way back to the vertex. Here S is (60, 0) and E about
    // (47.9, -36.1), so the centre is near (43.2, -14.4).
    const QPointF S = Angle::pointA(60, 0), E = Angle::pointA(60, 37);
    EXPECT_NEAR(t->x() + t->width() / 2, (S.x() + E.x()) / 2.5, 1e-9);
    EXPECT_NEAR(t->y() + t->height() / 2, (S.y() + E.y()) / 2.5, 1e-9);
    // The translucent slice lies over its label.
    EXPECT_LT(a->childIndex(t), a->childIndex(a->child("_background")));
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(AngleFixture, SwappedRaysGiveTheReflexSliceLabelledLeftOfTheVertex) {
    Angle* a = g->addAngle("V", "Q", "P", designAngle, true);
    EXPECT_EQ(a->name(), "angle_pointV_pointQ_pointP");
    // The first ray's 37° lies beyond the second's 0°, so a full turn is taken off it: 37 - 360 =
    // -323. The sweep from debut to fin thus stays positive.
    EXPECT_EQ(a->getDebut(), -323);
    EXPECT_EQ(a->getFin(), 0);
    EXPECT_EQ(a->getMesure(), 323);
    TextField* t = label(a);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->text(), "323°");
    // -323° is the same direction as 37°, so both ends lie right of the vertex. Dividing the
    // negated sum by 3 puts the text's left edge at about -36, and the next check makes sure that
    // its centre is still left of the vertex.
    const QPointF S = Angle::pointA(60, -323), E = Angle::pointA(60, 0);
    EXPECT_NEAR(t->x(), -(S.x() + E.x()) / 3, 1e-9);
    EXPECT_LT(t->x() + t->width() / 2, 0);
    EXPECT_NEAR(t->y() + t->height() / 2, 0, 1e-9);
    EXPECT_EQ(log(), QStringList{"323"}); // the reflex measure, as a bare number
}

TEST(AngleMark, SquareWithinOneDegreeOfRightElseSlice) {
    struct Cas {
        double debut, fin;
        bool carre;
    };
    // What counts is the sweep, fin - debut, with both 89 and 91 included. 10.04 to 101 sweeps
    // 90.96 and is a square; 0 to 270 leaves a right angle on its other side but remains a slice.
    const Cas cas[] = {{0, 88, false}, {0, 89, true},    {0, 90, true},      {0, 91, true},  {0, 92, false},
                       {-90, 0, true}, {180, 269, true}, {10.04, 101, true}, {0, 270, false}};
    sys::setRecording(true); // the reflex slice logs its measure
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.debut << " -> " << c.fin);
        Angle a(60, c.debut, c.fin, {0xE9573E, 0.5}, true);
        EXPECT_EQ(a.estDroit(), c.carre);
        if (c.carre) {
            // A square has no measure and answers NaN, which is unequal even to itself, hence
            // isnan rather than a comparison.
            EXPECT_TRUE(std::isnan(a.getMesure()));
            EXPECT_EQ(label(&a), nullptr);
            const auto& f = remplissage(&a);
            EXPECT_DOUBLE_EQ(f.fillAlpha, 0.8); // 0.5 + 0.3
            // Corners at the vertex, A, A + B and B, a third of the radius along each ray.
            const QPointF A = Angle::pointA(20, c.debut), B = Angle::pointA(20, c.fin);
            // For 10.04 to 101 the square is tilted, so its expected box is worked out from the
            // four corners instead of being written as a plain 20 by 20 rectangle.
            const QRectF attendu = QPolygonF({QPointF(0, 0), A, A + B, B}).boundingRect();
            EXPECT_NEAR(f.path->boundingRect().left(), attendu.left(), 1e-9);
            EXPECT_NEAR(f.path->boundingRect().top(), attendu.top(), 1e-9);
            EXPECT_NEAR(f.path->boundingRect().width(), attendu.width(), 1e-9);
        } else {
            EXPECT_DOUBLE_EQ(a.getMesure(), c.fin - c.debut);
            ASSERT_TRUE(label(&a));
        }
    }
    // Of all the cases, only 0 to 270 logs a line: the 88° and 92° slices have labels too, but
    // their sweeps are not reflex.
    EXPECT_EQ(sys::recordedLog(), QStringList{"270"});
    // This test does not use the fixture, so it empties the records and stops the recording
    // itself; otherwise both would carry over into later tests.
    sys::clearRecords();
    sys::setRecording(false);
}

TEST_F(AngleFixture, RightAngleThroughTheGridIsASquareWithoutMeasure) {
    g->addPoint("R", 0, 3, designPoint);
    Angle* a = g->addAngle("V", "P", "R", designAngleDroit, true);
    EXPECT_EQ(a->getDebut(), 0);
    EXPECT_EQ(a->getFin(), 90);
    // The angle exists and is recorded, yet its measure is NaN. The same answer comes back for an
    // unknown angle, so NaN alone does not tell a caller which case it met.
    EXPECT_TRUE(std::isnan(g->getMesureAngle("V", "P", "R")));
    EXPECT_EQ(label(a), nullptr);
    const auto& f = remplissage(a);
    EXPECT_EQ(f.path->boundingRect(), QRectF(0, -20, 20, 20)); // side 20 in the corner of the rays
    EXPECT_DOUBLE_EQ(f.fillAlpha, 1);                          // 1 + 0.3 counts as 1
    EXPECT_EQ(f.fill, 0xE9573Eu);
}

TEST_F(AngleFixture, RaysInTheSameDirectionGiveAZeroSlice) {
    g->addPoint("P2", 2, 0, designPoint);
    Angle* a = g->addAngle("V", "P", "P2", designAngle, true);
    // Equal directions give a sweep of 0, not 360: a turn is taken off the first ray only when it
    // is strictly beyond the second. The label is still made.
    EXPECT_EQ(a->getMesure(), 0);
    ASSERT_TRUE(label(a));
    EXPECT_EQ(label(a)->text(), "0°");
}

TEST_F(AngleFixture, InclinationToTheHorizontal) {
    struct Cas {
        double x, y;
        int attendu;
    };
    // The answer is the slope of the line through the two points, from -90 to 90, so opposite
    // directions such as (2, 2) and (-2, -2) agree. It is rounded to a whole degree: 53.13 gives
    // 53.
    const Cas cas[] = {
        {0, -2, -90}, {0, 2, 90},   {0, 0, 90}, // same x: below, above, the same point
        {2, 2, 45},   {-2, -2, 45},             // up-right and down-left are positive
        {2, -2, -45}, {-2, 2, -45}, {-4, 0, 0}, {4, 3, 37}, {3, 4, 53}, {2, 1, 27}, // 26.57
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        g->addPoint("X", c.x, c.y, designPoint);
        EXPECT_EQ(g->getAngleAvecH("V", "X"), c.attendu);
        // Each case places its own point under the name X, so the previous one has to go first.
        g->removePoint("X");
    }
    EXPECT_TRUE(log().isEmpty());
}

// A point placed at a position that is not a number (or infinitely far on both axes) has no
// inclination to speak of: the answer stays a whole number, 0, and a mark on it stays a bounded drawing.
TEST_F(AngleFixture, PointsWithoutAPositionGiveNoInclination) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QPointF cas[] = {{nan, 0}, {nan, nan}, {inf, inf}, {-inf, inf}};
    for (const QPointF& c : cas) {
        SCOPED_TRACE(testing::Message() << c.x() << "," << c.y());
        g->addPoint("X", c.x(), c.y(), designPoint);
        EXPECT_EQ(g->getAngleAvecH("V", "X"), 0);
        // The point without a position is tried as the second argument and then as the first.
        EXPECT_EQ(g->getAngleAvecH("X", "V"), 0);
        Angle* a = g->addAngle("V", "X", "P", designAngle, true);
        ASSERT_TRUE(a);
        // These bounds also reject NaN, since a comparison with NaN is false.
        EXPECT_GE(a->getDebut(), -360);
        EXPECT_LE(a->getFin(), 270);
        g->removeAllAngles();
        g->removePoint("X");
    }
}

TEST_F(AngleFixture, RayDirectionsCoverMinus90To270) {
    struct Cas {
        double x, y;
        double debut;
    };
    // Ray VX is the first ray; the second is towards P (direction 0), so debut = dir − 360 when > 0.
    const Cas cas[] = {{0, -2, -90}, {-2, 2, 135 - 360}, {-2, -2, 225 - 360}, {-3, 0, 180 - 360}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        g->addPoint("X", c.x, c.y, designPoint);
        Angle* a = g->addAngle("V", "X", "P", designAngle, false);
        // With fin at 0, the sweeps of the four cases are 90, 225, 135 and 180.
        EXPECT_EQ(a->getDebut(), c.debut);
        EXPECT_EQ(a->getFin(), 0);
        g->removeAllAngles();
        g->removePoint("X");
    }
}

TEST_F(AngleFixture, TextOnADiscInsteadOfTheMeasure) {
    Angle* a = g->addAngle2("V", "P", "Q", designAngle, "?");
    ASSERT_TRUE(a);
    EXPECT_EQ(g->getMesureAngle("V", "P", "Q"), 37); // recorded all the same
    TextField* t = label(a);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->text(), "?");
    EXPECT_EQ(t->color(), 0xFFFFFFu);
    EXPECT_EQ(t->size(), 18);
    // The text sits on the chord's exact midpoint, about (54, -18), farther from the vertex than a
    // measure label, which divides by 2.5.
    const QPointF M = (Angle::pointA(60, 0) + Angle::pointA(60, 37)) / 2;
    EXPECT_NEAR(t->x() + t->width() / 2, M.x(), 1e-9);
    EXPECT_NEAR(t->y() + t->height() / 2, M.y(), 1e-9);
    const auto& shapes = a->child("_background")->graphics().shapes();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[1].fill, 0x3BAEDAu);
    EXPECT_DOUBLE_EQ(shapes[1].fillAlpha, 0.9);
    EXPECT_NEAR(shapes[1].path->boundingRect().center().x(), M.x(), 1e-9);
    // The stacking is the reverse of a measure label's: under the mark, the white text would be
    // covered by its nearly opaque disc.
    EXPECT_GT(a->childIndex(t), a->childIndex(a->child("_background"))); // on top of the mark
}

TEST_F(AngleFixture, ReflexTextGoesLeftOfTheVertexWithItsDiscUnderIt) {
    Angle* a = g->addAngle2("V", "Q", "P", designAngle, "?");
    TextField* t = label(a);
    ASSERT_TRUE(t);
    const QPointF S = Angle::pointA(60, -323), E = Angle::pointA(60, 0);
    EXPECT_NEAR(t->x(), -(S.x() + E.x()) / 3, 1e-9);
    EXPECT_NEAR(t->y() + t->height() / 2, 0, 1e-9);
    const QRectF disque = a->child("_background")->graphics().shapes().back().path->boundingRect();
    // The disc follows the text's centre, which depends on the text's width because the rule above
    // fixes the left edge.
    EXPECT_NEAR(disque.center().x(), t->x() + t->width() / 2, 1e-9);
    EXPECT_NEAR(disque.center().y(), 0, 1e-9);
    EXPECT_TRUE(log().isEmpty()); // only a measure label logs a reflex sweep
}

// Adding a mark raises its three points above it, in the order of the arguments: vertex, first
// ray, second ray. The fill therefore does not cover them.
TEST_F(AngleFixture, PointsComeBackOnTopInOrder) {
    g->addAngle("V", "Q", "P", designAngle, false);
    const int angle = rang("angle_pointV_pointQ_pointP");
    EXPECT_GT(rang("pointV"), angle);
    EXPECT_GT(rang("pointQ"), rang("pointV"));
    EXPECT_GT(rang("pointP"), rang("pointQ"));
}

TEST_F(AngleFixture, RemovalAndDesign) {
    g->addAngle("V", "P", "Q", designAngle, false);
    // The same points with the rays swapped make a second, separate angle, so removing the first
    // must leave this one in place.
    g->addAngle("V", "Q", "P", designAngle, false);
    EXPECT_EQ(g->getDesignAngle("V", "P", "Q"), designAngle);
    g->removeAngle("V", "P", "Q");
    ASSERT_EQ(g->arrayAngle().size(), 1u);
    EXPECT_EQ(g->arrayAngle()[0]->name(), "angle_pointV_pointQ_pointP");
    g->removeAllAngles();
    EXPECT_TRUE(g->arrayAngle().empty());
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(AngleFixture, FailuresLogOneLineChangeNothingAndAnswerTheFallback) {
    // D is a real point on no angle, so the lookup with P, D and V fails for want of an angle, not
    // of a point.
    g->addPoint("D", 1, 1, designPoint);
    g->addAngle("V", "P", "Q", designAngle, true);
    // Taken once the valid angle is in place; each failing call must leave the state equal to this
    // snapshot.
    const QStringList avant = etat();
    const Design defaut{0, 0, 1};
    struct Cas {
        std::function<void()> op;
        QString ligne;
    };
    const Cas cas[] = {
        {[&] { EXPECT_EQ(g->addAngle("V", "P", "Z", designAngle, true), nullptr); },
         "Angle impossible à construire : Au moins 1 des points n'existe pas"},
        {[&] { EXPECT_EQ(g->addAngle2("Z", "P", "Q", designAngle, "?"), nullptr); },
         "Angle impossible à construire : Au moins 1 des points n'existe pas"},
        {[&] { EXPECT_EQ(g->getAngleAvecH("V", "Z"), 0); },
         "Pas d'angle : Au moins 1 des points n'existe pas"},
        // The names of angle PVQ, vertex in the middle, glued to "L'angle".
        {[&] { EXPECT_TRUE(std::isnan(g->getMesureAngle("P", "D", "V"))); },
         "L'angleDPV n'existe pas :Pas de mesure"},
        {[&] { EXPECT_TRUE(std::isnan(g->getMesureAngle("A", "D", "B"))); },
         "L'angleDAB n'existe pas :Pas de mesure"},
        {[&] { EXPECT_EQ(g->getDesignAngle("V", "Q", "P"), defaut); },
         "L'angleQVP n'existe pas :Pas de design"},
        {[&] { g->removeAngle("V", "Q", "P"); }, "L'angle n'existe pas : suppression impossible."},
        {[&] { g->removeAngleByName("angle_pointV_pointQ_pointP"); },
         "L'angle n'existe pas : suppression impossible."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne.toStdString());
        // Emptied before each call, so that the comparison below proves that the call logged
        // exactly one line.
        sys::clearRecords();
        c.op();
        EXPECT_EQ(log(), QStringList{c.ligne});
        EXPECT_EQ(etat(), avant);
    }
}

} // namespace
