// The live-figure engine: a handle dragged by a placement rule or inside a zone, the figure redrawn
// at every move, and nothing left registered when the figure goes, even mid-drag.
#include "geom/FigureVivante.h"
#include "platform/Stage.h"
#include "tools/Scene.h"
#include <cmath>
#include <gtest/gtest.h>

namespace {

struct Cercle : FigureVivante {
    using FigureVivante::FigureVivante;
    int traces = 0;
    void retrace() override { ++traces; }
};

Node* poignee(Node* figure, const QString& nom, double x, double y) {
    Node* p = figure->add<Node>(nom);
    p->graphics().beginFill(0x3BAEDA);
    p->graphics().drawCircle(0, 0, 22);
    p->setPos(x, y);
    return p;
}

TEST(FigureVivante, PlacementRuleGetsThePointerInTheFiguresFrame) {
    Scene s(1280, 1024);
    Node* figure = s.hote->add<Node>("figure");
    figure->setPos(-100, 50);
    Cercle c(figure);
    ASSERT_NE(c.dessin(), nullptr);
    EXPECT_FALSE(c.dessin()->mouseEnabled());
    Node* a = poignee(figure, "ptA", 200, 0);
    // A on the circle of radius 200 about the figure's origin, in the direction of the pointer.
    int relaches = 0;
    c.rendGlissable(
        a,
        [a](QPointF q) {
            const double t = std::atan2(q.y(), q.x());
            a->setPos(200 * std::cos(t), 200 * std::sin(t));
        },
        [&] { ++relaches; });
    s.press(a);
    EXPECT_TRUE(c.glissementEnCours());
    s.moveTo(s.ecran(-100, 50 - 300));
    EXPECT_NEAR(a->x(), 0, 1e-9);
    EXPECT_NEAR(a->y(), -200, 1e-9);
    EXPECT_EQ(c.traces, 1);
    s.releaseAt(s.ecran(-100 + 50, 50));
    EXPECT_EQ(relaches, 1);
    EXPECT_FALSE(c.glissementEnCours());
    s.moveTo(s.ecran(0, 0));
    EXPECT_EQ(c.traces, 2) << "the release's own move redraws; nothing after it";
}

TEST(FigureVivante, ZoneDragKeepsTheOffsetAndStaysInside) {
    Scene s;
    Node* figure = s.hote->add<Node>("figure");
    Cercle c(figure);
    Node* d = poignee(figure, "ptD", 0, 0);
    c.surPression(d, [&] { c.glisse(d, QRectF(-50, 0, 100, 0)); });
    s.pressAt(s.ecran(5, 5));
    s.moveTo(s.ecran(25, 80));
    EXPECT_DOUBLE_EQ(d->x(), 20);
    EXPECT_DOUBLE_EQ(d->y(), 0);
    s.moveTo(s.ecran(500, 0));
    EXPECT_DOUBLE_EQ(d->x(), 50);
    s.releaseAt(s.ecran(500, 0));
}

TEST(FigureVivante, GoingMidDragLeavesNothingRegistered) {
    Scene s;
    const int avant = s.stage->liveCount();
    Node* figure = s.hote->add<Node>("figure");
    Node* a = poignee(figure, "ptA", 0, 0);
    {
        Cercle c(figure);
        c.rendGlissable(a, [](QPointF) {});
        s.press(a);
        ASSERT_TRUE(c.glissementEnCours());
    }
    EXPECT_EQ(s.stage->liveCount(), avant);
    EXPECT_EQ(s.stage->dragged(), nullptr);
    s.moveTo(s.ecran(100, 100)); // no handler left to hear it
}

} // namespace
