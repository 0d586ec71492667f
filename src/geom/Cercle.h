#pragma once
#include "platform/Node.h"

// One circle by its centre and one of its points, in grid pixels (the node sits at the grid's
// origin), outlined 3 px wide at full opacity, not filled. Layer: "_background" (the circle).
class Cercle : public Node {
  public:
    Cercle(double x1, double y1, double x2, double y2, Color colour);

    Color getCouleur() const { return _colorCercle; }
    // The radius in grid pixels, computed again from the centre and the point.
    double getRayon() const;
    QPointF centre() const { return {_x1, _y1}; }

  private:
    double _x1, _y1, _x2, _y2;
    Color _colorCercle;
    double _rayon;
    Node* _background = nullptr;
};
