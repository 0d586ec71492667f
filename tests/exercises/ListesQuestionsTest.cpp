/*
 * Checks the question lists of exercises 2 and 3, either in exact order or as counts of equal
 * questions where a shuffle makes the order vary. Questions are turned into tuples by cle, and
 * compte tallies them, so two lists match when their tallies do. For exercise 3, questionsT3 gives
 * the list before the shuffle and choixFormulesT3 the shuffled one. Tests that draw repeatedly
 * seed the generator before each draw, so the same seed gives the same list again.
 */
#include "exercises/ListesQuestions.h"
#include "platform/Random.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

using listes::choixFormulesT2;
using listes::choixFormulesT3;
using listes::questionsT3;

namespace {

using Cle = std::tuple<QString, int, QString>;
// A tuple compares field by field, which lets a question serve as a map key and a vector of them
// as a set element.
Cle cle(const QuestionTrigo& q) {
    return {q.rapport, q.type, q.demande};
}

// Counts start at zero on first access, so a question missing from the map is one that never
// occurs in the list.
std::map<Cle, int> compte(const QList<QuestionTrigo>& l) {
    std::map<Cle, int> m;
    for (const QuestionTrigo& q : l)
        ++m[cle(q)];
    return m;
}

} // namespace

// With a pool of 12 and ten draws from it, the differences n - t add up to 2. A drawn question
// foreign to the pool would not be counted in t and would raise the sum to 3.
TEST(ListesQuestions, exercice2SansRemise) {
    const auto pool = compte(listes::poolT2());
    std::set<std::vector<Cle>> ordres;
    for (int graine = 1; graine <= 500; ++graine) {
        rng::seed(static_cast<std::uint64_t>(graine));
        const QList<QuestionTrigo> l = choixFormulesT2();
        ASSERT_EQ(l.size(), 10);
        // No entry used more often than the pool holds it, so exactly two are left out.
        int manquants = 0;
        const auto tires = compte(l);
        for (const auto& [k, n] : pool) {
            // The map is const, so operator[] is unavailable, and at() throws on a missing key:
            // count() has to come first.
            const int t = tires.count(k) ? tires.at(k) : 0;
            EXPECT_LE(t, n) << graine;
            manquants += n - t;
        }
        EXPECT_EQ(manquants, 2) << graine;
        // At most the two "tan" angle entries of the pool.
        EXPECT_LE(tires.count({"tan", 2, "angle"}) ? tires.at({"tan", 2, "angle"}) : 0, 2);
        std::vector<Cle> ordre;
        for (const auto& q : l)
            ordre.push_back(cle(q));
        ordres.insert(ordre);
    }
    // Leaving out two entries of 12 without shuffling could give 66 different lists at most, so
    // passing 400 needs the order to vary as well.
    EXPECT_GT(ordres.size(), 400u);
}

