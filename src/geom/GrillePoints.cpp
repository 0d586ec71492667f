// The grid's points: creation, lookup, restyling, renaming, removal and their coordinates.
#include "geom/Grille.h"
#include "geom/NomsGeom.h"
#include "geom/PointG.h"
#include "platform/System.h"
#include "platform/TextField.h"
#include <limits>

namespace {
QString lePoint(const QString& name) {
    return QStringLiteral("Le point ") + name;
}
} // namespace

// Points are registered under a prefixed name, so callers pass the bare name, such as A, and the
// search is for pointA. Null means that there is no such point, and callers test for it.
PointG* Grille::idPoint(const QString& name) const {
    return _points.trouve(noms::point(name));
}

bool Grille::checkPoint(const QString& name) const {
    return idPoint(name) != nullptr;
}

// Points are raised in list order, so the last existing one ends up topmost. Unknown names are
// skipped without a log line.
void Grille::metPointsDessus(const QStringList& names) {
    for (const QString& n : names)
        if (PointG* p = idPoint(n)) moveToTop(p);
}

// The position is given in user units and converted to pixels by getCoordoXY before the point is
// placed.
PointG* Grille::addPoint(const QString& name, double x, double y, const Design& design) {
    PointG* p = _points.ajoute(std::make_unique<PointG>(name, design), noms::point(name));
    const QPointF px = getCoordoXY(x, y);
    p->setPos(px.x(), px.y());
    return p;
}

void Grille::removePoint(const QString& name) {
    if (_points.retire(noms::point(name)) == 0)
        sys::debugLog(lePoint(name) + QStringLiteral(" n'existe pas : suppression impossible."));
}

void Grille::removeAllPoints() {
    _points.retireTout();
}

void Grille::renamePoint(const QString& ancien, const QString& nouveau) {
    PointG* p = idPoint(ancien);
    if (!p) {
        sys::debugLog(lePoint(ancien) + QStringLiteral(" n'existe pas :Renommage impossible"));
        return;
    }
    // A point carries two names. The node's has the prefix that redessineDependants expects, the
    // point's own is the bare one, and both must change together.
    p->Node::setName(noms::point(nouveau));
    p->setName(nouveau);
}

QString Grille::getPositionLettrePoint(const QString& name) {
    if (PointG* p = idPoint(name)) return p->getPositionLettre();
    sys::debugLog(lePoint(name) + QStringLiteral(" n'existe pas :Pas de position de la lettre"));
    return {};
}

void Grille::setDesignPoint(const QString& name, const Design& design, const QString& code) {
    if (PointG* p = idPoint(name)) {
        p->redraw(design, code);
        return;
    }
    sys::debugLog(lePoint(name) + QStringLiteral(" n'existe pas :Retracage impossible"));
}

// An absent point gives nullopt, so unlike the colour getters the result itself tells the caller
// that nothing was found.
std::optional<Design> Grille::getDesignPoint(const QString& name) {
    if (PointG* p = idPoint(name)) return p->getDesign();
    sys::debugLog(lePoint(name) + QStringLiteral(" n'existe pas : pas de design"));
    return std::nullopt;
}

void Grille::affichePoint(const QString& name, bool visible) {
    PointG* p = idPoint(name);
    if (!p) {
        sys::debugLog(lePoint(name) + QStringLiteral(" n'existe pas..."));
        return;
    }
    // Hiding touches the cross and the letter alone. The point stays registered, so idPoint still
    // finds it and objects can still be built on it.
    p->croix()->setVisible(visible);
    p->lettre()->setVisible(visible);
}

// The midpoint is in pixels, not in user units: (100, 40) and (200, 80) give (150, 60). Convert it
// before passing it to addPoint, which expects user units.
std::optional<QPointF> Grille::getMilieu(const QString& a, const QString& b) {
    const PointG* pa = idPoint(a);
    const PointG* pb = idPoint(b);
    if (!pa || !pb) {
        sys::debugLog(QStringLiteral("Impossible de trouver le milieu, l'un des deux points n'existe pas"));
        return std::nullopt;
    }
    return QPointF((pa->x() + pb->x()) / 2, (pa->y() + pb->y()) / 2);
}

// The result is in user units, or a pair of NaN for an unknown point, with no log line. NaN is not
// equal to itself, so test it with std::isnan and not with ==.
QPointF Grille::getCoordoPoint(const QString& name) const {
    if (const PointG* p = idPoint(name)) return _cadre.versUtilisateur(p->getCoordo());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {nan, nan};
}

// Same contract as getCoordoPoint, but the result stays in pixels.
QPointF Grille::getCoordoPointXY(const QString& name) const {
    if (const PointG* p = idPoint(name)) return p->getCoordo();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {nan, nan};
}
