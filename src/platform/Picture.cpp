#include "platform/Picture.h"
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>

namespace {

// The colours of an image through a colour transform (alpha kept).
QImage transformed(const QImage& src, const ColorTransform& ct) {
    QImage out = src.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            row[x] = (row[x] & 0xFF000000u) | (ct.apply(row[x] & 0xFFFFFFu) & 0xFFFFFFu);
    }
    return out;
}

// Qt draws thin strokes along lines first cut to the clip rectangle, and scales pictures from the
// clipped corner, so the pixels depend on the clip: a part of the screen repainted alone would not come
// out as the whole painted at once. So a picture is drawn unclipped on a copy of the device pixels
// around it (whose place depends on the picture alone), then the copy is put back through the clip.
// Returns false when the painter does not paint on an image (the picture is then drawn straight).
bool drawOnCopy(QPainter& p, const QRectF& box, const std::function<void(QPainter&)>& draw) {
    QPaintEngine* e = p.paintEngine();
    if (!e || e->type() != QPaintEngine::Raster) return false;
    QPaintDevice* d = e->paintDevice();
    if (!d || d->devType() != QInternal::Image) return false;
    auto& img = *static_cast<QImage*>(d);
    if (img.depth() != 32) return false;
    const QTransform toDevice = p.deviceTransform();
    // Room for antialiased edges, stroke ends and glyphs overhanging the box.
    constexpr int Margin = 8;
    const QRect area = toDevice.mapRect(box)
                           .toAlignedRect()
                           .adjusted(-Margin, -Margin, Margin, Margin)
                           .intersected(img.rect());
    if (area.isEmpty()) return true;
    QImage copy = img.copy(area);
    copy.setDevicePixelRatio(1); // drawn in device pixels
    {
        QPainter cp(&copy);
        cp.setRenderHints(p.renderHints());
        cp.setOpacity(p.opacity());
        cp.setWorldTransform(toDevice * QTransform::fromTranslate(-area.x(), -area.y()));
        cp.setClipRect(box, Qt::IntersectClip);
        draw(cp);
    }
    if (!p.hasClipping()) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            std::memcpy(img.scanLine(y) + area.left() * 4, copy.constScanLine(y - area.top()),
                        static_cast<size_t>(area.width()) * 4);
        return true;
    }
    // Put back pixel for pixel, where the clip lets it.
    const QTransform world = p.worldTransform();
    p.setWorldTransform(QTransform());
    const QTransform toLogical = p.deviceTransform().inverted();
    p.save();
    p.setWorldTransform(toLogical);
    p.setOpacity(1);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPointF(area.topLeft()), copy);
    p.restore();
    p.setWorldTransform(world);
    return true;
}

bool sameTransform(const ColorTransform& a, const ColorTransform& b) {
    return a.rm == b.rm && a.gm == b.gm && a.bm == b.bm && a.ro == b.ro && a.go == b.go && a.bo == b.bo;
}

} // namespace

/*---- Bitmap ----*/

struct Bitmap::Impl {
    QImage image;
    // The last tinted copy, so a steady tint is computed once.
    mutable std::optional<ColorTransform> tintedCt;
    mutable QImage tinted;
    // The last copy enlarged to whole device pixels, and what it was made from.
    mutable QImage scaled;
    mutable int scaledSide = 0;
    mutable qint64 scaledFrom = 0;
};

Bitmap::Bitmap(QString name) : Node(std::move(name)), impl_(std::make_unique<Impl>()) {}

Bitmap::~Bitmap() = default;

void Bitmap::setPixels(int w, int h, std::vector<std::uint32_t> argb) {
    w_ = std::max(0, w);
    h_ = std::max(0, h);
    px_ = std::move(argb);
    px_.resize(static_cast<size_t>(w_) * h_, 0);
    impl_->image = QImage(w_, h_, QImage::Format_ARGB32);
    for (int y = 0; y < h_; ++y)
        std::copy_n(px_.begin() + static_cast<ptrdiff_t>(y) * w_, w_,
                    reinterpret_cast<QRgb*>(impl_->image.scanLine(y)));
    impl_->tintedCt.reset();
    markChanged();
}

void Bitmap::setModules(int n, const std::vector<bool>& dark, int moduleSize, int margin) {
    n = std::max(0, n);
    moduleSize = std::max(1, moduleSize);
    margin = std::max(0, margin);
    const int side = (n + 2 * margin) * moduleSize;
    std::vector<std::uint32_t> px(static_cast<size_t>(side) * side, 0xFFFFFFFFu);
    for (int my = 0; my < n; ++my)
        for (int mx = 0; mx < n; ++mx) {
            const size_t i = static_cast<size_t>(my) * n + mx;
            if (i >= dark.size() || !dark[i]) continue;
            const int x0 = (mx + margin) * moduleSize, y0 = (my + margin) * moduleSize;
            for (int y = y0; y < y0 + moduleSize; ++y)
                std::fill_n(px.begin() + static_cast<ptrdiff_t>(y) * side + x0, moduleSize, 0xFF000000u);
        }
    setPixels(side, side, std::move(px));
}

QRectF Bitmap::contentBounds() const {
    return w_ > 0 && h_ > 0 ? QRectF(0, 0, w_, h_) : QRectF();
}

bool Bitmap::contentContains(QPointF p) const {
    return contentBounds().contains(p);
}

