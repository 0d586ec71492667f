#include "platform/Damage.h"
#include "platform/Node.h"
#include "platform/Render.h"
#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_set>

// Footprints are kept as supersets of what each subtree painted in the last frame: a node's footprint
// is measured again whenever it, an ancestor, a descendant or its mask changed. A frame's damage is,
// for every changed subtree, its old footprint (taken before anything is measured again) and its new
// one. A change under a drop shadow changes the shadow too, and one inside a node painted as a picture
// changes the picture: it counts as a change of the topmost such ancestor. A change in a mask counts as
// a change of the nodes it masks.

namespace {

// Beyond this many changes between two collections, everything is repainted (and the list stops
// growing while no window collects).
constexpr size_t MaxQueued = 4096;
constexpr size_t MaxLeft = 256;

std::vector<Ref<Node>> g_changed;
std::vector<QRectF> g_left;
bool g_full = true;
// Held weakly: another root may later live at the same address.
Ref<Node> g_lastRoot;
// The subtree in which every change of the latest collections happened, how many collections in a row
// changed it alone, and a number that moves on whenever anything outside it changed.
Ref<Node> g_steady;
int g_steadyRuns = 0;
unsigned g_outsideChanges = 0;
// The node first in paint order among the changes of the latest collections, as long as nothing
// painted before it changed (a cover fading in with a window over it); how many collections in a row
// it held, and a number that moves on whenever it was given up.
Ref<Node> g_front;
int g_frontRuns = 0;
unsigned g_frontGiven = 0;
// Collections that had anything to repaint, counted; the first change in paint order of the latest
// of them (null when something left the tree or everything was repainted), and whether it and
// everything painted after it painted nothing before that collection. A collection notes its own
// first change before it measures anything, and whether it counts is known only at its end.
unsigned g_changes = 0;
Ref<Node> g_latestFirst, g_pendingFirst;
bool g_latestBlank = false, g_pendingBlank = false;

// A node's place in paint order: the child index at every level, from the root down.
std::vector<int> pathOf(const Node* n) {
    std::vector<int> out;
    for (; n->parent(); n = n->parent())
        out.push_back(n->parent()->childIndex(n));
    std::reverse(out.begin(), out.end());
    return out;
}

bool painted(const Node* n) {
    return n->visible() && n->onCurrentLook() && !n->isMask();
}

// Whether a subtree paints nothing: hidden, or transparent.
bool blank(const Node* n) {
    return !painted(n) || n->alpha() <= 0;
}

// Whether `front` and everything painted after it have no footprint: before they are measured again,
// that they painted nothing at the last paint (a paint skips every subtree without one).
bool nothingFrom(const Node* front, const Node* root) {
    if (!DamageTracker::footprint(front).isNull()) return false;
    for (const Node* n = front; n != root && n->parent(); n = n->parent()) {
        const Node* p = n->parent();
        for (int k = p->childIndex(n) + 1; k < p->numChildren(); ++k)
            if (!DamageTracker::footprint(p->childAt(k)).isNull()) return false;
    }
    return true;
}

void noteFront(const std::vector<Node*>& targets, bool elsewhere, const Node* root) {
    g_pendingFirst = Ref<Node>();
    g_pendingBlank = false;
    if (targets.empty() && !elsewhere) return;
    const Node* earliest = nullptr;
    std::vector<int> first;
    for (const Node* t : targets)
        if (std::vector<int> at = pathOf(t); !earliest || at < first) {
            earliest = t;
            first = std::move(at);
        }
    if (!elsewhere) {
        g_pendingFirst = Ref<Node>(const_cast<Node*>(earliest));
        g_pendingBlank = nothingFrom(earliest, root);
    }
    Node* front = g_front.get();
    // An ancestor of the front comes before it (its own drawing is under it).
    if (!elsewhere && front && root->contains(front) && first >= pathOf(front)) {
        ++g_frontRuns;
        return;
    }
    ++g_frontGiven;
    g_frontRuns = elsewhere ? 0 : 1;
    g_front = Ref<Node>(elsewhere ? nullptr : const_cast<Node*>(earliest));
}

// At the end of a collection: counts it if it has anything to repaint, with its first change.
QRegion counted(QRegion region) {
    if (!region.isEmpty()) {
        ++g_changes;
        g_latestFirst = g_pendingFirst;
        g_latestBlank = g_pendingBlank;
    }
    g_pendingFirst = Ref<Node>();
    g_pendingBlank = false;
    return region;
}

// Notes where a collection's changes were: inside the steady subtree, or elsewhere (which starts a new
// one at their nearest common ancestor).
void noteChanges(const std::vector<Node*>& targets, bool elsewhere, const Node* root) {
    noteFront(targets, elsewhere, root);
    if (targets.empty() && !elsewhere) return;
    Node* steady = g_steady.get();
    const auto inside = [&](const Node* t) { return steady && steady->contains(t); };
    if (!elsewhere && std::all_of(targets.begin(), targets.end(), inside)) {
        ++g_steadyRuns;
        return;
    }
    ++g_outsideChanges;
    g_steadyRuns = 1;
    Node* common = elsewhere || targets.empty() ? nullptr : targets.front();
    for (const Node* t : targets)
        while (common && !common->contains(t))
            common = common->parent();
    g_steady = Ref<Node>(common && common != root ? common : nullptr);
}

QRectF unite(const QRectF& a, const QRectF& b) {
    if (a.isNull()) return b;
    if (b.isNull()) return a;
    return a.united(b);
}

} // namespace

