#pragma once
#include <QImage>
#include <QRect>

// Blends `picture` (premultiplied ARGB) onto `target` (premultiplied ARGB or opaque RGB, 32 bits),
// scaled by (sx, sy) > 0 and placed at (dx, dy) in the target's pixels, with bilinear filtering, at
// opacity `alpha`, over the pixels of `area` alone. The centre of target pixel X samples the picture
// at x = (X + ½ − dx) / sx − ½, the picture being transparent beyond its edges; every pixel is worked
// out from its own coordinates, so that blending over any part of the target gives the pixels of a
// blend over the whole. Runs on the calling thread alone.
void blendScaled(const QImage& picture, double sx, double sy, double dx, double dy, double alpha,
                 QImage& target, const QRect& area);
// The same over the pixels of `under` (32 bits, its pixel (0, 0) on target pixel `underAt`) in place of
// the target's own: the area of the target (as far as `under` covers it) is left as `under` copied
// there then blended onto, in one pass.
void blendScaled(const QImage& picture, double sx, double sy, double dx, double dy, double alpha,
                 QImage& target, const QRect& area, const QImage& under, QPoint underAt);
