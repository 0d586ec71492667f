/*
 * Records drawing commands as finished shapes, then answers bounds and hit tests from them.
 * Drawing calls extend one pending path, and `flush` turns it into a shape with the styles in
 * force. Style changes flush before they alter anything, so earlier drawing keeps its old style;
 * `shapes` flushes too, so readers see the latest drawing. The state sits behind a pointer, which
 * lets the const readers flush.
 */
#include "platform/Graphics.h"
#include <QPainterPath>
#include <QPainterPathStroker>
#include <cmath>

struct Graphics::State {
    std::vector<Shape> shapes;
    QPainterPath current;
    // True once something drawable was added; a lone `moveTo` leaves it false, so the pen position
    // waits for the next line.
    bool hasCurrent = false;
    double lineWidth = 0;
    Color line = 0;
    double lineAlpha = 1;
    bool filling = false;
    Color fill = 0;
    double fillAlpha = 1;
};

Graphics::Graphics() : s_(std::make_unique<State>()) {}
Graphics::~Graphics() = default;
// Copies the list of shapes, but both drawings then share the recorded path objects.
Graphics::Graphics(const Graphics& o) : s_(std::make_unique<State>(*o.s_)) {}
Graphics& Graphics::operator=(const Graphics& o) {
    if (this != &o) *s_ = *o.s_;
    return *this;
}

// Closes the path drawn so far into a shape with the styles in force.
void Graphics::flush() const {
    State& s = *s_;
    if (!s.hasCurrent) return;
    // With neither a fill nor a line in force, the path is dropped.
    if (!s.current.isEmpty() && (s.filling || s.lineWidth > 0)) {
        Shape sh;
        sh.path = std::make_shared<QPainterPath>(s.current);
        sh.filled = s.filling;
        sh.fill = s.fill;
        sh.fillAlpha = s.fillAlpha;
        sh.lineWidth = s.lineWidth;
        sh.line = s.line;
        sh.lineAlpha = s.lineAlpha;
        s.shapes.push_back(std::move(sh));
    }
    // The pen stays where it was, so a `lineTo` after a style change goes on from the last point.
    const QPointF pen = s.current.currentPosition();
    s.current = QPainterPath();
    s.current.moveTo(pen);
    s.hasCurrent = false;
}

void Graphics::clear() {
    *s_ = State();
}

void Graphics::lineStyle(double width, Color color, double alpha) {
    flush();
    s_->lineWidth = (width > 0 && std::isfinite(width)) ? width : 0;
    s_->line = color;
    s_->lineAlpha = alpha;
}

void Graphics::beginFill(Color color, double alpha) {
    flush();
    s_->filling = true;
    s_->fill = color;
    s_->fillAlpha = alpha;
}

void Graphics::endFill() {
    flush();
    s_->filling = false;
}

void Graphics::moveTo(double x, double y) {
    s_->current.moveTo(x, y);
}

void Graphics::lineTo(double x, double y) {
    s_->current.lineTo(x, y);
    s_->hasCurrent = true;
}

void Graphics::curveTo(double cx, double cy, double x, double y) {
    s_->current.quadTo(cx, cy, x, y);
    s_->hasCurrent = true;
}

void Graphics::drawRect(double x, double y, double w, double h) {
    s_->current.addRect(x, y, w, h);
    s_->hasCurrent = true;
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double radius) {
    s_->current.addRoundedRect(x, y, w, h, radius, radius);
    s_->hasCurrent = true;
}

void Graphics::drawCircle(double x, double y, double r) {
    s_->current.addEllipse(QPointF(x, y), r, r);
    s_->hasCurrent = true;
}

void Graphics::drawEllipse(double x, double y, double w, double h) {
    s_->current.addEllipse(x, y, w, h);
    s_->hasCurrent = true;
}

void Graphics::drawPolygon(const std::vector<QPointF>& pts) {
    if (pts.empty()) return;
    s_->current.moveTo(pts[0]);
    for (size_t i = 1; i < pts.size(); ++i)
        s_->current.lineTo(pts[i]);
    s_->current.closeSubpath();
    s_->hasCurrent = true;
}

void Graphics::drawPie(double x, double y, double r, double startDeg, double spanDeg) {
    // QPainterPath angles run counter-clockwise with y up; ours run clockwise on screen.
    const QRectF box(x - r, y - r, 2 * r, 2 * r);
    s_->current.moveTo(x, y);
    // `arcTo` first draws the radius out from the centre, and closing draws the one back. A start
    // of 0 and a span of 90 become 0 and -90: from the right to the bottom.
    s_->current.arcTo(box, -startDeg, -spanDeg);
    s_->current.closeSubpath();
    s_->hasCurrent = true;
}

bool Graphics::empty() const {
    return shapes().empty();
}

// Drawing more and reading again can grow the vector, so references to its elements must not be
// kept across that.
const std::vector<Graphics::Shape>& Graphics::shapes() const {
    flush();
    return s_->shapes;
}

QRectF Graphics::bounds() const {
    QRectF r;
    for (const auto& sh : shapes()) {
        QRectF b = sh.path->boundingRect();
        if (sh.lineWidth > 0) {
            const double h = sh.lineWidth / 2;
            b.adjust(-h, -h, h, h);
        }
        if (b.width() == 0 && b.height() == 0 && sh.lineWidth <= 0) continue;
        r = r.isNull() ? b : r.united(b);
    }
    return r;
}

const QPainterPath& Graphics::Shape::lineOutline() const {
    // Made on the first call and kept, so the path and the width must not change afterwards.
    if (!outline_) {
        QPainterPathStroker st;
        st.setWidth(lineWidth);
        st.setCapStyle(Qt::RoundCap);
        st.setJoinStyle(Qt::RoundJoin);
        outline_ = std::make_shared<QPainterPath>(path ? st.createStroke(*path) : QPainterPath());
    }
    return *outline_;
}

bool Graphics::contains(QPointF p) const {
    for (const auto& sh : shapes()) {
        if (sh.filled && sh.path->contains(p)) return true;
        if (sh.lineWidth > 0 && sh.lineOutline().contains(p)) return true;
    }
    return false;
}
