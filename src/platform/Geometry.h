#pragma once
#include <QPointF>
#include <QRectF>
#include <cstdint>

// Colours are 0xRRGGBB integers, as the drawn assets and the behaviour give them.
using Color = std::uint32_t;

// A 2D affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    QPointF map(QPointF p) const { return {a * p.x() + c * p.y() + tx, b * p.x() + d * p.y() + ty}; }
    // The axis-aligned bounds of a rectangle once mapped.
    QRectF mapRect(const QRectF& r) const;
    // this then o: (this * o).map(p) == o.map(this->map(p)).
    Matrix then(const Matrix& o) const;
    Matrix inverted() const;
};
