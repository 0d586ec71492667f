#include "further/Courbes.h"
#include "platform/Graphics.h"
#include <QPainterPath>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <set>

using namespace courbes;

namespace {

struct CasLecture {
    const char* nom;
    Fonction f;
    double x;
    const char* attendu;
};

TEST(Courbes, ReadoutsOfMarkersAtGivenPlaces) {
    const CasLecture cas[] = {
        {"M1", Fonction::Cosinus, 140, "M1(20 ; 0,9397)"}, // where M1 opens
        {"M2", Fonction::Sinus, 490, "M2(70 ; 0,9397)"},   // where M2 opens: the same height
        {"M1", Fonction::Cosinus, 420, "M1(60 ; 0,5)"},    // 60° from its first pixel…
        {"M1", Fonction::Cosinus, 426, "M1(60 ; 0,5)"},    // …to its last
        {"M1", Fonction::Cosinus, 427, "M1(61 ; 0,4848)"},
        {"M2", Fonction::Sinus, 210, "M2(30 ; 0,5)"}, // sin 30° computes as 0,49999…
        {"M2", Fonction::Sinus, 315, "M2(45 ; 0,7071)"},
        {"M1", Fonction::Cosinus, 539, "M1(77 ; 0,225)"}, // 0,2250: the last zero is dropped
        {"M2", Fonction::Sinus, 252, "M2(36 ; 0,5878)"},
        {"M1", Fonction::Cosinus, 8, "M1(1 ; 0,9998)"}, // the left end of the band
        {"M2", Fonction::Sinus, 8, "M2(1 ; 0,0175)"},
        {"M1", Fonction::Cosinus, 623, "M1(89 ; 0,0175)"}, // its right end
        {"M2", Fonction::Sinus, 623, "M2(89 ; 0,9998)"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(lecture(c.nom, c.f, c.x), QString::fromUtf8(c.attendu)) << c.x;
}

TEST(Courbes, ValuesRoundedHalfUpInShortestFormWithAComma) {
    const std::pair<double, const char*> cas[] = {
        {0.5, "0,5"},        {0.49999999999999994, "0,5"},
        {0.22495, "0,225"},  {0.12344999, "0,1234"},
        {0.12345, "0,1235"}, {1, "1"},
        {0.99996, "1"},      {0.00004, "0"},
        {0.0175, "0,0175"},
    };
    for (const auto& [v, t] : cas)
        EXPECT_EQ(valeurLue(v), QString::fromUtf8(t)) << v;
}

TEST(Courbes, TheBandGivesOneToEightyNineDegreesAndNothingOutside) {
    // Inside: floored.
    const std::pair<double, double> dedans[] = {{8.0001, 8},  {8.5, 8},      {9, 9},    {140, 140},
                                                {140.9, 140}, {622.99, 622}, {623, 623}};
    for (const auto& [p, x] : dedans) {
        ASSERT_TRUE(xSousPointeur(p).has_value()) << p;
        EXPECT_EQ(*xSousPointeur(p), x) << p;
    }
    // Outside: the marker stays where it is.
    for (double p : {-50.0, 0.0, 7.9, 8.0, 623.0001, 623.5, 630.0, 2000.0,
                     std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(xSousPointeur(p).has_value()) << p;
    // Every place a marker can reach reads 1° to 89°, never 0° nor 90°.
    std::set<int> vus;
    for (double p = 8.25; p <= 623; p += 0.25)
        vus.insert(degres(*xSousPointeur(p)));
    EXPECT_EQ(*vus.begin(), 1);
    EXPECT_EQ(*vus.rbegin(), 89);
    EXPECT_EQ(vus.size(), 89u);
}

TEST(Courbes, CurvesRunFromTheirEndsThroughEveryDegree) {
    EXPECT_DOUBLE_EQ(yCourbe(Fonction::Cosinus, 0), 0);
    EXPECT_NEAR(yCourbe(Fonction::Cosinus, 630), Hauteur, 1e-9);
    EXPECT_NEAR(yCourbe(Fonction::Sinus, 0), Hauteur, 1e-9);
    EXPECT_NEAR(yCourbe(Fonction::Sinus, 630), 0, 1e-9);
    EXPECT_NEAR(yCourbe(Fonction::Cosinus, 140), yCourbe(Fonction::Sinus, 490), 1e-9);
    EXPECT_NEAR(yCourbe(Fonction::Cosinus, 420), Hauteur / 2, 1e-9);
    // Pixel by pixel: half a degree of the cosine between two whole degrees.
    EXPECT_NEAR(yCourbe(Fonction::Cosinus, 143.5), (1 - std::cos(20.5 * M_PI / 180)) * 350, 1e-9);

    for (Fonction f : {Fonction::Cosinus, Fonction::Sinus}) {
        Graphics g;
        traceCourbe(g, f);
        ASSERT_EQ(g.shapes().size(), 1u);
        const auto& s = g.shapes()[0];
        EXPECT_EQ(s.lineWidth, 2);
        EXPECT_EQ(s.line, f == Fonction::Cosinus ? CouleurCosinus : CouleurSinus);
        EXPECT_FALSE(s.filled);
        // One line from its starting point through one point per whole degree (the point at 0°,
        // being the start itself, may be merged with it).
        const QPainterPath& chemin = *s.path;
        EXPECT_EQ(QPointF(chemin.elementAt(0)), QPointF(0, f == Fonction::Cosinus ? 0 : Hauteur));
        ASSERT_EQ(chemin.elementCount(), 91);
        for (int k = 1; k <= 90; ++k) {
            const QPainterPath::Element e = chemin.elementAt(k);
            EXPECT_TRUE(e.isLineTo());
            EXPECT_DOUBLE_EQ(e.x, 7.0 * k);
            EXPECT_NEAR(e.y, (1 - valeur(f, k)) * 350, 1e-9) << k;
        }
    }
}

TEST(Courbes, GridDrawsALineAtEveryMultipleOfItsCells) {
    Graphics g;
    createGraphContainer(g, Colonnes, Lignes, Cellule, Cellule);
    EXPECT_EQ(g.bounds().adjusted(0.25, 0.25, -0.25, -0.25), QRectF(0, 0, 630, 350));
    std::set<double> verticales, horizontales;
    ASSERT_FALSE(g.shapes().empty());
    for (const auto& s : g.shapes()) {
        EXPECT_EQ(s.lineWidth, 0.5);
        EXPECT_EQ(s.line, CouleurGrille);
        EXPECT_FALSE(s.filled);
        for (int i = 0; i < s.path->elementCount(); ++i) {
            const QPainterPath::Element e = s.path->elementAt(i);
            verticales.insert(e.x), horizontales.insert(e.y);
        }
    }
    std::set<double> colonnes, lignes;
    for (int i = 0; i <= 90; ++i)
        colonnes.insert(7.0 * i);
    for (int j = 0; j <= 50; ++j)
        lignes.insert(7.0 * j);
    EXPECT_EQ(verticales, colonnes);
    EXPECT_EQ(horizontales, lignes);

    // The defaults: 100 columns of 10, 100 rows of 5.
    Graphics d;
    createGraphContainer(d);
    EXPECT_EQ(d.bounds().adjusted(0.25, 0.25, -0.25, -0.25), QRectF(0, 0, 1000, 500));
}

TEST(Courbes, AnswersJudgedAsExactTexts) {
    const QStringList justes{"0,225", "0,5878", "69", "23", "79"};
    EXPECT_EQ(juge(justes), (std::array<bool, 5>{true, true, true, true, true}));
    EXPECT_TRUE(toutJuste(juge(justes)));
    struct Cas {
        QStringList champs;
        std::array<bool, 5> attendu;
    };
    const Cas cas[] = {
        {{"0,2250", "0,5878", "69", "23", "79"}, {false, true, true, true, true}}, // same number, other text
        {{"0.225", "0,58780", "069", "23,", "79"}, {false, false, false, false, true}},
        {{"0,225", "0,5878", "6", "32", "97"}, {true, true, false, false, false}},
        {{"?", "?", "?", "?", "?"}, {false, false, false, false, false}},
        {{"0,225", "0,5878"}, {true, true, false, false, false}}, // fields missing
    };
    for (const auto& c : cas) {
        EXPECT_EQ(juge(c.champs), c.attendu) << c.champs.join('|').toStdString();
        EXPECT_FALSE(toutJuste(juge(c.champs)));
    }
}

TEST(Courbes, ReadyOnlyWhenNoFieldShowsAQuestionMark) {
    EXPECT_TRUE(pret({"1", "2", "3", "4", "5"}));
    EXPECT_TRUE(pret({"0", ",", "0,0", "12,", "1,2,3"})); // nothing is read as a number here
    EXPECT_FALSE(pret({"0,225", "0,5878", "69", "23", "?"}));
    EXPECT_FALSE(pret({"?", "0,5878", "69", "23", "79"}));
    EXPECT_FALSE(pret({"?", "?", "?", "?", "?"}));
    EXPECT_FALSE(pret({"1", "2", "3", "4"}));
}

// Each question asks for exactly what its field expects: a value is what the readout shows at that
// angle, and an angle is the only whole degree whose readout shows the value given.
TEST(Courbes, QuestionsAgreeWithTheExpectedTexts) {
    const QString noms[2] = {"M1", "M2"};
    for (int i = 0; i < NbChamps; ++i) {
        const Question& q = Questions[i];
        const QString nom = noms[q.f == Fonction::Sinus];
        if (!q.angleDemande) {
            EXPECT_EQ(lecture(nom, q.f, 7.0 * q.degres),
                      nom + "(" + QString::number(q.degres) + " ; " + Attendues[i] + ")");
            continue;
        }
        EXPECT_EQ(QString::number(q.degres), Attendues[i]);
        const QString montre = valeurLue(valeur(q.f, q.degres));
        int trouves = 0;
        for (int d = 1; d <= 89; ++d)
            trouves += valeurLue(valeur(q.f, d)) == montre;
        EXPECT_EQ(trouves, 1) << i + 1;
    }
    // Field 1's answer fits the five characters its keypad takes at opening.
    EXPECT_LE(Attendues[0].size(), LimiteOuverture);
    for (int i = 1; i < NbChamps; ++i)
        EXPECT_LE(Attendues[i].size(), i < 2 ? 6 : 2);
}

} // namespace
