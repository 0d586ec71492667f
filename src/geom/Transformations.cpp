/*
 * Computes the images of points as pure functions: each transformation works in double precision
 * and rounds only its final coordinates, through arrondi. The coefficients functions turn a line
 * into the unrounded form a·x + b·y = c that symetrieAxiale takes, so rounding happens once, at
 * the end.
 */
#include "geom/Transformations.h"
#include "parsers/Numbers.h"
#include <cmath>
#include <numbers>

namespace transformations {

namespace {
QPointF arrondi(double x, double y, int decimales) {
    return {roundHalfUp(x, decimales), roundHalfUp(y, decimales)};
}
} // namespace

QPointF rotation(QPointF m, QPointF c, double angle, int decimales) {
    const double t = angle * std::numbers::pi / 180;
    const double dx = m.x() - c.x(), dy = m.y() - c.y();
    return arrondi(c.x() + dx * std::cos(t) - dy * std::sin(t), c.y() + dx * std::sin(t) + dy * std::cos(t),
                   decimales);
}

QPointF symetrieCentrale(QPointF m, QPointF c, int decimales) {
    return arrondi(2 * c.x() - m.x(), 2 * c.y() - m.y(), decimales);
}

QPointF translation(QPointF m, QPointF a, QPointF b, int decimales) {
    return arrondi(m.x() + b.x() - a.x(), m.y() + b.y() - a.y(), decimales);
}

QPointF homothetie(QPointF m, QPointF c, double k, int decimales) {
    return arrondi(c.x() + k * (m.x() - c.x()), c.y() + k * (m.y() - c.y()), decimales);
}

std::array<double, 3> coefficients(const EquationDroite& d) {
    if (d.verticale) return {1, 0, d.p};
    return {-d.m, 1, d.p};
}

std::array<double, 3> coefficients(QPointF a, QPointF b) {
    if (a.x() == b.x()) return {1, 0, a.x()};
    const double m = (b.y() - a.y()) / (b.x() - a.x());
    return {-m, 1, b.y() - m * b.x()};
}

QPointF symetrieAxiale(QPointF m, const std::array<double, 3>& abc, int decimales) {
    const auto [a, b, c] = abc;
    // c - s tells how far the point is off the line, and moving by 2(c - s)/d along (a, b) carries
    // it across. For y = x, (-1, 1, 0), the point (3, 1) gives s = -2 and d = 2, hence the image
    // (1, 3).
    const double s = a * m.x() + b * m.y();
    const double d = a * a + b * b;
    return arrondi(m.x() + 2 * a * (c - s) / d, m.y() + 2 * b * (c - s) / d, decimales);
}

} // namespace transformations
