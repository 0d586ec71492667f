#pragma once
#include "platform/Geometry.h"
#include <QColor>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRect>
#include <QTransform>
#include <algorithm>
#include <cmath>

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

// The image a painter paints on, when it paints with Qt's raster engine straight onto one; else null.
inline QImage* imageUnder(const QPainter& p) {
    QPaintEngine* e = p.paintEngine();
    if (!e || e->type() != QPaintEngine::Raster) return nullptr;
    QPaintDevice* d = e->paintDevice();
    return d && d->devType() == QInternal::Image ? static_cast<QImage*>(d) : nullptr;
}

// Whether our own code can write an image's pixels: 32-bit, opaque or premultiplied.
inline bool ownFormat(const QImage& image) {
    return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32_Premultiplied;
}

// The device pixels whose centres a rectangle in device coordinates holds (coordinates beyond a
// billion taken as a billion).
inline QRect pixelsCentredIn(const QRectF& r) {
    const auto edge = [](double v) { return static_cast<int>(std::ceil(std::clamp(v, -1e9, 1e9) - 0.5)); };
    return QRect(QPoint(edge(r.left()), edge(r.top())), QPoint(edge(r.right()) - 1, edge(r.bottom()) - 1));
}
