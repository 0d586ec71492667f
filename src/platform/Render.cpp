#include "platform/Render.h"
#include "platform/Blur.h"
#include "platform/Damage.h"
#include "platform/Graphics.h"
#include "platform/Node.h"
#include "platform/PaintSupport.h"
#include "platform/ScaledBlend.h"
#include "platform/Sprites.h"
#include "platform/Strokes.h"
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <sys/mman.h>

// The renderer walks the tree once per paint, computing each node's full painter transform, opacity and
// colour transform from its parent's. Only drop shadows are kept between paints, on their node, until
// something in the shadowed subtree changes (or the way it is placed); a shadow made from its node's own
// drawing alone is kept until that node changes.

namespace {

int g_noCaches = 0;

bool painted(const Node* n) {
    return n->visible() && n->onCurrentLook() && !n->isMask();
}

/*---- Windows onto the target's pixels ----*/

// The image a painter paints on, when it paints straight into one with no transform of its own.
QImage* pixelsUnder(QPainter& p) {
    QImage* img = p.worldTransform().isIdentity() ? imageUnder(p) : nullptr;
    return img && img->depth() % 8 == 0 && img->depth() >= 8 ? img : nullptr;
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
    // The shapes of the masks clipping the node being painted (the painter's logical pixels), and the
    // clip there was before the outermost one (null: none).
    std::vector<QPainterPath> masks{};
    QRectF beforeMasks{};
    // Part of the tree painted, by paint order around `mark`: everything, only what comes before
    // `mark` (the underlay of a steady subtree), or only `mark` and what comes after it.
    enum class Part { All, Before, From } part = Part::All;
    const Node* mark = nullptr;
    bool reached = false;
    // When set, with Part::From: only what comes from `mark` up to `until` (left out, with everything
    // after it) is painted.
    const Node* until = nullptr;
    bool stopped = false;
    // When painting a node's picture: that node, painted at full opacity (its own opacity is the
    // picture's), and everything in it as vectors.
    const Node* whole = nullptr;
    QTransform wholeXf = QTransform(); // where `whole` is painted
    // Where straight lines are rasterized by our own code (found at the first one; none: by Qt's).
    std::optional<std::optional<StrokeSurface>> straight{};
    // When set: kept pixels still to be put back on `underOn` over the device rectangle `underPending`
    // before anything is painted there (their pixel (0, 0) on device pixel `underAt`); the mark's
    // picture, painted first, is blended straight from them instead.
    const QImage* under = nullptr;
    QImage* underOn = nullptr;
    QPoint underAt{};
    QRect underPending{};

    void paintNode(const Node* n, const QTransform& parentXf, double parentAlpha,
                   const ColorTransform& parentCt, bool withShadow = true);
    // Puts the kept pixels back where they are still due, but over `except`.
    void putUnderBack(const QRect& except = QRect());

  private:
    void paintBody(const Node* n, const QTransform& xf, double alpha, const ColorTransform& ct);
    void fill(const QPainterPath& path, const QColor& c, const QTransform& xf, double alpha);
    void fillInBands(const QPainterPath& shape, const QColor& c, const QTransform& xf, double alpha,
                     bool windowed);
    bool fillSmall(const QPainterPath& path, const QColor& c, const QTransform& xf, double alpha);
    bool paintContentSmall(const Node* n, const QTransform& xf, double alpha, const ColorTransform& ct);
    // The sprite kept under `key`, or made by `paint` (given a painter at `at` moved to the image's
    // pixels `pixels`), then blended at device pixel `origin` plus its own corner, at `opacity`.
    bool paintSprite(SpriteKey key, const QRect& pixels, const QTransform& at, QPoint origin, double opacity,
                     const std::function<void(QPainter&)>& paint);
    QImage* spriteTarget() const;
    // Blends a sprite's image onto `target` at device pixel `at`, at `opacity`, within the painter's
    // clip (a rectangle).
    void blendSprite(QImage& target, const QImage& image, QPoint at, double opacity);
    void paintOwn(const Node* n, const QTransform& xf, double alpha, const ColorTransform& ct);
    bool straightLine(const Graphics::Shape& s, const QColor& c, const QTransform& xf, double alpha);
    void clipToMask(const Node* mask);
    void paintWithShadow(const Node* n, const QTransform& parentXf, double parentAlpha,
                         const ColorTransform& parentCt);
    bool paintPicture(const Node* n, const QTransform& parentXf, double parentAlpha,
                      const ColorTransform& parentCt);
    // Blends the `source` pixels of an image, one device pixel each, with their corner at device pixel
    // `at`.
    void blendPixels(const QImage& image, QPoint at, const QRect& source, double opacity);
};

void Painter::paintNode(const Node* n, const QTransform& parentXf, double parentAlpha,
                        const ColorTransform& parentCt, bool withShadow) {
    // A subtree left out that holds the mark still passes it, in paint order.
    const auto leaveOut = [&] {
        if (part != Part::All && !reached && n->contains(mark)) reached = true;
        if (until && n->contains(until)) stopped = true;
    };
    const double alpha = parentAlpha * (n == whole ? 1.0 : n->alpha());
    if (alpha <= 0) return leaveOut();
    if (cull) {
        // Antialiased edges reach a pixel beyond the footprint.
        const QRectF f = DamageTracker::footprint(n);
        if (f.isNull() || !cull->intersects(f.adjusted(-2, -2, 2, 2).toAlignedRect())) return leaveOut();
    }
    if (until) {
        if (stopped || n == until) {
            stopped = true;
            return;
        }
        if (n->contains(until) && (reached || n == mark)) {
            // An ancestor of `until` (with no mask nor shadow) from the mark on: its own drawing and its
            // children before `until`.
            reached = true;
            const QTransform xf = qtTransform(n->localMatrix()) * parentXf;
            const ColorTransform ct = parentCt.after(n->colorTransform());
            putUnderBack();
            paintOwn(n, xf, alpha, ct);
            for (const auto& c : n->children())
                if (painted(c.get())) paintNode(c.get(), xf, alpha, ct);
            return;
        }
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
    if (!whole && n->pictureScale() && paintPicture(n, parentXf, parentAlpha, parentCt)) return;
    putUnderBack();
    if (withShadow && n->dropShadow()) {
        paintWithShadow(n, parentXf, parentAlpha, parentCt);
        return;
    }
    paintBody(n, n == whole ? wholeXf : qtTransform(n->localMatrix()) * parentXf, alpha,
              parentCt.after(n->colorTransform()));
}

void Painter::paintBody(const Node* n, const QTransform& xf, double alpha, const ColorTransform& ct) {
    const Node* mask = n->mask();
    if (mask) {
        p.save();
        clipToMask(mask);
    }
    paintOwn(n, xf, alpha, ct);
    for (const auto& c : n->children())
        if (painted(c.get())) paintNode(c.get(), xf, alpha, ct);
    if (mask) {
        masks.pop_back();
        p.restore();
    }
}

void Painter::paintOwn(const Node* n, const QTransform& xf, double alpha, const ColorTransform& ct) {
    p.setWorldTransform(xf);
    p.setOpacity(alpha);
    for (const Graphics::Shape& s : n->graphics().shapes()) {
        if (!s.path) continue;
        if (s.filled) fill(*s.path, qtColor(ct.apply(s.fill), s.fillAlpha), xf, alpha);
        // A line is rasterized by our own code when it can be, or else filled as its outline: Qt strokes
        // differently depending on the clip, and a part of the screen repainted alone must come out as
        // the whole screen painted at once.
        if (s.lineWidth > 0) {
            const QColor c = qtColor(ct.apply(s.line), s.lineAlpha);
            if (!straightLine(s, c, xf, alpha)) fill(s.lineOutline(), c, xf, alpha);
        }
    }
    if (!paintContentSmall(n, xf, alpha, ct)) n->paintContent(p, ct, alpha);
}

// A line made of straight segments alone, unmasked, drawn into a picture our code can write: painted
// there at a cost linear in its pixels (Qt's rasterizer costs, for a long slanted outline, the rows it
// spans times its edges, and more for its round ends).
bool Painter::straightLine(const Graphics::Shape& s, const QColor& c, const QTransform& xf, double alpha) {
    if (!masks.empty()) return false;
    if (c.alpha() == 0 || alpha <= 0) return true;
    if (!straight) straight = strokeSurfaceOf(shapes ? *shapes : p);
    return *straight && strokeStraight(**straight, *s.path, xf, s.lineWidth, c, alpha);
}

// Qt's rasterizer hands a see-through fill's spans to its blender a batch at a time, and the blender
// splits a batch of 96 spans or more over Qt's thread pool. A span is a run of pixels of one coverage:
// over a band of rows, each edge gives about one per pixel it crosses on each row (antialiased pixels
// of differing coverage), a level one a single one per row. This tells how many a band may get.
class Edges {
  public:
    Edges(const QPainterPath& path, const QTransform& xf) {
        for (const QPolygonF& poly : path.toSubpathPolygons(xf)) {
            for (qsizetype i = 0; i + 1 < poly.size(); ++i)
                lines_.emplace_back(poly[i], poly[i + 1]);
            if (poly.size() > 2 && poly.first() != poly.last())
                lines_.emplace_back(poly.last(), poly.first());
        }
    }
    // Spans over logical rows [top, bottom) at `dpr` device pixels a logical one.
    double spans(double top, double bottom, double dpr) const {
        double n = 0;
        for (const QLineF& l : lines_) {
            const double y1 = std::min(l.y1(), l.y2()), y2 = std::max(l.y1(), l.y2());
            const double rows = std::min(bottom, y2) - std::max(top, y1);
            if (rows < 0) continue;
            const double across = y2 - y1 > 1e-9 ? std::abs(l.dx()) * rows / (y2 - y1) : 0;
            n += (across + rows) * dpr + 2;
        }
        return n;
    }

  private:
    std::vector<QLineF> lines_;
};

// Qt's rasterizer works through a shape in bands of a few rows, and for each band follows every
// slanted edge that reaches it over the whole of its length: a long slanted edge costs the square of
// its height. Such edges are given to it cut at every `SplitRows` device rows (the same rows whatever
// the part of the screen being repainted, so that a part repainted alone comes out as the whole
// screen painted at once); each band then follows only the pieces that reach it. Level and upright
// edges, and curves (flattened by Qt into short pieces), stay as they are.
constexpr int SplitRows = 16;

QPainterPath splitLongEdges(const QPainterPath& path, const QTransform& xf, double dpr) {
    const QTransform dev = xf * QTransform::fromScale(dpr, dpr);
    const auto needsSplit = [&](const QPointF& a, const QPointF& b) {
        const QPointF da = dev.map(a), db = dev.map(b);
        return std::abs(db.y() - da.y()) > SplitRows && std::abs(db.x() - da.x()) > 1e-9;
    };
    bool any = false;
    QPointF last, start;
    const int n = path.elementCount();
    for (int i = 0; i < n && !any; ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        if (e.isMoveTo()) {
            if (i > 0 && last != start) any = needsSplit(last, start);
            start = last = e;
        } else if (e.isLineTo()) {
            any = needsSplit(last, e);
            last = e;
        } else if (e.isCurveTo()) {
            last = path.elementAt(i + 2);
            i += 2;
        }
    }
    if (!any && n > 0 && last != start) any = needsSplit(last, start);
    if (!any) return path;

    QPainterPath out;
    out.setFillRule(path.fillRule());
    const auto lineTo = [&](const QPointF& a, const QPointF& b) {
        const QPointF da = dev.map(a), db = dev.map(b);
        const double y0 = da.y(), y1 = db.y();
        if (std::abs(y1 - y0) > SplitRows && std::abs(db.x() - da.x()) > 1e-9) {
            const double lo = std::min(y0, y1), hi = std::max(y0, y1);
            const int k0 = static_cast<int>(std::floor(lo / SplitRows)) + 1;
            const int k1 = static_cast<int>(std::ceil(hi / SplitRows)) - 1;
            for (int j = 0; j <= k1 - k0; ++j) {
                const int k = y1 > y0 ? k0 + j : k1 - j;
                const double t = (k * SplitRows - y0) / (y1 - y0);
                out.lineTo(a + t * (b - a));
            }
        }
        out.lineTo(b);
    };
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        if (e.isMoveTo()) {
            if (i > 0 && last != start) lineTo(last, start);
            out.moveTo(e);
            start = last = e;
        } else if (e.isLineTo()) {
            lineTo(last, e);
            last = e;
        } else if (e.isCurveTo()) {
            const QPointF c2 = path.elementAt(i + 1), to = path.elementAt(i + 2);
            out.cubicTo(e, c2, to);
            last = to;
            i += 2;
        }
    }
    if (last != start) lineTo(last, start);
    return out;
}

/*---- Small shapes ----*/

QRect clipInDevice(const QPainter& p, double dpr, QRect within);
QImage ownPixels(QSize size, QImage::Format format, bool populate = false);

// A sprite's image, transparent. On the heap: pixels mapped for each would cost a page fault a page
// and a call to the system for each image made and let go, and a shape or a text drawn anew (a
// figure's mark following a dragged point, a measure changing) is made every frame.
QImage spriteImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (!image.isNull()) std::memset(image.bits(), 0, static_cast<size_t>(image.sizeInBytes()));
    return image;
}

