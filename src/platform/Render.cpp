#include "platform/Render.h"
#include "platform/Damage.h"
#include "platform/Graphics.h"
#include "platform/Node.h"
#include "platform/PaintSupport.h"
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

// The renderer walks the tree once per paint, computing each node's full painter transform, opacity and
// colour transform from its parent's. Only drop shadows are kept between paints, on their node, until
// something in the shadowed subtree changes (or the way it is placed).

namespace {

int g_noCaches = 0;

bool painted(const Node* n) {
    return n->visible() && n->onCurrentLook() && !n->isMask();
}

/*---- Windows onto the target's pixels ----*/

// The image a painter paints on, when it paints straight into one with no transform of its own.
QImage* pixelsUnder(QPainter& p) {
    QPaintEngine* e = p.paintEngine();
    if (!e || e->type() != QPaintEngine::Raster || !p.worldTransform().isIdentity()) return nullptr;
    QPaintDevice* d = e->paintDevice();
    if (!d || d->devType() != QInternal::Image) return nullptr;
    auto* img = static_cast<QImage*>(d);
    return img->depth() % 8 == 0 && img->depth() >= 8 ? img : nullptr;
}

// A window onto a rectangle of an image: painting on it paints those pixels of the image, in the
// image's own coordinates. Its origin is on a whole logical pixel that falls on a whole device pixel.
class Window : public QPaintDevice {
  public:
    Window(QImage& target, const QRect& area) {
        const double dpr = target.devicePixelRatio();
        int unit = 0;
        for (int u = 1; u <= 8 && unit == 0; ++u)
            if (std::abs(u * dpr - std::round(u * dpr)) < 1e-6) unit = u;
        if (unit == 0) return;
        const int x0 = static_cast<int>(std::floor(static_cast<double>(area.left()) / unit)) * unit;
        const int y0 = static_cast<int>(std::floor(static_cast<double>(area.top()) / unit)) * unit;
        offset_ = QPoint(std::max(0, x0), std::max(0, y0));
        const QRect device = QRect(static_cast<int>(std::lround(offset_.x() * dpr)),
                                   static_cast<int>(std::lround(offset_.y() * dpr)),
                                   static_cast<int>(std::ceil((area.right() + 1 - offset_.x()) * dpr)),
                                   static_cast<int>(std::ceil((area.bottom() + 1 - offset_.y()) * dpr)))
                                 .intersected(target.rect());
        if (device.isEmpty()) return;
        // The target is being painted on already: it is not shared, and its pixels are written in place.
        uchar* bits = const_cast<uchar*>(target.constBits()) + device.y() * target.bytesPerLine() +
                      device.x() * (target.depth() / 8);
        image_ = QImage(bits, device.width(), device.height(), target.bytesPerLine(), target.format());
        image_.setDevicePixelRatio(dpr);
    }
    bool valid() const { return !image_.isNull(); }
    QPaintEngine* paintEngine() const override { return nullptr; }

  protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
            return image_.width();
        case PdmHeight:
            return image_.height();
        case PdmWidthMM:
            return image_.widthMM();
        case PdmHeightMM:
            return image_.heightMM();
        case PdmNumColors:
            return image_.colorCount();
        case PdmDepth:
            return image_.depth();
        case PdmDpiX:
            return image_.logicalDpiX();
        case PdmDpiY:
            return image_.logicalDpiY();
        case PdmPhysicalDpiX:
            return image_.physicalDpiX();
        case PdmPhysicalDpiY:
            return image_.physicalDpiY();
        case PdmDevicePixelRatio:
            return static_cast<int>(image_.devicePixelRatio());
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(image_.devicePixelRatio() * devicePixelRatioFScale());
        }
        return 0;
    }
    QPaintDevice* redirected(QPoint* offset) const override {
        *offset = offset_;
        return const_cast<QImage*>(&image_);
    }

  private:
    QImage image_;
    QPoint offset_;
};

