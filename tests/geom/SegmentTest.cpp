// Segments: names, ends, labels, codings, the right-angle square and failures.
#include "geom/Segment.h"
#include "GeomFixture.h"
#include "platform/Graphics.h"
#include "platform/TextField.h"
#include <QPainterPath>
#include <cmath>

namespace {

// The labels of a segment, in the order they were added.
std::vector<TextField*> labels(const Segment* s) {
    std::vector<TextField*> r;
    // The cast gives null for a child that is not a text field, such as a drawing layer, so those
    // are skipped. Going by child index gives the order that lets a test pair label i with disc i.
    for (int i = 0; i < s->numChildren(); ++i)
        if (auto* t = dynamic_cast<TextField*>(s->childAt(i))) r.push_back(t);
    return r;
}

// The discs drawn under the labels, in the line's layer.
std::vector<Graphics::Shape> discs(const Segment* s) {
    std::vector<Graphics::Shape> r;
    // The segment's line is a shape of this layer too, but a stroke without fill, so keeping the
    // filled shapes leaves just the discs. The layer must exist, since the result of child() is
    // used directly.
    for (const auto& sh : s->child("_background")->graphics().shapes())
        if (sh.filled) r.push_back(sh);
    return r;
}

// x and y are the top left corner of the field, so half of each size leads to its centre.
QPointF centreOf(const TextField* t) {
    return {t->x() + t->width() / 2, t->y() + t->height() / 2};
}

// One grid unit is 30 pixels and pixel y runs downwards from A at (240, 240): B lies at 240 + 1 *
// 30 = 270 and 240 + 4 / 3 * 30 = 280. AB thus spans 30 by 40 pixels and is 50 long, while AC is
// horizontal and 120 long.
struct SegmentFixture : GeomFixture {
    SegmentFixture() {
        g->addPoint("A", 0, 0, designPoint);        // (240, 240)
        g->addPoint("B", 1, -4.0 / 3, designPoint); // (270, 280)
        g->addPoint("C", 4, 0, designPoint);        // (360, 240)
        // Drops whatever was recorded while the points were added, so that a test reading the log
        // sees its own lines alone.
        sys::clearRecords();
    }
};

TEST_F(SegmentFixture, NamedByOrderedPointsWithTheFirstEndAtTheSmallerName) {
    // The ends are passed as B, A while the name and both ends come out as A, B: the order of the
    // arguments does not decide which end is first.
    Segment* s = g->traceSegment("B", "A", trait);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->name(), "segment_pointA_pointB");
    EXPECT_EQ(s->debut(), QPointF(240, 240));
    EXPECT_EQ(s->fin(), QPointF(270, 280));
    EXPECT_EQ(stage.root()->find("myGrille/segment_pointA_pointB"), s);
    // The square root of 30² + 40², in pixels and not in grid units.
    EXPECT_DOUBLE_EQ(s->getLongueur(), 50);
    // The design is the segment's own copy, the same list on every call.
    EXPECT_EQ(&s->getDesign(), &s->getDesign());
    EXPECT_EQ(g->getDesignSegment("B", "A"), trait);
}

TEST_F(SegmentFixture, LabelsInEitherOrderOnDiscsColouredByTheText) {
    Segment* s = g->traceSegment("A", "B", trait);
    g->afficheInfoSegment("A", "B", "?");
    // The reversed names must reach the same segment, since all three labels are read back from s.
    g->afficheInfoSegment("B", "A", "7.2");
    g->afficheInfoSegment("A", "B", "");
    const auto ls = labels(s);
    // Stops the test on a wrong count, because the loop indexes both lists up to 2.
    ASSERT_EQ(ls.size(), 3u);
    EXPECT_EQ(ls[0]->text(), "?");
    EXPECT_EQ(ls[1]->text(), "7.2");
    EXPECT_EQ(ls[2]->text(), "50"); // an empty text shows the length in pixels
    const auto ds = discs(s);
    ASSERT_EQ(ds.size(), 3u);
    // Entry 0 belongs to "?", which has a disc colour of its own; a typed figure and the computed
    // length share the other one.
    const Color attendu[] = {0x3BAEDA, 0xA57EE8, 0xA57EE8};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ds[i].fill, attendu[i]);
        EXPECT_DOUBLE_EQ(ds[i].fillAlpha, 0.9);
        EXPECT_EQ(ls[i]->color(), 0xFFFFFFu);
        EXPECT_EQ(ls[i]->size(), 28);
        // Label and disc centred on the midpoint; the disc's radius is half the label's diagonal.
        EXPECT_NEAR(centreOf(ls[i]).x(), 255, 1e-9);
        // The midpoint of AB is (240 + 270) / 2 = 255 and (240 + 280) / 2 = 260.
        EXPECT_NEAR(centreOf(ls[i]).y(), 260, 1e-9);
        const QRectF b = ds[i].path->boundingRect();
        EXPECT_NEAR(b.center().x(), 255, 1e-9);
        // Half the width of the disc's box is its radius. At half the label's diagonal the circle
        // passes through the label's corners, so the whole text box fits inside.
        EXPECT_NEAR(b.width() / 2, std::hypot(ls[i]->width(), ls[i]->height()) / 2, 1e-9);
    }
    // The labels lie above the segment's drawing layers.
    EXPECT_GT(s->childIndex(ls[0]), s->childIndex(s->child("_backgroundAngle")));
}

