/*
 * Drives an interactive tree of nodes: it routes pointer, touch and key input to them and advances
 * callbacks, delayed calls, tweens and the current drag frame by frame. Input and frames run
 * between enter and leave, and work given to atSafePoint while one is running waits until the
 * outermost has left. Listeners may destroy nodes or disconnect one another, so nodes are held
 * through Ref across calls, and callbacks are walked from a snapshot and checked for being alive.
 * Finished tweens and dead callbacks are only marked, then removed by advanceFrame.
 */
#include "platform/Stage.h"
#include "platform/Acces.h"
#include "platform/Navigation.h"
#include "platform/TextField.h"
#include <algorithm>
#include <cmath>

namespace {
Stage* g_stage = nullptr;
} // namespace

// A frame callback, delayed call or key listener.
struct Stage::Timed {
    // The kind tells which function is set: keyFn for Key, fn for the two others.
    enum Kind { Frame, Delayed, Key } kind;
    // The frame number from which a Delayed call may run; unused by the other kinds.
    long long due = 0;
    std::function<void()> fn;
    std::function<void(const KeyEvent&)> keyFn;
    // Cleared by the connection, or just before a delayed call runs; the entry itself stays in
    // timed_ until the start of a later frame.
    bool alive = true;
};

Stage::Stage(double width, double height)
    : width_(width), height_(height), root_(std::make_unique<Node>("stage")) {
    g_stage = this;
    navigation_ = std::make_unique<Navigation>(*this);
    Node::markDirty();
}

Stage::~Stage() {
    // Callbacks are marked dead before anything is destroyed, and tweens go before the nodes they
    // act on.
    for (auto& t : timed_)
        t->alive = false;
    tweens_.clear();
    root_.reset();
    timed_.clear();
    // A stage built after this one has taken the pointer over and must keep it.
    if (g_stage == this) g_stage = nullptr;
}

// A stage must exist; exists() tells.
Stage& Stage::current() {
    return *g_stage;
}
bool Stage::exists() {
    return g_stage != nullptr;
}

void Stage::leave() {
    if (--depth_ == 0) runSafePoint();
}

void Stage::atSafePoint(std::function<void()> fn) {
    safePoint_.push_back(std::move(fn));
    // Outside any input or frame there is nothing to wait for, and the work runs before this
    // returns.
    if (depth_ == 0) runSafePoint();
}

void Stage::runSafePoint() {
    // Work queued by this work runs too, in order.
    for (size_t guard = 0; !safePoint_.empty() && guard < 1000; ++guard) {
        // The batch is taken out first because its functions may add to safePoint_ while it is
        // being walked. After 1000 batches the rest stays queued for a later call.
        auto batch = std::move(safePoint_);
        safePoint_.clear();
        // With the depth raised, a leave or atSafePoint reached from this work cannot start a
        // nested run; what it queues goes into the next batch.
        ++depth_;
        for (auto& f : batch)
            f();
        --depth_;
    }
}

/*---- Hit testing ----*/

namespace {
// The point passes if the mask itself or any node beneath it contains it.
bool maskAllows(const Node* n, QPointF p) {
    const Node* m = n->mask();
    if (!m) return true;
    std::function<bool(const Node*)> hit = [&](const Node* k) {
        if (k->contentContains(k->globalToLocal(p))) return true;
        for (const auto& c : k->children())
            if (hit(c.get())) return true;
        return false;
    };
    return hit(m);
}

// Finds the deepest node under p, trying later children before earlier ones and a node's own
// content last. A node with mouseChildren off answers for itself or not at all.
Node* findTarget(Node* n, QPointF p) {
    if (!n->visible() || !n->onCurrentLook() || n->isMask()) return nullptr;
    if (!maskAllows(n, p)) return nullptr;
    if (!n->mouseChildren()) return (n->mouseEnabled() && n->hitTestPoint(p.x(), p.y(), true)) ? n : nullptr;
    for (int i = n->numChildren() - 1; i >= 0; --i) {
        Node* t = findTarget(n->childAt(i), p);
        if (!t) continue;
        // The search by distance concerns only a child that is itself the target and is marked as
        // a handle.
        if (t != n->childAt(i) || !t->nearestHandle()) return t;
        // Overlapping handles: the one whose origin is nearest takes the press.
        auto distance = [p](const Node* h) {
            const QPointF d = h->localToGlobal(QPointF(0, 0)) - p;
            return QPointF::dotProduct(d, d);
        };
        // Later siblings have already missed, so only earlier ones are compared. With origins at
        // (10, 10) and (16, 10) and a press at (14, 10), the squared distances are 16 and 4: the
        // second wins. A tie keeps the later sibling.
        for (int j = i - 1; j >= 0; --j) {
            Node* autre = n->childAt(j);
            if (autre->nearestHandle() && findTarget(autre, p) == autre && distance(autre) < distance(t))
                t = autre;
        }
        return t;
    }
    if (n->mouseEnabled() && n->contentContains(n->globalToLocal(p))) return n;
    return nullptr;
}
} // namespace

