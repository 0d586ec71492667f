#pragma once
#include "activities/GeometrieCosinus.h"
#include <QString>
#include <array>

// The computations of activity 3's richer figure: the cosine figure (see geometrieCosinus) with the
// lengths BC and DE and six ratios, of which only DE/AE (the sine of the angle at A) and the tangent
// of that angle keep their value when D moves along [AB].
namespace geometrieSinus {

// The ratios in the order of their fields l1 … l6: AD/AB, AE/AC, DE/AE, AE/AB, tan of the angle at A,
// AD/AC.
inline constexpr int nbRapports = 6;

struct Rapports {
    double BC = 0, DE = 0;
    std::array<double, nbRapports> valeurs{};
};

// BC from AB and AC (the triangle is right-angled at B), DE from D and the point E of the measures,
// then the six ratios; a ratio whose denominator is zero (a degenerate figure) is 0.
Rapports rapports(const geometrieCosinus::Mesures& m, QPointF d);

// The texts of l1 … l6: each ratio rounded half up to three decimals with a decimal comma; l2 repeats
// l1's text (AE/AC equals AD/AB, E being on (AC) with (DE) parallel to (BC)).
std::array<QString, nbRapports> textes(const Rapports& r);

} // namespace geometrieSinus