/*---- One paint of a tree ----*/

// `fromStage` maps the tree's stage frame (the frame Node::stageMatrix maps into) to the painter's
// logical coordinates; masks are placed with it, since a mask may sit anywhere in the tree.
struct Painter {
    QPainter& p;
    QTransform fromStage;
    // When set: stage pixels to repaint; subtrees whose footprint misses them are skipped.
    const QRegion* cull = nullptr;
    // When set: a painter on the same pixels whose device is only the rectangle being repainted. Shapes
    // are filled through it (while no mask clips): Qt's rasterizer then works over that rectangle
    // alone, not over the whole of a large shape that only crosses it.
    QPainter* shapes = nullptr;
    QImage* target = nullptr; // the pixels under `shapes`
    QRect area{};             // the rectangle `shapes` paints (stage pixels)
    int masked = 0;           // masks clipping the node being painted
    // Part of the tree painted, by paint order around `mark`: everything, only what comes before
    // `mark` (the underlay of a steady subtree), or only `mark` and what comes after it.
    enum class Part { All, Before, From } part = Part::All;
    const Node* mark = nullptr;
    bool reached = false;

    void paintNode(const Node* n, const QTransform& parentXf, double parentAlpha,
                   const ColorTransform& parentCt, bool withShadow = true);

  private:
    void fill(const QPainterPath& path, const QColor& c, const QTransform& xf, double alpha);
    void paintOwn(const Node* n, const QTransform& xf, double alpha, const ColorTransform& ct);
    void clipToMask(const Node* mask);
    void paintWithShadow(const Node* n, const QTransform& parentXf, double parentAlpha,
                         const ColorTransform& parentCt);
};

void Painter::paintNode(const Node* n, const QTransform& parentXf, double parentAlpha,
                        const ColorTransform& parentCt, bool withShadow) {
    // A subtree left out that holds the mark still passes it, in paint order.
    const auto leaveOut = [&] {
        if (part != Part::All && !reached && n->contains(mark)) reached = true;
    };
    const double alpha = parentAlpha * n->alpha();
    if (alpha <= 0) return leaveOut();
    if (cull) {
        // Antialiased edges reach a pixel beyond the footprint.
        const QRectF f = DamageTracker::footprint(n);
        if (f.isNull() || !cull->intersects(f.adjusted(-2, -2, 2, 2).toAlignedRect())) return leaveOut();
    }
    if (part != Part::All) {
        if (reached) {
            if (part == Part::Before) return;
        } else if (n == mark) {
            reached = true;
            if (part == Part::Before) return;
        } else if (n->contains(mark)) {
            // An ancestor of the mark (with no mask nor shadow): its own drawing comes before it.
            const QTransform xf = qtTransform(n->localMatrix()) * parentXf;
            const ColorTransform ct = parentCt.after(n->colorTransform());
            if (part == Part::Before) paintOwn(n, xf, alpha, ct);
            for (const auto& c : n->children())
                if (painted(c.get())) paintNode(c.get(), xf, alpha, ct);
            return;
        } else if (part == Part::From) {
            return;
        }
    }
    if (withShadow && n->dropShadow()) {
        paintWithShadow(n, parentXf, parentAlpha, parentCt);
        return;
    }
    const QTransform xf = qtTransform(n->localMatrix()) * parentXf;
    const ColorTransform ct = parentCt.after(n->colorTransform());
    const Node* mask = n->mask();
    if (mask) {
        p.save();
        clipToMask(mask);
        ++masked;
    }
    paintOwn(n, xf, alpha, ct);
    for (const auto& c : n->children())
        if (painted(c.get())) paintNode(c.get(), xf, alpha, ct);
    if (mask) {
        --masked;
        p.restore();
    }
}

