#pragma once
#include <QPointF>
#include <array>

// A straight line in user coordinates given the way the toolkit writes it: y = m·x + p, or the
// vertical line x = p when `verticale` is true (m is then unused).
struct EquationDroite {
    double m = 0;
    double p = 0;
    bool verticale = false;
};

// The plane transformations of school geometry as pure computations on user coordinates. Every
// result is rounded half up (toward +∞, negative values too) to the given number of decimals.
namespace transformations {

// Rotation of centre (cx, cy) by `angle` degrees, counter-clockwise for a positive angle (y up).
QPointF rotation(QPointF m, QPointF centre, double angle, int decimales);
// Point reflection in the centre: (2·cx − x, 2·cy − y).
QPointF symetrieCentrale(QPointF m, QPointF centre, int decimales);
// Translation of vector from a to b.
QPointF translation(QPointF m, QPointF a, QPointF b, int decimales);
// Enlargement of centre c and ratio k.
QPointF homothetie(QPointF m, QPointF centre, double k, int decimales);

// The line as a·x + b·y = c: (1, 0, p) when vertical, (−m, 1, p) otherwise.
std::array<double, 3> coefficients(const EquationDroite& d);
// The line through two points as a·x + b·y = c: (1, 0, xA) when xA = xB, otherwise
// (−m, 1, yB − m·xB) with m the slope of AB.
std::array<double, 3> coefficients(QPointF a, QPointF b);
// Reflection in the line a·x + b·y = c (a and b not both 0).
QPointF symetrieAxiale(QPointF m, const std::array<double, 3>& abc, int decimales);

} // namespace transformations
