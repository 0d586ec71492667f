/*
 * Moves a node's properties, colour transform, drop shadow or a list of numbers from start to
 * target values, frame by frame. The builder calls record targets, first passing a key to the
 * stage so that another tween can give that property up. After that step() drives everything: it
 * waits out the delay, has begin() read the start values once, and has apply() write the eased
 * values. A false result from step() means the tween is over. The targets must be set before the
 * first step that calls begin(), since start values are read only there.
 */
#include "platform/Tween.h"
#include "platform/Stage.h"
#include <algorithm>
#include <cmath>

// Maps 0 to 0 and 1 to 1 on every curve, but the Back curves leave that range in between: at t =
// 0.5, BackOut gives about 1.088 and BackIn about -0.088. Callers must accept values outside 0 to
// 1.
double easeValue(Ease e, double t) {
    t = std::clamp(t, 0.0, 1.0);
    constexpr double s = 1.70158;
    switch (e) {
    case Ease::Linear:
        return t;
    case Ease::BackOut: {
        const double u = t - 1;
        return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::BackIn:
        return t * t * ((s + 1) * t - s);
    case Ease::QuintOut: {
        const double u = 1 - t;
        return 1 - u * u * u * u * u;
    }
    }
    return t;
}

Tween::Tween(Stage& s, Node* n) : stage_(s), node_(n), startFrame_(s.clock().frame()) {}

namespace {
double readProp(Node* n, Prop p) {
    switch (p) {
    case Prop::X:
        return n->x();
    case Prop::Y:
        return n->y();
    case Prop::Width:
        return n->width();
    case Prop::Height:
        return n->height();
    case Prop::ScaleX:
        return n->scaleX();
    case Prop::ScaleY:
        return n->scaleY();
    case Prop::Alpha:
        return n->alpha();
    case Prop::Rotation:
        return n->rotation();
    }
    return 0;
}

void writeProp(Node* n, Prop p, double v) {
    switch (p) {
    case Prop::X:
        n->setX(v);
        break;
    case Prop::Y:
        n->setY(v);
        break;
    case Prop::Width:
        n->setWidth(v);
        break;
    case Prop::Height:
        n->setHeight(v);
        break;
    case Prop::ScaleX:
        n->setScaleX(v);
        break;
    case Prop::ScaleY:
        n->setScaleY(v);
        break;
    case Prop::Alpha:
        n->setAlpha(v);
        break;
    case Prop::Rotation:
        n->setRotation(v);
        break;
    }
}

// Blends each 8-bit channel separately. The clamp matters because k can overshoot: from 0 to 255
// with k = 1.088 the channel would be 277, and its extra bit would spill into the neighbouring
// channel.
Color lerpColor(Color a, Color b, double k) {
    auto ch = [&](int shift) {
        const double x = (a >> shift) & 0xFF, y = (b >> shift) & 0xFF;
        return static_cast<Color>(std::clamp(std::lround(x + (y - x) * k), 0L, 255L)) << shift;
    };
    return ch(16) | ch(8) | ch(0);
}
} // namespace

void Tween::takeOver(int key) {
    stage_.takeOver(this, key);
}

Tween& Tween::to(Prop p, double value) {
    takeOver(static_cast<int>(p));
    // A second call for the same property replaces the first target. The start value 0 is a
    // placeholder until begin() runs.
    std::erase_if(channels_, [p](const Channel& c) { return c.prop == p; });
    channels_.push_back({p, 0, value});
    return *this;
}

Tween& Tween::tint(Color c, double amount) {
    takeOver(TintKey);
    hasTint_ = true;
    tintTo_ = ColorTransform::tint(c, amount);
    return *this;
}

Tween& Tween::removeTint() {
    // Shares its key and target with tint(), so the later of the two calls wins.
    takeOver(TintKey);
    hasTint_ = true;
    tintTo_ = ColorTransform();
    return *this;
}

Tween& Tween::shadow(Color c, double alpha, double blur) {
    takeOver(ShadowKey);
    hasShadow_ = true;
    shadowTo_.color = c;
    shadowTo_.alpha = alpha;
    shadowTo_.blur = blur;
    return *this;
}

Tween& Tween::duration(double s) {
    duration_ = std::max(0.0, s);
    return *this;
}
Tween& Tween::delay(double s) {
    delay_ = std::max(0.0, s);
    return *this;
}
Tween& Tween::ease(Ease e) {
    ease_ = e;
    return *this;
}
Tween& Tween::then(std::function<void()> f) {
    then_ = std::move(f);
    return *this;
}
Tween& Tween::onUpdate(std::function<void(const std::vector<double>&)> fn) {
    onUpdate_ = std::move(fn);
    return *this;
}

bool Tween::empty() const {
    return channels_.empty() && !hasTint_ && !hasShadow_ && !hasArray_;
}

// Keys below TintKey are Prop values. ArrayKey matches no branch, and animates() answers false for
// it, so an array tween is not given up this way.
void Tween::dropKey(int key) {
    if (key == TintKey)
        hasTint_ = false;
    else if (key == ShadowKey)
        hasShadow_ = false;
    else if (key < TintKey)
        std::erase_if(channels_, [key](const Channel& c) { return static_cast<int>(c.prop) == key; });
}

bool Tween::animates(int key) const {
    if (key == TintKey) return hasTint_;
    if (key == ShadowKey) return hasShadow_;
    if (key == ArrayKey) return false;
    return std::any_of(channels_.begin(), channels_.end(),
                       [key](const Channel& c) { return static_cast<int>(c.prop) == key; });
}

void Tween::begin() {
    begun_ = true;
    Node* n = node_.get();
    if (!n) return;
    for (auto& c : channels_)
        c.from = readProp(n, c.prop);
    // Read here and not at creation, so a delayed tween starts from whatever the node looks like
    // once the delay is over.
    tintFrom_ = n->colorTransform();
    if (hasShadow_) {
        if (n->dropShadow()) {
            shadowFrom_ = *n->dropShadow();
        } else {
            shadowFrom_ = DropShadow{shadowTo_.color, 0, 0};
        }
        // shadow() sets no distance or angle, so the target copies them from the start and they
        // stay constant throughout.
        shadowTo_.distance = shadowFrom_.distance;
        shadowTo_.angle = shadowFrom_.angle;
    }
}

// At k = 1 the targets are written as they are, not computed, so no rounding error is left at the
// end.
void Tween::apply(double k) {
    Node* n = node_.get();
    if (!n) return;
    const double e = easeValue(ease_, k);
    for (const auto& c : channels_)
        writeProp(n, c.prop, k >= 1 ? c.to : c.from + (c.to - c.from) * e);
    if (hasTint_) n->setColorTransform(k >= 1 ? tintTo_ : ColorTransform::lerp(tintFrom_, tintTo_, e));
    if (hasShadow_) {
        DropShadow s = shadowTo_;
        if (k < 1) {
            s.color = lerpColor(shadowFrom_.color, shadowTo_.color, e);
            s.alpha = shadowFrom_.alpha + (shadowTo_.alpha - shadowFrom_.alpha) * e;
            s.blur = shadowFrom_.blur + (shadowTo_.blur - shadowFrom_.blur) * e;
        }
        n->setDropShadow(s);
    }
    if (hasArray_ && onUpdate_) {
        std::vector<double> v(arrFrom_.size());
        for (size_t i = 0; i < v.size(); ++i) {
            // The start array fixes the length. A missing target keeps its start value: halfway on
            // a linear curve, {1, 2} towards {5} gives {3, 2}.
            const double to = i < arrTo_.size() ? arrTo_[i] : arrFrom_[i];
            v[i] = k >= 1 ? to : arrFrom_[i] + (to - arrFrom_[i]) * e;
        }
        onUpdate_(v);
    }
}

// One frame: false once the tween is over (finished, dropped or orphaned).
bool Tween::step(long long frame) {
    // A tween with no property, tint, shadow or array counts as empty, so it ends here and its
    // completion does not run.
    if (done_ || !node_ || empty()) return false;
    if (frame <= startFrame_) return true;
    const double t = static_cast<double>(frame - startFrame_) / Clock::Fps - delay_;
    // The tolerance absorbs rounding in the division, which could otherwise hold the start back a
    // frame when the delay is a whole number of frames. The test on k below does the same for the
    // end.
    if (t < -1e-9) return true;
    if (!begun_) begin();
    // A zero duration jumps straight to the targets on the first step after the delay.
    const double k = duration_ > 0 ? std::clamp(t / duration_, 0.0, 1.0) : 1.0;
    const bool last = k >= 1 - 1e-9;
    apply(last ? 1.0 : k);
    if (!last) return true;
    done_ = true;
    if (then_) {
        // Held by the node's lifetime: the node may be destroyed by what runs next.
        auto cb = std::move(then_);
        // The node is checked again because apply() may have run onUpdate_. No member is touched
        // after the callback.
        if (node_) cb();
    }
    return false;
}
