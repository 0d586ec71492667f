// Lines through points and by equation, circles of the three kinds: names, drawing and failures.
#include "GeomFixture.h"
#include "geom/Cercle.h"
#include "geom/Droite.h"
#include "platform/Graphics.h"
#include <QPainterPath>

namespace {

// Checks lines and circles built from three points, at pixels O (240, 240), A (300, 210) and B
// (180, 150), or from an equation. The constructor clears the log after adding the points, so each
// test sees only the lines its own calls produce. Drawings are read from the shapes of each
// figure's "_background" child, and stacking is compared through rang(). Failures are judged on
// the log together with etat(), a snapshot of child names and registry sizes.
struct DroiteCercleFixture : GeomFixture {
    DroiteCercleFixture() {
        g->addPoint("O", 0, 0, designPoint);
        g->addPoint("A", 2, 1, designPoint);
        g->addPoint("B", -2, 3, designPoint);
        sys::clearRecords();
    }
    // Reads the two ends of the drawn line from the first two elements of its path. A line that
    // draws nothing gives a null QLineF instead of reading a missing shape.
    static QLineF trace(const Droite* d) {
        const auto& sh = d->child("_background")->graphics().shapes();
        if (sh.empty()) return {};
        const QPainterPath& p = *sh.front().path;
        return {QPointF(p.elementAt(0)), QPointF(p.elementAt(1))};
    }
};

TEST_F(DroiteCercleFixture, LineThroughTwoPointsAcrossTheWholeWidth) {
    Droite* d = g->traceDroite("B", "A", 0xE9573E);
    ASSERT_TRUE(d);
    // The points were given as B then A, yet the name puts them in alphabetical order; this lets
    // either order find the same line.
    EXPECT_EQ(d->name(), "droite_pointA_pointB");
    EXPECT_EQ(g->idDroite("A", "B"), d);
    EXPECT_EQ(g->idDroiteByName("droite_pointA_pointB"), d);
    EXPECT_EQ(g->getCouleurDroite("B", "A"), 0xE9573Eu);
    // A (300, 210), B (180, 150): slope 0.5 in pixels, y = 60 at the left edge.
    EXPECT_EQ(trace(d), QLineF(0, 60, 480, 300));
    const auto& sh = d->child("_background")->graphics().shapes().front();
    EXPECT_EQ(sh.lineWidth, 3);
    EXPECT_EQ(sh.lineAlpha, 1);
    EXPECT_FALSE(sh.filled);
    // Both points must remain above the line that runs through them.
    EXPECT_GT(rang("pointB"), rang("droite_pointA_pointB"));
    EXPECT_GT(rang("pointA"), rang("droite_pointA_pointB"));
}

TEST_F(DroiteCercleFixture, SteepLinesRunBeyondTheTopAndBottom) {
    g->addPoint("S", 0.1, 1, designPoint); // slope 10 through the middle
    const QLineF l = trace(g->traceDroite("O", "S", 0));
    EXPECT_EQ(l.x1(), 0);
    EXPECT_EQ(l.x2(), 480);
    // The pixel slope is -10, so the ends are y = 240 + 2400 = 2640 at the left edge and -2160 at
    // the right one: the line is not cut at the grid's height. Taking min and max leaves the
    // direction out of the check.
    EXPECT_LT(std::min(l.y1(), l.y2()), -1000);
    EXPECT_GT(std::max(l.y1(), l.y2()), 1000);
}

TEST_F(DroiteCercleFixture, CoincidentPointsRegisterALineThatShowsNothing) {
    g->addPoint("A2", 2, 1, designPoint);
    Droite* d = g->traceDroite("A", "A2", 0x3BAEDA);
    // Overlapping points are not treated like missing ones: the line is created and registered,
    // one message is logged, and only the drawing stays empty.
    ASSERT_TRUE(d);
    EXPECT_EQ(log(), QStringList{"Construction impossible : points superposés !"});
    EXPECT_EQ(g->arrayDroite().size(), 1u);
    EXPECT_TRUE(d->child("_background")->graphics().empty());
}

TEST_F(DroiteCercleFixture, LinesByEquation) {
    Droite* d = g->traceDroiteAvecEquation(2, -1, false, 0x7CBB46);
    EXPECT_EQ(d->name(), "droiteE_2_-1_false");
    // Through user (0, -1) = (240, 270) and (2, 3) = (300, 150): slope -2 in pixels.
    EXPECT_EQ(trace(d), QLineF(0, 750, 480, -210));
    using A = std::array<double, 3>;
    // The three numbers are a, b and c in ax + by = c, so y = 2x - 1 becomes -2x + y = -1.
    EXPECT_EQ(g->getEquationNonReduiteDroiteEquation("droiteE_2_-1_false"), (A{-2, 1, -1}));

    // With the last argument true the line is vertical and the second number is its abscissa: x =
    // 3 is pixel 240 + 3 × 30 = 330, and the equation reads 1x + 0y = 3.
    Droite* v = g->traceDroiteAvecEquation(0, 3, true, 0x7CBB46);
    EXPECT_EQ(v->name(), "droiteE_0_3_true");
    EXPECT_EQ(trace(v), QLineF(330, 0, 330, 480));
    EXPECT_EQ(g->getEquationNonReduiteDroiteEquation("droiteE_0_3_true"), (A{1, 0, 3}));

    // Decimals must appear in the name without padding, since the name is the key used to find the
    // equation again.
    Droite* f = g->traceDroiteAvecEquation(0.5, -2.25, false, 0);
    EXPECT_EQ(f->name(), "droiteE_0.5_-2.25_false");
    EXPECT_EQ(g->getEquationNonReduiteDroiteEquation(f->name()), (A{-0.5, 1, -2.25}));

    g->removeDroiteAvecEquation(2, -1, false);
    // Only the line with the same three parameters goes; the vertical and the decimal one remain.
    EXPECT_EQ(g->arrayDroiteE().size(), 2u);
    EXPECT_EQ(g->child("droiteE_2_-1_false"), nullptr);
    EXPECT_TRUE(log().isEmpty());
    // Removing the same line again changes nothing but the log. The "+" in the message is fixed
    // text, hence "+-1" for a negative intercept.
    g->removeDroiteAvecEquation(2, -1, false);
    EXPECT_EQ(log(), QStringList{"La droite d'équation y= 2x +-1 n'existe pas : suppression impossible."});
    g->removeAllDroiteAvecEquation();
    EXPECT_TRUE(g->arrayDroiteE().empty());
}

TEST_F(DroiteCercleFixture, CircleByCentreAndRadius) {
    Cercle* c = g->traceCercleCentreRayon("O", 2.5, 0x7D5ABE);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->name(), "cercleR_O_2.5");
    // 2.5 units × 30 px = 75 px, which gives the box from 240 - 75 = 165 with a side of 150 below.
    EXPECT_EQ(c->getRayon(), 75);
    EXPECT_EQ(c->centre(), QPointF(240, 240));
    EXPECT_EQ(g->getCouleurCercleR("O", 2.5), 0x7D5ABEu);
    const auto& sh = c->child("_background")->graphics().shapes().front();
    EXPECT_EQ(sh.lineWidth, 3);
    EXPECT_FALSE(sh.filled);
    EXPECT_EQ(sh.path->boundingRect(), QRectF(165, 165, 150, 150));
    EXPECT_GT(rang("pointO"), rang("cercleR_O_2.5"));
    // The radius is part of the circle's identity, so it has to be given again along with the
    // centre.
    g->removeCercleCentreRayon("O", 2.5);
    EXPECT_TRUE(g->arrayCercleR().empty());
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(DroiteCercleFixture, CircleOnADiameterWhicheverOrder) {
    Cercle* c = g->traceCercleDiametre("B", "A", 0x3BAEDA);
    EXPECT_EQ(c->name(), "cercleD_A_B");
    EXPECT_EQ(c->centre(), QPointF(240, 180));
    // The diameter spans 120 px by 60 px, so the radius is the length of half of it, (60, 30),
    // about 67.1 px.
    EXPECT_DOUBLE_EQ(c->getRayon(), std::hypot(60, 30));
    EXPECT_EQ(g->getCouleurCercleD("A", "B"), 0x3BAEDAu);
    EXPECT_EQ(g->getCouleurCercleD("B", "A"), 0x3BAEDAu);
    // Either order of the ends removes it, since both lead to the name cercleD_A_B.
    g->removeCercleDiametre("B", "A");
    EXPECT_TRUE(g->arrayCercleD().empty());
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(DroiteCercleFixture, CircleByCentreAndPointKeepsTheCentreFirst) {
    Cercle* c = g->traceCercleCentrePoint("O", "A", 0xE9573E);
    EXPECT_EQ(c->name(), "cercle_O_A");
    EXPECT_DOUBLE_EQ(c->getRayon(), std::hypot(60, 30));
    EXPECT_EQ(g->getCouleurCercle("O", "A"), 0xE9573Eu);
    EXPECT_GT(rang("pointA"), rang("pointO"));
    const QStringList avant = etat();
    // Centre and passing point are not interchangeable: "A, O" means another circle, which does
    // not exist, so the call logs and leaves the real one in place. Circles on a diameter behave
    // the other way.
    g->removeCercleCentrePoint("A", "O");
    EXPECT_EQ(log(),
              QStringList{"Le cercle de centre A passant par O n'existe pas : suppression impossible."});
    EXPECT_EQ(etat(), avant);
    g->removeCercleCentrePoint("O", "A");
    EXPECT_TRUE(g->arrayCercle().empty());
}

TEST_F(DroiteCercleFixture, RemoveAllCirclesEmptiesTheThreeRegistries) {
    g->traceCercleCentrePoint("O", "A", 0);
    g->traceCercleCentreRayon("O", 1, 0);
    g->traceCercleDiametre("A", "B", 0);
    // One call empties the three registries, which are otherwise filled and searched separately.
    g->removeAllCercles();
    EXPECT_TRUE(g->arrayCercle().empty() && g->arrayCercleR().empty() && g->arrayCercleD().empty());
    g->traceDroite("O", "A", 0);
    // Traced as O then A and removed as A then O, because a line does not depend on the order of
    // its points.
    g->removeDroite("A", "O");
    EXPECT_TRUE(g->arrayDroite().empty());
    g->traceDroite("O", "A", 0);
    g->removeAllDroites();
    EXPECT_TRUE(g->arrayDroite().empty());
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(DroiteCercleFixture, FailuresLogOneLineChangeNothingAndAnswerTheFallback) {
    g->traceDroite("O", "A", 0xE9573E);
    g->traceCercleCentreRayon("O", 2, 0xE9573E);
    // The snapshot is taken with one line and one circle present, so the failing calls below
    // include near misses, such as line BA beside OA, or radius 2.5 beside 2. An operation that
    // removed the wrong figure would alter it.
    const QStringList avant = etat();
    // One failing call with the exact line it must log; checks on the returned value sit inside
    // the call itself.
    struct Cas {
        std::function<void()> op;
        QString ligne;
    };
    // Builders answer a null pointer and colour queries answer 0. The messages repeat the points
    // in the order the caller gave, "BA" and not the sorted name.
    const Cas cas[] = {
        {[&] { EXPECT_EQ(g->traceDroite("Z", "A", 0), nullptr); },
         "Droite (ZA) : Construction impossible, au moins un point manquant"},
        {[&] { g->removeDroite("B", "A"); }, "La droite (BA) n'existe pas : suppression impossible."},
        {[&] { g->removeDroite("O", "Z"); }, "La droite (OZ) n'existe pas : suppression impossible."},
        {[&] { g->removeDroiteByName("droite_pointA_pointB"); },
         "La droite (droite_pointA_pointB) n'existe pas : suppression impossible."},
        {[&] { EXPECT_EQ(g->getCouleurDroite("B", "A"), 0u); },
         "La droite (BA) n'existe pas...:pas de couleur !"},
        {[&] { EXPECT_EQ(g->getCouleurDroiteByName("droite_pointA_pointB"), 0u); },
         "La droite (droite_pointA_pointB) n'existe pas : pas de couleur"},
        {[&] { g->removeDroiteAvecEquation(0.5, 3, true); },
         "La droite d'équation y= 0.5x +3 n'existe pas : suppression impossible."},
        {[&] { EXPECT_EQ(g->traceCercleCentrePoint("O", "Z", 0), nullptr); },
         "Cercle : Construction impossible, au moins un point manquant"},
        {[&] { EXPECT_EQ(g->traceCercleDiametre("Z", "A", 0), nullptr); },
         "Cercle : Construction impossible, au moins un point manquant"},
        {[&] { EXPECT_EQ(g->traceCercleCentreRayon("Z", 1, 0), nullptr); },
         "Cercle : Construction impossible, le centre n'existe pas"},
        {[&] { g->removeCercleCentrePoint("O", "A"); },
         "Le cercle de centre O passant par A n'existe pas : suppression impossible."},
        {[&] { g->removeCercleCentreRayon("O", 2.5); },
         "Le cercle de centre O et de rayon 2.5 n'existe pas : suppression impossible."},
        {[&] { g->removeCercleDiametre("B", "A"); },
         "Le cercle de diamètre BA n'existe pas : suppression impossible."},
        {[&] { EXPECT_EQ(g->getCouleurCercle("O", "A"), 0u); },
         "Le cercle de centreOpassant par An'existe pas : pas de couleur."},
        {[&] { EXPECT_EQ(g->getCouleurCercleR("O", 2.5), 0u); },
         "Le cercle de centre O et de rayon 2.5n'existe pas : pas de couleur."},
        {[&] { EXPECT_EQ(g->getCouleurCercleD("B", "A"), 0u); },
         "Le cercle de diametre BA n'existe pas : pas de couleur."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne.toStdString());
        // Cleared before each case, so the comparison demands exactly one line from that call and
        // nothing left from the previous one.
        sys::clearRecords();
        c.op();
        EXPECT_EQ(log(), QStringList{c.ligne});
        // Compared with the same snapshot every time, so a change made by one case would also show
        // in those after it.
        EXPECT_EQ(etat(), avant);
    }
    // Lookups of a line through an unknown point answer null, whether by points or by name.
    EXPECT_EQ(g->idDroite("O", "Z"), nullptr);
    EXPECT_EQ(g->idDroiteByName("droite_pointZ_pointO"), nullptr);
}

} // namespace