void Painter::paintOwn(const Node* n, const QTransform& xf, double alpha, const ColorTransform& ct) {
    p.setWorldTransform(xf);
    p.setOpacity(alpha);
    for (const Graphics::Shape& s : n->graphics().shapes()) {
        if (!s.path) continue;
        if (s.filled) fill(*s.path, qtColor(ct.apply(s.fill), s.fillAlpha), xf, alpha);
        // A line is filled as its outline: Qt strokes differently depending on the clip, and a part of
        // the screen repainted alone must come out as the whole screen painted at once.
        if (s.lineWidth > 0) fill(s.lineOutline(), qtColor(ct.apply(s.line), s.lineAlpha), xf, alpha);
    }
    n->paintContent(p, ct, alpha);
}

void Painter::fill(const QPainterPath& path, const QColor& c, const QTransform& xf, double alpha) {
    const bool windowed = shapes && masked == 0;
    QPainter& p = windowed ? *shapes : this->p;
    if (windowed) p.setOpacity(alpha);
    // Qt blends a see-through fill of many scan lines on its thread pool, waking threads and waiting
    // for them each time: tall ones go in bands short enough to stay on this thread, each through a
    // window of its own when it can (the rasterizer then works on the band alone). The pixels are the
    // same: fills do not depend on the clip. (Opaque fills stay on this thread while the clip is one
    // rectangle, which the repaint region is.)
    const double dpr = p.device()->devicePixelRatioF();
    p.setWorldTransform(QTransform());
    QRectF cover = xf.mapRect(path.controlPointRect());
    if (p.hasClipping()) cover = cover.intersected(p.clipBoundingRect());
    // Logical pixels: 8 or fewer device rows, whole ones (16 rows of a small disc's edge already wake
    // the pool).
    const double band = dpr > 1 ? 4 : 8;
    const bool opaque = c.alpha() == 255 && alpha >= 1;
    if (opaque || cover.height() * dpr <= 8 || !(cover.height() < 1e5)) {
        p.setWorldTransform(xf);
        if (!cover.isEmpty()) p.fillPath(path, c);
        return;
    }
    const double x0 = std::floor(cover.left()) - 1, width = std::ceil(cover.right()) + 1 - x0;
    for (double y = std::floor(cover.top() / band) * band; y < cover.bottom(); y += band) {
        const QRectF strip(x0, y, width, band);
        if (windowed) {
            const QRectF clip = strip.intersected(QRectF(area));
            Window w(*target, clip.toAlignedRect());
            QPainter bp;
            if (!clip.isEmpty() && w.valid() && bp.begin(&w)) {
                bp.setRenderHints(p.renderHints());
                bp.setOpacity(alpha);
                bp.setClipRect(clip);
                bp.setWorldTransform(xf);
                bp.fillPath(path, c);
                continue;
            }
        }
        p.save();
        p.setClipRect(strip, Qt::IntersectClip);
        p.setWorldTransform(xf);
        p.fillPath(path, c);
        p.restore();
    }
    p.setWorldTransform(xf);
}

/*---- Masks ----*/

// Adds what `n` and its shown descendants draw (fills and strokes), mapped by `xf`, to `out`.
void collectMask(const Node* n, const QTransform& xf, QPainterPath& out) {
    for (const Graphics::Shape& s : n->graphics().shapes()) {
        if (!s.path) continue;
        auto add = [&](const QPainterPath& local) {
            QPainterPath mapped = xf.map(local);
            out = out.isEmpty() ? mapped : out.united(mapped);
        };
        if (s.filled) add(*s.path);
        if (s.lineWidth > 0) add(s.lineOutline());
    }
    for (const auto& c : n->children())
        if (c->visible() && c->onCurrentLook()) collectMask(c.get(), qtTransform(c->localMatrix()) * xf, out);
}

void Painter::clipToMask(const Node* mask) {
    // The mask's own visible flag does not matter: a mask clips whether or not it would show.
    QPainterPath clip;
    collectMask(mask, qtTransform(mask->stageMatrix()) * fromStage, clip);
    p.setWorldTransform(QTransform());
    p.setClipPath(clip, Qt::IntersectClip);
}

