// The grid's circles: by centre and point, by centre and radius (user units), on a diameter.
#include "geom/Cercle.h"
#include "geom/Grille.h"
#include "geom/NomsGeom.h"
#include "geom/PointG.h"
#include "parsers/Numbers.h"
#include "platform/System.h"

namespace {
const QString PointManquant = QStringLiteral("Cercle : Construction impossible, au moins un point manquant");
} // namespace

// Both names are resolved before anything is built, so a missing point leaves the grid as it was
// and gives null. The circle is registered under the centre name, then the point name. That order
// counts: the circle of centre A through B and the one of centre B through A are two separate
// entries.
Cercle* Grille::traceCercleCentrePoint(const QString& c, const QString& p, Color colour) {
    PointG* pc = idPoint(c);
    PointG* pp = idPoint(p);
    if (!pc || !pp) {
        sys::debugLog(PointManquant);
        return nullptr;
    }
    Cercle* r = _cercles.ajoute(std::make_unique<Cercle>(pc->x(), pc->y(), pp->x(), pp->y(), colour),
                                noms::cercle(c, p));
    // The new circle has just been added to the grid, so its two points are raised again to stay
    // drawn above it.
    moveToTop(pc);
    moveToTop(pp);
    return r;
}

Cercle* Grille::traceCercleCentreRayon(const QString& c, double r, Color colour) {
    PointG* pc = idPoint(c);
    if (!pc) {
        sys::debugLog(QStringLiteral("Cercle : Construction impossible, le centre n'existe pas"));
        return nullptr;
    }
    // Cercle takes a centre and a point of the circumference in pixels, so the radius in user
    // units is scaled by the side of a square and laid off to the right of the centre. With r =
    // 2.5 and a side of 40, that point is 100 pixels to the right, at the same height.
    auto cercle = std::make_unique<Cercle>(pc->x(), pc->y(), pc->x() + r * _cadre.cote(), pc->y(), colour);
    Cercle* res = _cerclesR.ajoute(std::move(cercle), noms::cercleR(c, r));
    moveToTop(pc);
    return res;
}

Cercle* Grille::traceCercleDiametre(const QString& a, const QString& b, Color colour) {
    PointG* pa = idPoint(a);
    PointG* pb = idPoint(b);
    if (!pa || !pb) {
        sys::debugLog(PointManquant);
        return nullptr;
    }
    // The centre is the midpoint of the two ends in pixels, and the first end serves as the point
    // of the circumference. Ends (10, 20) and (50, 80) give the centre (30, 50).
    const QPointF m((pa->x() + pb->x()) / 2, (pa->y() + pb->y()) / 2);
    Cercle* r = _cerclesD.ajoute(std::make_unique<Cercle>(m.x(), m.y(), pa->x(), pa->y(), colour),
                                 noms::cercleD(a, b));
    moveToTop(pa);
    moveToTop(pb);
    return r;
}

Cercle* Grille::idCercle(const QString& c, const QString& p) const {
    return _cercles.trouve(noms::cercle(c, p));
}
// The radius is part of the name as text, so a circle is found again when the radius given here is
// written by numberToText in the same way as at creation.
Cercle* Grille::idCercleR(const QString& c, double r) const {
    return _cerclesR.trouve(noms::cercleR(c, r));
}
// The two ends may come in either order, since noms::cercleD sorts them.
Cercle* Grille::idCercleD(const QString& a, const QString& b) const {
    return _cerclesD.trouve(noms::cercleD(a, b));
}

void Grille::removeCercleCentrePoint(const QString& c, const QString& p) {
    if (_cercles.retire(noms::cercle(c, p)) == 0)
        sys::debugLog(QStringLiteral("Le cercle de centre ") + c + QStringLiteral(" passant par ") + p +
                      QStringLiteral(" n'existe pas : suppression impossible."));
}

void Grille::removeCercleCentreRayon(const QString& c, double r) {
    if (_cerclesR.retire(noms::cercleR(c, r)) == 0)
        sys::debugLog(QStringLiteral("Le cercle de centre ") + c + QStringLiteral(" et de rayon ") +
                      numberToText(r) + QStringLiteral(" n'existe pas : suppression impossible."));
}

void Grille::removeCercleDiametre(const QString& a, const QString& b) {
    if (_cerclesD.retire(noms::cercleD(a, b)) == 0)
        sys::debugLog(QStringLiteral("Le cercle de diamètre ") + a + b +
                      QStringLiteral(" n'existe pas : suppression impossible."));
}

// A missing circle gives 0 and a log line. A caller that must tell this from a circle whose colour
// is 0 has to ask idCercle first.
Color Grille::getCouleurCercle(const QString& c, const QString& p) {
    if (const Cercle* k = idCercle(c, p)) return k->getCouleur();
    sys::debugLog(QStringLiteral("Le cercle de centre") + c + QStringLiteral("passant par ") + p +
                  QStringLiteral("n'existe pas : pas de couleur."));
    return 0;
}

Color Grille::getCouleurCercleR(const QString& c, double r) {
    if (const Cercle* k = idCercleR(c, r)) return k->getCouleur();
    sys::debugLog(QStringLiteral("Le cercle de centre ") + c + QStringLiteral(" et de rayon ") +
                  numberToText(r) + QStringLiteral("n'existe pas : pas de couleur."));
    return 0;
}

Color Grille::getCouleurCercleD(const QString& a, const QString& b) {
    if (const Cercle* k = idCercleD(a, b)) return k->getCouleur();
    sys::debugLog(QStringLiteral("Le cercle de diametre ") + a + b +
                  QStringLiteral(" n'existe pas : pas de couleur."));
    return 0;
}

// The three ways of defining a circle have separate registries, so each must be emptied here.
void Grille::removeAllCercles() {
    _cercles.retireTout();
    _cerclesR.retireTout();
    _cerclesD.retireTout();
}
