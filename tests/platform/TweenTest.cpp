// Time: easing curves, tweens, frame callbacks and delayed calls.
#include "platform/Stage.h"
#include <QEasingCurve>
#include <gtest/gtest.h>

namespace {

// Checks easeValue against Qt's own curves at the eleven points from 0 to 1, both ends included,
// to within 1e-12. A new Ease value is covered only once it has a row in the table.
TEST(TweenTest, EasingsMatchTheReferenceCurvesAtEveryTenth) {
    const struct {
        Ease ease;
        QEasingCurve::Type ref;
    } table[] = {
        {Ease::Linear, QEasingCurve::Linear},
        {Ease::BackOut, QEasingCurve::OutBack},
        {Ease::BackIn, QEasingCurve::InBack},
        {Ease::QuintOut, QEasingCurve::OutQuint},
    };
    for (const auto& row : table) {
        QEasingCurve ref(row.ref);
        // Only the Back curves use the overshoot. Setting it on each row lets one loop serve the
        // whole table.
        ref.setOvershoot(1.70158);
        for (int i = 0; i <= 10; ++i) {
            const double t = i / 10.0;
            EXPECT_NEAR(easeValue(row.ease, t), ref.valueForProgress(t), 1e-12)
                << static_cast<int>(row.ease) << " at " << t;
        }
    }
    // The overshoot itself: past the end in the middle, then back to exactly 1.
    EXPECT_GT(easeValue(Ease::BackOut, 0.6), 1.0);
    // BackIn is t²(2.70158t − 1.70158), so at 0.3 it gives about −0.08: the value first moves away
    // from its target.
    EXPECT_LT(easeValue(Ease::BackIn, 0.3), 0.0);
    EXPECT_EQ(easeValue(Ease::BackOut, 1.0), 1.0);
}

// GoogleTest builds a new fixture for each test, so no tween or callback carries over. The stage
// must stay declared before n, whose initializer uses it; n is a plain pointer to a node in the
// stage's tree.
struct TimeFixture : ::testing::Test {
    Stage stage{200, 200};
    Node* n = stage.root()->add<Node>("n");
};

TEST_F(TimeFixture, TweenRunsInWholeFramesAndCompletesOnce) {
    int done = 0;
    stage.tween(n).to(Prop::X, 60).duration(0.3).then([&] { ++done; });
    stage.advanceFrame();
    EXPECT_NEAR(n->x(), 60.0 / 18, 1e-9); // linear, first of 18 frames
    // 15 frames at 60 per second, so 16 of the 18 have run and the completion must still be
    // waiting. The two frames that follow end the tween.
    stage.advance(0.25);
    EXPECT_EQ(done, 0);
    stage.advance(2.0 / 60);
    EXPECT_DOUBLE_EQ(n->x(), 60);
    EXPECT_EQ(done, 1);
    stage.advance(1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(stage.animating()); // nothing left to drive frames
}

// The first two quarter seconds use up the delay, the third is half of the fade: 0.5 down to 0.25.
// Had the start value been read at creation, alpha would not be 0.5 when the delay ends.
TEST_F(TimeFixture, DelayWaitsAndStartValuesAreReadWhenItEnds) {
    stage.tween(n).to(Prop::Alpha, 0).duration(0.5).delay(0.5);
    stage.advance(0.25);
    n->setAlpha(0.5); // changed before the tween starts: it starts from here
    stage.advance(0.25);
    EXPECT_DOUBLE_EQ(n->alpha(), 0.5);
    stage.advance(0.25);
    EXPECT_NEAR(n->alpha(), 0.25, 1e-9);
}

TEST_F(TimeFixture, NewTweenTakesThePropertyOverAndAnEmptiedTweenIsDropped) {
    int firstDone = 0, secondDone = 0;
    stage.tween(n).to(Prop::X, 100).duration(1).then([&] { ++firstDone; });
    stage.advance(0.5);
    EXPECT_NEAR(n->x(), 50, 1e-9);
    // Starts from the 50 reached so far, so halfway through it reads 25. The first tween drove X
    // alone; with nothing left it goes, and its completion never runs.
    stage.tween(n).to(Prop::X, 0).duration(0.5).then([&] { ++secondDone; });
    stage.advance(0.25);
    EXPECT_NEAR(n->x(), 25, 1e-9);
    stage.advance(1);
    EXPECT_DOUBLE_EQ(n->x(), 0);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);

    // A tween keeps the properties nobody took over.
    int bothDone = 0;
    stage.tween(n).to(Prop::X, 10).to(Prop::Y, 10).duration(1).then([&] { ++bothDone; });
    // Takes X only. The earlier tween goes on with Y and still completes, once, at the end of its
    // full second.
    stage.tween(n).to(Prop::X, 20).duration(0.1);
    stage.advance(1.1);
    EXPECT_DOUBLE_EQ(n->x(), 20);
    EXPECT_DOUBLE_EQ(n->y(), 10);
    EXPECT_EQ(bothDone, 1);
}

TEST_F(TimeFixture, NodeDestroyedDuringItsTweenRunsNoCompletion) {
    int done = 0;
    stage.tween(n).to(Prop::ScaleX, 2).duration(0.3).then([&] { ++done; });
    stage.advance(0.1);
    // Destroys the node a third of the way through its tween. n dangles from here on, so the
    // checks below look only at the counter and the stage.
    stage.root()->removeChild(n);
    stage.advance(1);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(stage.tweenCount(), 0);
}

TEST_F(TimeFixture, TintShadowAndArrayTweens) {
    stage.tween(n).tint(0xFF0000).duration(0.5);
    stage.advance(0.5);
    EXPECT_EQ(n->colorTransform().apply(0x0000FF), 0xFF0000u);
    stage.tween(n).removeTint().duration(0.5);
    stage.advance(0.25);
    // Halfway back from full red, black reads 255 / 2 = 127.5 in the red channel, rounded up to
    // 0x80.
    EXPECT_EQ(n->colorTransform().apply(0x000000), 0x800000u);
    stage.advance(0.25);
    EXPECT_TRUE(n->colorTransform().identity());

    n->setDropShadow(DropShadow{0x000000, 0.8, 10, 4, 45});
    stage.tween(n).shadow(0xCCCCCC, 0, 0).duration(0.5);
    stage.advance(0.5);
    // A shadow faded to alpha 0 is still set on the node, and its distance keeps the 4 it had.
    ASSERT_TRUE(n->dropShadow());
    EXPECT_EQ(n->dropShadow()->color, 0xCCCCCCu);
    EXPECT_EQ(n->dropShadow()->alpha, 0);
    EXPECT_EQ(n->dropShadow()->distance, 4);

    std::vector<double> last;
    stage.tweenValues(n, {0, 100}, {10, 0}).duration(1).onUpdate([&](const std::vector<double>& v) {
        last = v;
    });
    stage.advance(0.5);
    ASSERT_EQ(last.size(), 2u);
    EXPECT_NEAR(last[0], 5, 1e-9);
    EXPECT_NEAR(last[1], 50, 1e-9);
}

TEST_F(TimeFixture, DelayedCallsAndFrameCallbacks) {
    int fired = 0, cancelled = 0, frames = 0;
    Connection d1 = stage.after(0.5, [&] { ++fired; });
    Connection d2 = stage.after(0.5, [&] { ++cancelled; });
    // Declared before it is assigned because the callback captures it by reference to reset it.
    Connection f;
    f = stage.onFrame([&] {
        if (++frames == 3) f.reset(); // removes itself
    });
    const int live = stage.liveCount();
    d2.reset();
    EXPECT_EQ(stage.liveCount(), live - 1);
    // 29 frames, one short of the half second: the call is due on the 30th.
    stage.advance(29.0 / 60);
    EXPECT_EQ(fired, 0);
    stage.advanceFrame();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(frames, 3);
    EXPECT_FALSE(stage.animating());
    // A call that has fired no longer counts as live, even though d1 is still in scope.
    EXPECT_EQ(stage.liveCount(), 0);
}

TEST_F(TimeFixture, RepaintIsRequestedOnlyWhileSomethingChanges) {
    stage.tween(n).to(Prop::Y, 10).duration(0.1);
    // Clears what setting up the scene and the tween may have marked, so the next check sees the
    // frame's own effect.
    stage.clearDirty();
    stage.advanceFrame();
    EXPECT_TRUE(stage.dirty());
    stage.advance(0.2);
    stage.clearDirty();
    EXPECT_FALSE(stage.animating());
    stage.advanceFrame();
    EXPECT_FALSE(stage.dirty());
}

TEST_F(TimeFixture, SafePointWorkRunsAfterTheEventThatQueuedIt) {
    std::vector<int> order;
    // The filled square gives the node an area that the press at (5, 5) can hit.
    n->graphics().beginFill(0);
    n->graphics().drawRect(0, 0, 10, 10);
    auto c = n->on(PointerType::Press, [&](const PointerEvent&) {
        stage.atSafePoint([&] { order.push_back(2); });
        order.push_back(1);
    });
    auto s = stage.root()->on(PointerType::Press, [&](const PointerEvent&) { order.push_back(3); });
    stage.pointerPress({5, 5});
    // The press reaches n, then the root above it; the queued work waits for both handlers, not
    // just for the one that queued it.
    EXPECT_EQ(order, (std::vector<int>{1, 3, 2}));
}

} // namespace
