// The grid's angle marks, found by their vertex and the points of their two rays, in that order.
#include "geom/Angle.h"
#include "geom/Grille.h"
#include "geom/NomsGeom.h"
#include "geom/PointG.h"
#include "parsers/Numbers.h"
#include "platform/System.h"
#include <cmath>
#include <limits>
#include <numbers>

namespace {
const QString AngleAbsent = QStringLiteral("L'angle n'existe pas : suppression impossible.");
} // namespace

// Gives the slope of the line through a and b in whole degrees, positive when it rises to the
// right. The factor is negative because y grows downwards: from (0, 0) to (200, -100), atan(-0.5)
// is about -26.57, which becomes 27. Equal x is handled first to avoid dividing by zero: b below a
// gives -90, and b above or on the same spot gives 90.
int Grille::angleAvecH(QPointF a, QPointF b) const {
    if (a.x() == b.x()) return b.y() > a.y() ? -90 : 90;
    const double deg = std::atan((b.y() - a.y()) / (b.x() - a.x())) * (-180 / std::numbers::pi);
    // A point with no real position (NaN, or infinitely far on both axes) has no inclination.
    if (std::isnan(deg)) return 0;
    return static_cast<int>(roundHalfUp(deg, 0));
}

// The arctangent cannot tell a ray from its opposite, so 180 is added when x lies left of v. A ray
// going up and left by 100 px each way has inclination -45 and direction 135. The strict
// comparison leaves vertical rays at 90 or -90.
int Grille::direction(const PointG* v, const PointG* x) const {
    return angleAvecH(v->getCoordo(), x->getCoordo()) + (x->x() < v->x() ? 180 : 0);
}

// Measures a line, not a ray: swapping a and b changes the answer only when one is directly above
// the other.
int Grille::getAngleAvecH(const QString& a, const QString& b) {
    const PointG* pa = idPoint(a);
    const PointG* pb = idPoint(b);
    if (!pa || !pb) {
        sys::debugLog(QStringLiteral("Pas d'angle : Au moins 1 des points n'existe pas"));
        return 0;
    }
    return angleAvecH(pa->getCoordo(), pb->getCoordo());
}

Angle* Grille::construitAngle(const QString& v, const QString& p, const QString& q, const Design& design,
                              bool afficheMesure, const QString* texte) {
    PointG* pv = idPoint(v);
    PointG* pp = idPoint(p);
    PointG* pq = idPoint(q);
    if (!pv || !pp || !pq) {
        sys::debugLog(QStringLiteral("Angle impossible à construire : Au moins 1 des points n'existe pas"));
        return nullptr;
    }
    // Directions run from -90 to 270, so the end may come out smaller than the start. With a start
    // of 135 and an end of 45, the start becomes -225 and the sweep is 270 degrees; equal
    // directions give a sweep of 0.
    double debut = direction(pv, pp);
    const double fin = direction(pv, pq);
    // Sweep counter-clockwise from the first ray to the second, by 0 to 360 degrees.
    if (fin < debut) debut -= 360;
    // What matters is whether `texte` is null, not whether it is empty: any text given, even "",
    // turns the measure off and is written instead.
    auto mark = std::make_unique<Angle>(2 * _cadre.cote(), debut, fin, design, texte ? false : afficheMesure);
    if (texte) mark->afficheMesure(*texte);
    // The registry takes over the mark; the pointer kept here is for placing it and for the
    // caller, who must not delete it.
    Angle* a = _angles.ajoute(std::move(mark), noms::angle(v, p, q));
    // The mark is drawn around its own origin, so placing that origin on the vertex puts the arc
    // where it belongs.
    a->setPos(pv->x(), pv->y());
    // Raised after the mark is added, so that it does not cover the points; the last one raised,
    // q, ends highest.
    moveToTop(pv);
    moveToTop(pp);
    moveToTop(pq);
    return a;
}

Angle* Grille::addAngle(const QString& v, const QString& p, const QString& q, const Design& design,
                        bool afficheMesure) {
    return construitAngle(v, p, q, design, afficheMesure, nullptr);
}

Angle* Grille::addAngle2(const QString& v, const QString& p, const QString& q, const Design& design,
                         const QString& text) {
    return construitAngle(v, p, q, design, false, &text);
}

// The names of all three points are checked before the mark is looked up. A mark outlives the
// removal of its points, so it may still be found by `idAngleByName` when this answers NaN.
// Callers must test with `std::isnan`, since NaN equals nothing, itself included.
double Grille::getMesureAngle(const QString& v, const QString& p, const QString& q) {
    if (checkPoint(v) && checkPoint(p) && checkPoint(q))
        if (Angle* a = idAngleByName(noms::angle(v, p, q))) return a->getMesure();
    sys::debugLog(QStringLiteral("L'angle") + p + v + q + QStringLiteral(" n'existe pas :Pas de mesure"));
    return std::numeric_limits<double>::quiet_NaN();
}

Design Grille::getDesignAngle(const QString& v, const QString& p, const QString& q) {
    if (checkPoint(v) && checkPoint(p) && checkPoint(q))
        if (Angle* a = idAngleByName(noms::angle(v, p, q))) return a->getDesign();
    sys::debugLog(QStringLiteral("L'angle") + p + v + q + QStringLiteral(" n'existe pas :Pas de design"));
    // The fallback is an ordinary design, so the value alone does not tell a missing mark from one
    // drawn with 0, 0, 1.
    return {0, 0, 1};
}

void Grille::removeAngle(const QString& v, const QString& p, const QString& q) {
    // The checks stop at the first failure, so nothing is removed unless all three points pass; a
    // count of 0 from the registry also leads to the message.
    if (checkPoint(v) && checkPoint(p) && checkPoint(q) && _angles.retire(noms::angle(v, p, q)) > 0) return;
    sys::debugLog(AngleAbsent);
}

void Grille::removeAllAngles() {
    _angles.retireTout();
}

Angle* Grille::idAngleByName(const QString& name) const {
    return _angles.trouve(name);
}

// Asks nothing about the points, so it can remove a mark whose points are already gone, which
// `removeAngle` refuses.
void Grille::removeAngleByName(const QString& name) {
    if (_angles.retire(name) == 0) sys::debugLog(AngleAbsent);
}
