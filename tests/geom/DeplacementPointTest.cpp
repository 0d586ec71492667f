// Movable points: grabbing, dragging inside the grid, magnetic snapping, the redrawing of what
// depends on the point, and making it fixed again.
#include "geom/DeplacementPoint.h"
#include "GeomFixture.h"
#include "geom/Angle.h"
#include "geom/Cercle.h"
#include "geom/Droite.h"
#include "geom/Polygone.h"
#include "geom/Segment.h"
#include "platform/Graphics.h"
#include "platform/TextField.h"
#include <QPainterPath>

namespace {

// Drives movable points with simulated pointer events and checks where they end up, what is
// redrawn and what stays registered. Tests give positions in grid pixels, and the helpers pass
// them through scene() to reach stage coordinates. A drag runs as appuie, glisse, lache; appuie
// moves the pointer before pressing, so the press happens with the pointer already in place. A
// magnetic point goes on moving after the release, so those tests must also advance the stage's
// frames. opaciteZone answers -1 when the touch zone has no shape, which keeps a fixed point
// distinct from a movable one whose disc has opacity 0.
struct DeplacementFixture : GeomFixture {
    void appuie(QPointF px) {
        stage.pointerMove(scene(px));
        stage.pointerPress(scene(px));
    }
    void glisse(QPointF px) { stage.pointerMove(scene(px)); }
    void lache(QPointF px) { stage.pointerRelease(scene(px)); }
    double opaciteZone(const PointG* p) const {
        const auto& s = p->zone_tactile()->graphics().shapes();
        return s.empty() ? -1 : s.front().fillAlpha;
    }
};

// Each step halves both gaps: 282 to 276 leaves 6 of 12 px. Closeness is judged before the step:
// from 271.5 the gap is 1.5, so the point only moves to 270.75; from there the gap is 0.75, so it
// lands exactly on the target and arrive becomes true.
TEST(Aimant, HalfWayEachFrameUntilWithinOnePixel) {
    const QPointF cible(270, 150);
    const QPointF attendu[] = {{276, 156}, {273, 153}, {271.5, 151.5}, {270.75, 150.75}, {270, 150}};
    QPointF p(282, 162);
    for (size_t i = 0; i < std::size(attendu); ++i) {
        bool arrive = false;
        p = DeplacementPoint::pasAimante(p, cible, arrive);
        EXPECT_EQ(p, attendu[i]) << "frame " << i + 1;
        EXPECT_EQ(arrive, i == 4);
    }
    // Only the horizontal distance counts.
    bool arrive = false;
    // The horizontal gap is 0.5 px, so the point jumps the remaining 50 px vertically in a single
    // step.
    EXPECT_EQ(DeplacementPoint::pasAimante({270.5, 100}, cible, arrive), cible);
    EXPECT_TRUE(arrive);
}

TEST_F(DeplacementFixture, TouchZoneIsAnInvisibleDiscShownWhileDragged) {
    PointG* a = g->addMobilePoint("A", 0, 0, designPoint, false);
    const auto& zone = a->zone_tactile()->graphics().shapes();
    ASSERT_EQ(zone.size(), 1u);
    EXPECT_EQ(zone.front().fill, 0x3BAEDAu);
    EXPECT_EQ(zone.front().path->boundingRect(), QRectF(-5, -5, 10, 10)); // 5 × the size
    EXPECT_EQ(opaciteZone(a), 0);
    // The disc takes the pointer a little off the tiny cross.
    appuie({243, 237});
    // The press is 3 px off on each axis, about 4.2 px from the centre, so it still falls within
    // the disc of radius 5.
    EXPECT_EQ(g->pointEnMouvement(), a);
    EXPECT_DOUBLE_EQ(opaciteZone(a), 0.4);
    // While held, the point is the last child of the grid, hence drawn above everything else.
    EXPECT_EQ(rang("pointA"), g->numChildren() - 1);
    lache({243, 237});
    EXPECT_EQ(opaciteZone(a), 0);
    EXPECT_EQ(g->pointEnMouvement(), nullptr);
}

TEST_F(DeplacementFixture, MagneticPointGlidesToTheNearestNode) {
    PointG* a = g->addMobilePoint("A", 0, 0, designPoint, true);
    // Counted once the point is already movable, so the equality at the end concerns only what the
    // drag and the glide register.
    const int avant = stage.liveCount();
    appuie({240, 240});
    glisse({282, 162});
    EXPECT_EQ(a->getCoordo(), QPointF(282, 162));
    // 42 px right of the origin and 78 px above it, at 30 px a square, give (1.4, 2.6); the
    // nearest node is (1, 3), pixel (270, 150).
    EXPECT_EQ(g->getCoordoPoint("A"), QPointF(1.4, 2.6));
    lache({282, 162});
    EXPECT_EQ(a->getCoordo(), QPointF(282, 162)); // nothing moves before the next frame
    const QPointF attendu[] = {{276, 156}, {273, 153}, {271.5, 151.5}, {270.75, 150.75}, {270, 150}};
    for (size_t i = 0; i < std::size(attendu); ++i) {
        stage.advanceFrame();
        EXPECT_EQ(a->getCoordo(), attendu[i]) << "frame " << i + 1;
    }
    EXPECT_EQ(g->getCoordoPoint("A"), QPointF(1, 3));
    EXPECT_EQ(g->pointEnMouvement(), nullptr);
    // Further frames must leave the point on the node, since the glide has ended.
    stage.advance(0.5);
    EXPECT_EQ(a->getCoordo(), QPointF(270, 150));
    EXPECT_EQ(stage.liveCount(), avant); // move, release and frame handlers all gone
}

TEST_F(DeplacementFixture, DragKeepsTheGrabOffsetAndStaysInsideTheGrid) {
    PointG* a = g->addMobilePoint("A", 0, 0, designPoint, false);
    // The grab is 3 px right of the point and 2 px above it. That offset is taken off each later
    // position, so the pointer at (303, 178) puts the point at (300, 180).
    appuie({243, 238});
    glisse({303, 178});
    EXPECT_EQ(a->getCoordo(), QPointF(300, 180));
    // Each axis is clamped by itself to 0..480: x stops at the left edge while y stops at the
    // bottom one.
    glisse({-200, 900});
    EXPECT_EQ(a->getCoordo(), QPointF(0, 480));
    glisse({2000, -50});
    EXPECT_EQ(a->getCoordo(), QPointF(480, 0));
    lache({2000, -50});
    glisse({100, 100});
    EXPECT_EQ(a->getCoordo(), QPointF(480, 0)); // no longer follows
    EXPECT_EQ(g->getCoordoPoint("A"), QPointF(8, 8));
}

TEST_F(DeplacementFixture, FixedPointsDoNotMove) {
    PointG* a = g->addPoint("A", 0, 0, designPoint);
    appuie({240, 240});
    glisse({300, 300});
    lache({300, 300});
    EXPECT_EQ(a->getCoordo(), QPointF(240, 240));
    // No disc is drawn for a fixed point, so its touch zone offers nothing to press.
    EXPECT_TRUE(a->zone_tactile()->graphics().empty());
    sys::clearRecords();
    // Both setters report an unknown point with the same line and otherwise do nothing, hence the
    // same text twice.
    g->setMobilePoint("Z", true);
    g->setImmobilePoint("Z");
    EXPECT_EQ(log(), (QStringList{"Le point Z n'existe pas...", "Le point Z n'existe pas..."}));
}

TEST_F(DeplacementFixture, DependantsFollowTheDraggedPoint) {
    g->addMobilePoint("A", 0, 0, designPoint, false);
    g->addPoint("B", 4, 0, designPoint);
    g->addPoint("C", 4, 3, designPoint);
    // A name that starts with "A" checks that dependants are matched on the whole point name, not
    // on a prefix.
    g->addPoint("AB", -4, 2, designPoint);
    g->addPoint("D", -4, -2, designPoint);
    g->traceSegment("A", "B", trait);
    g->afficheInfoSegment("A", "B", "4");
    g->set1code2("A", "B");
    // The names are reversed on purpose: a segment's codings can be set with its ends in either
    // order.
    g->set2code3("B", "A");
    g->setAngleDroit("A", "B");
    Segment* autre = g->traceSegment("AB", "D", trait); // "AB" is not "A"
    g->addAngle("A", "B", "C", designAngle, false);
    g->addAngle2("B", "C", "A", designAngle, "?");
    g->traceDroite("C", "A", 0xE9573E);
    g->traceCercleCentrePoint("A", "C", 0x7D5ABE);
    g->traceCercleCentreRayon("A", 1.5, 0x7D5ABE);
    g->traceCercleCentreRayon("B", 1, 0x7D5ABE);
    g->traceCercleDiametre("C", "A", 0x3BAEDA);
    g->tracePolySommets({"C", "B", "A"}, designTriangle);
    Droite* equation = g->traceDroiteAvecEquation(1, 0, false, 0);
    // Kept from before the drag so that pointer equality can later tell an untouched circle from a
    // redrawn one.
    Cercle* autreCercle = g->arrayCercleR()[1];

    appuie({240, 240});
    glisse({240, 180}); // A to user (0, 2)
    // The log is emptied between two moves, so what is checked below comes from a single redraw.
    sys::clearRecords();
    glisse({210, 180}); // A to user (-1, 2)

    // Segment AB: same design and codings, its label lost.
    Segment* s = g->idSegmentByName("segment_pointA_pointB");
    // Looked up again by name, because redrawing replaces the object and a pointer kept from
    // before the drag would be stale.
    ASSERT_TRUE(s);
    EXPECT_EQ(s->debut(), QPointF(210, 180));
    EXPECT_EQ(s->getDesign(), trait);
    EXPECT_EQ(s->getCode(), (std::array<bool, 6>{false, true, false, false, true, false}));
    EXPECT_TRUE(s->getAngleDroit());
    EXPECT_EQ(s->child("_tf"), nullptr);
    // This segment was traced first, yet it is now last in the registry: redrawing removes it and
    // registers it again at the end.
    EXPECT_EQ(g->arraySegment().back(), s);
    EXPECT_EQ(g->arraySegment().front(), autre); // not redrawn
    // Angle marks, now with their measure.
    Angle* a1 = g->idAngleByName("angle_pointA_pointB_pointC");
    ASSERT_TRUE(a1);
    // The mark is placed on its first-named point, so it moves along with A.
    EXPECT_EQ(pos(a1), QPointF(210, 180));
    ASSERT_TRUE(a1->childAs<TextField>("_tf"));
    EXPECT_TRUE(a1->childAs<TextField>("_tf")->text().endsWith("°"));
    Angle* a2 = g->idAngleByName("angle_pointB_pointC_pointA");
    ASSERT_TRUE(a2);
    // The custom text "?" does not survive the redraw either; the measure takes its place.
    EXPECT_NE(a2->childAs<TextField>("_tf")->text(), "?");
    EXPECT_EQ(a2->getDesign(), designAngle);
    // Lines and circles.
    Droite* d = g->idDroiteByName("droite_pointA_pointC");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->getCouleur(), 0xE9573Eu);
    // C is at pixel (360, 150) and A at (210, 180), so the slope is -30 / 150 = -0.2, with y
    // growing downward.
    EXPECT_DOUBLE_EQ(d->pente(), (150.0 - 180) / (360 - 210));
    EXPECT_EQ(g->arrayDroiteE().front(), equation);
    ASSERT_EQ(g->arrayCercleR().size(), 2u);
    // It was second before the drag and comes first now, since A's circle left its place and was
    // added again behind it.
    EXPECT_EQ(g->arrayCercleR()[0], autreCercle); // the circle centred on B stays
    EXPECT_EQ(g->arrayCercleR()[1]->name(), "cercleR_A_1.5");
    // The radius stays 1.5 units, that is 1.5 × 30 = 45 px; only the centre follows A.
    EXPECT_EQ(g->arrayCercleR()[1]->getRayon(), 45);
    EXPECT_EQ(g->arrayCercleR()[1]->centre(), QPointF(210, 180));
    EXPECT_EQ(g->arrayCercle()[0]->centre(), QPointF(210, 180));
    EXPECT_EQ(g->arrayCercleD()[0]->name(), "cercleD_A_C");
    // Midpoint of A and C: (210 + 360) / 2 = 285 and (180 + 150) / 2 = 165.
    EXPECT_EQ(g->arrayCercleD()[0]->centre(), QPointF(285, 165));
    // The polygon, same vertex order and design.
    ASSERT_EQ(g->arrayPolySommets().size(), 1u);
    const Polygone* p = g->arrayPolySommets()[0];
    EXPECT_EQ(p->name(), "poly_C_B_A");
    EXPECT_EQ(p->coordoX(), (std::vector<double>{360, 360, 210}));
    EXPECT_EQ(p->getDesign(), designTriangle);
    // The registries keep one object each; the polygon's redrawing writes its vertices.
    EXPECT_EQ(g->arraySegment().size(), 2u);
    EXPECT_EQ(g->arrayAngle().size(), 2u);
    EXPECT_EQ(log(), (QStringList{"pointC", "pointB", "pointA"}));
    // Kinds redrawn in order: segments, angles, lines, circles, polygons; points on top.
    EXPECT_LT(rang("segment_pointA_pointB"), rang("angle_pointA_pointB_pointC"));
    EXPECT_LT(rang("angle_pointB_pointC_pointA"), rang("droite_pointA_pointC"));
    EXPECT_LT(rang("droite_pointA_pointC"), rang("cercle_A_C"));
    EXPECT_LT(rang("cercleD_A_C"), rang("poly_C_B_A"));
    EXPECT_GT(rang("pointA"), rang("poly_C_B_A"));
    lache({210, 180});
}

