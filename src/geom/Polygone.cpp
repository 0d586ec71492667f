/*
 * Draws a closed, filled outline once, in the constructor, and keeps the coordinates and design
 * for reading back.
 */
#include "geom/Polygone.h"
#include "geom/Figure.h"
#include <algorithm>

Polygone::Polygone(const std::vector<double>& coordoX, const std::vector<double>& coordoY,
                   const Design& design)
    : _coordoX(coordoX), _coordoY(coordoY), _epaisseur(designValeur(design, 0, 1)),
      _colorContour(designCouleur(design, 1)), _colorPoly(designCouleur(design, 2)) {
    rendTransparentAuPointeur(*this);
    _background = add<Node>("_background");
    // The shorter list decides: 4 x values with 3 y values draw 3 vertices, and an empty list
    // leaves the layer blank.
    const std::size_t n = std::min(_coordoX.size(), _coordoY.size());
    if (n == 0) return;
    Graphics& g = _background->graphics();
    g.lineStyle(_epaisseur, _colorContour, 1);
    g.beginFill(_colorPoly, 0.3);
    g.moveTo(_coordoX[0], _coordoY[0]);
    for (std::size_t i = 1; i < n; ++i)
        g.lineTo(_coordoX[i], _coordoY[i]);
    g.lineTo(_coordoX[0], _coordoY[0]);
    g.endFill();
}