// The functions below need Node's private fields; DamageTracker is Node's friend.

void DamageTracker::queue(Node* n) {
    if (n->queued_) return;
    if (g_changed.size() >= MaxQueued) {
        everything();
        return;
    }
    n->queued_ = true;
    g_changed.emplace_back(n);
}

void DamageTracker::leaving(Node* n) {
    if (n->footprint_.isNull()) return;
    if (g_left.size() >= MaxLeft) {
        everything();
        return;
    }
    g_left.push_back(n->footprint_);
}

void DamageTracker::everything() {
    g_full = true;
    for (auto& r : g_changed)
        if (Node* n = r.get()) n->queued_ = false;
    g_changed.clear();
    g_left.clear();
}

Node* DamageTracker::steadySubtree(int& runs, unsigned& outsideChanges) {
    runs = g_steadyRuns;
    outsideChanges = g_outsideChanges;
    return g_steady.get();
}

Node* DamageTracker::frontOfChanges(int& runs, unsigned& givenUp) {
    runs = g_frontRuns;
    givenUp = g_frontGiven;
    return g_front.get();
}

unsigned DamageTracker::changingCollections() {
    return g_changes;
}

Node* DamageTracker::latestFirstChange(bool& blankFrom) {
    Node* n = g_latestFirst.get();
    blankFrom = n && g_latestBlank;
    return n;
}

QRectF DamageTracker::footprint(const Node* n) {
    return n->footprint_;
}

namespace {

// Stage bounds of a mask's drawing, whatever its descendants' visibility (a superset of the clip).
QRectF maskRect(const Node* m, const Matrix& toStage) {
    QRectF r = toStage.mapRect(m->paintedBounds());
    if (m->paintedBounds().isNull()) r = QRectF();
    for (const auto& c : m->children())
        r = unite(r, maskRect(c.get(), c->localMatrix().then(toStage)));
    return r;
}

QRectF ownRect(const Node* n, const Matrix& toStage) {
    const QRectF b = n->paintedBounds();
    return b.isNull() ? QRectF() : toStage.mapRect(b);
}

QRectF withShadow(const Node* n, const Matrix& toStage, QRectF r) {
    if (n->dropShadow()) {
        const DropShadow& s = *n->dropShadow();
        const QRectF own = n->bounds(n);
        if (!own.isNull()) {
            const double pad = std::max(0.0, s.blur) + 3;
            const QRectF area = toStage.mapRect(own).adjusted(-pad, -pad, pad, pad);
            const double dx = s.distance * std::cos(s.angle * M_PI / 180),
                         dy = s.distance * std::sin(s.angle * M_PI / 180);
            r = unite(r, area.united(area.translated(dx, dy)));
        }
    }
    return r;
}

// Cuts a subtree's rectangle to its mask and widens it by its drop shadow, as the renderer paints them,
// and by its picture when it is painted through one: the picture covers the subtree at the picture's
// scale with a margin of a few pixels, drawn scaled to where the node is now.
QRectF finish(const Node* n, const Matrix& toStage, QRectF r) {
    if (const Node* m = n->mask(); m && !r.isNull()) {
        // Antialiased edges of the subtree and of the mask reach into the pixels around them: where
        // both reach the same pixel, it is painted even though the two do not overlap.
        const QRectF mr = maskRect(m, m->stageMatrix());
        r = mr.isNull() ? QRectF() : r.adjusted(-1, -1, 1, 1).intersected(mr.adjusted(-1, -1, 1, 1));
        if (r.isEmpty()) r = QRectF();
    }
    r = withShadow(n, toStage, r);
    if (const std::optional<Matrix> ref = DamageTracker::pictureMatrix(n)) {
        const Matrix parentToStage = n->localMatrix().inverted().then(toStage);
        const Matrix refToStage = ref->then(parentToStage);
        const QRectF e = DamageTracker::pictureExtent(n, refToStage);
        if (!e.isNull())
            r = unite(
                r,
                refToStage.inverted().then(toStage).mapRect(e.adjusted(-4, -4, 4, 4)).adjusted(-1, -1, 1, 1));
    }
    return r;
}

} // namespace