Node* Stage::hitTarget(QPointF p) const {
    Node* t = findTarget(root_.get(), p);
    // Falling back to the root means that callers get a node even over empty space.
    return t ? t : root_.get();
}

/*---- Pointer ----*/

void Stage::dispatch(Node* target, PointerType type, QPointF p) {
    acces::change();
    std::vector<Ref<Node>> chain;
    // The path to the root is fixed before any listener runs: moving a node meanwhile does not
    // change who hears the event, and destroyed nodes are skipped.
    for (Node* n = target; n; n = n->parent())
        chain.emplace_back(n);
    const Ref<Node> t(target);
    PointerEvent ev{type, p, {}, target, nullptr};
    for (auto& r : chain)
        if (Node* n = r.get()) {
            ev.target = t.get(); // null once a listener destroyed it
            n->dispatchHere(ev);
        }
}

// Compares the chain of nodes under the pointer with the previous one, both innermost first and
// without the root. Going from A > B > C to A > D rolls out C then B, and rolls over D; A hears
// nothing.
void Stage::updateHover(QPointF p) {
    std::vector<Ref<Node>> now;
    for (Node* n = hitTarget(p); n && n != root_.get(); n = n->parent())
        now.emplace_back(n);
    auto in = [](const std::vector<Ref<Node>>& v, Node* n) {
        return std::any_of(v.begin(), v.end(), [n](const Ref<Node>& r) { return r.get() == n; });
    };
    const auto before = hoverChain_;
    // Stored before any listener runs, so that a nested update compares with the new chain.
    hoverChain_ = now;
    for (const auto& r : before) {
        Node* n = r.get();
        if (n && !in(now, n)) {
            PointerEvent ev{PointerType::RollOut, p, {}, n, nullptr};
            n->dispatchHere(ev);
        }
    }
    // Walked backwards, so that parents hear RollOver before their children.
    for (auto it = now.rbegin(); it != now.rend(); ++it) {
        Node* n = it->get();
        if (n && !in(before, n)) {
            PointerEvent ev{PointerType::RollOver, p, {}, n, nullptr};
            n->dispatchHere(ev);
        }
    }
}

void Stage::pointerMove(QPointF p) {
    enter();
    pointer_ = p;
    // The dragged node moves first, so that the hit test sees it in its new place.
    moveDrag(p);
    dispatch(hitTarget(p), PointerType::Move, p);
    updateHover(p);
    leave();
}

void Stage::pointerPress(QPointF p) {
    enter();
    pointer_ = p;
    updateHover(p);
    // Looked up after the hover update, whose listeners may have changed the tree.
    Node* t = hitTarget(p);
    auto* tf = dynamic_cast<TextField*>(t);
    // A press anywhere but on an editable field takes the focus away.
    setFocus(tf && tf->editable() ? tf : nullptr);
    pressTarget_ = Ref<Node>(t);
    dispatch(t, PointerType::Press, p);
    leave();
}

void Stage::pointerRelease(QPointF p) {
    enter();
    pointer_ = p;
    // The node follows to the point of release, but the drag goes on until endDrag.
    moveDrag(p);
    Node* t = hitTarget(p);
    const Ref<Node> target(t);
    // Decided before the Release listeners run. If the pressed node has been destroyed, its Ref
    // gives null, which never equals t, so there is no click.
    const bool click = pressTarget_.get() == t;
    pressTarget_.reset();
    dispatch(t, PointerType::Release, p);
    if (click && target) dispatch(target.get(), PointerType::Click, p);
    updateHover(p);
    leave();
}