TEST_F(SegmentFixture, AnInvisibleCarrierStillShowsItsLabel) {
    // In a design the middle value is the line's colour and the last its opacity, as the shape
    // shows below. Opacity 0 still leaves a line shape in the layer.
    Segment* s = g->traceSegment("A", "C", {0, 0x454545, 0});
    g->afficheInfoSegment("A", "C", "4");
    // The line was drawn before the label's disc, so it is the first shape of the layer.
    const auto& line = s->child("_background")->graphics().shapes().front();
    EXPECT_EQ(line.lineAlpha, 0);
    EXPECT_EQ(line.line, 0x454545u);
    ASSERT_EQ(labels(s).size(), 1u);
    // The design's opacity of 0 must not pass to the label, which stays shown and fully opaque.
    EXPECT_TRUE(labels(s)[0]->shown());
    EXPECT_EQ(labels(s)[0]->alpha(), 1);
}

TEST_F(SegmentFixture, DashedSegmentsUseSixPixelDashesNeverAPenPattern) {
    g->addPoint("D", 1, 0, designPoint); // 30 px from A
    // A first value of 1 in the design gives the dashed line.
    Segment* s = g->traceSegment("A", "D", {1, 0x65748B, 0.8});
    const auto& line = s->child("_background")->graphics().shapes().front();
    EXPECT_EQ(line.lineWidth, 3);
    EXPECT_DOUBLE_EQ(line.lineAlpha, 0.8);
    // Each dash begins with a move of its own, so counting the moves counts the dashes. A pattern
    // set on the pen would leave one move in the path and give 1.
    int tirets = 0;
    for (int i = 0; i < line.path->elementCount(); ++i)
        tirets += line.path->elementAt(i).isMoveTo();
    EXPECT_EQ(tirets, 3); // 0-6, 12-18, 24-30
}

TEST_F(SegmentFixture, ASegmentFromAPointToItselfHasLengthZero) {
    Segment* s = g->traceSegment("A", "A", trait);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->name(), "segment_pointA_pointA");
    EXPECT_EQ(s->getLongueur(), 0);
    s->add1code1(); // a vertical direction by convention: no division by zero
    // 90 degrees for the vertical plus the 10 that a 1code1 marker adds to its segment's
    // direction.
    EXPECT_EQ(s->child("_background1")->rotation(), 100);
}

TEST_F(SegmentFixture, DrawingBringsItsPointsBackOnTop) {
    g->traceSegment("A", "C", trait);
    g->afficheInfoSegment("A", "C", "?");
    // The points were added before the segments, so they must be raised again or the new line
    // would cover them. The call says B, A, yet B ends above A: the order follows the segment's
    // sorted ends.
    g->traceSegment("B", "A", trait);
    const int a = rang("pointA"), b = rang("pointB");
    EXPECT_GT(a, rang("segment_pointA_pointB"));
    EXPECT_GT(b, rang("segment_pointA_pointB"));
    EXPECT_GT(a, rang("segment_pointA_pointC")); // above the earlier label discs too
    EXPECT_GT(b, a);                             // first then second
}

