#include "geom/Pointilles.h"
#include "platform/Graphics.h"
#include <algorithm>
#include <cmath>

namespace pointilles {

namespace {
// Far beyond any drawing on a screen; keeps absurd coordinates from stalling the program.
constexpr double MaxPeriodes = 100000;
// What is left after whole periods that land on the end point is rounding noise, not a dash.
constexpr double Reste = 1e-9;
} // namespace

std::vector<QLineF> tirets(QPointF a, QPointF b, double tiret, double espace) {
    std::vector<QLineF> out;
    const double periode = tiret + espace;
    const double L = std::hypot(b.x() - a.x(), b.y() - a.y());
    if (!(tiret > 0) || !(espace >= 0) || !std::isfinite(L) || L <= 0) return out;
    const double n = std::min(std::floor(L / periode), MaxPeriodes);
    const double theta = std::atan2(b.y() - a.y(), b.x() - a.x());
    const double cx = std::cos(theta), cy = std::sin(theta);

    QPointF p = a;
    for (int i = 0; i < static_cast<int>(n); ++i) {
        out.emplace_back(p, p + QPointF(tiret * cx, tiret * cy));
        p += QPointF(periode * cx, periode * cy);
    }
    const double r = std::hypot(b.x() - p.x(), b.y() - p.y());
    if (r > tiret)
        out.emplace_back(p, p + QPointF(tiret * cx, tiret * cy));
    else if (r > Reste)
        out.emplace_back(p, p + QPointF(r * cx, r * cy));
    return out;
}

void dessine(Graphics& g, QPointF a, QPointF b, double tiret, double espace) {
    for (const QLineF& l : tirets(a, b, tiret, espace)) {
        g.moveTo(l.x1(), l.y1());
        g.lineTo(l.x2(), l.y2());
    }
}

} // namespace pointilles