// A shape whose device bounds fit in this many device pixels each way is painted from an image of it.
constexpr double SpriteSide = 128;
// Places a sprite is made at within a device pixel, each way.
constexpr double SpriteSteps = 4;

// The 32-bit image a painter paints on, onto which our own code blends sprites. None under a mask:
// there shapes and texts are painted straight, as before, and Qt's clip masks them.
QImage* Painter::spriteTarget() const {
    if (!masks.empty()) return nullptr;
    QImage* img = imageUnder(p);
    return img && ownFormat(*img) ? img : nullptr;
}

void Painter::blendSprite(QImage& target, const QImage& image, QPoint at, double opacity) {
    const int ca = static_cast<int>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255));
    // The clip in the device's logical pixels.
    p.setWorldTransform(QTransform());
    blendImage(image, at, ca, target, clipInDevice(p, p.device()->devicePixelRatioF(), target.rect()));
}

// Where the image of something drawn within `bounds` goes under the device transform `dev`: the whole
// device pixel it is placed from, the transform left once that is taken away (its place within a
// pixel, taken to the nearest 1/`steps` of a pixel each way when `steps` is set), and the pixels of
// the image around that place. None when `dev` is not affine, reaches too far, or makes the bounds
// wider or taller than the most given.
struct SpritePlace {
    QPoint whole;
    QTransform at;
    QRect pixels;
};

std::optional<SpritePlace> placeSprite(const QTransform& dev, const QRectF& bounds, double maxWidth,
                                       double maxHeight, double steps) {
    if (!dev.isAffine()) return std::nullopt;
    const QRectF b = dev.mapRect(bounds);
    if (!(b.width() <= maxWidth && b.height() <= maxHeight) || !(std::abs(dev.dx()) < 1e7) ||
        !(std::abs(dev.dy()) < 1e7))
        return std::nullopt;
    const double qx = steps > 0 ? std::round(dev.dx() * steps) / steps : dev.dx(),
                 qy = steps > 0 ? std::round(dev.dy() * steps) / steps : dev.dy();
    const double ox = std::floor(qx), oy = std::floor(qy);
    SpritePlace place;
    place.whole = QPoint(static_cast<int>(ox), static_cast<int>(oy));
    place.at = QTransform(dev.m11(), dev.m12(), dev.m21(), dev.m22(), qx - ox, qy - oy);
    const QRectF local = place.at.mapRect(bounds);
    place.pixels = QRect(
        QPoint(static_cast<int>(std::floor(local.left())) - 1, static_cast<int>(std::floor(local.top())) - 1),
        QPoint(static_cast<int>(std::ceil(local.right())), static_cast<int>(std::ceil(local.bottom()))));
    return place;
}

