#pragma once
#include <QColor>
#include <QImage>
#include <QLineF>
#include <QRect>
#include <QTransform>
#include <optional>
#include <vector>

class QPainter;
class QPainterPath;

// Straight strokes with round caps and joins, rasterized straight into a 32-bit picture at a cost
// linear in the pixels they cover. A pixel's coverage comes from the distance d of its centre to the
// nearest segment: for a line w wide, clamp((w/2 + k/2 − d) / k, 0, 1), k being the span of a pixel
// seen across the segment (|cos| + |sin| of its angle: 1 upright or level, √2 at 45°), so that the
// ink across the line is its width at any angle; a line thinner than k takes the profile of one k wide
// scaled down to its width. The segments of one piece (a polyline) are one stroke: each pixel takes
// the largest of their coverages. Pieces add up, to full coverage at most, as outlines filled over
// each other do: a thin line drawn twice shows brighter. Every pixel is worked out from its own place
// alone: painting under any clip gives the pixels of a paint of the whole.

// Paints `segments` (device pixels; a segment of length zero is a dot), `width` device pixels wide, in
// `colour` (its alpha included) at `opacity`, blended over `target` (Format_RGB32 or
// Format_ARGB32_Premultiplied; other formats are left alone) on the pixels of `clip` alone. `pieces`
// gives each segment's piece (none: all one piece). Segments with a coordinate not finite or beyond a
// billion pixels paint nothing.
void paintSegments(QImage& target, const QRect& clip, const std::vector<QLineF>& segments, double width,
                   const QColor& colour, double opacity, const std::vector<int>& pieces = {});

// Where a painter's strokes can be painted by paintSegments: it paints antialiased, blending over,
// straight into such a picture, clipped to one rectangle at most.
struct StrokeSurface {
    QImage* image = nullptr; // the painter's own device
    QRect clip;              // the device pixels the painter may write
    QTransform toDevice;     // the painter's coordinates (its world transform unset) to image pixels
};
std::optional<StrokeSurface> strokeSurfaceOf(QPainter& p);

// The segments of `path` mapped by `xf`, appended to `out`, and when asked for, the piece of each (its
// subpath, counted from 0) to `pieces`; false when the path holds a curve.
bool straightSegments(const QPainterPath& path, const QTransform& xf, std::vector<QLineF>& out,
                      std::vector<int>* pieces = nullptr);

// Strokes `path` (in coordinates that `xf` maps to the painter's) `width` wide, as paintSegments does,
// when it is made of straight segments alone and `xf` keeps shapes (turns, moves, scales alike every
// way); false, having painted nothing, otherwise.
bool strokeStraight(const StrokeSurface& surface, const QPainterPath& path, const QTransform& xf,
                    double width, const QColor& colour, double opacity);
