/*
 * Draws one segment and adds school markings to it on separate layers. The constructor makes the
 * layers and strokes the line; later calls place the markings from the two stored ends, at the
 * midpoint or the quarter points. Markers and the right-angle square are drawn around their
 * layer's origin, then the layer is moved and turned by getAnglePourCode, so the shapes themselves
 * need no segment coordinates. Each coding or right angle also sets a flag, and nothing here
 * clears those flags.
 */
#include "geom/Segment.h"
#include "geom/Etiquette.h"
#include "geom/Figure.h"
#include "geom/Pointilles.h"
#include "parsers/Numbers.h"
#include "platform/TextField.h"
#include <cmath>
#include <numbers>

namespace {
constexpr double Epaisseur = 3;
constexpr double Tiret = 6, Espace = 6;
constexpr Color DisqueInconnu = 0x3BAEDA, DisqueConnu = 0xA57EE8;
} // namespace

Segment::Segment(double x1, double y1, double x2, double y2, const Design& design)
    : _x1(x1), _y1(y1), _x2(x2), _y2(y2), _design(design) {
    rendTransparentAuPointeur(*this);
    _background = add<Node>("_background");
    _background1 = add<Node>("_background1");
    _background2 = add<Node>("_background2");
    _backgroundAngle = add<Node>("_backgroundAngle");

    Graphics& g = _background->graphics();
    g.lineStyle(Epaisseur, designCouleur(_design, 1), designValeur(_design, 2, 1));
    if (designVrai(_design, 0)) {
        pointilles::dessine(g, {_x1, _y1}, {_x2, _y2}, Tiret, Espace);
    } else {
        g.moveTo(_x1, _y1);
        g.lineTo(_x2, _y2);
    }
    g.noLine();
}

double Segment::getLongueur() const {
    return std::hypot(_x2 - _x1, _y2 - _y1);
}

void Segment::afficheLongueur(const QString& text) {
    const QString t = text.isEmpty() ? numberToText(getLongueur()) : text;
    const double mx = (_x1 + _x2) / 2, my = (_y1 + _y2) / 2;
    // The label is made first because the disc is sized from it. It must be measured before the
    // addChild call below, which takes ownership of it.
    auto tf = etiquette::cree("_tf", t, 28, 0xFFFFFF);
    etiquette::centreSur(*tf, mx, my);

    Graphics& g = _background->graphics();
    g.noLine();
    g.beginFill(t == "?" ? DisqueInconnu : DisqueConnu, 0.9);
    g.drawCircle(mx, my, etiquette::demiDiagonale(*tf));
    g.endFill();
    addChild(std::move(tf));
}

double Segment::getAnglePourCode() const {
    // Tested apart because the slope would divide by zero. The angle does not depend on which end
    // comes first: (0, 0) to (10, 10) and the reverse both give 45.
    if (_x1 == _x2) return 90;
    return std::atan((_y2 - _y1) / (_x2 - _x1)) * 180 / std::numbers::pi;
}

void Segment::dessineMarqueur(Node* couche, Marqueur m) {
    Graphics& g = couche->graphics();
    g.lineStyle(Epaisseur, designCouleur(_design, 1), designValeur(_design, 2, 1));
    switch (m) {
    case Marqueur::Trait:
        g.moveTo(-5, -5);
        g.lineTo(5, 5);
        break;
    case Marqueur::DoubleTrait:
        g.moveTo(-10, -5);
        g.lineTo(0, 5);
        g.moveTo(0, -5);
        g.lineTo(10, 5);
        break;
    case Marqueur::Cercle:
        g.drawCircle(0, 0, 5);
        break;
    }
    g.noLine();
}

void Segment::place1(Marqueur m) {
    dessineMarqueur(_background1, m);
    _background1->setPos((_x1 + _x2) / 2, (_y1 + _y2) / 2);
    _background1->setRotation(getAnglePourCode() + 10);
}

void Segment::place2(Marqueur m, double tour) {
    dessineMarqueur(_background1, m);
    dessineMarqueur(_background2, m);
    // Weights of 1 and 3 give the quarter points: for ends at x = 0 and x = 100, the first layer
    // goes to 75 and the second to 25.
    _background1->setPos((_x1 + 3 * _x2) / 4, (_y1 + 3 * _y2) / 4);
    _background2->setPos((3 * _x1 + _x2) / 4, (3 * _y1 + _y2) / 4);
    _background1->setRotation(getAnglePourCode() + tour);
    _background2->setRotation(getAnglePourCode() + tour);
}

void Segment::add1code1() {
    place1(Marqueur::Trait);
    _has1code1 = true;
}
void Segment::add1code2() {
    place1(Marqueur::DoubleTrait);
    _has1code2 = true;
}
void Segment::add1code3() {
    place1(Marqueur::Cercle);
    _has1code3 = true;
}
void Segment::add2code1() {
    place2(Marqueur::Trait, 20);
    _has2code1 = true;
}
void Segment::add2code2() {
    place2(Marqueur::DoubleTrait, 10);
    _has2code2 = true;
}
void Segment::add2code3() {
    place2(Marqueur::Cercle, 10);
    _has2code3 = true;
}

std::array<bool, 6> Segment::getCode() const {
    return {_has1code1, _has1code2, _has2code1, _has2code2, _has2code3, _has1code3};
}

void Segment::addAngleDroit(double side) {
    Graphics& g = _backgroundAngle->graphics();
    g.noLine();
    g.beginFill(0xFF0000, 0.6);
    g.drawRect(0, 0, side, side);
    g.endFill();
    // The square is drawn from the layer's origin, so its corner, not its centre, lands on the
    // midpoint, and the rotation turns it about that corner.
    _backgroundAngle->setPos((_x1 + _x2) / 2, (_y1 + _y2) / 2);
    _backgroundAngle->setRotation(getAnglePourCode());
    _hasAngleDroit = true;
}
