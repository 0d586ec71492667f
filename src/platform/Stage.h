#pragma once
#include "platform/Node.h"
#include "platform/Tween.h"
#include <QStringList>
#include <functional>
#include <list>
#include <memory>
#include <optional>

class TextField;
class Navigation;

// Time in whole frames of 1/60 s.
class Clock {
  public:
    static constexpr int Fps = 60;
    long long frame() const { return frame_; }
    double now() const { return static_cast<double>(frame_) / Fps; }
    void tick() { ++frame_; }

  private:
    long long frame_ = 0;
};

// The root of everything shown, with the input dispatch, the clock and the animations. One stage
// exists at a time (`Stage::current()`). Within a frame: frame callbacks, then delayed calls and
// tweens, then the window repaints if anything changed.
class Stage {
  public:
    Stage(double width, double height);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    static Stage& current();
    static bool exists();

    Node* root() { return root_.get(); }
    double width() const { return width_; }
    double height() const { return height_; }

    /*---- Input (stage pixels) ----*/
    void pointerMove(QPointF p);
    void pointerPress(QPointF p);
    void pointerRelease(QPointF p);
    // The pointer left (a touch ended or the window lost it): roll-outs for everything under it.
    void pointerLeave();
    // Touch: only the first finger down is followed until it lifts.
    void touchBegin(int id, QPointF p);
    void touchMove(int id, QPointF p);
    void touchEnd(int id, QPointF p);
    void keyInput(const KeyEvent& ev);
    QPointF pointer() const { return pointer_; }
    // The node a press at p would hit (the root when none).
    Node* hitTarget(QPointF p) const;
    TextField* focus() const;
    void setFocus(TextField* f);
    Connection onKey(std::function<void(const KeyEvent&)> fn);
    // The keyboard layer (focus ring, typing on the keypads), asked first for every key.
    Navigation& navigation() { return *navigation_; }

    /*---- Time ----*/
    const Clock& clock() const { return clock_; }
    // Runs one frame: frame callbacks, delayed calls and tweens, then safe-point work.
    void advanceFrame();
    // Runs as many whole frames as fit in `seconds` (rounded to the nearest frame).
    void advance(double seconds);
    [[nodiscard]] Connection onFrame(std::function<void()> fn);
    // Calls fn once, `seconds` from now (counted in frames from the next one).
    [[nodiscard]] Connection after(double seconds, std::function<void()> fn);
    // Runs fn once the current event or frame is fully dispatched (for work that would destroy
    // the objects whose code is running, such as leaving a screen).
    void atSafePoint(std::function<void()> fn);

    Tween& tween(Node* n);
    // Animates an array of numbers owned by `owner`: set the update callback with onUpdate.
    Tween& tweenValues(Node* owner, std::vector<double> from, std::vector<double> to);
    void killTweens(Node* n);
    int tweenCount() const;

    // True while something needs frames: a tween, a frame callback, a delayed call or a drag.
    bool animating() const;
    // Live listeners, frame callbacks and delayed calls (what a screen must release when it goes).
    int liveCount() const;

    /*---- Painting ----*/
    bool dirty() const;
    void clearDirty();

    // Dragging (used by Node::startDrag).
    void beginDrag(Node* n, bool lockCenter, std::optional<QRectF> area);
    void endDrag(Node* n);
    Node* dragged() const { return drag_.node.get(); }

  private:
    friend class Tween;
    void takeOver(Tween* by, int key);
    void dispatch(Node* target, PointerType type, QPointF p);
    void enter() { ++depth_; }
    void leave();
    void updateHover(QPointF p);
    void moveDrag(QPointF p);
    void runSafePoint();
    struct Timed;
    double width_, height_;
    std::unique_ptr<Node> root_;
    Clock clock_;
    QPointF pointer_;
    Ref<Node> pressTarget_;
    std::vector<Ref<Node>> hoverChain_;
    Ref<Node> focus_;
    std::optional<int> touchId_;
    struct Drag {
        Ref<Node> node;
        bool lockCenter = false;
        QPointF offset;
        std::optional<QRectF> area;
    } drag_;
    std::list<std::unique_ptr<Tween>> tweens_;
    std::list<std::shared_ptr<Timed>> timed_;
    std::vector<std::function<void()>> safePoint_;
    int depth_ = 0;
    std::unique_ptr<Navigation> navigation_; // after root_: goes first, taking its ring off the tree
};

// Convenience for the current stage.
inline Tween& tween(Node* n) {
    return Stage::current().tween(n);
}