/*---- Drop shadows ----*/

// Three passes of a box blur of half-width `r` over an 8-bit plane: close to a Gaussian blur.
void blurPlane(std::vector<float>& plane, int w, int h, int r) {
    if (r <= 0) return;
    std::vector<float> line;
    auto pass = [&](int count, int length, int stride, int step) {
        line.resize(static_cast<size_t>(length));
        for (int i = 0; i < count; ++i) {
            float* base = plane.data() + static_cast<ptrdiff_t>(i) * stride;
            for (int k = 0; k < length; ++k)
                line[k] = base[static_cast<ptrdiff_t>(k) * step];
            float sum = 0;
            for (int k = -r; k <= r; ++k)
                sum += (k >= 0 && k < length) ? line[k] : 0.f;
            const float norm = 1.f / static_cast<float>(2 * r + 1);
            for (int k = 0; k < length; ++k) {
                base[static_cast<ptrdiff_t>(k) * step] = sum * norm;
                const int out = k - r, in = k + r + 1;
                if (out >= 0) sum -= line[out];
                if (in < length) sum += line[in];
            }
        }
    };
    for (int i = 0; i < 3; ++i) {
        pass(h, w, w, 1); // rows
        pass(w, h, 1, w); // columns
    }
}

void Painter::paintWithShadow(const Node* n, const QTransform& parentXf, double parentAlpha,
                              const ColorTransform& parentCt) {
    const DropShadow& s = *n->dropShadow();
    const QTransform xf = qtTransform(n->localMatrix()) * parentXf;
    const QRectF own = n->bounds(n);
    if (own.isNull()) return;
    const double dpr = p.device()->devicePixelRatioF();
    const double dx = s.distance * std::cos(s.angle * M_PI / 180),
                 dy = s.distance * std::sin(s.angle * M_PI / 180);
    // The layer covers the subtree (with a little room for antialiased edges and text overhang) and the
    // blur's reach, on the device pixel grid.
    const double pad = std::max(0.0, s.blur) + 3;
    const QRectF area = xf.mapRect(own).adjusted(-pad, -pad, pad, pad);
    const double left = std::floor(area.left() * dpr) / dpr, top = std::floor(area.top() * dpr) / dpr;
    const int pw = static_cast<int>(std::ceil((area.right() - left) * dpr));
    const int ph = static_cast<int>(std::ceil((area.bottom() - top) * dpr));
    constexpr int MaxSide = 8192;
    if (pw <= 0 || ph <= 0 || pw > MaxSide || ph > MaxSide) {
        paintNode(n, parentXf, parentAlpha, parentCt, false);
        return;
    }

    // A shadow is computed once for its content, placement and look (the layer and the shadow images
    // are kept on the node until the subtree changes).
    struct Cached {
        QTransform fromStage, xf;
        double parentAlpha;
        ColorTransform ct;
        double dpr;
        QPainter::RenderHints hints;
        Color color;
        double alpha, blur;
        QImage layer, shadow;
    };
    const auto same = [&](const Cached& c) {
        return c.fromStage == fromStage && c.xf == xf && c.parentAlpha == parentAlpha && c.dpr == dpr &&
               c.hints == p.renderHints() && c.color == s.color && c.alpha == s.alpha && c.blur == s.blur &&
               c.ct.rm == parentCt.rm && c.ct.gm == parentCt.gm && c.ct.bm == parentCt.bm &&
               c.ct.ro == parentCt.ro && c.ct.go == parentCt.go && c.ct.bo == parentCt.bo;
    };
    std::shared_ptr<void>& slot = n->renderCache();
    if (!g_noCaches && slot && same(*static_cast<const Cached*>(slot.get()))) {
        const Cached& c = *static_cast<const Cached*>(slot.get());
        p.setWorldTransform(QTransform());
        p.setOpacity(1);
        p.drawImage(QPointF(left + dx, top + dy), c.shadow);
        p.drawImage(QPointF(left, top), c.layer);
        return;
    }

    QImage layer(pw, ph, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(dpr);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.setRenderHints(p.renderHints());
        const QTransform shift = QTransform::fromTranslate(-left, -top);
        Painter inner{lp, fromStage * shift};
        inner.paintNode(n, parentXf * shift, parentAlpha, parentCt, false);
    }

    // The shadow is the layer's coverage, blurred, in the shadow's colour and opacity.
    std::vector<float> plane(static_cast<size_t>(pw) * ph);
    for (int y = 0; y < ph; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        for (int x = 0; x < pw; ++x)
            plane[static_cast<size_t>(y) * pw + x] = static_cast<float>(qAlpha(row[x]));
    }
    blurPlane(plane, pw, ph, static_cast<int>(std::lround(std::max(0.0, s.blur) * dpr / 3)));
    QImage shadow(pw, ph, QImage::Format_ARGB32_Premultiplied);
    shadow.setDevicePixelRatio(dpr);
    const double sr = (s.color >> 16) & 0xFF, sg = (s.color >> 8) & 0xFF, sb = s.color & 0xFF;
    const double sa = std::clamp(s.alpha, 0.0, 1.0);
    for (int y = 0; y < ph; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < pw; ++x) {
            const double a = std::clamp(plane[static_cast<size_t>(y) * pw + x] / 255.0 * sa, 0.0, 1.0);
            row[x] = qRgba(static_cast<int>(std::lround(sr * a)), static_cast<int>(std::lround(sg * a)),
                           static_cast<int>(std::lround(sb * a)), static_cast<int>(std::lround(255 * a)));
        }
    }

    p.setWorldTransform(QTransform());
    p.setOpacity(1);
    p.drawImage(QPointF(left + dx, top + dy), shadow);
    p.drawImage(QPointF(left, top), layer);
    // Large layers are not kept: they would cost more memory than their recomputation costs time.
    constexpr qint64 MaxCachedPixels = 512 * 1024;
    if (!g_noCaches && static_cast<qint64>(pw) * ph <= MaxCachedPixels)
        slot =
            std::make_shared<Cached>(Cached{fromStage, xf, parentAlpha, parentCt, dpr, p.renderHints(),
                                            s.color, s.alpha, s.blur, std::move(layer), std::move(shadow)});
}

} // namespace

