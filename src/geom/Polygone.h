#pragma once
#include "geom/Design.h"
#include "platform/Node.h"
#include <vector>

// One filled and outlined polygon through vertices given in grid pixels (the node sits at the grid's
// origin), in order and closed, so that every side, the last one included, is outlined. Design:
// [outline width, outline colour, fill colour]; the fill is always at opacity 0.3.
// Layer: "_background" (the shape).
class Polygone : public Node {
  public:
    Polygone(const std::vector<double>& coordoX, const std::vector<double>& coordoY, const Design& design);

    // A new list [outline width, outline colour, fill colour].
    Design getDesign() const { return {_epaisseur, double(_colorContour), double(_colorPoly)}; }
    const std::vector<double>& coordoX() const { return _coordoX; }
    const std::vector<double>& coordoY() const { return _coordoY; }

  private:
    std::vector<double> _coordoX, _coordoY;
    double _epaisseur;
    Color _colorContour, _colorPoly;
    Node* _background = nullptr;
};
