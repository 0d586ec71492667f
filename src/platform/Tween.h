#pragma once
#include "platform/Node.h"
#include <functional>
#include <vector>

// Easing curves, t from 0 to 1.
enum class Ease {
    Linear,
    BackOut,  // overshoots the end a little, then settles (overshoot 1.70158)
    BackIn,   // pulls back a little first, then accelerates
    QuintOut, // strong ease-out
};
double easeValue(Ease e, double t);

enum class Prop { X, Y, Width, Height, ScaleX, ScaleY, Alpha, Rotation };

class Stage;

// An animation of one node's properties (or of an array of numbers owned by a node), built fluently:
//   stage.tween(n).to(Prop::Alpha, 1).to(Prop::ScaleX, 2).duration(0.3).ease(Ease::BackOut).then(f);
// It starts counting from the frame after its creation, reads its start values when its delay has
// passed, and runs its completion after the last step. Starting a tween on a property that another
// tween of the same node animates takes that property over; a tween left with nothing to animate is
// dropped without its completion. A tween dies with its node. The reference returned by the
// builders is valid only for chaining at creation.
class Tween {
  public:
    Tween& to(Prop p, double value);
    Tween& tint(Color c, double amount = 1.0);
    Tween& removeTint();
    // Animates the drop shadow's colour, alpha and blur (its distance and angle are kept; a node with
    // no shadow starts from the same colour at alpha 0, blur 0).
    Tween& shadow(Color c, double alpha, double blur);
    Tween& duration(double seconds);
    Tween& delay(double seconds);
    Tween& ease(Ease e);
    Tween& then(std::function<void()> onComplete);
    // Array tweens: called each step with the current values.
    Tween& onUpdate(std::function<void(const std::vector<double>&)> fn);

    Node* target() const { return node_.get(); }

  private:
    friend class Stage;
    struct Channel {
        Prop prop;
        double from = 0, to = 0;
    };
    Tween(Stage& s, Node* n);
    void takeOver(int key); // key: a Prop, or one of the special keys below
    void dropKey(int key);
    bool animates(int key) const;
    bool empty() const;
    void begin();
    void apply(double k);
    bool step(long long frame);

    static constexpr int TintKey = 100, ShadowKey = 101, ArrayKey = 102;
    Stage& stage_;
    Ref<Node> node_;
    std::vector<Channel> channels_;
    bool hasTint_ = false;
    ColorTransform tintFrom_, tintTo_;
    bool hasShadow_ = false;
    DropShadow shadowFrom_, shadowTo_;
    bool hasArray_ = false;
    std::vector<double> arrFrom_, arrTo_;
    std::function<void(const std::vector<double>&)> onUpdate_;
    double duration_ = 0, delay_ = 0;
    Ease ease_ = Ease::Linear;
    std::function<void()> then_;
    long long startFrame_ = 0;
    bool begun_ = false, done_ = false;
};
