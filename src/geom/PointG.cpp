/*
 * Draws a named point as a stack of child layers and keeps its labels in step with its name and
 * style. The constructor builds the layers in stacking order; later calls redraw the cross,
 * rewrite or restyle the labels, or fill the touch zone. The stored size and colours stay those of
 * creation, while redraw takes its colours from the design it is given. The subscript exists only
 * when the name has one, so code that uses it tests the pointer first.
 */
#include "geom/PointG.h"
#include "geom/Etiquette.h"
#include "platform/TextField.h"

namespace {
constexpr double TailleLettre = 28;
constexpr double TailleIndice = 20;
} // namespace

PointG::PointG(const QString& name, const Design& design)
    : Node(), _name(name), _taille(designValeur(design, 0, 1)), _colorPoint(designCouleur(design, 1)),
      _colorLettre(designCouleur(design, 2)) {
    _background = add<Node>("_background");
    dessineCroix(_colorPoint);

    QString lettre, indice;
    decoupe(name, lettre, indice);
    _tf = addChild(etiquette::cree("_tf", lettre, TailleLettre, _colorLettre));
    // Whatever the code says, a new letter sits to the right of the point, a little above it.
    _tf->setPos(_tf->width() / 2 - 5, _taille / 2 - 10);
    if (!indice.isEmpty()) creeIndice(indice, _colorLettre);
    _zone = add<Node>("zone_tactile");
}

void PointG::decoupe(const QString& name, QString& lettre, QString& indice) {
    // A' stays whole, A1 splits into A and 1, and an empty name gives two empty parts, so no
    // subscript is made.
    if (name.size() <= 1 || (name.size() == 2 && name[1] == QLatin1Char('\''))) {
        lettre = name;
        indice.clear();
    } else {
        lettre = name.left(1);
        indice = name.mid(1);
    }
}

void PointG::dessineCroix(Color couleur) {
    Graphics& g = _background->graphics();
    g.clear();
    g.lineStyle(_taille / 2, couleur, 1);
    g.moveTo(-_taille, -_taille);
    g.lineTo(_taille, _taille);
    g.moveTo(_taille, -_taille);
    g.lineTo(-_taille, _taille);
}

void PointG::creeIndice(const QString& texte, Color couleur) {
    auto tf = etiquette::cree("_tf2", texte, TailleIndice, couleur);
    // Right after the letter, bottom-aligned with it; kept transparent.
    tf->setPos(_tf->x() + _tf->width() - 3, _tf->y() + _tf->height() - tf->height());
    tf->setAlpha(0);
    _tf2 = tf.get();
    // Inserting just above the letter keeps the touch zone on top even when setName makes a
    // subscript after the zone exists.
    insertChild(std::move(tf), childIndex(_tf) + 1);
}

void PointG::setName(const QString& name) {
    QString lettre, indice;
    decoupe(name, lettre, indice);
    _tf->setText(lettre);
    _tf->setColor(_colorLettre);
    // The pointer is cleared with the old subscript; a new name without one leaves it null, which
    // redraw relies on.
    if (_tf2) {
        removeChild(_tf2);
        _tf2 = nullptr;
    }
    if (!indice.isEmpty()) creeIndice(indice, _colorLettre);
}

void PointG::redraw(const Design& design, const QString& code) {
    _positionLettre = code;
    dessineCroix(designCouleur(design, 1));
    const Color c = designCouleur(design, 2);
    _tf->setColor(c);
    _tf->setSize(TailleLettre);
    if (_tf2) {
        _tf2->setColor(c);
        _tf2->setSize(TailleIndice);
    }
    // Measured after the size is set, since the offsets below depend on the label's current box.
    const double w = _tf->width(), h = _tf->height();
    if (code == "H")
        _tf->setPos(-w / 2, -h - 3);
    else if (code == "B")
        _tf->setPos(-w / 2, 5);
    else if (code == "G")
        _tf->setPos(-w - 10, -h / 2);
    else if (code == "D")
        _tf->setPos(w / 2, -h / 2);
}

PointG* PointG::clonePoint() {
    auto* c = add<PointG>(_name, getDesign());
    c->setPos(x(), y());
    return c;
}

void PointG::dessineZoneTactile(double opacite) {
    Graphics& g = _zone->graphics();
    g.clear();
    g.noLine();
    g.beginFill(_colorPoint, opacite);
    g.drawCircle(0, 0, 5 * _taille);
    g.endFill();
}

void PointG::effaceZoneTactile() {
    _zone->graphics().clear();
}
