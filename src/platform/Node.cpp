#include "platform/Node.h"
#include "platform/Damage.h"
#include "platform/Stage.h"
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {
bool g_dirty = true;
int g_liveListeners = 0;
} // namespace

struct Node::ListenerRec {
    PointerType type;
    PointerListener fn;
    bool alive = true;
    void kill() {
        if (alive) {
            alive = false;
            --g_liveListeners;
        }
    }
};

void Node::markDirty() {
    g_dirty = true;
    DamageTracker::everything();
}

void Node::forEachMask(Node* n, const std::function<void(Node*)>& fn) {
    if (n->maskOf_ > 0) fn(n);
    for (const auto& c : n->children_)
        forEachMask(c.get(), fn);
}

void Node::markChanged() {
    changed(false);
}

void Node::markPlaced() {
    changed(true);
}

void Node::changed(bool placedOnly) {
    g_dirty = true;
    // A drop shadow is made from its whole subtree: every cached shadow above goes stale, and so does
    // every one above the nodes clipped by a mask this change moves or redraws (a mask above or within).
    // One made from its node's own drawing stays while only what is inside changes (the renderer checks
    // that it still holds).
    outlineCache_.reset();
    // A picture is made of the whole subtree too, but says itself where it was made.
    if (!placedOnly) pictureCache_.reset();
    const auto staleAbove = [this](Node* n) {
        for (Node* a = n; a; a = a->parent_) {
            a->shadowCache_.reset();
            if (a != this) a->pictureCache_.reset();
        }
    };
    staleAbove(this);
    for (Node* a = parent_; a; a = a->parent_)
        for (Node* u : a->maskUsers_)
            staleAbove(u);
    forEachMask(this, [&](Node* m) {
        for (Node* u : m->maskUsers_)
            staleAbove(u);
    });
    DamageTracker::queue(this);
}
bool Node::dirtyFlag() {
    return g_dirty;
}
void Node::clearDirtyFlag() {
    g_dirty = false;
}
int Node::liveListeners() {
    return g_liveListeners;
}

/*---- Colour transforms ----*/

ColorTransform ColorTransform::tint(Color c, double amount) {
    ColorTransform t;
    t.rm = t.gm = t.bm = 1 - amount;
    t.ro = ((c >> 16) & 0xFF) * amount;
    t.go = ((c >> 8) & 0xFF) * amount;
    t.bo = (c & 0xFF) * amount;
    return t;
}

Color ColorTransform::apply(Color c) const {
    auto ch = [](double v) { return static_cast<Color>(std::clamp(std::lround(v), 0L, 255L)); };
    const double r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
    return (ch(r * rm + ro) << 16) | (ch(g * gm + go) << 8) | ch(b * bm + bo);
}

ColorTransform ColorTransform::after(const ColorTransform& in) const {
    ColorTransform t;
    t.rm = in.rm * rm, t.gm = in.gm * gm, t.bm = in.bm * bm;
    t.ro = in.ro * rm + ro, t.go = in.go * gm + go, t.bo = in.bo * bm + bo;
    return t;
}

ColorTransform ColorTransform::lerp(const ColorTransform& a, const ColorTransform& b, double k) {
    auto l = [k](double x, double y) { return x + (y - x) * k; };
    return {l(a.rm, b.rm), l(a.gm, b.gm), l(a.bm, b.bm), l(a.ro, b.ro), l(a.go, b.go), l(a.bo, b.bo)};
}

/*---- Life and tree ----*/

Node::Node(QString name) : name_(std::move(name)), anchor_(std::make_shared<Node*>(this)) {}

Node::~Node() {
    for (auto& l : listeners_)
        l->kill();
    listeners_.clear();
    if (auto* m = mask_.get()) {
        --m->maskOf_;
        std::erase(m->maskUsers_, this);
        m->markChanged(); // shows again
    }
    // The nodes this one masked show unmasked from now on.
    for (Node* u : maskUsers_)
        u->markChanged();
    *anchor_ = nullptr;
    // Children go before this node's fields, each one unlinked first.
    while (!children_.empty()) {
        std::unique_ptr<Node> c = std::move(children_.back());
        children_.pop_back();
        c->parent_ = nullptr;
    }
    g_dirty = true;
}

Node* Node::root() {
    Node* n = this;
    while (n->parent_)
        n = n->parent_;
    return n;
}

void Node::insertChild(std::unique_ptr<Node> child, int index) {
    if (!child) return;
    if (child->parent_) {
        // Re-parenting: take it from its old parent first.
        child = child->parent_->takeChild(child.get());
    }
    index = std::clamp(index, 0, numChildren());
    child->parent_ = this;
    Node* raw = child.get();
    children_.insert(children_.begin() + index, std::move(child));
    raw->markChanged();
}

std::unique_ptr<Node> Node::takeChild(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Node> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    DamageTracker::leaving(out.get());
    // A shadow or a picture above is made from the subtree, this child included.
    for (Node* a = this; a; a = a->parent_)
        if (a->shadow_ || a->pictureScale_) {
            markChanged();
            break;
        }
    g_dirty = true;
    return out;
}

