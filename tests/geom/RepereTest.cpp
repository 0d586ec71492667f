// Axes: both forms, their labels and placement, and their removal.
#include "GeomFixture.h"
#include "platform/Graphics.h"
#include "platform/TextField.h"
#include <QPainterPath>

namespace {

struct Graduation {
    QString texte;
    QRectF boite;
};

std::vector<Graduation> graduations(const Grille* g) {
    std::vector<Graduation> r;
    const Node* gr = g->child("_graduations");
    if (!gr) return r;
    for (int i = 0; i < gr->numChildren(); ++i)
        if (auto* t = dynamic_cast<const TextField*>(gr->childAt(i)))
            r.push_back({t->text(), QRectF(t->x(), t->y(), t->width(), t->height())});
    return r;
}

using RepereFixture = GeomFixture;

TEST_F(RepereFixture, CentredAxesLabelledByTheStep) {
    struct Cas {
        double pas;
        QString gauche, droite;
    };
    // The label is the product itself in its shortest text: 7 × 0.1 is 0.7000000000000001 in binary
    // floating point, and a tiny step keeps its own digits instead of collapsing to 0.
    const Cas cas[] = {{1, "-7", "+7"},
                       {0.5, "-3.5", "+3.5"},
                       {0.1, "-0.7000000000000001", "+0.7000000000000001"},
                       {2, "-14", "+14"},
                       {1e-11, "-6.999999999999999e-11", "+6.999999999999999e-11"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.pas);
        g->addRepere(true, c.pas, 0x454E5D, 0x65748B);
        const auto gs = graduations(g);
        ASSERT_EQ(gs.size(), 15u + 15u);
        // The horizontal axis: 15 labels from x = 30 to x = 450, tops 5 px below the axis.
        for (int i = 0; i < 15; ++i) {
            EXPECT_NEAR(gs[i].boite.center().x(), 30 * (i + 1), 1e-9);
            EXPECT_NEAR(gs[i].boite.top(), 245, 1e-9);
        }
        EXPECT_EQ(gs[0].texte, c.gauche);
        EXPECT_EQ(gs[14].texte, c.droite);
        EXPECT_EQ(gs[7].texte, "0"); // under the origin
        // The vertical axis: from the top, +7 … -7, right edges 10 px left of the axis.
        for (int i = 0; i < 15; ++i) {
            EXPECT_NEAR(gs[15 + i].boite.center().y(), 30 * (i + 1), 1e-9);
            EXPECT_NEAR(gs[15 + i].boite.right(), 230, 1e-9);
        }
        EXPECT_EQ(gs[15].texte, c.droite);
        EXPECT_EQ(gs[29].texte, c.gauche);
        EXPECT_EQ(gs[22].texte, "0"); // left of the origin
        EXPECT_DOUBLE_EQ(g->child("_graduations")->alpha(), 0.75);
        EXPECT_TRUE(g->getAxesCentres());
        EXPECT_EQ(g->getPas(), c.pas);
    }
}

TEST_F(RepereFixture, LabelStyle) {
    g->addRepere(true, 1, 0x454E5D, 0x7D5ABE);
    const auto* t = dynamic_cast<const TextField*>(g->child("_graduations")->childAt(0));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->size(), 14);
    EXPECT_EQ(t->color(), 0x7D5ABEu);
    EXPECT_TRUE(t->hasBackground());
    EXPECT_FALSE(t->selectable());
    EXPECT_FALSE(t->mouseEnabled());
}

TEST_F(RepereFixture, AxesArrowsAndTicks) {
    g->addRepere(true, 1, 0x454E5D, 0x65748B);
    const auto& axes = g->child("_axes")->graphics().shapes();
    ASSERT_EQ(axes.size(), 3u); // the two axes, the two arrow heads
    EXPECT_EQ(axes[0].lineWidth, 2);
    EXPECT_EQ(axes[0].line, 0x454E5Du);
    EXPECT_EQ(axes[1].path->boundingRect(), QRectF(473, 233, 7, 14)); // at the right end
    EXPECT_EQ(axes[2].path->boundingRect(), QRectF(233, 0, 14, 7));   // at the top
    const auto& ticks = g->child("_graduations")->graphics().shapes().front();
    EXPECT_EQ(ticks.lineWidth, 3);
    EXPECT_EQ(ticks.path->elementCount(), 2 * 30);
    EXPECT_EQ(QPointF(ticks.path->elementAt(0)), QPointF(30, 235)); // 10 px long, centred
    EXPECT_EQ(QPointF(ticks.path->elementAt(1)), QPointF(30, 245));
}

