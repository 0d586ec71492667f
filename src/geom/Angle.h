#pragma once
#include "geom/Design.h"
#include "platform/Node.h"
#include <QString>

class TextField;

// One angle mark, placed at its vertex: a translucent pie slice swept counter-clockwise on screen
// from the direction `debut` to the direction `fin` (degrees from the rightward horizontal,
// counter-clockwise), or a small filled square when the sweep is within 1° of a right angle. A slice
// records its measure (fin − debut); a square records NaN. Design: [fill colour, fill opacity].
// In the mark's frame (y down) the point at distance r in direction θ is (r·cos θ, −r·sin θ).
// Layers: "_background" (slice or square, and the disc of a text), the labels ("_tf").
class Angle : public Node {
  public:
    Angle(double rayon, double debut, double fin, const Design& design, bool afficheMesure);

    const Design& getDesign() const { return _design; }
    double getMesure() const { return _mesure; }
    double getDebut() const { return _debut; }
    double getFin() const { return _fin; }
    double getRayon() const { return _rayon; }
    // True when the mark is drawn as a right-angle square.
    bool estDroit() const;

    // Shows a text in white on a blue disc at the middle of the chord of the mark. For a reflex
    // sweep the label goes on the reflex side, left of the vertex, and its disc goes under it.
    void afficheMesure(const QString& text);

    // The point at distance r in direction θ (degrees), in the mark's frame.
    static QPointF pointA(double r, double theta);

  private:
    double _rayon, _debut, _fin;
    double _mesure;
    Design _design;
    Node* _background = nullptr;
};
