// The shared helpers: random draws on a grid, lengths, sums, answer comparison, grading colours and
// the readiness rule of typed answers.
#include "tools/Aides.h"
#include "art/Controls.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "tools/BoutonValider.h"
#include "tools/Saisie.h"
#include <QSet>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

// The excluded value 12 is not on the grid of tens, so no draw is lost to it, and 180 / 10 + 1
// gives the 19 values. By the weighting checked further down, each end has probability 1/36, about
// 139 of the 5000 draws, so a missing key means a wrong grid and not bad luck.
TEST(Alea, RotationAnglesAreTheNineteenTensAndNothingIsExcluded) {
    rng::seed(11);
    std::map<double, int> vus;
    for (int i = 0; i < 5000; ++i)
        ++vus[alea(-90, 90, 10, 12)];
    ASSERT_EQ(vus.size(), 19u);
    double attendu = -90;
    // The map iterates in ascending order of key, so a running expected value proves that there is
    // no gap and that each angle is exact.
    for (const auto& [v, n] : vus) {
        EXPECT_EQ(v, attendu);
        attendu += 10;
    }
}

// Here 3 lies on the half-unit grid (-7 + 20 × 0.5), so it would come up if the exclusion did not
// work.
TEST(Alea, ExcludedValueNeverComesUp) {
    rng::seed(12);
    for (int i = 0; i < 20000; ++i)
        ASSERT_NE(alea(-7, 7, 0.5, 3), 3);
}

TEST(Alea, EndsComeUpHalfAsOftenAsInnerValues) {
    // 29 values; each inner one with probability 1/28, the two ends with 1/56. With 56 000 draws an
    // inner value is expected 2000 times (standard deviation about 44), an end 1000 times (about 31).
    rng::seed(2024);
    constexpr int N = 56000;
    std::map<double, int> vus;
    for (int i = 0; i < N; ++i)
        ++vus[alea(-7, 7, 0.5, 0.1)];
    // 14 / 0.5 + 1 = 29 values; the excluded 0.1 falls between two steps and so removes none of
    // them.
    ASSERT_EQ(vus.size(), 29u);
    for (const auto& [v, n] : vus) {
        const bool bout = v == -7 || v == 7;
        // Both tolerances are about five standard deviations (160 / 31 and 220 / 44), wide enough
        // for another seed but far too narrow to confuse an end with an inner value.
        EXPECT_NEAR(n, bout ? 1000 : 2000, bout ? 160 : 220) << v;
    }
}

// The lookup compares doubles exactly. Adding 0.1 three times gives 0.30000000000000004, which is
// not in the set, whereas 3 / 10.0 is.
TEST(Alea, ValuesAreExactMultiplesWithoutRoundingNoise) {
    rng::seed(3);
    QSet<double> propres;
    for (int k = 0; k <= 10; ++k)
        propres.insert(k / 10.0);
    for (int i = 0; i < 2000; ++i) {
        const double v = alea(0, 1, 0.1, -1);
        EXPECT_TRUE(propres.contains(v)) << v;
    }
}

// The range holds just the value 2, which is also the excluded one. Redrawing until something else
// came up would loop forever, so the call has to give 2 back.
TEST(Alea, NoValueLeftButTheExcludedOneStillReturns) {
    rng::seed(4);
    EXPECT_EQ(alea(2, 2, 1, 2), 2);
}

TEST(Randomize, BothSignsAndAShuffleKeepsEveryElement) {
    rng::seed(5);
    QSet<int> signes;
    for (int i = 0; i < 100; ++i)
        signes.insert(randomize(1, 2));
    EXPECT_EQ(signes, (QSet<int>{-1, 1}));

    QSet<QString> ordres;
    for (int i = 0; i < 200; ++i) {
        QStringList l{"adj", "opp", "hyp"};
        melange(l);
        ASSERT_EQ(QSet<QString>(l.begin(), l.end()), (QSet<QString>{"adj", "opp", "hyp"}));
        ordres.insert(l.join(','));
    }
    // Three elements have 3! = 6 orders, and 200 shuffles have to reach all of them.
    EXPECT_EQ(ordres.size(), 6);
}

// 2.25 is exact in binary, so it shows the tie rule: 22.5 tenths go up to 23, where rounding to
// even would give 2.2. Two equal points give 0.
TEST(Longueur, RoundedHalfUpToATenth) {
    const struct {
        double x1, y1, x2, y2, arrondie;
    } cas[] = {{0, 0, 3, 4, 5}, {0, 0, 1, 1, 1.4}, {0, 0, 2.25, 0, 2.3},
               {1, 1, 1, 1, 0}, {-1, -2, 2, 2, 5}, {0, 0, 0, 2.35, 2.4}};
    for (const auto& c : cas)
        EXPECT_EQ(getLongueur(c.x1, c.y1, c.x2, c.y2), c.arrondie) << c.x2 << "," << c.y2;
    EXPECT_EQ(getLongueurNoRound(0, 0, 1, 1), std::sqrt(2.0));
}