TEST(SegmentCodages, MarkersArePlacedAndTurnedByTheirKind) {
    // A row names the method to call through a member pointer, the two ends in pixels, and where
    // the marker layers must land. An empty couche2 means that the coding has a single marker;
    // tour is the rotation in degrees.
    struct Cas {
        const char* nom;
        void (Segment::*code)();
        QPointF x1y1, x2y2;
        QPointF couche1;
        std::optional<QPointF> couche2;
        double tour;
    };
    // A single marker sits at the midpoint. Double ones sit at three quarters and one quarter of
    // the way: from x = 100 to 200 that is 175 for the first layer and 125 for the second. The
    // rotation is the segment's direction plus 20 for 2code1 and plus 10 for the others, so the
    // vertical row gives 90 + 20 = 110 and the rising one -45 + 10 = -35.
    const Cas cas[] = {
        {"1code1", &Segment::add1code1, {100, 50}, {200, 50}, {150, 50}, std::nullopt, 10},
        {"1code2", &Segment::add1code2, {100, 50}, {200, 50}, {150, 50}, std::nullopt, 10},
        {"1code3", &Segment::add1code3, {100, 50}, {200, 50}, {150, 50}, std::nullopt, 10},
        {"2code1", &Segment::add2code1, {100, 50}, {200, 50}, {175, 50}, QPointF(125, 50), 20},
        {"2code2", &Segment::add2code2, {100, 50}, {200, 50}, {175, 50}, QPointF(125, 50), 10},
        {"2code3", &Segment::add2code3, {100, 50}, {200, 50}, {175, 50}, QPointF(125, 50), 10},
        {"vertical", &Segment::add2code1, {40, 0}, {40, 80}, {40, 60}, QPointF(40, 20), 110},
        {"descendant", &Segment::add1code1, {0, 0}, {30, 30}, {15, 15}, std::nullopt, 55}, // 45 + 10, y down
        {"montant", &Segment::add1code1, {0, 30}, {30, 0}, {15, 15}, std::nullopt, -35},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // Built straight from its pixel ends, so the codings are tried without a grid or named
        // points.
        Segment s(c.x1y1.x(), c.x1y1.y(), c.x2y2.x(), c.x2y2.y(), {0, 0x454E5D, 1});
        (s.*c.code)();
        const Node* l1 = s.child("_background1");
        const Node* l2 = s.child("_background2");
        EXPECT_NEAR(l1->x(), c.couche1.x(), 1e-9);
        EXPECT_NEAR(l1->y(), c.couche1.y(), 1e-9);
        EXPECT_NEAR(l1->rotation(), c.tour, 1e-9);
        if (c.couche2) {
            EXPECT_NEAR(l2->x(), c.couche2->x(), 1e-9);
            EXPECT_NEAR(l2->y(), c.couche2->y(), 1e-9);
            EXPECT_NEAR(l2->rotation(), c.tour, 1e-9);
            // Position and rotation alone would also hold for a layer that was moved but never
            // drawn on.
            EXPECT_FALSE(l2->graphics().empty());
        } else {
            EXPECT_TRUE(l2->graphics().empty());
        }
        // A marker takes the segment's colour, with a stroke of 3 pixels.
        const auto& st = l1->graphics().shapes().front();
        EXPECT_EQ(st.lineWidth, 3);
        EXPECT_EQ(st.line, 0x454E5Du);
    }
}

TEST(SegmentCodages, MarkerShapesAndFlags) {
    Segment s(0, 0, 100, 0, {0, 0x454E5D, 0.5});
    s.add1code2();
    // The box is centred on the layer's origin, so moving the layer places the marker and rotating
    // it turns the marker about its own centre.
    EXPECT_EQ(s.child("_background1")->graphics().shapes().front().path->boundingRect(),
              QRectF(-10, -5, 20, 10));
    EXPECT_DOUBLE_EQ(s.child("_background1")->graphics().shapes().front().lineAlpha, 0.5);
    // A second coding draws into the same layer and moves it, carrying the first along.
    s.add2code3();
    const auto& shapes = s.child("_background1")->graphics().shapes();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[1].path->boundingRect(), QRectF(-5, -5, 10, 10));
    // The first coding had put the layer at the midpoint, 50; the double one moves it to three
    // quarters of 100.
    EXPECT_EQ(s.child("_background1")->x(), 75);
    // Flags in the order 1code1, 1code2, 2code1, 2code2, 2code3, 1code3.
    EXPECT_EQ(s.getCode(), (std::array<bool, 6>{false, true, false, false, true, false}));
    s.add1code3();
    s.add2code1();
    // Flags add up: the two set earlier, at indices 1 and 4, stay true beside the new ones at 5
    // and 2.
    EXPECT_EQ(s.getCode(), (std::array<bool, 6>{false, true, true, false, true, true}));
}

TEST_F(SegmentFixture, RightAngleSquareOfAQuarterSquareAtTheMiddle) {
    Segment* s = g->traceSegment("A", "C", trait);
    EXPECT_FALSE(s->getAngleDroit());
    g->setAngleDroit("C", "A");
    EXPECT_TRUE(s->getAngleDroit());
    const Node* sq = s->child("_backgroundAngle");
    // Halfway between x = 240 and x = 360.
    EXPECT_EQ(pos(sq), QPointF(300, 240));
    EXPECT_EQ(sq->rotation(), 0);
    const auto& sh = sq->graphics().shapes().front();
    // A quarter of the 30 pixel grid square is 7.5. Unlike the codings, the square starts at the
    // layer's origin, so its corner and not its centre lies on the midpoint.
    EXPECT_EQ(sh.path->boundingRect(), QRectF(0, 0, 7.5, 7.5));
    EXPECT_EQ(sh.fill, 0xFF0000u);
    EXPECT_DOUBLE_EQ(sh.fillAlpha, 0.6);
    EXPECT_EQ(sh.lineWidth, 0);
}