/*---- Entry points ----*/

NoRenderCaches::NoRenderCaches() {
    ++g_noCaches;
}
NoRenderCaches::~NoRenderCaches() {
    --g_noCaches;
}

namespace {

// The region in a few rectangles, each painted under a clip of its own: a clip of several pieces
// costs more than the pixels it saves, and Qt then blends even opaque fills on its thread pool. Pieces
// are merged while the merged rectangle wastes little.
std::vector<QRect> clusters(const QRegion& region) {
    std::vector<QRect> out(region.begin(), region.end());
    if (out.size() > 64) return {region.boundingRect()};
    const auto area = [](const QRect& r) { return static_cast<qint64>(r.width()) * r.height(); };
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < out.size() && !merged; ++i)
            for (size_t j = i + 1; j < out.size() && !merged; ++j) {
                const QRect u = out[i] | out[j];
                if (area(u) <= (area(out[i]) + area(out[j])) * 13 / 10 + 64 * 64) {
                    out[i] = u;
                    out.erase(out.begin() + static_cast<ptrdiff_t>(j));
                    merged = true;
                }
            }
    }
    return out;
}

} // namespace

namespace {

// The pixels under a subtree that keeps changing while nothing else does (a figure being dragged): what
// the tree paints before it, over a rectangle around it, kept between frames so that a frame copies
// them instead of painting the static layers again. Never more than a quarter of the screen.
struct Underlay {
    Ref<Node> subtree;
    std::vector<int> place; // its place in paint order: the child index at every level
    unsigned outsideChanges = 0;
    QRect area;   // stage pixels
    QRect device; // device pixels
    QImage pixels;
    QSize targetSize;
    double dpr = 0;
};
Underlay g_underlay;

// One rectangle of the repaint, under its own clip, as a part of the tree.
void paintPart(const Node* root, QPainter& p, QImage* target, const QRect& r, Painter::Part part,
               const Node* mark) {
    p.save();
    p.setClipRect(r);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QTransform base = p.worldTransform();
    const QRegion cull(r);
    Painter painter{p, base, &cull};
    painter.part = part;
    painter.mark = mark;
    std::optional<Window> window;
    QPainter shapes;
    if (target) {
        window.emplace(*target, r);
        if (window->valid() && shapes.begin(&*window)) {
            shapes.setRenderHints(p.renderHints());
            shapes.setClipRect(r);
            painter.shapes = &shapes;
            painter.target = target;
            painter.area = r;
        }
    }
    painter.paintNode(root, base, 1.0, ColorTransform{});
    p.restore();
}

// A subtree whose underlay can be kept: shown, and neither masked nor shadowed by an ancestor (which
// would paint it with what comes before it as one).
bool underlayFits(const Node* root, const Node* n) {
    if (!n || n == root || !painted(n)) return false;
    for (const Node* a = n->parent(); a; a = a->parent()) {
        if (!painted(a) || a->mask() || a->dropShadow()) return false;
        if (a == root) return true;
    }
    return false;
}

std::vector<int> placeOf(const Node* n) {
    std::vector<int> out;
    for (; n->parent(); n = n->parent())
        out.push_back(n->parent()->childIndex(n));
    return out;
}

void copyRows(const QImage& from, const QRect& fromRect, QImage& to, const QPoint& at) {
    const int bpp = to.depth() / 8;
    for (int y = 0; y < fromRect.height(); ++y)
        std::memcpy(to.scanLine(at.y() + y) + at.x() * bpp,
                    from.constScanLine(fromRect.y() + y) + fromRect.x() * bpp,
                    static_cast<size_t>(fromRect.width()) * bpp);
}

// The device rectangle of a stage rectangle whose edges fall on whole device pixels.
QRect toDevice(const QRect& r, double dpr) {
    return QRect(
        QPoint(static_cast<int>(std::lround(r.left() * dpr)), static_cast<int>(std::lround(r.top() * dpr))),
        QPoint(static_cast<int>(std::lround((r.right() + 1) * dpr)) - 1,
               static_cast<int>(std::lround((r.bottom() + 1) * dpr)) - 1));
}

} // namespace

