// The grid's segments and their markings, found by the names of their two points in either order.
#include "geom/Grille.h"
#include "geom/NomsGeom.h"
#include "geom/PointG.h"
#include "geom/Segment.h"
#include "platform/System.h"

namespace {
QString crochets(const QString& a, const QString& b) {
    return "[" + a + b + "]";
}
// Stands in for the design of a segment that cannot be found.
const Design DesignParDefaut{0, 0, 1};
// The leading space matters, since the text is appended directly after the closing bracket of the
// segment's name.
constexpr const char* CodageImpossible = " n'existe pas : Codage impossible";
} // namespace

// The ends are sorted by name, in step with noms::segment, so [AB] and [BA] are one segment with
// the same first end. Nothing is built if either point is missing.
Segment* Grille::traceSegment(const QString& a, const QString& b, const Design& design) {
    PointG* p = idPoint(a < b ? a : b);
    PointG* q = idPoint(a < b ? b : a);
    if (!p || !q) {
        sys::debugLog(QStringLiteral("Segment ") + crochets(a, b) +
                      QStringLiteral(" : Construction impossible, au moins un point manquant"));
        return nullptr;
    }
    Segment* s = _segments.ajoute(std::make_unique<Segment>(p->x(), p->y(), q->x(), q->y(), design),
                                  noms::segment(a, b));
    // The ends are raised again so that they stay above the segment just added.
    moveToTop(p);
    moveToTop(q);
    return s;
}

// Null if either point is gone, even when the segment itself is still registered. idSegmentByName
// does not make this check.
Segment* Grille::idSegment(const QString& a, const QString& b) const {
    if (!checkPoint(a) || !checkPoint(b)) return nullptr;
    return idSegmentByName(noms::segment(a, b));
}

Segment* Grille::idSegmentByName(const QString& name) const {
    return _segments.trouve(name);
}

// Goes through idSegment, so it needs both points to exist. A segment that has lost a point can be
// removed with removeSegmentByName.
void Grille::removeSegment(const QString& a, const QString& b) {
    if (!idSegment(a, b)) {
        sys::debugLog(QStringLiteral("Le segment ") + crochets(a, b) +
                      QStringLiteral(" n'existe pas : suppression impossible."));
        return;
    }
    _segments.retire(noms::segment(a, b));
}

void Grille::removeAllSegments() {
    _segments.retireTout();
}

// The lookup is by name alone, so the text can be shown on a segment whether or not its points
// still exist.
void Grille::afficheInfoSegment(const QString& a, const QString& b, const QString& text) {
    if (Segment* s = idSegmentByName(noms::segment(a, b))) {
        s->afficheLongueur(text);
        return;
    }
    sys::debugLog(QStringLiteral("Le segment ") + crochets(a, b) + QStringLiteral(" n'existe pas"));
}

// A missing segment gives the default design and a log line. The value alone does not tell the two
// cases apart, so check with idSegmentByName if it matters.
Design Grille::getDesignSegment(const QString& a, const QString& b) {
    if (Segment* s = idSegmentByName(noms::segment(a, b))) return s->getDesign();
    sys::debugLog(QStringLiteral("Le segment ") + crochets(a, b) +
                  QStringLiteral(" n'existe pas :Pas de design"));
    return DesignParDefaut;
}

// Common lookup for the marking methods below. It logs the failure itself, with the caller's
// message after the segment's name, so callers have nothing more to do on null. The message must
// be UTF-8.
Segment* Grille::segmentACoder(const QString& a, const QString& b, const char* message) {
    Segment* s = idSegment(a, b);
    if (!s) sys::debugLog(QStringLiteral("Le Segment ") + crochets(a, b) + QString::fromUtf8(message));
    return s;
}

// This method and the five after it differ in the mark they add. The marks are held by the
// Segment, so redessineDependants has to copy them when it replaces the segment by a new one.
void Grille::set1code1(const QString& a, const QString& b) {
    if (Segment* s = segmentACoder(a, b, CodageImpossible)) s->add1code1();
}
void Grille::set1code2(const QString& a, const QString& b) {
    if (Segment* s = segmentACoder(a, b, CodageImpossible)) s->add1code2();
}
void Grille::set1code3(const QString& a, const QString& b) {
    if (Segment* s = segmentACoder(a, b, CodageImpossible)) s->add1code3();
}
void Grille::set2code1(const QString& a, const QString& b) {
    if (Segment* s = segmentACoder(a, b, CodageImpossible)) s->add2code1();
}
void Grille::set2code2(const QString& a, const QString& b) {
    if (Segment* s = segmentACoder(a, b, CodageImpossible)) s->add2code2();
}
void Grille::set2code3(const QString& a, const QString& b) {
    if (Segment* s = segmentACoder(a, b, CodageImpossible)) s->add2code3();
}

// The size of the mark is a quarter of a square, 10 pixels for a side of 40. redessineDependants
// uses the same formula, so keep the two in step or the mark will change size when a point moves.
void Grille::setAngleDroit(const QString& a, const QString& b) {
    if (Segment* s = segmentACoder(a, b, " n'existe pas : Pas d'angle droit"))
        s->addAngleDroit(_cadre.cote() / 4);
}

/*---- By display name, for redrawing ----*/

void Grille::removeSegmentByName(const QString& name) {
    // Expects the full name, such as segment_pointA_pointB, and not the two letters.
    if (_segments.retire(name) == 0)
        sys::debugLog(QStringLiteral("Le segment [") + name +
                      QStringLiteral("] n'existe pas : suppression impossible."));
}

Design Grille::getDesignSegmentByName(const QString& name) {
    if (Segment* s = idSegmentByName(name)) return s->getDesign();
    sys::debugLog(QStringLiteral("Le segment [") + name + QStringLiteral("] n'existe pas : pas de design"));
    return DesignParDefaut;
}

// The flags are in the order that redessineDependants reads: 1code1, 1code2, 2code1, 2code2,
// 2code3, 1code3. For a missing segment, the empty braces give six false values.
std::array<bool, 6> Grille::getCodeSegmentByName(const QString& name) {
    if (Segment* s = idSegmentByName(name)) return s->getCode();
    sys::debugLog(QStringLiteral("Le segment [") + name + QStringLiteral("] n'existe pas : pas de code"));
    return {};
}

bool Grille::getAngleDroitSegmentByName(const QString& name) {
    // False can mean either no right-angle mark or no such segment; in the second case there is
    // also a log line.
    if (Segment* s = idSegmentByName(name)) return s->getAngleDroit();
    sys::debugLog(QStringLiteral("Le segment [") + name +
                  QStringLiteral("] n'existe pas : pas d'angle droit"));
    return false;
}
