/*
 * Maps rectangles through affine transforms, and chains and inverts those transforms.
 */
#include "platform/Geometry.h"
#include <algorithm>
#include <cmath>

QRectF Matrix::mapRect(const QRectF& r) const {
    if (r.isNull()) return {};
    // A rotation or skew can send any corner to an extreme, so all four are mapped.
    const QPointF p[4] = {map(r.topLeft()), map(r.topRight()), map(r.bottomLeft()), map(r.bottomRight())};
    double x0 = p[0].x(), x1 = p[0].x(), y0 = p[0].y(), y1 = p[0].y();
    for (const auto& q : p) {
        x0 = std::min(x0, q.x()), x1 = std::max(x1, q.x());
        y0 = std::min(y0, q.y()), y1 = std::max(y1, q.y());
    }
    return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

Matrix Matrix::then(const Matrix& o) const {
    Matrix r;
    r.a = o.a * a + o.c * b;
    r.b = o.b * a + o.d * b;
    r.c = o.a * c + o.c * d;
    r.d = o.b * c + o.d * d;
    r.tx = o.a * tx + o.c * ty + o.tx;
    r.ty = o.b * tx + o.d * ty + o.ty;
    return r;
}

Matrix Matrix::inverted() const {
    const double det = a * d - b * c;
    // A flattened transform has no inverse; the all-zero matrix returned then maps finite points
    // to (0, 0).
    if (det == 0 || !std::isfinite(det)) return Matrix{0, 0, 0, 0, 0, 0};
    Matrix r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // Undoes the shift in the inverse's own scale: with a = d = 2, b = c = 0 and tx = 10, r.a is
    // 0.5 and r.tx is -5.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}