void paintRegion(const Node* root, QPainter& p, const QRegion& region, unsigned background) {
    if (!root || region.isEmpty()) return;
    const QColor bg = QColor::fromRgb(0xFF000000u | (background & 0xFFFFFFu));
    QImage* target = pixelsUnder(p);
    const std::vector<QRect> pieces = clusters(region);
    if (!painted(root)) {
        for (const QRect& r : pieces)
            p.fillRect(r, bg);
        return;
    }

    // A steady subtree (changed alone for a few frames): its underlay is painted once and kept.
    Underlay& u = g_underlay;
    int runs = 0;
    unsigned outside = 0;
    const Node* steady = DamageTracker::steadySubtree(runs, outside);
    const double dpr = target ? target->devicePixelRatio() : 0;
    const bool aligned = target && std::abs(dpr - std::round(dpr)) < 1e-9;
    const bool usable =
        !g_noCaches && aligned && runs >= 3 && underlayFits(root, steady) && root->contains(steady);
    const bool kept = usable && u.subtree.get() == steady && u.outsideChanges == outside &&
                      u.targetSize == target->size() && u.dpr == dpr && u.place == placeOf(steady);
    if (!kept) u = Underlay{};
    if (usable && !kept) {
        const QRect stage(QPoint(0, 0), QSize(static_cast<int>(target->width() / dpr),
                                              static_cast<int>(target->height() / dpr)));
        const QRectF f = DamageTracker::footprint(steady);
        const QRect area = f.adjusted(-8, -8, 8, 8).toAlignedRect().intersected(stage);
        if (!area.isEmpty() && static_cast<qint64>(area.width()) * area.height() * 4 <=
                                   static_cast<qint64>(stage.width()) * stage.height()) {
            // The rectangle painted whole, in two parts: the underlay, kept, then the rest over it.
            p.save();
            p.setClipRect(area);
            p.fillRect(area, bg);
            p.restore();
            paintPart(root, p, target, area, Painter::Part::Before, steady);
            u.subtree = Ref<Node>(const_cast<Node*>(steady));
            u.outsideChanges = outside;
            u.place = placeOf(steady);
            u.area = area;
            u.device = toDevice(area, dpr).intersected(target->rect());
            u.pixels = QImage(u.device.size(), target->format());
            copyRows(*target, u.device, u.pixels, QPoint(0, 0));
            u.targetSize = target->size();
            u.dpr = dpr;
            paintPart(root, p, target, area, Painter::Part::From, steady);
        }
    }
    for (const QRect& r : pieces) {
        if (!u.pixels.isNull() && u.area.contains(r)) {
            if (!kept) continue; // painted whole just now
            const QRect d = toDevice(r, dpr).intersected(u.device);
            copyRows(u.pixels, d.translated(-u.device.topLeft()), *target, d.topLeft());
            paintPart(root, p, target, r, Painter::Part::From, steady);
            continue;
        }
        p.save();
        p.setClipRect(r);
        p.fillRect(r, bg);
        p.restore();
        paintPart(root, p, target, r, Painter::Part::All, nullptr);
    }
}