void Stage::pointerLeave() {
    enter();
    const auto before = std::move(hoverChain_);
    hoverChain_.clear();
    for (const auto& r : before)
        if (Node* n = r.get()) {
            PointerEvent ev{PointerType::RollOut, pointer_, {}, n, nullptr};
            n->dispatchHere(ev);
        }
    leave();
}

void Stage::touchBegin(int id, QPointF p) {
    // One finger at a time acts as the pointer; others are ignored until it lifts.
    if (touchId_) return;
    touchId_ = id;
    // A finger arrives without having hovered, so a move is played first.
    pointerMove(p);
    pointerPress(p);
}

void Stage::touchMove(int id, QPointF p) {
    if (touchId_ == id) pointerMove(p);
}

void Stage::touchEnd(int id, QPointF p) {
    if (touchId_ != id) return;
    touchId_.reset();
    pointerRelease(p);
    // A lifted finger hovers over nothing, so the nodes under it get their RollOut.
    pointerLeave();
}

/*---- Dragging ----*/

void Stage::beginDrag(Node* n, bool lockCenter, std::optional<QRectF> area) {
    drag_.node = Ref<Node>(n);
    drag_.lockCenter = lockCenter;
    drag_.area = area;
    const QPointF pp = n->parent() ? n->parent()->globalToLocal(pointer_) : pointer_;
    // Keeps the grip in the parent's coordinates: a node at (100, 50) taken at (110, 55) has
    // offset (−10, −5), and a pointer at (130, 60) then puts it at (120, 55).
    drag_.offset = QPointF(n->x(), n->y()) - pp;
    if (lockCenter) moveDrag(pointer_);
}

void Stage::endDrag(Node* n) {
    if (drag_.node.get() == n) drag_.node.reset();
}

void Stage::moveDrag(QPointF p) {
    Node* n = drag_.node.get();
    if (!n) return;
    const QPointF pp = n->parent() ? n->parent()->globalToLocal(p) : p;
    QPointF to = drag_.lockCenter ? pp : pp + drag_.offset;
    if (drag_.area) {
        // An area of negative width or height would give std::clamp its bounds in the wrong order.
        const QRectF a = drag_.area->normalized();
        to.setX(std::clamp(to.x(), a.left(), a.right()));
        to.setY(std::clamp(to.y(), a.top(), a.bottom()));
    }
    n->setPos(to.x(), to.y());
}

/*---- Keyboard ----*/

TextField* Stage::focus() const {
    // setFocus stores a TextField here, which the cast relies on.
    return static_cast<TextField*>(focus_.get());
}

void Stage::setFocus(TextField* f) {
    if (focus_.get() != f) {
        // The caret leaves one field and shows in the other.
        if (Node* old = focus_.get()) old->markChanged();
        focus_ = Ref<Node>(f);
        if (f) f->markChanged();
    }
}

void Stage::keyInput(const KeyEvent& ev) {
    enter();
    acces::change();
    const bool pris = navigation_->touche(ev);
    // A key taken by the navigation does not reach the field, but the key listeners below hear it
    // either way.
    if (TextField* f = focus(); f && !pris) f->keyInput(ev);
    // A listener added by another does not hear this key, and one disconnected meanwhile is
    // skipped.
    const auto snapshot = timed_;
    for (auto& t : snapshot)
        if (t->alive && t->kind == Timed::Key) t->keyFn(ev);
    leave();
    navigation_->apresImage();
}

Connection Stage::onKey(std::function<void(const KeyEvent&)> fn) {
    auto t = std::make_shared<Timed>(Timed{Timed::Key, 0, nullptr, std::move(fn)});
    timed_.push_back(t);
    // The weak pointer lets the connection outlive the stage: its function then does nothing.
    std::weak_ptr<Timed> w = t;
    return Connection([w] {
        if (auto p = w.lock()) p->alive = false;
    });
}

/*---- Time ----*/

Connection Stage::onFrame(std::function<void()> fn) {
    auto t = std::make_shared<Timed>(Timed{Timed::Frame, 0, std::move(fn), nullptr});
    timed_.push_back(t);
    std::weak_ptr<Timed> w = t;
    return Connection([w] {
        if (auto p = w.lock()) p->alive = false;
    });
}