void Node::removeChild(Node* child) {
    takeChild(child).reset();
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

void Node::removeAllChildren() {
    while (!children_.empty())
        removeChild(children_.back().get());
}

void Node::moveToTop(Node* child) {
    setChildIndex(child, numChildren() - 1);
}

void Node::setChildIndex(Node* child, int index) {
    const int from = childIndex(child);
    if (from < 0) return;
    index = std::clamp(index, 0, numChildren() - 1);
    if (from == index) return;
    std::unique_ptr<Node> c = std::move(children_[from]);
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, std::move(c));
    child->markChanged();
}

int Node::childIndex(const Node* child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == child) return i;
    return -1;
}

bool Node::contains(const Node* d) const {
    for (; d; d = d->parent_)
        if (d == this) return true;
    return false;
}

Node* Node::child(const QString& name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

namespace {
// Finds the chain steps[k..] below n. Candidates for a step are n's children, topmost first, then the
// descendants of each child in turn, topmost child first, by the same rule: a name given by the
// behaviour to a direct part of an asset wins over the same name deeper inside an earlier part (a
// toggle named "c1" over the sign "c1" inside the toggle above it). The first candidate under which the
// rest of the chain is found wins. With `lookShown`, only parts on their parent's current look count.
Node* findChain(const Node* n, const QStringList& steps, int k, bool lookShown) {
    for (int i = n->numChildren() - 1; i >= 0; --i) {
        Node* c = n->childAt(i);
        if (c->name() != steps[k] || (lookShown && !c->onCurrentLook())) continue;
        if (k + 1 == steps.size()) return c;
        if (Node* f = findChain(c, steps, k + 1, lookShown)) return f;
    }
    for (int i = n->numChildren() - 1; i >= 0; --i) {
        Node* c = n->childAt(i);
        if (lookShown && !c->onCurrentLook()) continue;
        if (Node* f = findChain(c, steps, k, lookShown)) return f;
    }
    return nullptr;
}
} // namespace

// A page whose looks carry parts of the same name (a label `etiquette1` on two pages) answers with the
// one of the look it shows; when no look shows the path, with the first by the rule above.
Node* Node::find(const QString& path) const {
    const QStringList steps = path.split('/', Qt::SkipEmptyParts);
    if (steps.isEmpty()) return nullptr;
    if (Node* f = findChain(this, steps, 0, true)) return f;
    return findChain(this, steps, 0, false);
}

/*---- Transform ----*/

void Node::setX(double v) {
    if (x_ != v) x_ = v, markPlaced();
}
void Node::setY(double v) {
    if (y_ != v) y_ = v, markPlaced();
}
void Node::setPos(double x, double y) {
    setX(x), setY(y);
}
void Node::setScaleX(double v) {
    if (sx_ != v) sx_ = v, markPlaced();
}
void Node::setScaleY(double v) {
    if (sy_ != v) sy_ = v, markPlaced();
}
void Node::setRotation(double deg) {
    if (rot_ != deg) rot_ = deg, markPlaced();
}
void Node::setAlpha(double a) {
    if (alpha_ != a) alpha_ = a, markPlaced();
}
void Node::setVisible(bool v) {
    if (visible_ != v) visible_ = v, markChanged();
}

bool Node::onCurrentLook() const {
    if (!parent_ || looks_.empty()) return true;
    return std::find(looks_.begin(), looks_.end(), parent_->look_) != looks_.end();
}

bool Node::shown() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_ || !n->onCurrentLook()) return false;
    return true;
}

Matrix Node::localMatrix() const {
    const double r = rot_ * M_PI / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    if (rot_ == 0) cs = 1, sn = 0;
    return Matrix{cs * sx_, sn * sx_, -sn * sy_, cs * sy_, x_, y_};
}

Matrix Node::stageMatrix() const {
    Matrix m = localMatrix();
    for (const Node* p = parent_; p; p = p->parent_)
        m = m.then(p->localMatrix());
    return m;
}

QPointF Node::localToGlobal(QPointF p) const {
    return stageMatrix().map(p);
}
QPointF Node::globalToLocal(QPointF p) const {
    return stageMatrix().inverted().map(p);
}
QPointF Node::mapTo(const Node* other, QPointF p) const {
    const QPointF g = localToGlobal(p);
    return other ? other->globalToLocal(g) : g;
}

double Node::width() const {
    return parent_ ? bounds(parent_).width() : bounds(nullptr).width();
}
double Node::height() const {
    return parent_ ? bounds(parent_).height() : bounds(nullptr).height();
}

void Node::setWidth(double w) {
    const double own = bounds(this).width();
    if (own > 0) setScaleX(w / own);
}
void Node::setHeight(double h) {
    const double own = bounds(this).height();
    if (own > 0) setScaleY(h / own);
}

/*---- Bounds and hits ----*/

QRectF Node::contentBounds() const {
    return graphics_.bounds();
}
bool Node::contentContains(QPointF p) const {
    return graphics_.contains(p);
}

