// The plane transformations on numbers and on named points (read to the hundredth).
#include "geom/Grille.h"

namespace t = transformations;

// The last argument is 5 here and 2 in getRotation, so the two forms are not interchangeable even
// for the same coordinates.
QPointF Grille::getRotationAvecCoordo(double x, double y, double cx, double cy, double angle) const {
    return t::rotation({x, y}, {cx, cy}, angle, 5);
}

// Works in user units. An unknown name is not reported: getCoordoPoint gives a pair of NaN, which
// is passed on as it is. The same goes for the other methods that take names.
QPointF Grille::getRotation(const QString& point, const QString& centre, double angle) const {
    return t::rotation(getCoordoPoint(point), getCoordoPoint(centre), angle, 2);
}

QPointF Grille::getSymetrieCentraleAvecCoordo(double x, double y, double cx, double cy) const {
    return t::symetrieCentrale({x, y}, {cx, cy}, 1);
}

QPointF Grille::getSymetrieCentrale(const QString& point, const QString& centre) const {
    return t::symetrieCentrale(getCoordoPoint(point), getCoordoPoint(centre), 1);
}

// The displacement is given by two points, a then b, and not by its components.
QPointF Grille::getTranslationAvecCoordo(double x, double y, double ax, double ay, double bx,
                                         double by) const {
    return t::translation({x, y}, {ax, ay}, {bx, by}, 1);
}

QPointF Grille::getTranslation(const QString& point, const QString& a, const QString& b) const {
    return t::translation(getCoordoPoint(point), getCoordoPoint(a), getCoordoPoint(b), 1);
}

QPointF Grille::getHomothetieAvecCoordo(double x, double y, double cx, double cy, double k) const {
    return t::homothetie({x, y}, {cx, cy}, k, 1);
}

QPointF Grille::getHomothetie(const QString& point, const QString& centre, double k) const {
    return t::homothetie(getCoordoPoint(point), getCoordoPoint(centre), k, 1);
}

// The equation is first turned into coefficients, the form symetrieAxiale takes, so a vertical
// line needs no separate case here.
QPointF Grille::getSymetrieAxialeEquationAvecCoordo(double x, double y, const EquationDroite& droite) const {
    return t::symetrieAxiale({x, y}, t::coefficients(droite), 1);
}

QPointF Grille::getSymetrieAxialeEquation(const QString& point, const EquationDroite& droite) const {
    return t::symetrieAxiale(getCoordoPoint(point), t::coefficients(droite), 1);
}

// Uses the other overload of coefficients, which takes two points of the axis, and then the same
// symetrieAxiale as the equation forms.
QPointF Grille::getSymetrieAxialePoint(const QString& point, const QString& a, const QString& b) const {
    return t::symetrieAxiale(getCoordoPoint(point), t::coefficients(getCoordoPoint(a), getCoordoPoint(b)), 1);
}