Connection Stage::after(double seconds, std::function<void()> fn) {
    // At least one frame: a zero or negative delay asked for at frame 10 is due at frame 11.
    const long long frames = std::max(1LL, std::llround(std::max(0.0, seconds) * Clock::Fps));
    auto t = std::make_shared<Timed>(Timed{Timed::Delayed, clock_.frame() + frames, std::move(fn), nullptr});
    timed_.push_back(t);
    std::weak_ptr<Timed> w = t;
    return Connection([w] {
        if (auto p = w.lock()) p->alive = false;
    });
}

void Stage::advanceFrame() {
    enter();
    acces::change();
    clock_.tick();
    const long long f = clock_.frame();
    std::erase_if(timed_, [](auto& t) { return !t->alive; });
    const auto snapshot = timed_;
    for (auto& t : snapshot)
        if (t->alive && t->kind == Timed::Frame) t->fn();
    for (auto& t : snapshot)
        if (t->alive && t->kind == Timed::Delayed && t->due <= f) {
            // Marked dead before it runs, so it runs once and does not count as live in
            // animating() or liveCount() when asked from within.
            t->alive = false;
            auto fn = std::move(t->fn);
            fn();
        }
    // Tweens made during this frame start counting from the next one.
    std::vector<Tween*> run;
    // The bare pointers hold during the loop because takeOver and killTweens only mark tweens as
    // done; removal waits until after it.
    for (auto& tw : tweens_)
        run.push_back(tw.get());
    for (Tween* tw : run)
        if (!tw->done_) {
            if (!tw->step(f)) tw->done_ = true;
        }
    tweens_.remove_if([](const std::unique_ptr<Tween>& tw) { return tw->done_; });
    // Done even when the pointer is still, since the node's parent may have moved under it.
    if (drag_.node) moveDrag(pointer_);
    navigation_->apresImage();
    leave();
}

void Stage::advance(double seconds) {
    // Rounded to whole frames with no remainder carried over: 0.4 of a frame advances nothing,
    // however often it is asked for.
    const long long n = std::llround(std::max(0.0, seconds) * Clock::Fps);
    for (long long i = 0; i < n; ++i)
        advanceFrame();
}

Tween& Stage::tween(Node* n) {
    tweens_.push_back(std::unique_ptr<Tween>(new Tween(*this, n)));
    // The reference is good until advanceFrame removes the finished tween; it must not be kept
    // beyond that.
    return *tweens_.back();
}

Tween& Stage::tweenValues(Node* owner, std::vector<double> from, std::vector<double> to) {
    Tween& t = tween(owner);
    t.hasArray_ = true;
    t.arrFrom_ = std::move(from);
    t.arrTo_ = std::move(to);
    return t;
}

// Leaves `by` as the only unfinished tween animating this key on its node; the others go on with
// their remaining keys.
void Stage::takeOver(Tween* by, int key) {
    Node* n = by->target();
    if (!n) return;
    for (auto& tw : tweens_) {
        if (tw.get() == by || tw->done_ || tw->target() != n || !tw->animates(key)) continue;
        tw->dropKey(key);
        if (tw->empty()) tw->done_ = true; // dropped: its completion never runs
    }
}

void Stage::killTweens(Node* n) {
    for (auto& tw : tweens_)
        if (tw->target() == n) tw->done_ = true;
}

int Stage::tweenCount() const {
    return static_cast<int>(
        std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return !t->done_ && t->target(); }));
}

// Key listeners do not count, as they wait on input and not on time, whereas a connected frame
// callback keeps this true.
bool Stage::animating() const {
    if (drag_.node) return true;
    if (tweenCount() > 0) return true;
    return std::any_of(timed_.begin(), timed_.end(),
                       [](auto& t) { return t->alive && t->kind != Timed::Key; });
}

int Stage::liveCount() const {
    return Node::liveListeners() +
           static_cast<int>(std::count_if(timed_.begin(), timed_.end(), [](auto& t) { return t->alive; }));
}

bool Stage::dirty() const {
    // The flag belongs to Node and not to one stage, so clearing it here clears it for all nodes.
    return Node::dirtyFlag();
}
void Stage::clearDirty() {
    Node::clearDirtyFlag();
}