// Truncation happens after each addition, not at the end: 1.7 becomes 1, then 2.7 becomes 2, while
// the plain sum 3.4 would give 3. Likewise -1.5 becomes -1, then -0.8 becomes 0. Past the largest
// int the sum wraps to the smallest, and a NaN partial sum counts as 0.
TEST(ArraySomme, EachPartialSumTruncatedToA32BitInteger) {
    const struct {
        std::vector<double> liste;
        int somme;
    } cas[] = {{{}, 0},
               {{1, 0, 1, 1, 0}, 3},
               {{1.7, 1.7}, 2},
               {{-1.5, 0.2}, 0},
               {{2147483647, 1}, -2147483647 - 1},
               {{NAN, 2}, 2}};
    for (const auto& c : cas)
        EXPECT_EQ(arraySomme(c.liste), c.somme);
}

// An empty slot matches nothing, not even another empty slot, so two unfilled answers are not
// equal. Two empty lists are equal, having no index at which to differ. Case and the ² sign count.
TEST(AreEqual, SameLengthAndSameTextAtEveryIndex) {
    const QString vide; // an empty slot
    const struct {
        QStringList a, b;
        bool egaux;
    } cas[] = {{{"AB", "AC"}, {"AB", "AC"}, true},
               {{"AB", "AC"}, {"AC", "AB"}, false},
               {{"AB", "AC"}, {"AB", "AC", "BC"}, false},
               {{}, {}, true},
               {{"ab"}, {"AB"}, false},
               {{"AB²"}, {"AB2"}, false},
               {{"AB²", "BC²"}, {"AB²", "BC²"}, true},
               {{vide, "AC"}, {"AB", "AC"}, false},
               {{vide}, {vide}, false}};
    for (const auto& c : cas)
        EXPECT_EQ(areEqual(c.a, c.b), c.egaux) << c.a.join(',').toStdString();
}

// The lower bounds 0.8, 0.6 and 0.4 belong to their bands. NaN fails every comparison and so ends
// in the last band. The two functions differ only from 0.4 up to 0.6.
TEST(ChooseColor, BandsTestedFromTheTop) {
    const struct {
        double r;
        Color c1, c2;
    } cas[] = {{1, 0x7CBB46, 0x7CBB46},    {0.8, 0x7CBB46, 0x7CBB46},  {0.79, 0x3BAEDA, 0x3BAEDA},
               {0.6, 0x3BAEDA, 0x3BAEDA},  {0.59, 0xA57EE8, 0x7D5ABE}, {0.4, 0xA57EE8, 0x7D5ABE},
               {0.39, 0xE9573E, 0xE9573E}, {0, 0xE9573E, 0xE9573E},    {NAN, 0xE9573E, 0xE9573E}};
    for (const auto& c : cas) {
        EXPECT_EQ(chooseColor(c.r), c.c1) << c.r;
        EXPECT_EQ(chooseColor2(c.r), c.c2) << c.r;
    }
}

// A zero in any spelling is not ready, nor is a trailing or second comma, but leading zeros and a
// bare ",5" are accepted. The exponent form and the infinities are ready because the calculator
// can display them as results.
TEST(Saisie, ReadinessRule) {
    const struct {
        QString texte;
        bool prete;
    } cas[] = {{"?", false},
               {"0", false},
               {"0,0", false},
               {"12,", false},
               {"1,2,3", false},
               {"", false},
               {",", false},
               {"-0", false},
               {"12", true},
               {"0,5", true},
               {"007", true},
               {",5", true},
               {"-3", true},
               {"6,123233995736766e-17", true},
               {"Infinity", true},
               {"-Infinity", true},
               {"Erreur de syntaxe\nou erreur de calcul...", false}};
    for (const auto& c : cas)
        EXPECT_EQ(saisiePrete(c.texte), c.prete) << c.texte.toStdString();
}

TEST(Saisie, ValidationButtonFollowsTheRule) {
    auto bt = art::boutonValider();
    BoutonValider v(bt.get());
    int jugements = 0;
    const auto juge = [&] { ++jugements; };
    EXPECT_TRUE(checkSaisie("0,5", v, juge));
    EXPECT_EQ(bt->look(), 2);
    EXPECT_TRUE(bt->mouseEnabled());
    EXPECT_TRUE(v.estActif());
    EXPECT_FALSE(checkSaisie("12,", v, juge));
    EXPECT_EQ(bt->look(), 1);
    EXPECT_FALSE(bt->mouseEnabled());
    EXPECT_FALSE(v.estActif());
    // A BoutonValider built without a node must be accepted too. The final count shows that
    // checking the text never runs the judging callback; it is only handed over for a later click.
    BoutonValider sansBouton;
    EXPECT_FALSE(checkSaisie("?", sansBouton, juge));
    EXPECT_EQ(jugements, 0);
}

// A validate click on a text that is no longer ready judges nothing and puts the button right; a
// ready one is given back as typed.
TEST(Saisie, ValidateClickJudgesOnlyAReadyText) {
    auto bt = art::boutonValider();
    BoutonValider v(bt.get());
    // Activating by hand recreates a button left active while the text has become incomplete.
    v.active([] {});
    EXPECT_EQ(saisieAJuger("12,", v), std::nullopt);
    EXPECT_FALSE(v.estActif());
    EXPECT_EQ(bt->look(), 1);
    // The refused click has switched the button off, so it must be activated again before the
    // second case.
    v.active([] {});
    EXPECT_EQ(saisieAJuger("0,50", v), std::optional<QString>("0,50"));
    EXPECT_TRUE(v.estActif());
}
