#include "exercises/TriangleRectangle.h"
#include "exercises/QuestionTrigo.h"
#include "platform/Random.h"
#include <QSet>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace {

bool multipleDeDemi(double v) {
    return v * 2 == std::floor(v * 2);
}

// Many draws of the generator in one box, from fixed seeds.
template <class F> void pourChaqueTirage(double xMax, double yMax, int n, F&& f) {
    for (int graine = 1; graine <= n; ++graine) {
        rng::seed(static_cast<std::uint64_t>(graine));
        const auto lettres = TriangleRectangle::choisir3Lettres();
        f(TriangleRectangle::tire(lettres, xMax, yMax), graine);
    }
}

} // namespace

TEST(TriangleRectangle, lettresDistinctesHorsQUWXYZ) {
    const QSet<QString> interdites{"Q", "U", "W", "X", "Y", "Z"};
    QSet<QString> vues;
    for (int graine = 1; graine <= 3000; ++graine) {
        rng::seed(static_cast<std::uint64_t>(graine));
        const auto l = TriangleRectangle::choisir3Lettres();
        EXPECT_NE(l[0], l[1]);
        EXPECT_NE(l[0], l[2]);
        EXPECT_NE(l[1], l[2]);
        for (const QString& c : l) {
            EXPECT_EQ(c.size(), 1);
            EXPECT_FALSE(interdites.contains(c)) << c.toStdString();
            vues.insert(c);
        }
    }
    // Every letter of the alphabet comes up, and nothing else.
    EXPECT_EQ(vues, QSet<QString>(TriangleRectangle::Alphabet.begin(), TriangleRectangle::Alphabet.end()));
}

// The index is rounded, so on the first draw "A" and "V" (the ends of the list) come up half as often
// as an inner letter (1/38 against 1/19).
TEST(TriangleRectangle, premiereEtDerniereLettreDeuxFoisMoinsSouvent) {
    std::map<QString, int> compte;
    rng::seed(42);
    const int n = 38000;
    for (int i = 0; i < n; ++i)
        ++compte[TriangleRectangle::choisir3Lettres()[0]];
    EXPECT_NEAR(compte["A"], n / 38.0, 150);
    EXPECT_NEAR(compte["V"], n / 38.0, 150);
    EXPECT_NEAR(compte["K"], n / 19.0, 200);
}

TEST(TriangleRectangle, jambesEtBoiteSurBeaucoupDeTirages) {
    struct Boite {
        double xMax, yMax, jambeVerticaleMax;
    } boites[] = {{7, 7, 14}, {7, 5, 10}};
    for (const Boite& b : boites) {
        std::set<double> angles;
        pourChaqueTirage(b.xMax, b.yMax, 2000, [&](const TriangleRectangle& t, int graine) {
            const QPointF a1 = t.avant(1), a2 = t.avant(2), a3 = t.avant(3);
            // Before the rotation: horizontal leg 1–2, vertical leg 2–3, on the half-unit grid.
            ASSERT_EQ(a1.y(), a2.y());
            ASSERT_EQ(a2.x(), a3.x());
            for (const QPointF& p : {a1, a2, a3}) {
                EXPECT_TRUE(multipleDeDemi(p.x()) && multipleDeDemi(p.y())) << graine;
            }
            const double horizontale = std::abs(a1.x() - a2.x()), verticale = std::abs(a3.y() - a2.y());
            EXPECT_GE(horizontale, 6) << graine;
            EXPECT_LE(horizontale, 14) << graine;
            EXPECT_GE(verticale, 6) << graine;
            EXPECT_LE(verticale, b.jambeVerticaleMax) << graine;
            // The rotation: a multiple of 10 degrees, every vertex in the box, bounds included.
            EXPECT_EQ(std::fmod(t.theta(), 10), 0) << graine;
            EXPECT_LE(std::abs(t.theta()), 90) << graine;
            angles.insert(t.theta());
            for (int i = 1; i <= 3; ++i) {
                EXPECT_LE(std::abs(t.sommet(i).x()), b.xMax) << graine;
                EXPECT_LE(std::abs(t.sommet(i).y()), b.yMax) << graine;
            }
            // The right angle stays at vertex 2, and the legs keep their lengths, which are the
            // recorded ones.
            const QPointF u = t.sommet(1) - t.sommet(2), v = t.sommet(3) - t.sommet(2);
            EXPECT_NEAR(u.x() * v.x() + u.y() * v.y(), 0, 1e-3) << graine;
            EXPECT_EQ(t.longueur(Cote::Adjacent), horizontale) << graine;
            EXPECT_EQ(t.longueur(Cote::Oppose), verticale) << graine;
            const double h = t.longueur(Cote::Hypotenuse);
            EXPECT_NEAR(h, std::hypot(horizontale, verticale), 0.05 + 1e-9) << graine;
            EXPECT_EQ(std::round(h * 10) / 10, h) << graine;
            EXPECT_EQ(t.angle1(), static_cast<int>(std::floor(
                                      std::acos(horizontale / t.hypotenuseExacte()) * 180 / M_PI + 0.5)))
                << graine;
        });
        // Tilted triangles do come up, not only θ = 0; θ = 0 and ±90 degrees, where the legs are
        // horizontal and vertical, are allowed too.
        EXPECT_GT(angles.size(), 5u);
        for (double theta : {0.0, 90.0, -90.0})
            EXPECT_TRUE(angles.count(theta)) << theta << " in box " << b.xMax << " x " << b.yMax;
    }
}