void paintTree(const Node* root, QPainter& p) {
    if (!root || !painted(root)) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QTransform base = p.worldTransform();
    // The root is painted in its parent's frame (the painter's coordinates), so a subtree renders as
    // it sits in its parent; masks are placed from the stage frame through that same frame.
    const Node* parent = root->parent();
    const QTransform fromStage = parent ? qtTransform(parent->stageMatrix().inverted()) * base : base;
    Painter painter{p, fromStage};
    painter.paintNode(root, base, 1.0, ColorTransform{});
    p.restore();
}

RenderedImage renderTree(const Node* root, int w, int h, double dpr, Color background) {
    RenderedImage out;
    out.width = std::max(0, static_cast<int>(std::lround(w * dpr)));
    out.height = std::max(0, static_cast<int>(std::lround(h * dpr)));
    if (out.width == 0 || out.height == 0) return out;
    QImage img(out.width, out.height, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(QColor::fromRgb(0xFF000000u | (background & 0xFFFFFFu)));
    {
        QPainter p(&img);
        paintTree(root, p);
    }
    // The background is opaque, so premultiplied and straight pixels are the same.
    out.argb.resize(static_cast<size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        std::copy(row, row + out.width, out.argb.begin() + static_cast<ptrdiff_t>(y) * out.width);
    }
    return out;
}

bool RenderedImage::savePng(const QString& path) const {
    if (width <= 0 || height <= 0) return false;
    QImage img(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        std::copy(argb.begin() + static_cast<ptrdiff_t>(y) * width,
                  argb.begin() + static_cast<ptrdiff_t>(y + 1) * width,
                  reinterpret_cast<QRgb*>(img.scanLine(y)));
    return img.save(path, "PNG");
}

QString embeddedFontFamily() {
    static QString family = QStringLiteral("Carlito");
    static bool fontLoaded = false;
    // The font database needs the application object; until it exists the name alone is returned.
    if (!fontLoaded && QGuiApplication::instance()) {
        fontLoaded = true;
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Carlito-Bold.ttf"));
        const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
        if (families.isEmpty())
            qWarning("The embedded font :/fonts/Carlito-Bold.ttf could not be loaded.");
        else
            family = families.first();
    }
    return family;
}
