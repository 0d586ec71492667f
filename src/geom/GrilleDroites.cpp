// The grid's lines: through two named points (in either order), or by an equation in user units.
#include "geom/Droite.h"
#include "geom/Grille.h"
#include "geom/NomsGeom.h"
#include "geom/PointG.h"
#include "parsers/Numbers.h"
#include "platform/System.h"
#include <limits>

namespace {
QString parentheses(const QString& a, const QString& b) {
    return "(" + a + b + ")";
}
} // namespace

// The ends are sorted by name, in step with noms::droite, so traceDroite("B", "A") builds the same
// line from A to B, under the same name, as traceDroite("A", "B"). Nothing is added when either
// point is missing.
Droite* Grille::traceDroite(const QString& a, const QString& b, Color colour) {
    PointG* p = idPoint(a < b ? a : b);
    PointG* q = idPoint(a < b ? b : a);
    if (!p || !q) {
        sys::debugLog(QStringLiteral("Droite ") + parentheses(a, b) +
                      QStringLiteral(" : Construction impossible, au moins un point manquant"));
        return nullptr;
    }
    auto d = std::make_unique<Droite>(p->x(), p->y(), q->x(), q->y(), colour, largeur(), hauteur());
    Droite* r = _droites.ajoute(std::move(d), noms::droite(a, b));
    moveToTop(p);
    moveToTop(q);
    return r;
}

// Both points must still exist for this lookup to succeed. A line whose point has been removed
// gives null here, though idDroiteByName can still find it by its full name.
Droite* Grille::idDroite(const QString& a, const QString& b) const {
    if (!checkPoint(a) || !checkPoint(b)) return nullptr;
    return idDroiteByName(noms::droite(a, b));
}

Droite* Grille::idDroiteByName(const QString& name) const {
    return _droites.trouve(name);
}

// The check goes through idDroite, so the two points must exist as well as the line. Use
// removeDroiteByName when a point may already be gone.
void Grille::removeDroite(const QString& a, const QString& b) {
    if (!idDroite(a, b)) {
        sys::debugLog(QStringLiteral("La droite ") + parentheses(a, b) +
                      QStringLiteral(" n'existe pas : suppression impossible."));
        return;
    }
    _droites.retire(noms::droite(a, b));
}

void Grille::removeDroiteByName(const QString& name) {
    if (_droites.retire(name) == 0)
        sys::debugLog(QStringLiteral("La droite (") + name +
                      QStringLiteral(") n'existe pas : suppression impossible."));
}

void Grille::removeAllDroites() {
    _droites.retireTout();
}

// The search is by name alone and does not need the points to exist, unlike idDroite. A missing
// line gives 0 and a log line.
Color Grille::getCouleurDroite(const QString& a, const QString& b) {
    if (const Droite* d = idDroiteByName(noms::droite(a, b))) return d->getCouleur();
    sys::debugLog(QStringLiteral("La droite ") + parentheses(a, b) +
                  QStringLiteral(" n'existe pas...:pas de couleur !"));
    return 0;
}

Color Grille::getCouleurDroiteByName(const QString& name) {
    if (const Droite* d = idDroiteByName(name)) return d->getCouleur();
    sys::debugLog(QStringLiteral("La droite (") + name + QStringLiteral(") n'existe pas : pas de couleur"));
    return 0;
}

/*---- Lines by equation ----*/

Droite* Grille::traceDroiteAvecEquation(double m, double p, bool vertical, Color colour) {
    // Two points in user units fix the line. For m = 3 and p = 1 they are (0, 1) and (2, 7). When
    // vertical, p is the abscissa, and the points are (p, 2) and (p, -2); m then has no effect on
    // the drawing.
    const QPointF a = vertical ? getCoordoXY(p, 2) : getCoordoXY(0, p);
    const QPointF b = vertical ? getCoordoXY(p, -2) : getCoordoXY(2, 2 * m + p);
    auto d = std::make_unique<Droite>(a.x(), a.y(), b.x(), b.y(), colour, largeur(), hauteur());
    return _droitesE.ajoute(std::move(d), noms::droiteE(m, p, vertical));
}

// The three values must be those used at creation, since together they form the name. This
// includes m for a vertical line, where it does not change the drawing but still changes the name.
void Grille::removeDroiteAvecEquation(double m, double p, bool vertical) {
    if (_droitesE.retire(noms::droiteE(m, p, vertical)) == 0)
        sys::debugLog(QStringLiteral("La droite d'équation y= ") + numberToText(m) + QStringLiteral("x +") +
                      numberToText(p) + QStringLiteral(" n'existe pas : suppression impossible."));
}

void Grille::removeAllDroiteAvecEquation() {
    _droitesE.retireTout();
}

// The equation is read back from the name written by noms::droiteE. In droiteE_3_1_false, field 1
// is the slope 3, field 2 the ordinate 1 and field 3 the vertical flag. A name with too few fields
// gives NaN.
double Grille::getCoeffDirecteurDroiteEquation(const QString& name) const {
    const QStringList champs = name.split(QLatin1Char('_'));
    return champs.size() > 1 ? textToNumber(champs[1]) : std::numeric_limits<double>::quiet_NaN();
}

double Grille::getOrdonneeDroiteEquation(const QString& name) const {
    const QStringList champs = name.split(QLatin1Char('_'));
    return champs.size() > 2 ? textToNumber(champs[2]) : std::numeric_limits<double>::quiet_NaN();
}

// QStringList::value returns an empty string past the end, so a name without a fourth field counts
// as not vertical.
bool Grille::getVerticalDroiteEquation(const QString& name) const {
    return name.split(QLatin1Char('_')).value(3) == QStringLiteral("true");
}

// The three getters each parse the name again, and nothing is checked here: a number missing from
// the name reaches coefficients as NaN.
std::array<double, 3> Grille::getEquationNonReduiteDroiteEquation(const QString& name) const {
    const EquationDroite d{getCoeffDirecteurDroiteEquation(name), getOrdonneeDroiteEquation(name),
                           getVerticalDroiteEquation(name)};
    return transformations::coefficients(d);
}
