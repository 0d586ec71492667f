// The grid's polygons, found by the list of their vertex names in the order given.
#include "geom/Grille.h"
#include "geom/NomsGeom.h"
#include "geom/PointG.h"
#include "geom/Polygone.h"
#include "platform/System.h"

// The vertices are all looked up before the polygon is created, so one missing name leaves the
// grid unchanged and gives null.
Polygone* Grille::tracePolySommets(const QStringList& names, const Design& design) {
    if (names.size() < 3) {
        sys::debugLog(QStringLiteral("Polygone non tracé : il faut au moins trois points"));
        return nullptr;
    }
    std::vector<double> xs, ys;
    for (const QString& n : names) {
        const PointG* p = idPoint(n);
        if (!p) {
            sys::debugLog(QStringLiteral("Polygone non tracé : au moins l'un des sommets n'existe pas."));
            return nullptr;
        }
        sys::debugLog(p->name());
        xs.push_back(p->x());
        ys.push_back(p->y());
    }
    // The name lists the vertices in the order given: A, B, C gives poly_A_B_C, while B, C, A
    // gives another name for the same outline.
    Polygone* poly = _polygones.ajoute(std::make_unique<Polygone>(xs, ys, design), noms::poly(names));
    // Every letter and cross above the fill, not only the polygon's own.
    const std::vector<PointG*> points = _points.liste();
    // The vector is separate from the node order, so raising the points does not disturb the loop.
    for (PointG* p : points)
        moveToTop(p);
    return poly;
}

// The names must come in the order used at creation, since they are not sorted.
void Grille::removePolySommets(const QStringList& names) {
    removePolySommetsByName(noms::poly(names));
}

void Grille::removePolySommetsByName(const QString& name) {
    if (_polygones.retire(name) == 0)
        sys::debugLog(QStringLiteral("Cce polygone n'existe pas : suppression impossible"));
}

void Grille::removeAllPolySommets() {
    _polygones.retireTout();
}

// Takes the full name, such as poly_A_B_C. A missing polygon gives nullopt without a log line.
std::optional<Design> Grille::getDesignPolySommets(const QString& name) {
    if (const Polygone* p = _polygones.trouve(name)) return p->getDesign();
    return std::nullopt;
}
