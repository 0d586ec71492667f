/*
 * Turns the positions of A, B, C and D into the numbers, texts and mark shapes the cosine figure
 * shows. `mesure` gives the lengths and the angle, which the other functions take as plain values.
 * Nothing is kept between calls but the constant table.
 */
#include "activities/GeometrieCosinus.h"
#include "parsers/Numbers.h"
#include <algorithm>
#include <cmath>
#include <numbers>

namespace geometrieCosinus {

QRectF zoneD(QPointF a, QPointF b) {
    return {a.x() + ecartMinD, a.y(), b.x() - a.x() - ecartMinD, 0};
}

QRectF zoneC(QPointF b) {
    return {b.x(), yHautC, 0, yBasC - yHautC};
}

double distance(QPointF p, QPointF q) {
    return std::hypot(q.x() - p.x(), q.y() - p.y());
}

Mesures mesure(QPointF a, QPointF b, QPointF c, QPointF d) {
    Mesures m;
    m.AB = distance(a, b);
    m.AC = distance(a, c);
    // Rounding can push AB / AC just above 1 when C is nearly level with B; unclamped, acos would
    // give NaN.
    m.angleAlpha = (m.AB > 0 && m.AC > 0) ? std::acos(std::clamp(m.AB / m.AC, -1.0, 1.0)) : 0;
    m.AD = distance(a, d);
    m.AE = m.AB > 0 ? m.AC * m.AD / m.AB : 0;
    m.E = {d.x(), d.y() - m.AD * std::tan(m.angleAlpha)};
    return m;
}

QString texteLongueur(double l) {
    return texteVirgule(roundHalfUp(l / 100, 3));
}

QString texteAngle(double degres) {
    return texteVirgule(roundHalfUp(degres, 1)) + QStringLiteral("°");
}

QString texteRapport(double r) {
    return texteVirgule(roundHalfUp(r, 3));
}

double enDegres(double radians) {
    return radians * 180 / std::numbers::pi;
}

std::vector<QPointF> secteurAngle(QPointF centre, double degres, double rayon) {
    std::vector<QPointF> pts{centre};
    // Converting NaN or infinity to int is undefined, so only the centre is returned.
    if (!std::isfinite(degres)) return pts;
    const int fin = static_cast<int>(std::floor(degres));
    for (int k = 0; k <= fin; ++k) {
        const double t = k * std::numbers::pi / 180;
        pts.emplace_back(centre.x() + rayon * std::cos(t), centre.y() - rayon * std::sin(t));
    }
    return pts;
}

double rayonAngle(double degres) {
    constexpr double Rayon = 40, Seuil = 15, RayonMax = 160;
    // The negated test sends NaN to 40 as well. Below 15° the radius is 600 / degrees (5° gives
    // 120); from 3.75° down to zero it stays 160, with no division.
    if (!(degres < Seuil)) return Rayon;
    return degres > Rayon * Seuil / RayonMax ? Rayon * Seuil / degres : RayonMax;
}

bool equerreSousAB(double AD, double DE) {
    constexpr double Cote = 14, Marge = 4;
    // The ray's height over the mark's corner, 14 units from D towards A: AD = 100 and DE = 20
    // give 86 × 20 / 100 = 17.2, under 18, so below.
    return !(AD > Cote) || (AD - Cote) * DE / AD < Cote + Marge;
}

bool lettreDADroite(double AD) {
    return AD < 60;
}

// The table is searched by exact degree: its heights give 14.97° and 34.99°, which truncation
// would turn into 14 and 34.
int angleArrondi(double radians) {
    return static_cast<int>(roundHalfUp(enDegres(radians), 0));
}

const std::vector<LigneTableau>& tableauCosinus() {
    // With A and B 400 units apart at y = 150, C at height h gives tan α = (150 − h) / 400:
    // 107/400 → 14.97°, 231/400 → 30.00°, 280/400 → 34.99°, 400/400 → 45°.
    static const std::vector<LigneTableau> lignes{
        {15, 43, QStringLiteral("0,966")},
        {30, -81, QStringLiteral("0,866")},
        {35, -130, QStringLiteral("0,819")},
        {45, -250, QStringLiteral("0,707")},
    };
    return lignes;
}

int caseTableau(int degres) {
    const auto& t = tableauCosinus();
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].degres == degres) return static_cast<int>(i) + 1;
    return 0;
}

std::optional<double> hauteurAimantee(int degres) {
    const int c = caseTableau(degres);
    if (c == 0) return std::nullopt;
    return tableauCosinus()[c - 1].hauteurC;
}

} // namespace geometrieCosinus
