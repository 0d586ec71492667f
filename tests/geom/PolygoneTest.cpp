// Polygons: drawing through named points, names, stacking of the points and failures.
#include "geom/Polygone.h"
#include "GeomFixture.h"
#include "platform/Graphics.h"
#include <QPainterPath>

namespace {

// A, B and D form a right triangle, while C stays outside it to serve as a point that is not a
// vertex. Clearing the records last keeps anything logged during setup out of the tests'
// comparisons.
struct PolygoneFixture : GeomFixture {
    PolygoneFixture() {
        g->addPoint("A", 0, 0, designPoint);
        g->addPoint("B", 4, 0, designPoint);
        g->addPoint("C", 9, 9, designPoint);
        g->addPoint("D", 4, 3, designPoint);
        sys::clearRecords();
    }
};

TEST_F(PolygoneFixture, TriangleWithEverySideOutlined) {
    Polygone* p = g->tracePolySommets({"A", "B", "D"}, designTriangle);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->name(), "poly_A_B_D");
    EXPECT_EQ(stage.root()->find("myGrille/poly_A_B_D"), p);
    // Each vertex logs its display name as it is resolved, in the order given.
    EXPECT_EQ(log(), (QStringList{"pointA", "pointB", "pointD"}));
    const auto& sh = p->child("_background")->graphics().shapes().front();
    EXPECT_EQ(sh.fill, 0xFFFFFFu);
    EXPECT_DOUBLE_EQ(sh.fillAlpha, 0.3);
    EXPECT_EQ(sh.lineWidth, 2);
    EXPECT_EQ(sh.line, 0x65748Bu);
    // Move to A, line to B, D, and back to A: the closing side is drawn too.
    const QPainterPath& path = *sh.path;
    // One move and three lines make four elements. With 30 px per unit and y growing downwards, D
    // at (4, 3) lands on (240 + 120, 240 - 90) = (360, 150).
    ASSERT_EQ(path.elementCount(), 4);
    EXPECT_EQ(QPointF(path.elementAt(0)), QPointF(240, 240));
    EXPECT_EQ(QPointF(path.elementAt(1)), QPointF(360, 240));
    EXPECT_EQ(QPointF(path.elementAt(2)), QPointF(360, 150));
    EXPECT_EQ(QPointF(path.elementAt(3)), QPointF(240, 240));
    EXPECT_EQ(p->getDesign(), designTriangle);
    EXPECT_EQ(g->getDesignPolySommets("poly_A_B_D"), designTriangle);
}

TEST_F(PolygoneFixture, EveryRegisteredPointComesBackOnTopInRegistryOrder) {
    // The vertices are given out of order on purpose: the points must still stack as A, B, C, D,
    // the order in which they were registered. Raising them after drawing keeps the polygon from
    // covering them.
    g->tracePolySommets({"B", "D", "A"}, designTriangle);
    const int poly = rang("poly_B_D_A");
    EXPECT_GT(rang("pointA"), poly);
    EXPECT_GT(rang("pointB"), rang("pointA"));
    EXPECT_GT(rang("pointC"), rang("pointB")); // not a vertex, brought up all the same
    EXPECT_GT(rang("pointD"), rang("pointC"));
}

TEST_F(PolygoneFixture, NamesKeepTheGivenOrder) {
    g->tracePolySommets({"A", "B", "D"}, designTriangle);
    g->tracePolySommets({"A", "B", "C", "D"}, designTriangle);
    sys::clearRecords();
    const QStringList avant = etat();
    // These are the same three corners, but the name becomes "poly_B_D_A", which matches nothing.
    // Callers must repeat the order used for drawing.
    g->removePolySommets({"B", "D", "A"});
    EXPECT_EQ(log(), QStringList{"Cce polygone n'existe pas : suppression impossible"});
    EXPECT_EQ(etat(), avant);
    g->removePolySommets({"A", "B", "D"});
    ASSERT_EQ(g->arrayPolySommets().size(), 1u);
    EXPECT_EQ(g->arrayPolySommets()[0]->name(), "poly_A_B_C_D");
}

TEST_F(PolygoneFixture, FailuresDrawNothing) {
    const QStringList avant = etat();
    struct Cas {
        QStringList noms;
        QStringList lignes;
    };
    // Resolution stops at the first missing vertex: A is logged before Z fails, but B after it is
    // not. The count is checked earlier still, so {"A", "B"} logs no point name even though both
    // exist.
    const Cas cas[] = {
        {{"A", "Z", "B"}, {"pointA", "Polygone non tracé : au moins l'un des sommets n'existe pas."}},
        {{"Z", "A", "B"}, {"Polygone non tracé : au moins l'un des sommets n'existe pas."}},
        {{"A", "B"}, {"Polygone non tracé : il faut au moins trois points"}},
        {{}, {"Polygone non tracé : il faut au moins trois points"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.noms.join(",").toStdString());
        sys::clearRecords();
        EXPECT_EQ(g->tracePolySommets(c.noms, designTriangle), nullptr);
        EXPECT_EQ(log(), c.lignes);
        EXPECT_EQ(etat(), avant);
    }
    sys::clearRecords();
    g->removePolySommets({"A", "B", "D"}); // on an empty registry: one line
    EXPECT_EQ(log(), QStringList{"Cce polygone n'existe pas : suppression impossible"});
    sys::clearRecords();
    // Removal by display name reports a missing polygon with the same line as removal by vertices.
    g->removePolySommetsByName("poly_A_B");
    EXPECT_EQ(log(), QStringList{"Cce polygone n'existe pas : suppression impossible"});
    EXPECT_EQ(g->getDesignPolySommets("poly_A_B"), std::nullopt);
}

TEST_F(PolygoneFixture, RemoveAllEmptiesTheRegistry) {
    g->tracePolySommets({"A", "B", "D"}, designTriangle);
    g->tracePolySommets({"A", "B", "D"}, designTriangle); // a second one of the same name
    EXPECT_EQ(g->arrayPolySommets().size(), 2u);
    // One call removes both polygons, since every entry with the matching name goes.
    g->removePolySommets({"A", "B", "D"});
    EXPECT_TRUE(g->arrayPolySommets().empty());
    g->tracePolySommets({"A", "B", "D"}, designTriangle);
    g->removeAllPolySommets();
    EXPECT_TRUE(g->arrayPolySommets().empty());
    // The display node must go along with the registry entry, or the polygon would stay on screen
    // with nothing left to remove it by.
    EXPECT_EQ(g->child("poly_A_B_D"), nullptr);
}

} // namespace
