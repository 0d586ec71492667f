#pragma once
#include "geom/Design.h"
#include "platform/Node.h"
#include <QString>

class TextField;

// One named point of a grid: a small cross at the node's origin (its position in grid pixels) and
// its name beside it in large bold letters. A name of one letter, or a letter and a prime (A'), is
// written whole; a longer name shows its first character as the letter and the rest as a subscript
// (kept fully transparent). The design of creation ([size, cross colour, letter colour]) is kept
// whatever restyling follows. Layers, bottom to top: "_background" (the cross), "_tf" (the letter),
// "_tf2" (the subscript, when there is one), "zone_tactile" (the touch zone of a movable point).
class PointG : public Node {
  public:
    PointG(const QString& name, const Design& design);

    // Writes a new name in the labels, in the colours of creation. The letter keeps its place (its
    // box stays centred where it was), its position code and the name of creation do not change.
    // Note: this hides Node::setName, which sets the node's display name ("pointA").
    void setName(const QString& name);
    // Redraws the cross in design colour 1 (size and stroke of creation) and the labels in design
    // colour 2, then places the letter by a position code: "H" above, "B" below, "G" left, "D"
    // right; any other code leaves the letter where it is.
    void redraw(const Design& design, const QString& code);

    double getX() const { return x(); }
    double getY() const { return y(); }
    QPointF getCoordo() const { return {x(), y()}; } // grid pixels
    const QString& getName() const { return _name; }
    Design getDesign() const { return {_taille, double(_colorPoint), double(_colorLettre)}; }
    const QString& getPositionLettre() const { return _positionLettre; }

    // A new point with the same name and design, placed at this point's coordinates and attached
    // inside this point (so it shows offset from it by those coordinates).
    PointG* clonePoint();

    // The touch zone: a disc of radius 5 × size in the cross colour, at the given fill opacity
    // (0 while idle: invisible but still taking the pointer). effaceZoneTactile empties it.
    Node* zone_tactile() const { return _zone; }
    void dessineZoneTactile(double opacite);
    void effaceZoneTactile();

    // The letter and the subscript (null when the name has none), for the grid and for tests.
    TextField* lettre() const { return _tf; }
    TextField* indice() const { return _tf2; }
    Node* croix() const { return _background; }

  private:
    void dessineCroix(Color couleur);
    void creeIndice(const QString& texte, Color couleur);
    static void decoupe(const QString& name, QString& lettre, QString& indice);

    QString _name;
    double _taille;
    Color _colorPoint, _colorLettre;
    QString _positionLettre = "H";
    Node* _background = nullptr;
    TextField* _tf = nullptr;
    TextField* _tf2 = nullptr;
    Node* _zone = nullptr;
};
