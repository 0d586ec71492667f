/*
 * Outlines one circle at construction, its radius being the distance from the centre to the given
 * point: (0, 0) and (3, 4) give 5.
 */
#include "geom/Cercle.h"
#include "geom/Figure.h"
#include <cmath>

Cercle::Cercle(double x1, double y1, double x2, double y2, Color colour)
    : _x1(x1), _y1(y1), _x2(x2), _y2(y2), _colorCercle(colour), _rayon(std::hypot(x2 - x1, y2 - y1)) {
    rendTransparentAuPointeur(*this);
    _background = add<Node>("_background");
    Graphics& g = _background->graphics();
    g.lineStyle(3, _colorCercle, 1);
    g.drawCircle(_x1, _y1, _rayon);
    g.noLine();
}

double Cercle::getRayon() const {
    return std::hypot(_x2 - _x1, _y2 - _y1);
}