void DamageTracker::setFootprint(Node* n, const QRectF& r) {
    n->footprint_ = r;
}
const std::vector<Node*>& DamageTracker::maskUsers(const Node* m) {
    return m->maskUsers_;
}

namespace {

// Measures a subtree again; `toStage` is n's own frame to the stage. Hidden and transparent subtrees
// paint nothing (what is inside is measured again when they show).
QRectF measure(Node* n, const Matrix& toStage) {
    QRectF r;
    if (!blank(n)) {
        r = ownRect(n, toStage);
        for (const auto& c : n->children())
            r = unite(r, measure(c.get(), c->localMatrix().then(toStage)));
        r = finish(n, toStage, r);
    }
    DamageTracker::setFootprint(n, r);
    return r;
}

} // namespace

std::optional<Matrix> DamageTracker::pictureMatrix(const Node* n) {
    const std::optional<double>& s = n->pictureScale();
    if (!s || !(*s > 0) || !std::isfinite(*s) || n->mask()) return std::nullopt;
    const double sx = n->scaleX(), sy = n->scaleY();
    if ((sx == *s && sy == *s) || sx == 0 || sy == 0 || !std::isfinite(sx) || !std::isfinite(sy))
        return std::nullopt;
    // A mask is placed from where its node is now, not from where the picture is made: a subtree with
    // a masked node that paints is not painted as one.
    std::vector<const Node*> below{n};
    while (!below.empty()) {
        const Node* d = below.back();
        below.pop_back();
        if (d != n && (!painted(d) || d->alpha() <= 0)) continue;
        if (d->mask()) return std::nullopt;
        for (const auto& c : d->children())
            below.push_back(c.get());
    }
    const double r = n->rotation() * M_PI / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    if (n->rotation() == 0) cs = 1, sn = 0;
    return Matrix{cs * *s, sn * *s, -sn * *s, cs * *s, n->x(), n->y()};
}

namespace {

// Where a shown subtree paints in the frame `toFrame` maps its own frame to, each node's rectangle
// (its own drawing and its children's) ended by `end`.
QRectF walkExtent(const Node* n, const Matrix& toFrame, QRectF (*end)(const Node*, const Matrix&, QRectF)) {
    if (!painted(n)) return QRectF();
    QRectF r = ownRect(n, toFrame);
    for (const auto& c : n->children())
        r = unite(r, walkExtent(c.get(), c->localMatrix().then(toFrame), end));
    return end(n, toFrame, r);
}

} // namespace

QRectF DamageTracker::pictureExtent(const Node* n, const Matrix& toFrame) {
    return walkExtent(n, toFrame, withShadow);
}

QRectF DamageTracker::extent(const Node* n, const Matrix& toStage) {
    return walkExtent(n, toStage, finish);
}

namespace {

// After a subtree was measured, its ancestors' footprints are made of their children's again.
void measureAncestors(Node* n) {
    std::vector<Node*> chain;
    for (Node* a = n->parent(); a; a = a->parent())
        chain.push_back(a);
    std::vector<Matrix> toStage(chain.size());
    for (size_t i = chain.size(); i-- > 0;)
        toStage[i] =
            i + 1 < chain.size() ? chain[i]->localMatrix().then(toStage[i + 1]) : chain[i]->localMatrix();
    for (size_t i = 0; i < chain.size(); ++i) {
        Node* a = chain[i];
        QRectF r;
        if (!blank(a)) {
            r = ownRect(a, toStage[i]);
            for (const auto& c : a->children())
                if (!blank(c.get())) r = unite(r, DamageTracker::footprint(c.get()));
            r = finish(a, toStage[i], r);
        }
        DamageTracker::setFootprint(a, r);
    }
}

} // namespace