TEST_F(SegmentFixture, CodingsThroughTheGridInEitherOrder) {
    Segment* s = g->traceSegment("A", "C", trait);
    g->set1code1("C", "A");
    g->set2code2("A", "C");
    EXPECT_EQ(s->getCode(), (std::array<bool, 6>{true, false, false, true, false, false}));
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(SegmentFixture, FailuresLogOneLineChangeNothingAndAnswerTheFallback) {
    g->traceSegment("A", "C", trait);
    // A snapshot with one segment in place, compared again after every failing call.
    const QStringList avant = etat();
    const Design defaut{0, 0, 1};
    // The operation checks its own return value where it has one; ligne is the complete log line
    // it must leave.
    struct Cas {
        std::function<void()> op;
        QString ligne;
    };
    // Z is a point that does not exist, while B exists but has no segment. The messages repeat the
    // names in the order of the call, [BA] and not [AB], and are compared to the letter, including
    // their differences in capitals and spacing.
    const Cas cas[] = {
        {[&] { EXPECT_EQ(g->traceSegment("Z", "A", trait), nullptr); },
         "Segment [ZA] : Construction impossible, au moins un point manquant"},
        {[&] { g->removeSegment("B", "A"); }, "Le segment [BA] n'existe pas : suppression impossible."},
        {[&] { g->removeSegment("Z", "A"); }, "Le segment [ZA] n'existe pas : suppression impossible."},
        {[&] { g->afficheInfoSegment("A", "B", "5"); }, "Le segment [AB] n'existe pas"},
        {[&] { EXPECT_EQ(g->getDesignSegment("B", "A"), defaut); },
         "Le segment [BA] n'existe pas :Pas de design"},
        {[&] { g->set1code1("A", "B"); }, "Le Segment [AB] n'existe pas : Codage impossible"},
        {[&] { g->set1code2("A", "B"); }, "Le Segment [AB] n'existe pas : Codage impossible"},
        {[&] { g->set1code3("A", "B"); }, "Le Segment [AB] n'existe pas : Codage impossible"},
        {[&] { g->set2code1("A", "B"); }, "Le Segment [AB] n'existe pas : Codage impossible"},
        {[&] { g->set2code2("A", "B"); }, "Le Segment [AB] n'existe pas : Codage impossible"},
        {[&] { g->set2code3("Z", "C"); }, "Le Segment [ZC] n'existe pas : Codage impossible"},
        {[&] { g->setAngleDroit("B", "C"); }, "Le Segment [BC] n'existe pas : Pas d'angle droit"},
        {[&] { g->removeSegmentByName("segment_pointA_pointB"); },
         "Le segment [segment_pointA_pointB] n'existe pas : suppression impossible."},
        {[&] { EXPECT_EQ(g->getDesignSegmentByName("segment_pointA_pointB"), defaut); },
         "Le segment [segment_pointA_pointB] n'existe pas : pas de design"},
        {[&] { EXPECT_EQ(g->getCodeSegmentByName("segment_pointA_pointB"), (std::array<bool, 6>{})); },
         "Le segment [segment_pointA_pointB] n'existe pas : pas de code"},
        {[&] { EXPECT_FALSE(g->getAngleDroitSegmentByName("segment_pointA_pointB")); },
         "Le segment [segment_pointA_pointB] n'existe pas : pas d'angle droit"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne.toStdString());
        // Without this the lines of earlier cases would pile up and the comparison with a single
        // line would fail.
        sys::clearRecords();
        c.op();
        EXPECT_EQ(log(), QStringList{c.ligne});
        EXPECT_EQ(etat(), avant);
    }
    // Looks at the one real segment, AC, to see that no failed coding landed on it instead.
    const Segment* s = g->arraySegment().front();
    EXPECT_EQ(s->getCode(), (std::array<bool, 6>{}));
    EXPECT_TRUE(s->child("_background1")->graphics().empty());
}

TEST_F(SegmentFixture, RemovalTakesEverySegmentOfThatName) {
    g->traceSegment("A", "C", trait);
    // Sorting the ends gives this one the same name as the first, and both are kept: a name is not
    // unique in the list, so removal must not stop at the first match.
    g->traceSegment("C", "A", trait);
    g->traceSegment("A", "B", trait);
    g->removeSegment("C", "A");
    ASSERT_EQ(g->arraySegment().size(), 1u);
    EXPECT_EQ(g->arraySegment()[0]->name(), "segment_pointA_pointB");
    g->removeAllSegments();
    EXPECT_TRUE(g->arraySegment().empty());
    EXPECT_EQ(g->child("segment_pointA_pointB"), nullptr);
    EXPECT_TRUE(log().isEmpty());
}

} // namespace