TEST(TriangleRectangle, nomsDesCotesDansLOrdreDesSommets) {
    const TriangleRectangle t({"K", "B", "E"}, -4, 3, 4, -3, 0);
    EXPECT_EQ(t.nom(Cote::Adjacent, Crochets::Oui), "[KB]");
    EXPECT_EQ(t.nom(Cote::Oppose, Crochets::Oui), "[BE]");
    EXPECT_EQ(t.nom(Cote::Hypotenuse, Crochets::Oui), "[KE]");
    EXPECT_EQ(t.nom(Cote::Adjacent, Crochets::Non), "KB");
    EXPECT_EQ(t.nom(Cote::Oppose, Crochets::Non), "BE");
    EXPECT_EQ(t.nom(Cote::Hypotenuse, Crochets::Non), "KE");
    EXPECT_EQ(t.nomAngle(), "BKE");
    EXPECT_EQ(t.lettresTriees(), "BEK");
}

// Orientation and letter placement on hand-computed figures.
TEST(TriangleRectangle, orientationEtPlacementDesLettres) {
    struct Cas {
        double x1, y1, x2, y3, theta;
        bool horaire;
        const char* codes; // vertices 1, 2, 3
    } cas[] = {
        // Right, then down: clockwise. The vertical leg 2–3 holds the largest x: both to the right.
        {-4, 3, 4, -3, 0, true, "GDD"},
        {4, -3, -4, 3, 0, true, "DGG"},
        {-4, -3, 4, 3, 0, false, "GDD"},
        {4, 3, -4, -3, 0, false, "DGG"},
        // At 90° the horizontal leg becomes vertical: (-3,-4), (-3,4), (3,4).
        {-4, 3, 4, -3, 90, true, "GGD"},
        // At 30°: (-2.598, -1.5), (2.598, 1.5), (-0.402, 6.696): vertex 3 in the middle, above.
        {-3, 0, 3, 6, 30, false, "GDH"},
        // At −30°: (-2.598, 1.5), (2.598, -1.5), (-0.402, -6.696): vertex 3 in the middle, below.
        {-3, 0, 3, -6, -30, true, "GDB"},
        // At 60°: (-2, -3.464), (1, 1.732), (-4.196, 4.732): vertex 1 in the middle, below vertex 2.
        {-4, 0, 2, 6, 60, false, "BDG"},
        // At −60°: (-2, 3.464), (1, -1.732), (6.196, 1.268): vertex 2 in the middle, below vertex 1.
        {-4, 0, 2, 6, -60, false, "GBD"},
    };
    for (const Cas& c : cas) {
        const TriangleRectangle t({"A", "B", "C"}, c.x1, c.y1, c.x2, c.y3, c.theta);
        EXPECT_EQ(t.sensHoraire(), c.horaire) << c.x1 << " " << c.theta;
        const QString codes = t.positionLettre(1) + t.positionLettre(2) + t.positionLettre(3);
        EXPECT_EQ(codes, QString::fromLatin1(c.codes)) << c.x1 << " " << c.theta;
    }
}

TEST(TriangleRectangle, rotationAuCentMillieme) {
    const TriangleRectangle t({"A", "B", "C"}, -3, 0, 3, 6, 30);
    EXPECT_DOUBLE_EQ(t.sommet(1).x(), -2.59808);
    EXPECT_DOUBLE_EQ(t.sommet(1).y(), -1.5);
    EXPECT_DOUBLE_EQ(t.sommet(3).x(), -0.40192);
    EXPECT_DOUBLE_EQ(t.sommet(3).y(), 6.69615);
}

