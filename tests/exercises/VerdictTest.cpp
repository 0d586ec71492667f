/*
 * Checks the path from a raw score to a rounded fraction, its percentage text and the assessment
 * shown, then the semicolon-separated line built from a result for the QR code. The fraction is
 * rounded first, and both the percentage and the assessment are derived from that rounded value.
 */
#include "exercises/Verdict.h"
#include "exercises/TexteQR.h"
#include <gtest/gtest.h>

namespace {
// The values index debut, so both must keep the same order.
enum Niveau { Insuffisant, Fragile, Satisfaisant, TresSatisfaisant };
const char* debut[] = {
    "Le niveau de maîtrise de la compétence est insuffisant...\nIl est nécessaire de s'entraîner encore.",
    "Le niveau de maîtrise de la compétence est fragile...\nIl vaut mieux recommencer l'exercice.",
    "Le niveau de maîtrise de la compétence est satisfaisant !",
    "Le niveau de maîtrise de la compétence est très satisfaisant, bravo !"};
} // namespace

// The score is divided by questions × points and rounded to hundredths: 17 ÷ 30 = 0.5667 gives
// 0.57. The level changes at 0.4, 0.6 and 0.8, each bound belonging to the upper level, and
// starting again is advised below 0.6.
TEST(Verdict, bornesDesQuatreNiveaux) {
    struct Cas {
        int score, questions, points;
        double scoreFinal;
        const char* texte;
        Niveau niveau;
        bool recommencer;
    } cas[] = {
        {17, 10, 3, 0.57, "57%", Fragile, true},
        {12, 10, 3, 0.4, "40%", Fragile, true},
        {11, 10, 3, 0.37, "37%", Insuffisant, true},
        {18, 10, 3, 0.6, "60%", Satisfaisant, false},
        {23, 10, 3, 0.77, "77%", Satisfaisant, false},
        {24, 10, 3, 0.8, "80%", TresSatisfaisant, false},
        {30, 10, 3, 1, "100%", TresSatisfaisant, false},
        {0, 10, 3, 0, "0%", Insuffisant, true},
        {1, 3, 1, 0.33, "33%", Insuffisant, true},
        {2, 3, 1, 0.67, "67%", Satisfaisant, false},
        {4, 6, 1, 0.67, "67%", Satisfaisant, false},
        // 5 of 12 is 41.67 %: rounded to 42 %, fragile.
        {5, 12, 1, 0.42, "42%", Fragile, true},
    };
    for (const Cas& c : cas) {
        const double sf = verdict::scoreFinal(c.score, c.questions, c.points);
        EXPECT_EQ(sf, c.scoreFinal) << c.score << "/" << c.questions;
        EXPECT_EQ(verdict::pourcentage(sf), c.texte);
        const verdict::Verdict v = verdict::pour(sf);
        EXPECT_EQ(v.bilan, QString::fromUtf8(debut[c.niveau])) << c.score << "/" << c.questions;
        EXPECT_EQ(v.recommencer, c.recommencer);
    }
    // With no questions the divisor would be zero; the expected score is then 0.
    EXPECT_EQ(verdict::scoreFinal(0, 0, 3), 0);
}

// For exercise 3 the number of questions, ratios and types come from the result: {1, 0} reads
// "Longueurs", {0, 1} "Angles" and {1, 1} both, joined by a slash.
TEST(TexteQR, huitChamps) {
    struct Cas {
        ResultatQR r;
        const char* attendu;
    } cas[] = {
        {{3, "NOM", "Prénom", 6, {"cos", "tan"}, {1, 0}, 0.67},
         "9;NOM;Prénom;Calculer;6;cos,tan;Longueurs;67%"},
        {{3, "DURAND", "Léa", 3, {"sin"}, {0, 1}, 0.33}, "9;DURAND;Léa;Calculer;3;sin;Angles;33%"},
        {{3, "DURAND", "Léa", 12, {"cos", "sin", "tan"}, {1, 1}, 1},
         "9;DURAND;Léa;Calculer;12;cos,sin,tan;Longueurs/Angles;100%"},
        // Exercises 1 and 2 ignore whatever exercise 3 had set.
        {{1, "MARTIN", "Éloïse", 9, {"sin"}, {0, 1}, 0.57},
         "9;MARTIN;Éloïse;Identifier côtés;10;Toutes;Aucun;57%"},
        {{2, "MARTIN", "Éloïse", 3, {"cos"}, {1, 0}, 0.8},
         "9;MARTIN;Éloïse;Utiliser les formules;10;Toutes;Aucun;80%"},
        // Names go in as typed, separator included.
        {{1, "DE;LA", "Jean;Paul", 0, {}, {}, 0.4}, "9;DE;LA;Jean;Paul;Identifier côtés;10;Toutes;Aucun;40%"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(texteQR(c.r), QString::fromUtf8(c.attendu));
}