// What a change of `n` asks to measure again: n itself, or its topmost shadowed ancestor (unless that
// shadow is made from its node's own drawing and stays so) or ancestor painted as a picture, or the
// nodes its mask clips; nothing when an ancestor hides it (that ancestor's own change, if any, covers
// it).
void DamageTracker::resolve(Node* n, const Node* root, std::vector<Node*>& targets, int depth) {
    if (depth > 8) return;
    Node* top = nullptr;
    Node* shadowed = nullptr;
    bool hiddenAbove = false;
    std::vector<Node*> masks;
    for (Node* a = n; a; a = a->parent()) {
        if (a->isMask()) masks.push_back(a);
        if (a != n && !painted(a)) hiddenAbove = true;
        if (a->dropShadow() && (a == n || !shadowKeepsOutline(a))) shadowed = a;
        // A picture is made of the whole subtree.
        if (a != n && a->pictureScale()) shadowed = a;
        top = a;
    }
    if (top != root) return;
    // A mask inside the changed subtree (hidden or not) moves and changes with it.
    std::vector<Node*> below{n};
    while (!below.empty()) {
        Node* d = below.back();
        below.pop_back();
        if (d != n && d->isMask()) masks.push_back(d);
        for (const auto& c : d->children())
            below.push_back(c.get());
    }
    for (Node* m : masks)
        for (Node* u : maskUsers(m))
            resolve(u, root, targets, depth + 1);
    if (hiddenAbove) return;
    targets.push_back(shadowed ? shadowed : n);
}

QRegion DamageTracker::collect(Node* root, int width, int height, double dpr) {
    const QRect stage(0, 0, width, height);
    std::vector<QRectF> rects;
    const bool full = g_full || root != g_lastRoot.get();
    std::vector<Node*> targets;
    if (!full) {
        for (auto& r : g_changed)
            if (Node* n = r.get()) {
                n->queued_ = false;
                resolve(n, root, targets, 0);
            }
    } else {
        for (auto& r : g_changed)
            if (Node* n = r.get()) n->queued_ = false;
    }
    g_changed.clear();
    rects.swap(g_left);
    g_full = false;
    g_lastRoot = Ref<Node>(root);
    if (full) {
        noteChanges({}, true, root);
        measure(root, root->localMatrix());
        return counted(QRegion(stage));
    }

    // A target inside another target's subtree is measured with it.
    std::sort(targets.begin(), targets.end());
    targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
    const std::unordered_set<const Node*> set(targets.begin(), targets.end());
    std::erase_if(targets, [&](const Node* t) {
        for (const Node* a = t->parent(); a; a = a->parent())
            if (set.count(a)) return true;
        return false;
    });
    noteChanges(targets, !rects.empty(), root);
    for (Node* t : targets)
        rects.push_back(footprint(t));
    for (Node* t : targets) {
        rects.push_back(measure(t, t->stageMatrix()));
        measureAncestors(t);
    }

    // Whole device pixels, with room for antialiased edges: the unit is the smallest number of stage
    // pixels that covers a whole number of device pixels.
    double unit = 0;
    for (int u = 1; u <= 8 && unit == 0; ++u)
        if (std::abs(u * dpr - std::round(u * dpr)) < 1e-6) unit = u;
    if (unit == 0) return counted(rects.empty() ? QRegion() : QRegion(stage));
    constexpr double Margin = 2;
    QRegion region;
    for (const QRectF& r : rects) {
        if (r.isNull()) continue;
        const int x0 = static_cast<int>(std::floor((r.left() - Margin) / unit) * unit);
        const int y0 = static_cast<int>(std::floor((r.top() - Margin) / unit) * unit);
        const int x1 = static_cast<int>(std::ceil((r.right() + Margin) / unit) * unit);
        const int y1 = static_cast<int>(std::ceil((r.bottom() + Margin) / unit) * unit);
        const QRect q = QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1)).intersected(stage);
        if (!q.isEmpty()) region += q;
    }
    return counted(region);
}