TEST_F(DeplacementFixture, FiguresDrawnOverAPointDoNotStopItsGrab) {
    PointG* a = g->addMobilePoint("A", 0, 0, designPoint, false);
    g->addRepere(true, 1, 0x454E5D, 0x454E5D);
    g->traceDroiteAvecEquation(1, 0, false, 0);
    // A circle of radius 0 sits right on the point, and the line y = x crosses it too; neither may
    // take the press.
    g->traceCercleCentreRayon("A", 0, 0);
    appuie({240, 240});
    EXPECT_EQ(g->pointEnMouvement(), a);
    lache({240, 240});
}

TEST_F(DeplacementFixture, AnObjectMissingAnotherPointStaysAsItIs) {
    g->addMobilePoint("A", 0, 0, designPoint, false);
    g->addPoint("B", 4, 0, designPoint);
    Segment* s = g->traceSegment("A", "B", trait);
    // The segment outlives its end B. When A moves it cannot be rebuilt, so the same object must
    // remain, with nothing logged.
    g->removePoint("B");
    sys::clearRecords();
    appuie({240, 240});
    glisse({270, 240});
    lache({270, 240});
    EXPECT_EQ(g->idSegmentByName("segment_pointA_pointB"), s);
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(DeplacementFixture, NonMagneticReleaseUpdatesOnceAndStaysPut) {
    g->addMobilePoint("A", 0, 0, designPoint, false);
    g->addPoint("B", 4, 0, designPoint);
    g->traceSegment("A", "B", trait);
    appuie({240, 240});
    stage.pointerRelease(scene({263, 251})); // the release itself moves the point there
    EXPECT_EQ(g->getCoordoPointXY("A"), QPointF(263, 251));
    EXPECT_EQ(g->idSegmentByName("segment_pointA_pointB")->debut(), QPointF(263, 251));
    // A magnetic point would now head for the node at (270, 240); this one has to keep its
    // off-node position.
    stage.advance(0.2);
    EXPECT_EQ(g->getCoordoPointXY("A"), QPointF(263, 251));
}

TEST_F(DeplacementFixture, RemovingThePointMidDragEndsItQuietly) {
    g->addMobilePoint("A", 0, 0, designPoint, true);
    const int avant = stage.liveCount();
    appuie({240, 240});
    glisse({250, 250});
    // The point disappears while it is held, so the move and release that follow must find no
    // handler working on it.
    g->supprimeTout();
    glisse({260, 260});
    lache({260, 260});
    stage.advance(0.2);
    EXPECT_EQ(g->pointEnMouvement(), nullptr);
    // At most, rather than equal: the baseline was taken while the point existed, and its removal
    // may bring the count below it.
    EXPECT_LE(stage.liveCount(), avant);
}

TEST_F(DeplacementFixture, SetImmobilePointReplacesThePointAtItsPlace) {
    // Ref tests false once its object is gone, which is how the replacement is detected further
    // down without touching a dead point.
    const Ref<PointG> mobile(g->addMobilePoint("A", 0, 0, designPoint, true));
    g->addPoint("B", 4, 0, designPoint);
    g->traceSegment("A", "B", trait);
    g->setDesignPoint("A", {1, 0xE9573E, 0xE9573E}, "D");
    appuie({240, 240});
    glisse({250.123, 199.996});
    lache({250.123, 199.996});
    g->setImmobilePoint("A"); // mid-snap: it stops there
    EXPECT_TRUE(log().isEmpty());
    // The replacement is registered at the end, after B, although A was created first.
    PointG* fixe = g->arrayPoint().back();
    EXPECT_FALSE(mobile); // replaced
    EXPECT_EQ(fixe->name(), "pointA");
    EXPECT_EQ(g->arrayPoint().size(), 2u);
    // 10.123 / 30 = 0.337 and 40.004 / 30 = 1.333, rounded to the hundredth. The node it was
    // heading for, (0, 1), is never reached.
    EXPECT_EQ(g->getCoordoPoint("A"), QPointF(0.34, 1.33));
    EXPECT_EQ(fixe->getPositionLettre(), "H");
    EXPECT_EQ(fixe->lettre()->color(), 0x3BAEDAu); // the colours set since creation are lost
    EXPECT_TRUE(fixe->zone_tactile()->graphics().empty());
    stage.advance(0.5);
    EXPECT_EQ(g->getCoordoPoint("A"), QPointF(0.34, 1.33));
    // It no longer reacts to the pointer; the segment stays as it was.
    const QPointF ici = fixe->getCoordo();
    // Pressing exactly on the point rules out a missed grab as the reason it stays put.
    appuie(ici);
    glisse({100, 100});
    lache({100, 100});
    EXPECT_EQ(fixe->getCoordo(), ici);
    EXPECT_NE(g->idSegmentByName("segment_pointA_pointB"), nullptr);
}

TEST_F(DeplacementFixture, MakingMobileTwiceAddsNoSecondListener) {
    PointG* a = g->addMobilePoint("A", 0, 0, designPoint, false);
    const int avant = stage.liveCount();
    g->setMobilePoint("A", true); // now magnetic
    // The second call changes only the magnetic setting; a repeated registration would raise this
    // count.
    EXPECT_EQ(stage.liveCount(), avant);
    appuie({240, 240});
    glisse({262, 231});
    lache({262, 231});
    stage.advance(0.5);
    // (262, 231) is user (0.73, 0.3), whose nearest node is (1, 0): the new magnetic setting is
    // the one in force.
    EXPECT_EQ(a->getCoordo(), QPointF(270, 240));
}

} // namespace