TEST_F(RepereFixture, FirstQuadrantAxesNearTheBottomLeftCorner) {
    g->addRepere(false, 5, 0x454E5D, 0x65748B);
    EXPECT_FALSE(g->getAxesCentres());
    const auto gs = graduations(g);
    ASSERT_EQ(gs.size(), 14u + 15u);
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gs[i].texte, QString::number(i + 1)); // no sign, the step unused
        EXPECT_NEAR(gs[i].boite.center().x(), 60 + 30 * i, 1e-9);
        EXPECT_NEAR(gs[i].boite.top(), 460, 1e-9);
    }
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gs[14 + i].texte, QString::number(14 - i));
        EXPECT_NEAR(gs[14 + i].boite.center().y(), 30 + 30 * i, 1e-9);
        EXPECT_NEAR(gs[14 + i].boite.right(), 20, 1e-9);
    }
    // The 0 at the corner (30, 450), below the horizontal axis.
    EXPECT_EQ(gs[28].texte, "0");
    EXPECT_NEAR(gs[28].boite.top(), 460, 1e-9);
    EXPECT_NEAR(gs[28].boite.right(), 20, 1e-9);
    EXPECT_DOUBLE_EQ(g->child("_graduations")->alpha(), 1);
    const QPainterPath& axes = *g->child("_axes")->graphics().shapes().front().path;
    EXPECT_EQ(QPointF(axes.elementAt(0)), QPointF(0, 450));
    EXPECT_EQ(QPointF(axes.elementAt(2)), QPointF(30, 0));

    Grille impaire(450, 300, 15, 0xFFFFFF, true, 0, false);
    impaire.addRepere(false, 1, 0, 0);
    const QPainterPath& ax = *impaire.child("_axes")->graphics().shapes().front().path;
    EXPECT_EQ(QPointF(ax.elementAt(2)), QPointF(15, 0)); // half a square from the left edge
}

TEST_F(RepereFixture, AxesSitAboveEarlierObjectsAndBelowLaterOnes) {
    g->addPoint("A", 0, 0, designPoint);
    g->addRepere(true, 1, 0, 0);
    g->addPoint("B", 1, 0, designPoint);
    EXPECT_GT(rang("_axes"), rang("pointA"));
    EXPECT_EQ(rang("_graduations"), rang("_axes") + 1);
    EXPECT_LT(rang("_graduations"), rang("pointB"));
}

TEST_F(RepereFixture, RemovalAndReplacement) {
    const QStringList sans = etat();
    g->removeRepere(); // nothing to remove
    EXPECT_EQ(etat(), sans);
    EXPECT_TRUE(log().isEmpty());

    g->addRepere(true, 1, 0, 0);
    g->addRepere(false, 1, 0, 0); // replaces the first
    EXPECT_EQ(graduations(g).size(), 29u);
    int axes = 0;
    for (int i = 0; i < g->numChildren(); ++i)
        axes += g->childAt(i)->name() == "_axes";
    EXPECT_EQ(axes, 1);
    g->removeRepere();
    // The axes layer stays, emptied, at its place; the graduations container goes.
    EXPECT_EQ(g->child("_graduations"), nullptr);
    ASSERT_NE(g->child("_axes"), nullptr);
    EXPECT_TRUE(g->child("_axes")->graphics().empty());
    EXPECT_EQ(rang("_axes"), 2);
    g->removeRepere(); // nothing left to remove
    EXPECT_EQ(g->child("_axes")->numChildren(), 0);

    // Drawn again, the same layer comes back on top of what was drawn since, with new graduations.
    const Node* couche = g->child("_axes");
    g->addPoint("A", 0, 0, designPoint);
    g->addRepere(true, 1, 0, 0);
    EXPECT_EQ(g->child("_axes"), couche);
    EXPECT_FALSE(couche->graphics().empty());
    EXPECT_GT(rang("_axes"), rang("pointA"));
    EXPECT_EQ(rang("_graduations"), rang("_axes") + 1);
    EXPECT_EQ(graduations(g).size(), 30u);
}

} // namespace
