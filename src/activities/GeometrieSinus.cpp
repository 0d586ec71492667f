/*
 * Derives the sine figure's extra lengths and ratios from measures already taken, then their
 * texts.
 */
#include "activities/GeometrieSinus.h"
#include <algorithm>
#include <cmath>

namespace geometrieSinus {

namespace {
double quotient(double n, double d) {
    return d > 0 ? n / d : 0;
}
} // namespace

Rapports rapports(const geometrieCosinus::Mesures& m, QPointF d) {
    Rapports r;
    // Rounding may leave the difference slightly negative when C nears B; sqrt would give NaN.
    r.BC = std::sqrt(std::max(0.0, m.AC * m.AC - m.AB * m.AB));
    r.DE = geometrieCosinus::distance(d, m.E);
    r.valeurs = {quotient(m.AD, m.AB), quotient(m.AE, m.AC),   quotient(r.DE, m.AE),
                 quotient(m.AE, m.AB), std::tan(m.angleAlpha), quotient(m.AD, m.AC)};
    return r;
}

std::array<QString, nbRapports> textes(const Rapports& r) {
    std::array<QString, nbRapports> t;
    for (int k = 0; k < nbRapports; ++k)
        t[k] = geometrieCosinus::texteRapport(r.valeurs[k]);
    // Computed separately, the two equal ratios could round to different third decimals.
    t[1] = t[0];
    return t;
}

} // namespace geometrieSinus