// The place in the whole list selects the quantity. With both types on, places cycle through first
// length, second length, angle: place 3 of the first case is sin's first length, "opp". With
// lengths only, even places take the first and odd places the second, so sin at places 3 to 5
// gives hyp, opp, hyp.
TEST(ListesQuestions, exercice3AvantMelange) {
    using L = QList<QuestionTrigo>;
    struct Cas {
        int n;
        QStringList rapports;
        // The first switch allows lengths (type 1), the second angles (type 2). With both off, or
        // with no ratio, the list is empty.
        std::vector<int> types;
        L attendu;
    } cas[] = {
        {6,
         {"cos", "sin", "tan"},
         {1, 1},
         L{{"cos", 1, "adj"},
           {"cos", 1, "hyp"},
           {"sin", 2, "angle"},
           {"sin", 1, "opp"},
           {"tan", 1, "adj"},
           {"tan", 2, "angle"}}},
        {9,
         {"cos", "sin", "tan"},
         {1, 0},
         L{{"cos", 1, "adj"},
           {"cos", 1, "hyp"},
           {"cos", 1, "adj"},
           {"sin", 1, "hyp"},
           {"sin", 1, "opp"},
           {"sin", 1, "hyp"},
           {"tan", 1, "opp"},
           {"tan", 1, "adj"},
           {"tan", 1, "opp"}}},
        {3, {"sin"}, {0, 1}, L{{"sin", 2, "angle"}, {"sin", 2, "angle"}, {"sin", 2, "angle"}}},
        {6,
         {"cos", "tan"},
         {1, 1},
         L{{"cos", 1, "adj"},
           {"cos", 1, "hyp"},
           {"cos", 2, "angle"},
           {"tan", 1, "opp"},
           {"tan", 1, "adj"},
           {"tan", 2, "angle"}}},
        {12,
         {"tan"},
         {1, 0},
         L{{"tan", 1, "opp"},
           {"tan", 1, "adj"},
           {"tan", 1, "opp"},
           {"tan", 1, "adj"},
           {"tan", 1, "opp"},
           {"tan", 1, "adj"},
           {"tan", 1, "opp"},
           {"tan", 1, "adj"},
           {"tan", 1, "opp"},
           {"tan", 1, "adj"},
           {"tan", 1, "opp"},
           {"tan", 1, "adj"}}},
        {6, {}, {1, 1}, L{}},
        {6, {"cos"}, {0, 0}, L{}},
    };
    // No seed is needed: wherever questions are expected, n is a multiple of the number of ratios,
    // so no place is left over for a random ratio.
    for (const Cas& c : cas) {
        EXPECT_EQ(questionsT3(c.n, c.rapports, c.types), c.attendu)
            << c.n << " " << c.rapports.join(',').toStdString();
        // The shuffle keeps the same questions.
        EXPECT_EQ(compte(choixFormulesT3(c.n, c.rapports, c.types)), compte(c.attendu));
    }
}

// Three questions on two ratios: one of each, then either for the odd last position.
TEST(ListesQuestions, exercice3DeuxRapportsNombreImpair) {
    std::set<QString> derniers;
    for (int graine = 1; graine <= 200; ++graine) {
        rng::seed(static_cast<std::uint64_t>(graine));
        const QList<QuestionTrigo> l = questionsT3(3, {"sin", "tan"}, {1, 0});
        ASSERT_EQ(l.size(), 3);
        EXPECT_EQ(l[0], (QuestionTrigo{"sin", 1, "opp"}));
        EXPECT_EQ(l[1], (QuestionTrigo{"tan", 1, "adj"}));
        // Position 2 is even: the first quantity of its ratio.
        EXPECT_TRUE(l[2] == (QuestionTrigo{"sin", 1, "opp"}) || l[2] == (QuestionTrigo{"tan", 1, "opp"}));
        derniers.insert(l[2].rapport);
    }
    // Both ratios must turn up over the 200 seeds; a leftover place tied to one ratio would leave
    // a single element here.
    EXPECT_EQ(derniers, (std::set<QString>{"sin", "tan"}));
}

// Before the shuffle this list starts with "cos", so seeing all three ratios in front shows that
// the shuffle reaches the first place.
TEST(ListesQuestions, melangeExercice3) {
    std::set<QString> premiers;
    for (int graine = 1; graine <= 100; ++graine) {
        rng::seed(static_cast<std::uint64_t>(graine));
        premiers.insert(choixFormulesT3(6, {"cos", "sin", "tan"}, {1, 1}).front().rapport);
    }
    EXPECT_EQ(premiers.size(), 3u);
}

// The switches are read by position: the first gives "cos", the second "sin", the third "tan".
// With none set, the list is empty.
TEST(ListesQuestions, rapportsChoisisDansLOrdre) {
    EXPECT_EQ(listes::rapportsChoisis({1, 1, 1, 0}), QStringList({"cos", "sin", "tan"}));
    EXPECT_EQ(listes::rapportsChoisis({1, 0, 1, 0}), QStringList({"cos", "tan"}));
    EXPECT_EQ(listes::rapportsChoisis({0, 1, 0, 0}), QStringList({"sin"}));
    EXPECT_EQ(listes::rapportsChoisis({0, 0, 0, 0}), QStringList());
}
