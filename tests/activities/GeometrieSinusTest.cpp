#include "activities/GeometrieSinus.h"
#include <cmath>
#include <gtest/gtest.h>
#include <set>

using namespace geometrieSinus;

namespace {
// The figure as drawn: A and B 400 units apart on the line y = 150, C above B, D on [AB].
constexpr QPointF A{-200, 150}, B{200, 150};

Rapports en(double yC, double xD) {
    const QPointF d{xD, 150};
    return rapports(geometrieCosinus::mesure(A, B, {200, yC}, d), d);
}
std::array<QString, nbRapports> textesEn(double yC, double xD) {
    return textes(en(yC, xD));
}

// C over its whole course and D over its own, from 30 units right of A to B.
const double HauteursC[] = {-250, -200, -130, -81, -70, -20, 43, 90, 120};
const double AbscissesD[] = {-170, -120, -60, 0, 55, 100, 170, 200};
} // namespace

// Two figures worked by hand. C at 45° (height −250) with D in the middle: BC = AB = 4, DE = AD = 2,
// AE = 2√2. C at its first height (−70), D in the middle: BC = 2,2, tan = 0,55, AC = √(4² + 2,2²).
TEST(GeometrieSinus, deuxFiguresCalculeesALaMain) {
    const Rapports r = en(-250, 0);
    EXPECT_NEAR(r.BC, 400, 1e-9);
    EXPECT_NEAR(r.DE, 200, 1e-9);
    EXPECT_EQ(textes(r), (std::array<QString, 6>{"0,5", "0,5", "0,707", "0,707", "1", "0,354"}));

    const Rapports s = en(-70, 0);
    EXPECT_NEAR(s.BC, 220, 1e-9);
    EXPECT_NEAR(s.DE, 110, 1e-9);
    // AC = 456,508; AE = 228,254: DE/AE = 0,48186, AE/AB = 0,57063, AD/AC = 0,43811.
    EXPECT_EQ(textes(s), (std::array<QString, 6>{"0,5", "0,5", "0,482", "0,571", "0,55", "0,438"}));
}

// Wherever C and D stand: AE/AC reads as AD/AB; DE/AE is the sine of the angle at A (BC/AC) and the
// tangent is BC/AB and DE/AD, so only ratios 3 and 5 stay when D moves; ratios 1 and 2 stay when C
// moves and the four others change.
TEST(GeometrieSinus, seulsLeSinusEtLaTangenteNeDependentPasDeD) {
    for (double yC : HauteursC) {
        std::set<QString> vus[nbRapports];
        for (double xD : AbscissesD) {
            const Rapports r = en(yC, xD);
            const auto t = textes(r);
            const std::string ou = "C at " + std::to_string(yC) + ", D at " + std::to_string(xD);
            EXPECT_EQ(t[1], t[0]) << ou;
            EXPECT_NEAR(r.valeurs[1], r.valeurs[0], 1e-12) << ou;
            EXPECT_NEAR(r.valeurs[2], r.BC / std::hypot(400, 150 - yC), 1e-12) << ou;
            EXPECT_NEAR(r.valeurs[4], r.BC / 400, 1e-12) << ou;
            EXPECT_NEAR(r.valeurs[4], r.DE / (xD + 200), 1e-12) << ou;
            for (int k = 0; k < nbRapports; ++k)
                vus[k].insert(t[k]);
        }
        const size_t n = std::size(AbscissesD);
        const size_t attendu[nbRapports] = {n, n, 1, n, 1, n};
        for (int k = 0; k < nbRapports; ++k)
            EXPECT_EQ(vus[k].size(), attendu[k]) << "ratio " << k + 1 << ", C at " << yC;
    }
    for (double xD : AbscissesD) {
        std::set<QString> vus[nbRapports];
        for (double yC : HauteursC) {
            const auto t = textesEn(yC, xD);
            for (int k = 0; k < nbRapports; ++k)
                vus[k].insert(t[k]);
        }
        const size_t n = std::size(HauteursC);
        const size_t attendu[nbRapports] = {1, 1, n, n, n, n};
        for (int k = 0; k < nbRapports; ++k)
            EXPECT_EQ(vus[k].size(), attendu[k]) << "ratio " << k + 1 << ", D at " << xD;
    }
}

// D at B: E is C, the small triangle is the large one.
TEST(GeometrieSinus, DEnB) {
    const Rapports r = en(-130, 200);
    EXPECT_NEAR(r.DE, r.BC, 1e-9);
    EXPECT_DOUBLE_EQ(r.valeurs[0], 1);
    EXPECT_NEAR(r.valeurs[3] * r.valeurs[5], 1, 1e-12); // AC/AB × AB/AC
}

// A degenerate figure (C on A, or A on B) gives zeros, never NaN.
TEST(GeometrieSinus, figureDegenereeSansNaN) {
    for (const auto& [a, b, c, d] :
         {std::array<QPointF, 4>{A, A, B, A}, std::array<QPointF, 4>{A, B, A, A}}) {
        const Rapports r = rapports(geometrieCosinus::mesure(a, b, c, d), d);
        EXPECT_FALSE(std::isnan(r.BC));
        EXPECT_FALSE(std::isnan(r.DE));
        for (double v : r.valeurs)
            EXPECT_FALSE(std::isnan(v));
        for (const QString& t : textes(r))
            EXPECT_FALSE(t.contains("nan", Qt::CaseInsensitive)) << t.toStdString();
    }
}