// Adjacent 8, opposite 6, hypotenuse 10.
TEST(TriangleRectangle, exemple8_6_10) {
    const TriangleRectangle t({"A", "B", "C"}, -4, 3, 4, -3, 0);
    EXPECT_EQ(t.longueur(Cote::Adjacent), 8);
    EXPECT_EQ(t.longueur(Cote::Oppose), 6);
    EXPECT_EQ(t.longueur(Cote::Hypotenuse), 10);
    EXPECT_EQ(t.angle1(), 37);

    const ReponseT3 cosAdj = reponseT3(t, {"cos", 1, "adj"});
    EXPECT_EQ(cosAdj.demande, "adj");
    EXPECT_EQ(cosAdj.valeur, 8);
    const ReponseT3 tanAngle = reponseT3(t, {"tan", 2, "angle"});
    EXPECT_EQ(tanAngle.demande, "angle");
    EXPECT_EQ(tanAngle.valeur, 37);
}

// The six length questions and the three angle questions on the 8-6-10 triangle, with angle1 = 37:
// cos 37° = 0.79864, sin 37° = 0.60182, tan 37° = 0.75355.
TEST(TriangleRectangle, reponsesAttenduesExercice3) {
    const TriangleRectangle t({"A", "B", "C"}, -4, 3, 4, -3, 0);
    struct Cas {
        QuestionTrigo q;
        double attendu;
        std::vector<Cote> montres;
    } cas[] = {
        {{"cos", 1, "adj"}, 8.0, {Cote::Hypotenuse}},                  // 10 × 0.79864 = 7.99
        {{"cos", 1, "hyp"}, 10.0, {Cote::Adjacent}},                   // 8 ÷ 0.79864 = 10.02
        {{"sin", 1, "opp"}, 6.0, {Cote::Hypotenuse}},                  // 10 × 0.60182 = 6.02
        {{"sin", 1, "hyp"}, 10.0, {Cote::Oppose}},                     // 6 ÷ 0.60182 = 9.97
        {{"tan", 1, "opp"}, 6.0, {Cote::Adjacent}},                    // 8 × 0.75355 = 6.03
        {{"tan", 1, "adj"}, 8.0, {Cote::Oppose}},                      // 6 ÷ 0.75355 = 7.96
        {{"cos", 2, "angle"}, 37, {Cote::Hypotenuse, Cote::Adjacent}}, // acos 0.8 = 36.87
        {{"sin", 2, "angle"}, 37, {Cote::Hypotenuse, Cote::Oppose}},   // asin 0.6 = 36.87
        {{"tan", 2, "angle"}, 37, {Cote::Adjacent, Cote::Oppose}},     // atan 0.75 = 36.87
    };
    for (const Cas& c : cas) {
        const ReponseT3 r = reponseT3(t, c.q);
        EXPECT_EQ(r.demande, c.q.demande);
        EXPECT_EQ(r.valeur, c.attendu) << c.q.rapport.toStdString() << " " << c.q.demande.toStdString();
        EXPECT_EQ(cotesConnus(c.q), c.montres)
            << c.q.rapport.toStdString() << " " << c.q.demande.toStdString();
    }
}

// A value that lands between tenths: adjacent 7, opposite 9.5, hypotenuse 11.8 (11.80042),
// angle1 = acos(7 ÷ 11.80042) = 53.62 → 54. cos adj: 11.8 × cos 54° = 6.9358 → 6.9;
// sin hyp: 9.5 ÷ sin 54° = 11.7426 → 11.7; tan opp: 7 × tan 54° = 9.6346 → 9.6.
TEST(TriangleRectangle, arrondiAuDixiemeDepuisLaLongueurMontree) {
    const TriangleRectangle t({"A", "B", "C"}, -3.5, -4.5, 3.5, 5, 0);
    EXPECT_EQ(t.longueur(Cote::Hypotenuse), 11.8);
    EXPECT_EQ(t.angle1(), 54);
    EXPECT_EQ(reponseT3(t, {"cos", 1, "adj"}).valeur, 6.9);
    EXPECT_EQ(reponseT3(t, {"sin", 1, "hyp"}).valeur, 11.7);
    EXPECT_EQ(reponseT3(t, {"tan", 1, "opp"}).valeur, 9.6);
}

// Exercise 2 expects a fraction that depends on the ratio alone.
TEST(TriangleRectangle, reponseExercice2ParRapport) {
    const TriangleRectangle t({"K", "B", "E"}, -4, 3, 4, -3, 0);
    EXPECT_EQ(reponseT2(t, "cos"), QStringList({"cos", "KB", "KE"}));
    EXPECT_EQ(reponseT2(t, "sin"), QStringList({"sin", "BE", "KE"}));
    EXPECT_EQ(reponseT2(t, "tan"), QStringList({"tan", "BE", "KB"}));
}