// The first words of a sprite's key: what it is (`kind`), and how and where within a pixel it is drawn.
SpriteKey spriteKey(std::uint64_t kind, QPainter::RenderHints hints, double dpr, const QTransform& at) {
    SpriteKey key;
    key.add(kind)
        .add(static_cast<std::uint64_t>(hints.toInt()))
        .add(dpr)
        .add(at.m11())
        .add(at.m12())
        .add(at.m21())
        .add(at.m22())
        .add(at.dx())
        .add(at.dy());
    return key;
}

// Paints a small shape from an image of it (false: the shape is not small). The image is the shape
// filled in its colour made opaque, at the device transform (its place within a device pixel to the nearest
// quarter), then blended at the colour's alpha times the opacity: filling a private image never wakes
// Qt's thread pool whatever the shape, and an image kept from an earlier paint is only copied. Whether
// a shape is small depends on the shape and its transform alone, never on the clip, so that a part of
// the screen repainted alone comes out as the whole screen painted at once.
bool Painter::fillSmall(const QPainterPath& shape, const QColor& c, const QTransform& xf, double alpha) {
    if (!spriteTarget()) return false;
    const double dpr = p.device()->devicePixelRatioF();
    // The place within a device pixel taken to the nearest quarter: a shape moving (a point being
    // dragged) then finds its image made at one of sixteen places instead of a new one each frame,
    // and is drawn at most an eighth of a pixel off.
    const std::optional<SpritePlace> place = placeSprite(
        xf * QTransform::fromScale(dpr, dpr), shape.controlPointRect(), SpriteSide, SpriteSide, SpriteSteps);
    if (!place) return false;
    const QRgb colour = c.rgb() | 0xFF000000u;
    SpriteKey key = spriteKey(1, p.renderHints(), dpr, place->at); // a shape
    key.add(static_cast<std::uint64_t>(shape.fillRule())).add(static_cast<std::uint64_t>(colour));
    const int n = shape.elementCount();
    key.add(static_cast<std::uint64_t>(n));
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element& e = shape.elementAt(i);
        key.add(static_cast<std::uint64_t>(e.type)).add(e.x).add(e.y);
    }
    if (!paintSprite(std::move(key), place->pixels, place->at, place->whole, c.alphaF() * alpha,
                     [&](QPainter& sp) { sp.fillPath(shape, QColor::fromRgba(colour)); }))
        return false;
    // The painter as paintOwn set it, for what comes next.
    p.setWorldTransform(xf);
    p.setOpacity(alpha);
    return true;
}