QRectF Node::bounds(const Node* frame) const {
    Matrix toFrame;
    if (frame != this) {
        // Own frame -> root frame, then root frame -> frame.
        toFrame = stageMatrix();
        if (frame) toFrame = toFrame.then(frame->stageMatrix().inverted());
    }
    return boundsInternal(toFrame);
}

namespace {
QRectF unite(const QRectF& a, const QRectF& b) {
    if (a.isNull()) return b;
    if (b.isNull()) return a;
    return a.united(b);
}
} // namespace

QRectF Node::boundsInternal(const Matrix& toFrame) const {
    QRectF r = toFrame.mapRect(contentBounds());
    for (const auto& c : children_) {
        if (!c->visible_ || !c->onCurrentLook() || c->isMask()) continue;
        r = unite(r, c->boundsInternal(c->localMatrix().then(toFrame)));
    }
    if (Node* m = mask_.get(); m && !r.isNull()) {
        // The mask's drawing, brought into the same frame.
        const Matrix maskTo = m->stageMatrix().then(stageMatrix().inverted()).then(toFrame);
        QRectF mr = maskTo.mapRect(m->contentBounds());
        for (const auto& c : m->children_)
            mr = unite(mr, c->boundsInternal(c->localMatrix().then(maskTo)));
        r = r.intersected(mr);
    }
    return r;
}

namespace {
// The mask's drawing (and its descendants') at a stage point, whatever their visibility.
bool maskHit(const Node* m, QPointF stagePt) {
    if (m->contentContains(m->globalToLocal(stagePt))) return true;
    for (const auto& c : m->children())
        if (maskHit(c.get(), stagePt)) return true;
    return false;
}
} // namespace

bool Node::hitInternal(QPointF stagePt) const {
    if (!visible_ || !onCurrentLook() || isMask()) return false;
    if (Node* m = mask_.get(); m && !maskHit(m, stagePt)) return false;
    if (contentContains(globalToLocal(stagePt))) return true;
    for (const auto& c : children_)
        if (c->hitInternal(stagePt)) return true;
    return false;
}

bool Node::hitTestPoint(double x, double y, bool shapeFlag) const {
    if (shapeFlag) return hitInternal(QPointF(x, y));
    return bounds(nullptr).contains(QPointF(x, y));
}

bool Node::hitTestObject(const Node* other) const {
    if (!other) return false;
    const QRectF a = bounds(nullptr), b = other->bounds(nullptr);
    if (a.isNull() || b.isNull()) return false;
    return a.intersects(b);
}

/*---- Looks ----*/

void Node::setLookCount(int n) {
    lookCount_ = std::max(1, n);
    if (look_ > lookCount_) setLook(lookCount_);
}

void Node::setLook(int n) {
    n = std::clamp(n, 1, lookCount_);
    if (look_ != n) look_ = n, markChanged();
}

void Node::setChildLooks(Node* c, std::vector<int> looks) {
    if (!c || c->parent_ != this) return;
    for (int l : looks)
        lookCount_ = std::max(lookCount_, l);
    c->looks_ = std::move(looks);
    c->markChanged();
}

/*---- Mask, tint, shadow ----*/

void Node::setMask(Node* m) {
    // The old mask shows again and the new one stops showing.
    if (Node* old = mask_.get()) {
        --old->maskOf_;
        std::erase(old->maskUsers_, this);
        old->markChanged();
    }
    mask_ = Ref<Node>(m);
    if (m) {
        ++m->maskOf_;
        m->maskUsers_.push_back(this);
        m->markChanged();
    }
    markChanged();
}

void Node::setColorTransform(const ColorTransform& ct) {
    ct_ = ct;
    markChanged();
}

void Node::setDropShadow(std::optional<DropShadow> s) {
    shadow_ = s;
    markChanged();
}

void Node::setPictureScale(std::optional<double> scale) {
    if (pictureScale_ == scale) return;
    pictureScale_ = scale;
    markChanged();
}

/*---- Listeners ----*/

Connection Node::on(PointerType type, PointerListener fn) {
    auto rec = std::make_shared<ListenerRec>(ListenerRec{type, std::move(fn)});
    ++g_liveListeners;
    // Drop records removed earlier.
    std::erase_if(listeners_, [](auto& l) { return !l->alive; });
    listeners_.push_back(rec);
    std::weak_ptr<ListenerRec> weak = rec;
    return Connection([weak] {
        if (auto r = weak.lock()) r->kill();
    });
}

bool Node::hasListeners(PointerType type) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [type](auto& l) { return l->alive && l->type == type; });
}

void Node::dispatchHere(PointerEvent& ev) {
    const auto snapshot = listeners_;
    const std::shared_ptr<Node*> self = anchor_;
    for (const auto& l : snapshot) {
        if (!*self) return; // destroyed by a listener
        if (!l->alive || l->type != ev.type) continue;
        ev.current = this;
        ev.local = globalToLocal(ev.stage);
        l->fn(ev);
    }
}

/*---- Dragging ----*/

void Node::startDrag(bool lockCenter, std::optional<QRectF> area) {
    if (Stage::exists()) Stage::current().beginDrag(this, lockCenter, area);
}

void Node::stopDrag() {
    if (Stage::exists()) Stage::current().endDrag(this);
}
