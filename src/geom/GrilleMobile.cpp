// Movable points, and the redrawing of everything drawn from a point that moves.
#include "geom/Angle.h"
#include "geom/Cercle.h"
#include "geom/DeplacementPoint.h"
#include "geom/Droite.h"
#include "geom/Grille.h"
#include "geom/NomsGeom.h"
#include "geom/PointG.h"
#include "geom/Polygone.h"
#include "geom/Segment.h"
#include "parsers/Numbers.h"
#include "platform/System.h"

namespace {
QString nExistePas(const QString& name) {
    return QStringLiteral("Le point ") + name + QStringLiteral(" n'existe pas...");
}
} // namespace

// Only an existing point can be made movable; an unknown name is logged and changes nothing.
void Grille::setMobilePoint(const QString& nom, bool magnetique) {
    PointG* p = idPoint(nom);
    if (!p) {
        sys::debugLog(nExistePas(nom));
        return;
    }
    _deplacement->rendMobile(p, magnetique);
}

PointG* Grille::addMobilePoint(const QString& name, double x, double y, const Design& design,
                               bool magnetique) {
    PointG* p = addPoint(name, x, y, design);
    _deplacement->rendMobile(p, magnetique);
    return p;
}

// The point is replaced by a new one with the same name, design and position. A PointG pointer
// obtained earlier must therefore not be used after this call; look the point up again by name.
void Grille::setImmobilePoint(const QString& name) {
    PointG* p = idPoint(name);
    if (!p) {
        sys::debugLog(nExistePas(name));
        return;
    }
    // Design and user coordinates are read first, because p and its name leave the grid before
    // addPoint needs them.
    const Design design = p->getDesign();
    const QPointF u = getCoordoPoint(name);
    // The point is released from _deplacement while p is still held by the grid, before it is
    // retired.
    _deplacement->rendImmobile(p);
    _points.retire(p);
    addPoint(name, u.x(), u.y(), design);
}

// The moved point is recognised by its display name: pointA gives A once the five letters of the
// prefix are cut off. The point must already be at its new position, since the objects are rebuilt
// from the current coordinates. Lines by equation are not visited, as they depend on no point.
void Grille::redessineDependants(const PointG* point) {
    if (!point || !point->name().startsWith(QStringLiteral("point"))) return;
    const QString nom = point->name().mid(5);
    // An object is drawn again only when every one of its points is still there; one whose other
    // point was removed stays as it is rather than vanishing.
    auto aRedessiner = [&](const QString& nomAffiche, QStringList& points) {
        // The caller's list is filled even when the answer is false, and is overwritten for the
        // next object.
        points = noms::pointsDe(nomAffiche);
        if (!points.contains(nom)) return false;
        for (const QString& n : points)
            if (!checkPoint(n)) return false;
        return true;
    };
    QStringList pts;

    // The loop walks a copy of the list, because its body removes from and adds to the registry.
    // The same holds for the loops below.
    for (Segment* s : std::vector<Segment*>(_segments.liste())) {
        if (!aRedessiner(s->name(), pts) || pts.size() != 2) continue;
        // Whatever the new object must inherit is read before retire, after which s must not be
        // used.
        const Design design = s->getDesign();
        const std::array<bool, 6> codes = s->getCode();
        const bool droit = s->getAngleDroit();
        _segments.retire(s);
        Segment* n = traceSegment(pts[0], pts[1], design);
        if (!n) continue;
        // The flags do not follow the order of the method names: index 2 is 2code1, and 1code3
        // comes last, at index 5.
        if (codes[0]) n->add1code1();
        if (codes[1]) n->add1code2();
        if (codes[2]) n->add2code1();
        if (codes[3]) n->add2code2();
        if (codes[4]) n->add2code3();
        if (codes[5]) n->add1code3();
        if (droit) n->addAngleDroit(_cadre.cote() / 4);
    }
    for (Angle* a : std::vector<Angle*>(_angles.liste())) {
        if (!aRedessiner(a->name(), pts) || pts.size() != 3) continue;
        const Design design = a->getDesign();
        _angles.retire(a);
        addAngle(pts[0], pts[1], pts[2], design, true);
    }
    for (Droite* d : std::vector<Droite*>(_droites.liste())) {
        if (!aRedessiner(d->name(), pts) || pts.size() != 2) continue;
        const Color c = d->getCouleur();
        _droites.retire(d);
        traceDroite(pts[0], pts[1], c);
    }
    for (Cercle* k : std::vector<Cercle*>(_cercles.liste())) {
        if (!aRedessiner(k->name(), pts) || pts.size() != 2) continue;
        const Color c = k->getCouleur();
        _cercles.retire(k);
        traceCercleCentrePoint(pts[0], pts[1], c);
    }
    for (Cercle* k : std::vector<Cercle*>(_cerclesR.liste())) {
        if (!aRedessiner(k->name(), pts) || pts.size() != 1) continue;
        const Color c = k->getCouleur();
        // The radius is taken from the name, where it stands in user units: cercleR_A_2.5 gives
        // 2.5. Moving the centre thus keeps the radius.
        const double r = textToNumber(k->name().split(QLatin1Char('_')).value(2));
        _cerclesR.retire(k);
        traceCercleCentreRayon(pts[0], r, c);
    }
    for (Cercle* k : std::vector<Cercle*>(_cerclesD.liste())) {
        if (!aRedessiner(k->name(), pts) || pts.size() != 2) continue;
        const Color c = k->getCouleur();
        _cerclesD.retire(k);
        traceCercleDiametre(pts[0], pts[1], c);
    }
    // A polygon has no fixed number of vertices, so there is no size test here. The names keep
    // their order, which gives the new polygon the same name as the old one.
    for (Polygone* p : std::vector<Polygone*>(_polygones.liste())) {
        if (!aRedessiner(p->name(), pts)) continue;
        const Design design = p->getDesign();
        _polygones.retire(p);
        tracePolySommets(pts, design);
    }
}
