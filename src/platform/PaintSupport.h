#pragma once
#include "platform/Geometry.h"
#include <QColor>
#include <QTransform>
#include <algorithm>

// Conversions from the tree's colours and matrices to Qt's, shared by the painting code.
inline QColor qtColor(Color c, double alpha = 1.0) {
    QColor q(static_cast<int>((c >> 16) & 0xFF), static_cast<int>((c >> 8) & 0xFF),
             static_cast<int>(c & 0xFF));
    q.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return q;
}

// The tree's (a, b, c, d, tx, ty) in Qt's row-vector order: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
inline QTransform qtTransform(const Matrix& m) {
    return QTransform(m.a, m.b, m.c, m.d, m.tx, m.ty);
}

// Back from Qt's (affine) transform to the tree's.
inline Matrix matrixOf(const QTransform& t) {
    return Matrix{t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()};
}
