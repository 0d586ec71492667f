#pragma once
#include "platform/Connection.h"
#include "platform/Events.h"
#include "platform/Geometry.h"
#include "platform/Graphics.h"
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class Node;

// A weak handle to a node: reads as null once the node is destroyed. Cheap to copy.
template <class T = Node> class Ref {
  public:
    Ref() = default;
    Ref(T* n);
    T* get() const { return anchor_ && *anchor_ ? static_cast<T*>(*anchor_) : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { anchor_.reset(); }

  private:
    std::shared_ptr<Node*> anchor_;
};

// Colour transform applied to everything a node draws: channel' = channel·mult + offset (offset 0..255).
// A tint of colour C and amount t is mult = 1 − t, offset = C·t; "tint removed" is the identity.
struct ColorTransform {
    double rm = 1, gm = 1, bm = 1;
    double ro = 0, go = 0, bo = 0;
    static ColorTransform tint(Color c, double amount);
    bool identity() const { return rm == 1 && gm == 1 && bm == 1 && ro == 0 && go == 0 && bo == 0; }
    // Applies this transform to a colour.
    Color apply(Color c) const;
    // Inner transform first, then this one (a child's tint seen through its parent's).
    ColorTransform after(const ColorTransform& inner) const;
    static ColorTransform lerp(const ColorTransform& a, const ColorTransform& b, double t);
};

struct DropShadow {
    Color color = 0;
    double alpha = 1;
    double blur = 4;     // blur radius in the node's stage pixels
    double distance = 4; // offset along `angle`
    double angle = 45;   // degrees, clockwise from the x axis
};

// One element of the display tree: a named container with owned children in stacking order (the last
// child is on top), a transform, a vector drawing, optional looks, mask, tint and drop shadow, and
// pointer listeners. Destroying a node destroys its children and removes its listeners; weak handles
// (`Ref`) to it read as null from then on.
class Node {
  public:
    explicit Node(QString name = {});
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /*---- Tree ----*/
    const QString& name() const { return name_; }
    void setName(const QString& n) { name_ = n; }
    Node* parent() const { return parent_; }
    // The root of the tree this node is in (itself when it has no parent).
    Node* root();

    // Takes ownership of `child` and puts it on top; returns it.
    template <class T> T* addChild(std::unique_ptr<T> child) {
        T* raw = child.get();
        insertChild(std::move(child), static_cast<int>(children_.size()));
        return raw;
    }
    // Builds a child in place: `auto* t = node->add<TextField>("val");`
    template <class T = Node, class... A> T* add(A&&... args) {
        return addChild(std::make_unique<T>(std::forward<A>(args)...));
    }
    void insertChild(std::unique_ptr<Node> child, int index);
    // Detaches a child and hands it back (null when it is not a child of this node).
    std::unique_ptr<Node> takeChild(Node* child);
    // Detaches and destroys a child.
    void removeChild(Node* child);
    // Detaches and destroys this node (it must have a parent). Do not touch `this` afterwards.
    void removeFromParent();
    void removeAllChildren();
    void moveToTop(Node* child);
    void setChildIndex(Node* child, int index);
    int childIndex(const Node* child) const;
    int numChildren() const { return static_cast<int>(children_.size()); }
    Node* childAt(int i) const { return children_[i].get(); }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    bool contains(const Node* descendant) const; // itself or a descendant

    // A direct child by name, whatever the look (first match in stacking order), or null.
    Node* child(const QString& name) const;
    template <class T> T* childAs(const QString& name) const { return dynamic_cast<T*>(child(name)); }
    // Walks descendants by a "/"-separated chain of names; each step searches the descendants
    // depth-first, topmost child first (hidden ones included). Null when absent.
    Node* find(const QString& path) const;
    template <class T> T* findAs(const QString& path) const { return dynamic_cast<T*>(find(path)); }

    /*---- Transform and appearance ----*/
    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v);
    void setY(double v);
    void setPos(double x, double y);
    void setPos(QPointF p) { setPos(p.x(), p.y()); }
    double scaleX() const { return sx_; }
    double scaleY() const { return sy_; }
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v) { setScaleX(v), setScaleY(v); }
    double rotation() const { return rot_; } // degrees, clockwise on screen
    void setRotation(double deg);
    double alpha() const { return alpha_; }
    void setAlpha(double a);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    // Shown: visible, on its parent's current look, and so are all its ancestors.
    bool shown() const;
    // On its parent's current look (ignores the visible flag).
    bool onCurrentLook() const;

    // Width and height of the bounds in the parent's frame; setting them scales the node.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    Matrix localMatrix() const; // own frame -> parent frame
    Matrix stageMatrix() const; // own frame -> root frame
    QPointF localToGlobal(QPointF p) const;
    QPointF globalToLocal(QPointF p) const;
    QPointF mapTo(const Node* other, QPointF p) const;

    /*---- Drawing ----*/
    Graphics& graphics() {
        markChanged();
        return graphics_;
    }
    const Graphics& graphics() const { return graphics_; }

    // Bounds of the node and its shown descendants in `frame`'s coordinates (null = root frame;
    // `this` = own frame). Masked nodes are cut to their mask. A null rect when nothing is drawn.
    QRectF bounds(const Node* frame = nullptr) const;
    // Stage-coordinate test: exact painted shape (true) or bounding box (false).
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = true) const;
    // Stage bounds of this node and of `other` overlap.
    bool hitTestObject(const Node* other) const;

    /*---- Looks ----*/
    // Numbered from 1. A node with looks shows, of its children that are limited to some looks,
    // only those of the current look; children on no list show on every look.
    int look() const { return look_; }
    int lookCount() const { return lookCount_; }
    void setLookCount(int n);
    void setLook(int n);
    // Limits a child of this node to the given looks (empty: all looks).
    void setChildLooks(Node* child, std::vector<int> looks);
    const std::vector<int>& looks() const { return looks_; }

    /*---- Mask, tint, shadow ----*/
    // The drawn shape of `mask` (in its own place in the tree) clips this node; the mask node itself
    // is no longer painted nor hit. Null removes the mask.
    void setMask(Node* mask);
    Node* mask() const { return mask_.get(); }
    bool isMask() const { return maskOf_ > 0; }
    const ColorTransform& colorTransform() const { return ct_; }
    void setColorTransform(const ColorTransform& ct);
    void setTint(Color c, double amount = 1.0) { setColorTransform(ColorTransform::tint(c, amount)); }
    void removeTint() { setColorTransform({}); }
    const std::optional<DropShadow>& dropShadow() const { return shadow_; }
    void setDropShadow(std::optional<DropShadow> s);

    /*---- Painted as a picture ----*/
    // While set, and while the node's scale differs from `scale` (on either axis), the node is painted
    // through a picture of itself: its subtree and drop shadow painted as they would be at that uniform
    // scale, drawn scaled to the node's own and at its opacity as one layer (a panel popping in or out,
    // whose inside does not change while it grows). The picture is made again when anything inside
    // changes; unset, the node paints as vectors. A node with a mask, or with a masked descendant,
    // always paints as vectors.
    void setPictureScale(std::optional<double> scale);
    const std::optional<double>& pictureScale() const { return pictureScale_; }

    /*---- Input ----*/
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }
    // A handle among siblings whose touch zones may overlap (the draggable points of a figure): a press
    // inside several of them goes to the one whose origin is nearest, whatever their stacking order.
    bool nearestHandle() const { return nearestHandle_; }
    void setNearestHandle(bool v) { nearestHandle_ = v; }
    using PointerListener = std::function<void(const PointerEvent&)>;
    // Registers a listener; it lives until the connection is reset or the node is destroyed.
    [[nodiscard]] Connection on(PointerType type, PointerListener fn);
    // Same, owned by the node itself (released only with the node).
    void onForever(PointerType type, PointerListener fn) { on(type, std::move(fn)).detach(); }
    bool hasListeners(PointerType type) const;
    // Calls this node's listeners of that type (a snapshot: a listener may remove itself or others).
    void dispatchHere(PointerEvent& ev);

    /*---- Dragging ----*/
    // Follows the pointer in the parent's frame until stopDrag; lockCenter puts the node's origin under
    // the pointer, otherwise it keeps its offset. The position stays inside `area` (parent frame).
    void startDrag(bool lockCenter = false, std::optional<QRectF> area = std::nullopt);
    void stopDrag();

    /*---- For the platform ----*/
    // Own content bounds in the node's frame (drawing, text box, picture); no children.
    virtual QRectF contentBounds() const;
    // Exact hit on own content in the node's frame.
    virtual bool contentContains(QPointF p) const;
    // Paints own content (after the drawing) in the node's frame.
    virtual void paintContent(QPainter&, const ColorTransform&, double /*alpha*/) const {}
    // Bounds of what the node's own content may paint (antialiasing and glyph overhang included), in
    // its frame; the repaint after a change covers them.
    virtual QRectF paintedBounds() const { return contentBounds(); }
    // A number that changes whenever what paintContent paints changes (every node's differ), when the
    // content may be painted at `alpha` from an image of it made at full opacity and faded as a whole;
    // 0 when it must be painted each time.
    virtual std::uint64_t contentVersion(double /*alpha*/) const { return 0; }
    std::shared_ptr<Node*> anchor() const { return anchor_; }
    // What the renderer keeps for this node between paints: dropped whenever the subtree changes (or a
    // mask inside it), and, for what is made from the node's own drawing alone, whenever the node
    // itself changes.
    std::shared_ptr<void>& renderCache() const { return shadowCache_; }
    std::shared_ptr<void>& outlineCache() const { return outlineCache_; }
    // The picture kept for a node painted as one: dropped whenever anything inside it changes, or its own
    // drawing, but not when only its placement or opacity does (the picture says where it was made).
    std::shared_ptr<void>& pictureCache() const { return pictureCache_; }
    // This node's painting changed: the next frame repaints where its subtree was and where it is now.
    void markChanged();
    // Something changed that no node can tell: the next frame repaints everything.
    static void markDirty();
    static bool dirtyFlag();
    static void clearDirtyFlag();
    // Pointer listeners registered on all nodes and not yet removed.
    static int liveListeners();
    // Calls `fn` for every mask in n's subtree, n included.
    static void forEachMask(Node* n, const std::function<void(Node*)>& fn);

  private:
    friend class Stage;
    friend struct DamageTracker;
    QRectF boundsInternal(const Matrix& toFrame) const;
    // A change of the node's placement or opacity alone (its picture, if any, stays).
    void markPlaced();
    void changed(bool placedOnly);
    bool hitInternal(QPointF stagePt) const;

    QString name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    double x_ = 0, y_ = 0, sx_ = 1, sy_ = 1, rot_ = 0, alpha_ = 1;
    bool visible_ = true, mouseEnabled_ = true, mouseChildren_ = true, nearestHandle_ = false;
    Graphics graphics_;
    int look_ = 1, lookCount_ = 1;
    std::vector<int> looks_;
    Ref<Node> mask_;
    int maskOf_ = 0;
    ColorTransform ct_;
    std::optional<DropShadow> shadow_;
    std::optional<double> pictureScale_;
    struct ListenerRec;
    std::vector<std::shared_ptr<ListenerRec>> listeners_;
    std::shared_ptr<Node*> anchor_;
    // Repaint bookkeeping: the stage rectangle this subtree painted in when last measured, whether the
    // node waits in the list of changes, the nodes this one masks, and the cached drop shadow.
    QRectF footprint_;
    bool queued_ = false;
    std::vector<Node*> maskUsers_;
    mutable std::shared_ptr<void> shadowCache_, outlineCache_, pictureCache_;
};

template <class T> Ref<T>::Ref(T* n) : anchor_(n ? static_cast<const Node*>(n)->anchor() : nullptr) {}
