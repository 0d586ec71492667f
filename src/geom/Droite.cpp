/*
 * Extends the line through two points to the grid's edges, then strokes it once; _background
 * exists even when coincident points leave it empty.
 */
#include "geom/Droite.h"
#include "geom/Figure.h"
#include "platform/System.h"
#include <limits>

Droite::Droite(double x1, double y1, double x2, double y2, Color colour, double width, double height)
    : _x1(x1), _y1(y1), _x2(x2), _y2(y2), _m(std::numeric_limits<double>::quiet_NaN()), _p(_m),
      _colorDroite(colour) {
    rendTransparentAuPointeur(*this);
    _background = add<Node>("_background");
    if (x1 == x2 && y1 == y2) {
        sys::debugLog(QStringLiteral("Construction impossible : points superposés !"));
        return;
    }
    if (x1 == x2) {
        _y1 = 0;
        _y2 = height;
    } else {
        // Points (10, 30) and (30, 70) give a slope of 2 and an ordinate of 10; with a width of
        // 100 the line runs from (0, 10) to (100, 210).
        _m = (y2 - y1) / (x2 - x1);
        _p = y1 - _m * x1;
        _x1 = 0;
        _y1 = _p;
        _x2 = width;
        _y2 = width * _m + _p;
    }
    Graphics& g = _background->graphics();
    g.lineStyle(3, _colorDroite, 1);
    g.moveTo(_x1, _y1);
    g.lineTo(_x2, _y2);
    g.noLine();
}
