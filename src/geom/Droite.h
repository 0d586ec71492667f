#pragma once
#include "platform/Node.h"

// One straight line through two points given in grid pixels (the node sits at the grid's origin),
// stroked 3 px wide at full opacity: a vertical line over the grid's whole height, any other from
// the left edge to the right edge, unclipped above and below. Two coincident points draw nothing
// and log "Construction impossible : points superposés !".
// Layer: "_background" (the line).
class Droite : public Node {
  public:
    Droite(double x1, double y1, double x2, double y2, Color colour, double width, double height);

    Color getCouleur() const { return _colorDroite; }
    // Slope and ordinate at the left edge, in grid pixels (NaN for a vertical or empty line).
    double pente() const { return _m; }
    double ordonneeALOrigine() const { return _p; }
    // The two ends as drawn (equal to the given points when nothing is drawn).
    QPointF debut() const { return {_x1, _y1}; }
    QPointF fin() const { return {_x2, _y2}; }

  private:
    double _x1, _y1, _x2, _y2;
    double _m, _p;
    Color _colorDroite;
    Node* _background = nullptr;
};