bool Painter::paintSprite(SpriteKey key, const QRect& pixels, const QTransform& at, QPoint origin,
                          double opacity, const std::function<void(QPainter&)>& paint) {
    QImage* target = spriteTarget();
    if (!target) return false;
    SpriteCache& cache = renderSprites();
    std::shared_ptr<const Sprite> sprite = g_noCaches ? nullptr : cache.find(key);
    if (!sprite) {
        Sprite made{spriteImage(pixels.size()), pixels.topLeft()};
        if (made.image.isNull()) return false;
        {
            QPainter sp(&made.image);
            sp.setRenderHints(p.renderHints());
            sp.setTransform(at * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
            paint(sp);
        }
        sprite = g_noCaches || !cache.admits(key, made.image)
                     ? std::make_shared<const Sprite>(std::move(made))
                     : cache.keep(std::move(key), std::move(made));
    }
    blendSprite(*target, sprite->image, origin + sprite->origin, opacity);
    return true;
}

/*---- Short texts ----*/

// A node's own content (a text) whose painted bounds fit in so many device pixels each way, and its
// image in so many in all (within what the cache keeps of one), is painted from an image of it: the
// labels of a figure, its points' names, a measure. Paragraphs are painted straight.
constexpr double ContentWidth = 512, ContentHeight = 128, ContentArea = 24 * 1024;
// A see-through text is painted through an image up to so many device pixels each way and in all
// (made anew at each paint when too large to be kept): Qt blends large glyphs at an opacity over its
// thread pool.
constexpr double SeeThroughSide = 4096, SeeThroughArea = 1024 * 1024;

// Paints n's content from an image of it made at full opacity at its exact device transform but for
// whole device pixels (unlike a shape's, not moved to a quarter of a pixel: a glyph's edges would show
// it), kept while the content and its place to a fraction of a device pixel stay; false: it is painted
// straight. As for shapes, the rule depends on the content and its transform alone, never on the clip.
bool Painter::paintContentSmall(const Node* n, const QTransform& xf, double alpha, const ColorTransform& ct) {
    const std::uint64_t version = n->contentVersion(alpha);
    if (version == 0 || !spriteTarget()) return false;
    const QRectF own = n->paintedBounds();
    if (own.isNull()) return false;
    const double dpr = p.device()->devicePixelRatioF();
    const bool seeThrough = alpha < 1;
    const std::optional<SpritePlace> place =
        placeSprite(xf * QTransform::fromScale(dpr, dpr), own, seeThrough ? SeeThroughSide : ContentWidth,
                    seeThrough ? SeeThroughSide : ContentHeight, 0);
    if (!place ||
        qint64(place->pixels.width()) * place->pixels.height() > (seeThrough ? SeeThroughArea : ContentArea))
        return false;
    SpriteKey key = spriteKey(2, p.renderHints(), dpr, place->at); // a node's content
    key.add(version).add(ct.rm).add(ct.gm).add(ct.bm).add(ct.ro).add(ct.go).add(ct.bo);
    if (!paintSprite(std::move(key), place->pixels, place->at, place->whole, alpha,
                     [&](QPainter& sp) { n->paintContent(sp, ct, 1.0); }))
        return false;
    p.setWorldTransform(xf);
    p.setOpacity(alpha);
    return true;
}

/*---- Fills ----*/

// Bands of a see-through fill are kept to an estimate below the 96 spans that wake the pool.
constexpr double MaxSpans = 64;

// A path's outlines flattened into polygons mapped by `to` (curves cut finely enough for the
// rasterizer to cover their pixels as it covers the curves).
QPainterPath flattened(const QPainterPath& path, const QTransform& to) {
    QPainterPath out;
    out.setFillRule(path.fillRule());
    for (const QPolygonF& poly : path.toSubpathPolygons(to))
        out.addPolygon(poly);
    return out;
}

void Painter::fill(const QPainterPath& shape, const QColor& c, const QTransform& xf, double alpha) {
    // Nothing to paint (a hit area drawn see-through): Qt would blend nothing anyway.
    if (c.alpha() == 0 || alpha <= 0) return;
    if (fillSmall(shape, c, xf, alpha)) return;
    if (masks.empty()) return fillInBands(shape, c, xf, alpha, shapes != nullptr);
    // A large see-through fill under a mask: Qt would intersect the mask's clip with every band anew
    // (a cost of the bands times the rows), and hand its clipped spans to the blender in batches big
    // enough for the thread pool. The part of the shape the masks leave is filled instead, under the
    // clip there was before them: in bands as any see-through fill, through windows when it can. Which
    // way a fill goes depends on the fill alone, never on the clip.
    const double dpr = p.device()->devicePixelRatioF();
    const QRectF bounds = xf.mapRect(shape.controlPointRect());
    // Opaque, or small (as small as a sprite): clipped by the masks as it is.
    if ((c.alpha() == 255 && alpha >= 1) ||
        (bounds.width() * dpr <= SpriteSide && bounds.height() * dpr <= SpriteSide))
        return fillInBands(shape, c, xf, alpha, false);
    // Flattened at a quarter of a device pixel, as Qt flattens a curve it fills; the clipper would
    // flatten more coarsely.
    const QTransform fine = QTransform::fromScale(2 * dpr, 2 * dpr);
    QPainterPath inside = flattened(shape, xf * fine);
    for (const QPainterPath& m : masks)
        inside = inside.intersected(flattened(m, fine));
    inside = fine.inverted().map(inside);
    p.save();
    p.setWorldTransform(QTransform());
    if (beforeMasks.isNull())
        p.setClipping(false);
    else
        p.setClipRect(beforeMasks);
    fillInBands(inside, c, QTransform(), alpha, shapes != nullptr);
    p.restore();
}

void Painter::fillInBands(const QPainterPath& shape, const QColor& c, const QTransform& xf, double alpha,
                          bool windowed) {
    QPainter& p = windowed ? *shapes : this->p;
    if (windowed) p.setOpacity(alpha);
    // A see-through fill that would give Qt's blender batches big enough for its thread pool (waking
    // threads and waiting for them each time) goes in bands of rows short enough to stay on this
    // thread, each through a window of its own when it can (the rasterizer then works on the band
    // alone); each band is as tall as its edges allow, so a shape with steep sides takes few. The
    // pixels are the same: fills do not depend on the clip, and bands start and end on whole device
    // rows. (Opaque fills stay on this thread while the clip is one rectangle, which the repaint region
    // is.)
    const double dpr = p.device()->devicePixelRatioF();
    const QPainterPath path = splitLongEdges(shape, xf, dpr);
    p.setWorldTransform(QTransform());
    QRectF cover = xf.mapRect(path.controlPointRect());
    if (p.hasClipping()) cover = cover.intersected(p.clipBoundingRect());
    // Bands are whole numbers of `unit` logical rows, which fall on whole device rows.
    double unit = 0;
    for (int u = 1; u <= 8 && unit == 0; ++u)
        if (std::abs(u * dpr - std::round(u * dpr)) < 1e-6) unit = u;
    const bool opaque = c.alpha() == 255 && alpha >= 1;
    if (opaque || unit == 0 || cover.height() * dpr <= 2 || !(cover.height() < 1e5)) {
        p.setWorldTransform(xf);
        if (!cover.isEmpty()) p.fillPath(path, c);
        return;
    }
    const Edges edges(shape, xf);
    const double x0 = std::floor(cover.left()) - 1, width = std::ceil(cover.right()) + 1 - x0;
    const double end = std::ceil(cover.bottom() / unit) * unit;
    for (double y = std::floor(cover.top() / unit) * unit; y < cover.bottom();) {
        double rows = end - y;
        while (rows > unit && edges.spans(y, y + rows, dpr) > MaxSpans)
            rows = std::max(unit, std::floor(rows / 2 / unit) * unit);
        const QRectF strip(x0, y, width, rows);
        y += rows;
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
    if (masks.empty()) beforeMasks = p.hasClipping() ? p.clipBoundingRect() : QRectF();
    masks.push_back(clip);
    p.setClipPath(clip, Qt::IntersectClip);
}

/*---- Drop shadows ----*/

// A shadow is the blurred coverage of its node's subtree painted at the node's full opacity, laid under
// the subtree at the node's opacity; the subtree is then painted over it as anywhere else. Where the
// node's own opaque fills cover pixels wholly (its "inside"), a node at full opacity hides its shadow:
// that part is neither drawn nor kept. When every child paints within the inside, the coverage is the
// node's own drawing alone: that shadow is kept on the node until the node itself changes, whatever
// changes within.

// What a shadow's pixels depend on: where and how its node is painted, and the shadow's own look.
struct ShadowKey {
    QTransform fromStage, xf;
    std::array<double, 6> ct; // a tinted picture is drawn another way, with other edges
    double dpr;
    QPainter::RenderHints hints;
    double left, top;
    int pw, ph;
    Color color;
    double alpha, blur, distance, angle;
    bool opaque; // the node is painted at full opacity: its inside hides the shadow
    bool operator==(const ShadowKey&) const = default;
};

struct ShadowPiece {
    QPointF at;
    QImage image;
};

struct ShadowCache {
    ShadowKey key;
    std::vector<QRectF> inside;
    std::vector<ShadowPiece> pieces;
    qint64 pixels = 0;
    bool shown = false; // made from the outline, and the last paint of the node used it
};

// Rectangles on the device pixel grid (painter coordinates) wholly covered by one of the node's own
// opaque fills.
std::vector<QRectF> insideOf(const Node* n, const QTransform& xf, double dpr) {
    std::vector<QRectF> out;
    if (n->mask()) return out;
    for (const Graphics::Shape& s : n->graphics().shapes()) {
        if (!s.path || !s.filled || qtColor(0, s.fillAlpha).alpha() != 255) continue;
        const QPainterPath path = xf.map(*s.path);
        const QRectF b = path.boundingRect();
        const auto snapped = [&](double kx, double ky) {
            const QRectF r = b.adjusted(kx, ky, -kx, -ky);
            return QRectF(QPointF(std::ceil(r.left() * dpr) / dpr, std::ceil(r.top() * dpr) / dpr),
                          QPointF(std::floor(r.right() * dpr) / dpr, std::floor(r.bottom() * dpr) / dpr));
        };
        // A margin of a tenth of a device pixel: the rasterizer places edges on a finer grid.
        const double e = 0.1 / dpr;
        const auto fits = [&](const QRectF& r) {
            return r.width() > 0 && r.height() > 0 && path.contains(r.adjusted(-e, -e, e, e));
        };
        if (const QRectF r = snapped(0, 0); fits(r)) {
            out.push_back(r);
            continue;
        }
        // The widest, the tallest and the squarest rectangles inside (a rounded rectangle's three).
        for (const auto& [wx, wy] : {std::pair{1.0, 0.0}, {0.0, 1.0}, {1.0, 1.0}}) {
            double lo = 0, hi = std::min(b.width(), b.height()) / 2;
            QRectF best;
            for (int i = 0; i < 14; ++i) {
                const double k = (lo + hi) / 2;
                const QRectF r = snapped(k * wx + 2 * e, k * wy + 2 * e);
                if (fits(r))
                    best = r, hi = k;
                else
                    lo = k;
            }
            if (!best.isEmpty()) out.push_back(best);
        }
    }
    return out;
}

// Every shown child of `n` paints within one of the `inside` rectangles (painter coordinates).
// Within a picture the children are measured from `xf`, n's painter transform (where the picture is
// made), not from where they are now.
bool childrenInside(const Node* n, const std::vector<QRectF>& inside, const QTransform& fromStage,
                    const QTransform* xf = nullptr) {
    const Matrix frame = xf ? matrixOf(*xf) : Matrix{};
    for (const auto& c : n->children()) {
        if (!painted(c.get())) continue;
        const QRectF e = DamageTracker::extent(c.get(), xf ? c->localMatrix().then(frame) : c->stageMatrix());
        if (e.isNull()) continue;
        const QRectF r = (xf ? e : fromStage.mapRect(e)).adjusted(-1, -1, 1, 1);
        if (std::none_of(inside.begin(), inside.end(), [&](const QRectF& i) { return i.contains(r); }))
            return false;
    }
    return true;
}

// The shadow of a pw × ph layer placed at `at`: its coverage blurred, in the shadow's colour and
// opacity, cut into pieces around `hidden` (painter coordinates) when that is not empty. Each piece is
// blurred from the layer around it alone (`layerOver` paints the layer over a rectangle of its pixels),
// as far as the blur reaches (three passes of radius r: 3r pixels), which gives the pixels of a blur of
// the whole layer: a large card's shadow costs its rim, not its area.
std::vector<ShadowPiece> shadowOf(const std::function<QImage(const QRect&)>& layerOver, int pw, int ph,
                                  const DropShadow& s, double dpr, QPointF at, const QRectF& hidden) {
    const int radius = static_cast<int>(std::lround(std::max(0.0, s.blur) * dpr / 3));
    QRgb colour[256];
    const double sr = (s.color >> 16) & 0xFF, sg = (s.color >> 8) & 0xFF, sb = s.color & 0xFF;
    const double sa = std::clamp(s.alpha, 0.0, 1.0);
    for (int v = 0; v < 256; ++v) {
        const double a = v / 255.0 * sa;
        colour[v] = qRgba(static_cast<int>(std::lround(sr * a)), static_cast<int>(std::lround(sg * a)),
                          static_cast<int>(std::lround(sb * a)), static_cast<int>(std::lround(255 * a)));
    }
    // The shadow over `r` (layer pixels), blurred from the layer over `from`, which holds r and the
    // blur's reach around it (or the layer's edge).
    const auto shadowOver = [&](const QRect& r, const QRect& from) {
        const int w = from.width(), h = from.height();
        const QImage layer = layerOver(from);
        std::vector<std::uint8_t> plane(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
            std::uint8_t* out = plane.data() + static_cast<ptrdiff_t>(y) * w;
            for (int x = 0; x < w; ++x)
                out[x] = static_cast<std::uint8_t>(qAlpha(row[x]));
        }
        blurPlane(plane.data(), w, h, radius);
        QImage shadow(r.width(), r.height(), QImage::Format_ARGB32_Premultiplied);
        shadow.setDevicePixelRatio(dpr);
        for (int y = 0; y < r.height(); ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(shadow.scanLine(y));
            const std::uint8_t* in =
                plane.data() + static_cast<ptrdiff_t>(r.y() - from.y() + y) * w + (r.x() - from.x());
            for (int x = 0; x < r.width(); ++x)
                row[x] = colour[in[x]];
        }
        return shadow;
    };
    const QRect whole(0, 0, pw, ph);
    // The hidden part in the shadow's pixels, a pixel narrower on each side for rounding.
    QRect j;
    if (!hidden.isEmpty())
        j = QRect(QPoint(static_cast<int>(std::ceil((hidden.left() - at.x()) * dpr)) + 1,
                         static_cast<int>(std::ceil((hidden.top() - at.y()) * dpr)) + 1),
                  QPoint(static_cast<int>(std::floor((hidden.right() - at.x()) * dpr)) - 2,
                         static_cast<int>(std::floor((hidden.bottom() - at.y()) * dpr)) - 2))
                .intersected(whole);
    std::vector<ShadowPiece> pieces;
    if (j.isEmpty()) {
        pieces.push_back({at, shadowOver(whole, whole)});
        return pieces;
    }
    const int reach = 3 * std::min(radius, 100) + 1;
    for (const QRect& r : {QRect(QPoint(0, 0), QPoint(pw - 1, j.top() - 1)),
                           QRect(QPoint(0, j.bottom() + 1), QPoint(pw - 1, ph - 1)),
                           QRect(QPoint(0, j.top()), QPoint(j.left() - 1, j.bottom())),
                           QRect(QPoint(j.right() + 1, j.top()), QPoint(pw - 1, j.bottom()))}) {
        if (r.isEmpty()) continue;
        pieces.push_back({at + QPointF(r.x() / dpr, r.y() / dpr),
                          shadowOver(r, r.adjusted(-reach, -reach, reach, reach).intersected(whole))});
    }
    return pieces;
}

void Painter::paintWithShadow(const Node* n, const QTransform& parentXf, double parentAlpha,
                              const ColorTransform& parentCt) {
    const DropShadow& s = *n->dropShadow();
    const QTransform xf = n == whole ? wholeXf : qtTransform(n->localMatrix()) * parentXf;
    const ColorTransform ct = parentCt.after(n->colorTransform());
    const double alpha = parentAlpha * (n == whole ? 1.0 : n->alpha());
    const QRectF own = n->bounds(n);
    if (own.isNull()) return;
    const double dpr = p.device()->devicePixelRatioF();
    const double dx = s.distance * std::cos(s.angle * M_PI / 180),
                 dy = s.distance * std::sin(s.angle * M_PI / 180);
    // The layer covers the subtree (with a little room for antialiased edges) and the blur's reach, on
    // the device pixel grid.
    const double pad = std::max(0.0, s.blur) + 3;
    const QRectF area = xf.mapRect(own).adjusted(-pad, -pad, pad, pad);
    const double left = std::floor(area.left() * dpr) / dpr, top = std::floor(area.top() * dpr) / dpr;
    const int pw = static_cast<int>(std::ceil((area.right() - left) * dpr));
    const int ph = static_cast<int>(std::ceil((area.bottom() - top) * dpr));
    constexpr int MaxSide = 8192;
    if (pw <= 0 || ph <= 0 || pw > MaxSide || ph > MaxSide) {
        paintBody(n, xf, alpha, ct);
        return;
    }
    const ShadowKey key{fromStage,
                        xf,
                        {ct.rm, ct.gm, ct.bm, ct.ro, ct.go, ct.bo},
                        dpr,
                        p.renderHints(),
                        left,
                        top,
                        pw,
                        ph,
                        s.color,
                        s.alpha,
                        s.blur,
                        s.distance,
                        s.angle,
                        alpha >= 1};
    // On the device pixel grid, so that the shadow is copied pixel for pixel, never resampled.
    const QPointF at(std::round((left + dx) * dpr) / dpr, std::round((top + dy) * dpr) / dpr);

    auto* outline = g_noCaches ? nullptr : static_cast<ShadowCache*>(n->outlineCache().get());
    if (outline && !(outline->key == key)) outline = nullptr;
    std::vector<QRectF> inside = outline ? outline->inside : insideOf(n, xf, dpr);
    const bool fromOutline =
        !g_noCaches && !n->mask() && childrenInside(n, inside, fromStage, whole ? &xf : nullptr);
    const QRectF hidden = key.opaque && !inside.empty()
                              ? *std::max_element(inside.begin(), inside.end(),
                                                  [](const QRectF& a, const QRectF& b) {
                                                      return a.width() * a.height() < b.width() * b.height();
                                                  })
                              : QRectF();
    // The coverage: the node's own drawing alone, or its whole subtree, at full opacity.
    // ... over `from`, a rectangle of the layer's pixels.
    const auto layer = [&](bool whole, const QRect& from) {
        QImage img(from.width(), from.height(), QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(dpr);
        // Transparent is all zeros (QImage::fill would clear a large image on Qt's thread pool).
        std::memset(img.bits(), 0, static_cast<size_t>(img.sizeInBytes()));
        QPainter lp(&img);
        lp.setRenderHints(p.renderHints());
        const QTransform shift = QTransform::fromTranslate(-left - from.x() / dpr, -top - from.y() / dpr);
        Painter inner{lp, fromStage * shift};
        if (whole)
            inner.paintBody(n, xf * shift, 1.0, ct);
        else
            inner.paintOwn(n, xf * shift, 1.0, ct);
        return img;
    };
    // Large shadows are kept only once cut around what hides them.
    constexpr qint64 MaxCachedPixels = 512 * 1024;
    const auto made = [&](bool whole) {
        auto c = std::make_shared<ShadowCache>();
        c->key = key;
        c->inside = inside;
        c->pieces =
            shadowOf([&](const QRect& from) { return layer(whole, from); }, pw, ph, s, dpr, at, hidden);
        for (const ShadowPiece& piece : c->pieces)
            c->pixels += static_cast<qint64>(piece.image.width()) * piece.image.height();
        return c;
    };

    std::shared_ptr<ShadowCache> fresh;
    const ShadowCache* use = nullptr;
    if (fromOutline) {
        if (!outline) {
            fresh = made(false);
            if (fresh->pixels <= MaxCachedPixels) n->outlineCache() = fresh;
            outline = fresh.get();
        }
        outline->shown = true;
        use = outline;
    } else {
        if (auto* o = g_noCaches ? nullptr : static_cast<ShadowCache*>(n->outlineCache().get()))
            o->shown = false;
        auto* sub = g_noCaches ? nullptr : static_cast<ShadowCache*>(n->renderCache().get());
        if (sub && sub->key == key) {
            use = sub;
        } else {
            fresh = made(true);
            if (!g_noCaches && fresh->pixels <= MaxCachedPixels) n->renderCache() = fresh;
            use = fresh.get();
        }
    }

    for (const ShadowPiece& piece : use->pieces)
        blendPixels(piece.image,
                    QPoint(static_cast<int>(std::lround(piece.at.x() * dpr)),
                           static_cast<int>(std::lround(piece.at.y() * dpr))),
                    piece.image.rect(), alpha);
    paintBody(n, xf, alpha, ct);
}

// The device pixels of `within` whose centres the painter's clip holds (its world transform unset).
QRect clipInDevice(const QPainter& p, double dpr, QRect within) {
    if (!p.hasClipping()) return within;
    const QRectF c = p.clipBoundingRect();
    return within & pixelsCentredIn(QRectF(c.topLeft() * dpr, c.bottomRight() * dpr));
}

void Painter::blendPixels(const QImage& image, QPoint at, const QRect& source, double opacity) {
    p.setWorldTransform(QTransform());
    p.setOpacity(std::min(opacity, 1.0));
    const double dpr = p.device()->devicePixelRatioF();
    // In bands of a few device rows: Qt blends a taller image on its thread pool, waking threads and
    // waiting for them each time.
    constexpr int Band = 8;
    // At a fractional ratio Qt draws an image placed in logical pixels through its filtered scaling,
    // whose pixels then depend on the clip: unmasked, it is drawn on the target's own pixels instead,
    // through a view of them at one logical pixel a device pixel.
    QImage* target = masks.empty() && std::abs(dpr - std::round(dpr)) > 1e-9 ? pixelsUnder(p) : nullptr;
    if (target) {
        const QRect clip = clipInDevice(p, dpr, QRect(QPoint(0, 0), target->size()));
        QImage view(const_cast<uchar*>(target->constBits()), target->width(), target->height(),
                    target->bytesPerLine(), target->format());
        QPainter vp;
        if (!clip.isEmpty() && vp.begin(&view)) {
            vp.setClipRect(clip);
            vp.setOpacity(std::min(opacity, 1.0));
            const QImage pixels(image.constBits(), image.width(), image.height(), image.bytesPerLine(),
                                image.format());
            for (int y = source.top(); y <= source.bottom(); y += Band)
                vp.drawImage(
                    at + QPoint(0, y - source.top()), pixels,
                    QRect(source.left(), y, source.width(), std::min(Band, source.bottom() + 1 - y)));
        }
        return;
    }
    for (int y = source.top(); y <= source.bottom(); y += Band)
        p.drawImage(QPointF(at.x() / dpr, (at.y() + y - source.top()) / dpr), image,
                    QRectF(source.left(), y, source.width(), std::min(Band, source.bottom() + 1 - y)));
}

/*---- Nodes painted as pictures ----*/

// What a node's picture depends on besides the subtree: where and how it is painted at the picture's
// scale.
struct PictureKey {
    QTransform fromStage, xf;
    std::array<double, 6> ct;
    double dpr;
    QPainter::RenderHints hints;
    bool operator==(const PictureKey&) const = default;
};

struct PictureCache {
    PictureKey key;
    QRect device; // where the picture lies when the node is at the picture's scale (device pixels)
    QImage pixels;
};

// Paints `n` through its picture when it is painted as one now (false: paint it as vectors). The
// picture, in device pixels on the grid of the picture's scale, is made from the tree alone (where the
// node would be at that scale), and drawn scaled to where the node is, at its opacity. Every pixel is
// worked out from its own place, never from the clip, so that a repaint of a part of the screen gives
// the pixels of a paint of the whole: straight onto the target when the picture is only scaled
// (blendScaled); otherwise band by band, each band of the scaled picture made whole into a strip of its
// own (Qt's filtered scaling steps along each span from its first pixel) and the part the clip needs
// blended from it. Either way the work stays on this thread.
bool Painter::paintPicture(const Node* n, const QTransform& parentXf, double parentAlpha,
                           const ColorTransform& parentCt) {
    const std::optional<Matrix> ref = DamageTracker::pictureMatrix(n);
    if (!ref) {
        if (!g_noCaches) n->pictureCache().reset(); // at rest: its memory goes back
        return false;
    }
    const double alpha = parentAlpha * n->alpha();
    const QTransform xf = qtTransform(n->localMatrix()) * parentXf;
    const QTransform xfRef = qtTransform(*ref) * parentXf;
    bool invertible = false;
    const QTransform fromRef = xfRef.inverted(&invertible) * xf; // the picture's place to the node's
    if (!invertible) return false;
    const double dpr = p.device()->devicePixelRatioF();
    const QRectF e = DamageTracker::pictureExtent(n, matrixOf(xfRef));
    if (e.isNull()) return true;
    const QRectF padded = e.adjusted(-2, -2, 2, 2);
    const QRect device(QPoint(static_cast<int>(std::floor(padded.left() * dpr)),
                              static_cast<int>(std::floor(padded.top() * dpr))),
                       QPoint(static_cast<int>(std::ceil(padded.right() * dpr)) - 1,
                              static_cast<int>(std::ceil(padded.bottom() * dpr)) - 1));
    constexpr int MaxSide = 8192;
    if (!(padded.width() * dpr < MaxSide && padded.height() * dpr < MaxSide) || device.isEmpty())
        return false;
    const ColorTransform ct = parentCt.after(n->colorTransform());
    const PictureKey key{fromStage, xfRef, {ct.rm, ct.gm, ct.bm, ct.ro, ct.go, ct.bo}, dpr, p.renderHints()};

    std::shared_ptr<PictureCache> fresh;
    auto* use = g_noCaches ? nullptr : static_cast<PictureCache*>(n->pictureCache().get());
    if (!use || !(use->key == key) || use->device != device) {
        fresh = std::make_shared<PictureCache>(
            PictureCache{key, device, ownPixels(device.size(), QImage::Format_ARGB32_Premultiplied, true)});
        if (fresh->pixels.isNull()) return false;
        // Mapped pixels start transparent.
        fresh->pixels.setDevicePixelRatio(dpr);
        {
            QPainter lp(&fresh->pixels);
            lp.setRenderHints(p.renderHints());
            const QTransform shift = QTransform::fromTranslate(-device.left() / dpr, -device.top() / dpr);
            // Placed from where the node is made, never from where it is now (no mask inside).
            Painter inner{lp, fromStage * shift};
            inner.whole = n;
            inner.wholeXf = xfRef * shift;
            inner.paintNode(n, parentXf * shift, 1.0, parentCt);
        }
        fresh->pixels.setDevicePixelRatio(1);
        if (!g_noCaches) n->pictureCache() = fresh;
        use = fresh.get();
    }

    // Device pixels of the picture to device pixels of the target.
    const QTransform toTarget = QTransform::fromTranslate(device.left(), device.top()) *
                                QTransform::fromScale(1 / dpr, 1 / dpr) * fromRef *
                                QTransform::fromScale(dpr, dpr);
    const QRect drawn = toTarget.mapRect(QRectF(QPointF(0, 0), QSizeF(device.size()))).toAlignedRect();
    p.setWorldTransform(QTransform());
    const QRect need =
        clipInDevice(p, dpr, drawn.intersected(QRect(0, 0, p.device()->width(), p.device()->height())));
    if (need.isEmpty() || drawn.width() > MaxSide) return true;
    // Scaled without turning, unmasked, straight onto an image: blended in place.
    QImage* target = masks.empty() ? pixelsUnder(p) : nullptr;
    if (target && std::abs(toTarget.m12()) < 1e-9 && std::abs(toTarget.m21()) < 1e-9 && toTarget.m11() > 0 &&
        toTarget.m22() > 0 && ownFormat(*target)) {
        if (under && n == mark && target == underOn && underPending.contains(need)) {
            // The first thing painted over the kept pixels: blended from them in one pass.
            blendScaled(use->pixels, toTarget.m11(), toTarget.m22(), toTarget.dx(), toTarget.dy(), alpha,
                        *target, need, *under, underAt);
            putUnderBack(need);
            return true;
        }
        putUnderBack();
        blendScaled(use->pixels, toTarget.m11(), toTarget.m22(), toTarget.dx(), toTarget.dy(), alpha, *target,
                    need);
        return true;
    }
    putUnderBack();
    constexpr int Band = 64;
    const qsizetype bpl = static_cast<qsizetype>(drawn.width()) * 4;
    std::vector<std::uint32_t> strip(static_cast<size_t>(drawn.width()) * Band);
    uchar* bits = reinterpret_cast<uchar*>(strip.data());
    QImage band(bits, drawn.width(), Band, bpl, QImage::Format_ARGB32_Premultiplied);
    QImage shown(bits, drawn.width(), Band, bpl, QImage::Format_ARGB32_Premultiplied);
    shown.setDevicePixelRatio(dpr);
    QPainter bp(&band);
    bp.setRenderHint(QPainter::SmoothPixmapTransform,
                     p.renderHints().testFlag(QPainter::SmoothPixmapTransform));
    bp.setCompositionMode(QPainter::CompositionMode_Source);
    for (int top = drawn.top() + (need.top() - drawn.top()) / Band * Band; top <= need.bottom();
         top += Band) {
        std::fill(strip.begin(), strip.end(), 0u);
        bp.setTransform(toTarget * QTransform::fromTranslate(-drawn.left(), -top));
        bp.drawImage(QPointF(0, 0), use->pixels);
        const int from = std::max(need.top(), top), to = std::min(need.bottom() + 1, top + Band);
        blendPixels(shown, QPoint(need.left(), from),
                    QRect(need.left() - drawn.left(), from - top, need.width(), to - from), alpha);
    }
    return true;
}

} // namespace

bool shadowKeepsOutline(const Node* n) {
    if (g_noCaches) return false;
    const auto* c = static_cast<const ShadowCache*>(n->outlineCache().get());
    return c && c->shown && !n->mask() && c->key.fromStage.isIdentity() &&
           childrenInside(n, c->inside, QTransform());
}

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
// them instead of painting the static layers again. Never more than a quarter of the screen, except
// under a screen-wide animation (a cover fading in with a window over it, nothing under it changing):
// then the whole screen, let go of as soon as something under it changes or the animations end.
struct Underlay {
    Ref<Node> subtree;
    std::vector<int> place; // its place in paint order: the child index at every level
    unsigned outsideChanges = 0;
    bool wide = false; // the whole screen, under the first of the changes in paint order
    // Copied from the target as it was, under the first change of a collection in paint order.
    bool taken = false;
    QRect area;   // stage pixels
    QRect device; // device pixels
    QImage pixels;
    QSize targetSize;
    double dpr = 0;
};
Underlay g_underlay;

// The latest repaint: of which tree, into which pixels, after how many collections with something to
// repaint, and whether it left the tree painted whole there (it repainted all of it, or what changed
// over such a paint): then, while the target's pixels are kept, they are that tree as it was.
struct LastPaint {
    Ref<Node> root;
    const uchar* bits = nullptr;
    QSize size;
    QImage::Format format = QImage::Format_Invalid;
    double dpr = 0;
    unsigned changes = 0;
    bool whole = false;
};
LastPaint g_lastPaint;

void copyRows(const QImage& from, const QRect& fromRect, QImage& to, const QPoint& at);

void Painter::putUnderBack(const QRect& except) {
    if (!under || underPending.isEmpty()) return;
    for (const QRect& r : QRegion(underPending).subtracted(QRegion(except)))
        copyRows(*under, r.translated(-underAt), *underOn, r.topLeft());
    underPending = QRect();
}

// The kept pixels a part is painted over: `pixels` put back on the target over device rectangle
// `device` (their pixel (0, 0) on device pixel `at`) as the part's first painting needs them.
struct KeptUnder {
    const QImage* pixels = nullptr;
    QPoint at;
    QRect device;
};

// One rectangle of the repaint, under its own clip, as a part of the tree.
void paintPart(const Node* root, QPainter& p, QImage* target, const QRect& r, Painter::Part part,
               const Node* mark, const KeptUnder& kept = {}, const Node* until = nullptr) {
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
    painter.until = until;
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
    if (kept.pixels && target) {
        painter.under = kept.pixels;
        painter.underOn = target;
        painter.underAt = kept.at;
        painter.underPending = kept.device;
    }
    painter.paintNode(root, base, 1.0, ColorTransform{});
    // Nothing painted over them: the kept pixels as they are.
    painter.putUnderBack();
    p.restore();
}

// A subtree whose underlay can be kept: shown, and neither masked nor shadowed by an ancestor (which
// would paint it with what comes before it as one).
bool underlayFits(const Node* root, const Node* n) {
    if (!n || n == root || !painted(n)) return false;
    for (const Node* a = n->parent(); a; a = a->parent()) {
        if (!painted(a) || a->mask() || a->dropShadow() || a->pictureScale()) return false;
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

// Whether `a` is painted at or after `b` (a node's own drawing comes before its children).
bool atOrAfter(const Node* a, const Node* b) {
    std::vector<int> pa = placeOf(a), pb = placeOf(b);
    std::reverse(pa.begin(), pa.end());
    std::reverse(pb.begin(), pb.end());
    return pa >= pb;
}

// An image on pixels mapped for it alone, which go back to the system when it is freed (after a large
// block is freed, the allocator keeps the next ones of that size in its heap). `populate`: its pages
// are made at once, in one call, rather than one fault at a time as they are first written.
QImage ownPixels(QSize size, QImage::Format format, bool populate) {
    const int bpp = QImage::toPixelFormat(format).bitsPerPixel() / 8;
    const qsizetype bpl = (static_cast<qsizetype>(size.width()) * bpp + 3) & ~qsizetype(3);
    const size_t bytes = static_cast<size_t>(bpl) * static_cast<size_t>(size.height());
    if (bytes == 0) return QImage();
    void* m = mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | (populate ? MAP_POPULATE : 0), -1, 0);
    if (m == MAP_FAILED) return QImage();
    struct Mapping {
        void* at;
        size_t bytes;
    };
    return QImage(
        static_cast<uchar*>(m), size.width(), size.height(), bpl, format,
        [](void* info) {
            auto* mapping = static_cast<Mapping*>(info);
            munmap(mapping->at, mapping->bytes);
            delete mapping;
        },
        new Mapping{m, bytes});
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

void paintRegion(const Node* root, QPainter& p, const QRegion& region, unsigned background,
                 TargetPixels pixels) {
    if (!root || region.isEmpty()) return;
    const QColor bg = QColor::fromRgb(0xFF000000u | (background & 0xFFFFFFu));
    QImage* target = pixelsUnder(p);
    // Another window size or ratio: the kept images are of another screen.
    if (target) renderSprites().screen(target->size(), target->devicePixelRatio());
    const std::vector<QRect> pieces = clusters(region);
    // Collections with something to repaint since the latest repaint of this tree on these pixels
    // (two standing for more), and whether the target holds that repaint, the tree painted whole.
    const LastPaint last = g_lastPaint;
    g_lastPaint = LastPaint{};
    const unsigned changes = DamageTracker::changingCollections();
    const bool samePixels = target && last.root.get() == root && last.bits == target->constBits() &&
                            last.size == target->size() && last.format == target->format() &&
                            last.dpr == target->devicePixelRatio();
    const unsigned since = samePixels ? std::min(changes - last.changes, 2u) : 2;
    const bool holdsLast = pixels == TargetPixels::Kept && samePixels && last.whole;
    if (!painted(root)) {
        for (const QRect& r : pieces)
            p.fillRect(r, bg);
        return;
    }

    // A steady subtree (changed alone for a few frames): its underlay is painted once and kept.
    Underlay& u = g_underlay;
    int runs = 0, frontRuns = 0;
    unsigned outside = 0, givenUp = 0;
    const Node* steady = DamageTracker::steadySubtree(runs, outside);
    const Node* front = DamageTracker::frontOfChanges(frontRuns, givenUp);
    bool blankFrom = false;
    const Node* first = DamageTracker::latestFirstChange(blankFrom);
    const double dpr = target ? target->devicePixelRatio() : 0;
    const bool aligned = target && std::abs(dpr - std::round(dpr)) < 1e-9;
    const QRect stage = target ? QRect(QPoint(0, 0), QSize(static_cast<int>(target->width() / dpr),
                                                           static_cast<int>(target->height() / dpr)))
                               : QRect();
    const qint64 stageArea = static_cast<qint64>(stage.width()) * stage.height();
    const auto areaOf = [](const QRect& r) { return static_cast<qint64>(r.width()) * r.height(); };
    const bool usable =
        !g_noCaches && aligned && runs >= 3 && underlayFits(root, steady) && root->contains(steady);
    // Under a screen-wide animation: the first change in paint order covers more than a quarter of
    // the screen, and nothing painted before it changed since the underlay was made.
    const auto screenWide = [&](const Node* n) {
        return !g_noCaches && aligned && underlayFits(root, n) && root->contains(n) &&
               areaOf(DamageTracker::footprint(n).toAlignedRect().intersected(stage)) * 4 > stageArea;
    };
    const bool wideFits = screenWide(front);
    const auto holds = [&](const Node* n, unsigned count, bool wide) {
        return !u.taken && u.subtree.get() == n && u.wide == wide && u.outsideChanges == count &&
               u.targetSize == target->size() && u.dpr == dpr && u.place == placeOf(n);
    };
    // An underlay taken from the target lasts while every change since is at or after its subtree in
    // paint order and the subtree keeps its place.
    const Node* under = u.subtree.get();
    const bool takenKept =
        u.taken && !g_noCaches && aligned && under && underlayFits(root, under) && root->contains(under) &&
        u.targetSize == target->size() && u.dpr == dpr && u.place == placeOf(under) &&
        (since == 0 || (since == 1 && first && root->contains(first) && atOrAfter(first, under)));
    const bool kept =
        takenKept || (usable && holds(steady, outside, false)) || (wideFits && holds(front, givenUp, true));
    if (!kept) u = Underlay{};
    // The underlay made: its subtree, and the pixels of `area` as the target holds them now.
    const auto hold = [&](const Node* mark, const QRect& area, QImage pixels, unsigned count, bool wide,
                          bool fromTarget) {
        u.subtree = Ref<Node>(const_cast<Node*>(mark));
        u.outsideChanges = count;
        u.wide = wide;
        u.taken = fromTarget;
        u.place = placeOf(mark);
        u.area = area;
        u.device = toDevice(area, dpr).intersected(target->rect());
        u.pixels = std::move(pixels);
        copyRows(*target, u.device, u.pixels, QPoint(0, 0));
        u.targetSize = target->size();
        u.dpr = dpr;
    };
    // One collection alone changed something since the latest repaint, every change in it at or after
    // its first in paint order, which, with everything after it, painted nothing at that repaint: the
    // target holds, as it is, what is painted before that first change. The underlay is a copy of it.
    bool taken = false;
    if (!kept && holdsLast && since == 1 && blankFrom && screenWide(first)) {
        QImage copy = ownPixels(target->size(), target->format(), true);
        if (!copy.isNull()) {
            taken = true;
            hold(first, stage, std::move(copy), 0, true, true);
        }
    }
    const bool wideUsable = wideFits && frontRuns >= 3;
    const auto keep = [&](const Node* mark, const QRect& area, unsigned count, bool wide) {
        QImage pixels =
            ownPixels(toDevice(area, dpr).intersected(target->rect()).size(), target->format(), true);
        if (pixels.isNull()) return;
        // The rectangle painted whole, in two parts: the underlay, kept, then the rest over it.
        p.save();
        p.setClipRect(area);
        p.fillRect(area, bg);
        p.restore();
        paintPart(root, p, target, area, Painter::Part::Before, mark);
        hold(mark, area, std::move(pixels), count, wide, false);
        paintPart(root, p, target, area, Painter::Part::From, mark);
    };
    if (usable && !kept && !taken) {
        const QRectF f = DamageTracker::footprint(steady);
        const QRect area = f.adjusted(-8, -8, 8, 8).toAlignedRect().intersected(stage);
        if (!area.isEmpty() && areaOf(area) * 4 <= stageArea) keep(steady, area, outside, false);
    }
    if (wideUsable && !kept && u.pixels.isNull() && !stage.isEmpty()) keep(front, stage, givenUp, true);
    // Kept from the target, the underlay moves on to the first change when that comes later in paint
    // order and covers as much (a panel growing over the cover that appeared with it): what lies
    // between, unchanged, is painted onto it once, and is no longer painted on every frame.
    if (takenKept && since == 1 && first != under && atOrAfter(first, under) && screenWide(first)) {
        u.pixels.setDevicePixelRatio(dpr);
        QPainter onto(&u.pixels);
        if (onto.isActive()) {
            paintPart(root, onto, &u.pixels, stage, Painter::Part::From, under, {}, first);
            u.subtree = Ref<Node>(const_cast<Node*>(first));
            u.place = placeOf(first);
        }
    }
    const Node* mark = u.subtree.get();
    for (const QRect& r : pieces) {
        if (!u.pixels.isNull() && u.area.contains(r)) {
            if (!kept && !taken) continue; // painted whole just now
            // Just taken, the underlay is on the target already; kept, it goes back as the part is
            // painted over it.
            KeptUnder back;
            if (kept) back = {&u.pixels, u.device.topLeft(), toDevice(r, dpr).intersected(u.device)};
            paintPart(root, p, target, r, Painter::Part::From, mark, back);
            continue;
        }
        p.save();
        p.setClipRect(r);
        p.fillRect(r, bg);
        p.restore();
        paintPart(root, p, target, r, Painter::Part::All, nullptr);
    }
    if (target)
        g_lastPaint = LastPaint{Ref<Node>(const_cast<Node*>(root)),
                                target->constBits(),
                                target->size(),
                                target->format(),
                                dpr,
                                changes,
                                aligned && (holdsLast || (QRegion(stage) - region).isEmpty())};
}

void releaseScreenUnderlay() {
    if (g_underlay.wide) g_underlay = Underlay{};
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
    // The embedded font is Carlito Bold cut to the program's characters and renamed; should it fail to
    // load, the system's Carlito draws the same glyphs.
    static QString family = QStringLiteral("Carlito");
    static bool fontLoaded = false;
    // The font database needs the application object; until it exists the name alone is returned.
    if (!fontLoaded && QGuiApplication::instance()) {
        fontLoaded = true;
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/OrtalisTexte-Bold.ttf"));
        const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
        if (families.isEmpty())
            qWarning("The embedded font :/fonts/OrtalisTexte-Bold.ttf could not be loaded.");
        else
            family = families.first();
    }
    return family;
}