void Bitmap::paintContent(QPainter& p, const ColorTransform& ct, double alpha) const {
    if (w_ <= 0 || h_ <= 0) return;
    const QImage* img = &impl_->image;
    if (!ct.identity()) {
        if (!impl_->tintedCt || !sameTransform(*impl_->tintedCt, ct)) {
            impl_->tinted = transformed(impl_->image, ct);
            impl_->tintedCt = ct;
        }
        img = &impl_->tinted;
    }
    p.save();
    p.setOpacity(alpha);
    // Pixels stay square blocks at any scale: no smoothing, no antialiased edges.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QTransform world = p.worldTransform();
    const double dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    // Whole device pixels apply to an unrotated picture; the box in device pixels.
    const QRectF box = world.mapRect(QRectF(0, 0, w_, h_));
    const double k = std::floor(std::min(box.width() * dpr / w_, box.height() * dpr / h_) + 1e-9);
    if (wholePixels_ && world.type() <= QTransform::TxScale && k >= 1) {
        const int side = static_cast<int>(k);
        if (impl_->scaledSide != side || impl_->scaledFrom != img->cacheKey()) {
            impl_->scaled = img->scaled(w_ * side, h_ * side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            impl_->scaledSide = side;
            impl_->scaledFrom = img->cacheKey();
        }
        const QPointF centre = box.center() * dpr;
        const QPoint corner(static_cast<int>(std::lround(centre.x() - w_ * side / 2.0)),
                            static_cast<int>(std::lround(centre.y() - h_ * side / 2.0)));
        // Drawn in device pixels, one image pixel on one device pixel.
        p.setWorldTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
        impl_->scaled.setDevicePixelRatio(1);
        p.drawImage(QRectF(corner, QSizeF(impl_->scaled.width(), impl_->scaled.height())), impl_->scaled);
    } else {
        p.drawImage(QRectF(0, 0, w_, h_), *img);
    }
    p.restore();
}

void Bitmap::setWholePixels(bool on) {
    wholePixels_ = on;
    markDirty();
}

/*---- SvgNode ----*/

struct SvgNode::Impl {
    QSvgRenderer renderer;
    bool ok = false;
    QString element;
    QSizeF natural;
    std::optional<QSizeF> size;

    bool loaded(const QString& elementId);
    QSizeF drawnSize() const { return size.value_or(natural); }
};

bool SvgNode::Impl::loaded(const QString& elementId) {
    ok = renderer.isValid() && (elementId.isEmpty() || renderer.elementExists(elementId));
    element = ok ? elementId : QString();
    natural = QSizeF();
    if (!ok) return false;
    const QSizeF doc = renderer.defaultSize();
    if (element.isEmpty()) {
        natural = doc;
    } else {
        // The element's bounds are in the document's user units (its view box); the document's own
        // size says how large a user unit is drawn.
        const QRectF vb = renderer.viewBoxF();
        const double kx = vb.width() > 0 ? doc.width() / vb.width() : 1;
        const double ky = vb.height() > 0 ? doc.height() / vb.height() : 1;
        const QRectF b = renderer.transformForElement(element).mapRect(renderer.boundsOnElement(element));
        natural = QSizeF(b.width() * kx, b.height() * ky);
    }
    return true;
}

SvgNode::SvgNode(QString name) : Node(std::move(name)), impl_(std::make_unique<Impl>()) {}

SvgNode::~SvgNode() = default;

bool SvgNode::load(const QString& resourceOrFile, const QString& elementId) {
    impl_->renderer.load(resourceOrFile);
    markChanged();
    return impl_->loaded(elementId);
}

bool SvgNode::loadData(const QByteArray& svg, const QString& elementId) {
    impl_->renderer.load(svg);
    markChanged();
    return impl_->loaded(elementId);
}

bool SvgNode::valid() const {
    return impl_->ok;
}

void SvgNode::setSize(double w, double h) {
    impl_->size = QSizeF(std::max(0.0, w), std::max(0.0, h));
    markChanged();
}

QRectF SvgNode::contentBounds() const {
    const QSizeF s = impl_->drawnSize();
    return impl_->ok && !s.isEmpty() ? QRectF(QPointF(0, 0), s) : QRectF();
}

bool SvgNode::contentContains(QPointF p) const {
    return contentBounds().contains(p);
}

void SvgNode::paintContent(QPainter& p, const ColorTransform& ct, double alpha) const {
    const QRectF target = contentBounds();
    if (target.isNull()) return;
    QSvgRenderer& r = impl_->renderer;
    auto render = [&](QPainter& on, const QRectF& rect) {
        if (impl_->element.isEmpty())
            r.render(&on, rect);
        else
            r.render(&on, impl_->element, rect);
    };
    auto draw = [&](QPainter& on) {
        if (ct.identity()) {
            render(on, target);
            return;
        }
        // A tint applies to the drawn pixels: render at the device's resolution, then transform.
        const QTransform dt = on.deviceTransform();
        const double sx = std::hypot(dt.m11(), dt.m12()), sy = std::hypot(dt.m21(), dt.m22());
        const int w = std::clamp(static_cast<int>(std::ceil(target.width() * sx)), 1, 4096);
        const int h = std::clamp(static_cast<int>(std::ceil(target.height() * sy)), 1, 4096);
        QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            QPainter ip(&img);
            ip.setRenderHints(on.renderHints());
            render(ip, QRectF(0, 0, w, h));
        }
        on.drawImage(target, transformed(img, ct));
    };
    p.save();
    p.setOpacity(alpha);
    if (!drawOnCopy(p, target, draw)) {
        p.setClipRect(target, Qt::IntersectClip);
        draw(p);
    }
    p.restore();
}
