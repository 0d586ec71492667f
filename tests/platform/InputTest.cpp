// Pointer dispatch: targets, bubbling, clicks, roll-over and roll-out, drags and touch.
#include "platform/Stage.h"
#include <gtest/gtest.h>

namespace {

struct InputFixture : ::testing::Test {
    Stage stage{400, 300};
    std::vector<QString> seen;

    Node* box(Node* parent, const QString& name, double x, double y, double w, double h) {
        Node* n = parent->add<Node>(name);
        n->setPos(x, y);
        n->graphics().beginFill(0x00FF00);
        n->graphics().drawRect(0, 0, w, h);
        n->graphics().endFill();
        return n;
    }
    Connection record(Node* n, PointerType t, const QString& tag) {
        return n->on(t, [this, tag](const PointerEvent& e) {
            seen.push_back(tag + ":" + (e.target ? e.target->name() : "?") + "@" + e.current->name());
        });
    }
};

TEST_F(InputFixture, TargetIsTopmostTakerAndBubblesToTheStage) {
    Node* button = box(stage.root(), "button", 0, 0, 100, 100);
    Node* label = box(button, "label", 10, 10, 20, 20);
    Node* top = box(stage.root(), "cover", 200, 0, 100, 100);
    auto c1 = record(button, PointerType::Press, "p");
    auto c2 = record(stage.root(), PointerType::Press, "p");
    auto c3 = record(label, PointerType::Press, "p");

    stage.pointerPress({15, 15});
    EXPECT_EQ(seen, (std::vector<QString>{"p:label@label", "p:label@button", "p:label@stage"}));
    seen.clear();

    button->setMouseChildren(false); // the button takes input as a whole
    stage.pointerPress({15, 15});
    EXPECT_EQ(seen, (std::vector<QString>{"p:button@button", "p:button@stage"}));
    seen.clear();

    // A press where nothing takes the pointer goes to the stage alone.
    stage.pointerPress({150, 250});
    EXPECT_EQ(seen, (std::vector<QString>{"p:stage@stage"}));
    seen.clear();

    // mouseEnabled false lets the pointer through to what lies below.
    top->setMouseEnabled(false);
    Node* under = box(stage.root(), "under", 200, 0, 100, 100);
    stage.root()->moveToTop(top);
    auto c4 = record(under, PointerType::Press, "p");
    stage.pointerPress({250, 50});
    EXPECT_EQ(seen.front(), "p:under@under");
    EXPECT_EQ(stage.hitTarget({250, 50}), under);
}

// Handles whose touch zones overlap: a press inside several goes to the nearest origin, whatever
// their stacking; elsewhere, and for nodes that are not handles, the topmost still takes it.
TEST_F(InputFixture, OverlappingHandlesGiveThePressToTheNearestOrigin) {
    auto poignee = [&](const QString& name, double x, double y) {
        Node* n = stage.root()->add<Node>(name);
        n->graphics().beginFill(0x00FF00, 0);
        n->graphics().drawCircle(0, 0, 30);
        n->graphics().endFill();
        n->setPos(x, y);
        n->setNearestHandle(true);
        return n;
    };
    Node* bas = poignee("bas", 100, 130);
    Node* haut = poignee("haut", 100, 100); // on top, its zone over bas's origin
    Node* loin = poignee("loin", 300, 100);
    const struct {
        QPointF p;
        Node* attendu;
    } cas[] = {
        {{100, 130}, bas},  {{100, 150}, bas}, {{100, 116}, bas},  {{100, 114}, haut},
        {{100, 100}, haut}, {{80, 95}, haut},  {{300, 100}, loin}, {{200, 100}, stage.root()},
    };
    for (const auto& c : cas)
        EXPECT_EQ(stage.hitTarget(c.p), c.attendu) << c.p.x() << ", " << c.p.y();
    // A node that is not a handle keeps the stacking order, even over a handle.
    Node* carte = box(stage.root(), "carte", 60, 120, 80, 40);
    EXPECT_EQ(stage.hitTarget({100, 130}), carte);
    carte->removeFromParent();
    // A hidden handle takes nothing.
    bas->setVisible(false);
    EXPECT_EQ(stage.hitTarget({100, 120}), haut);
}

TEST_F(InputFixture, ClickNeedsPressAndReleaseOnTheSameTarget) {
    Node* a = box(stage.root(), "a", 0, 0, 50, 50);
    Node* b = box(stage.root(), "b", 100, 0, 50, 50);
    auto ca = record(a, PointerType::Click, "c");
    auto cb = record(b, PointerType::Click, "c");
    auto ra = record(a, PointerType::Release, "r");

    stage.pointerPress({10, 10});
    stage.pointerRelease({110, 10}); // slid off: no click anywhere, and no release on a
    EXPECT_TRUE(seen.empty());
    stage.pointerPress({10, 10});
    stage.pointerRelease({20, 20});
    EXPECT_EQ(seen, (std::vector<QString>{"r:a@a", "c:a@a"}));
}

TEST_F(InputFixture, RollOverAndOutFollowThePointer) {
    Node* card = box(stage.root(), "card", 0, 0, 100, 100);
    Node* inner = box(card, "inner", 10, 10, 30, 30);
    auto o1 = record(card, PointerType::RollOver, "over");
    auto o2 = record(card, PointerType::RollOut, "out");
    auto o3 = record(inner, PointerType::RollOver, "over");
    auto o4 = record(inner, PointerType::RollOut, "out");

    stage.pointerMove({20, 20});
    EXPECT_EQ(seen, (std::vector<QString>{"over:card@card", "over:inner@inner"}));
    seen.clear();
    stage.pointerMove({80, 80}); // still on the card, off the inner part
    EXPECT_EQ(seen, (std::vector<QString>{"out:inner@inner"}));
    seen.clear();
    stage.pointerMove({300, 200});
    EXPECT_EQ(seen, (std::vector<QString>{"out:card@card"}));
}

TEST_F(InputFixture, ListenerMayRemoveItselfAndOthersDuringDispatch) {
    Node* n = box(stage.root(), "n", 0, 0, 50, 50);
    Connection first, second;
    int calls1 = 0, calls2 = 0;
    first = n->on(PointerType::Press, [&](const PointerEvent&) {
        ++calls1;
        first.reset();
        second.reset();
    });
    second = n->on(PointerType::Press, [&](const PointerEvent&) { ++calls2; });
    stage.pointerPress({5, 5});
    stage.pointerPress({5, 5});
    EXPECT_EQ(calls1, 1);
    EXPECT_EQ(calls2, 0); // removed before its turn
    // A listener may destroy its own node.
    Node* doomed = box(stage.root(), "doomed", 100, 0, 50, 50);
    auto c = doomed->on(PointerType::Press, [&](const PointerEvent& e) { e.current->removeFromParent(); });
    auto s = record(stage.root(), PointerType::Press, "p");
    stage.pointerPress({110, 10});
    EXPECT_EQ(stage.root()->child("doomed"), nullptr);
    // The stage still hears the press; the event no longer points at the destroyed target.
    EXPECT_EQ(seen, (std::vector<QString>{"p:?@stage"}));
}

TEST_F(InputFixture, DragStaysInsideItsRectangle) {
    Node* parent = box(stage.root(), "parent", 100, 100, 1, 1);
    Node* label = box(parent, "label", 0, 0, 20, 20);
    stage.pointerMove({105, 105});
    label->startDrag(false, QRectF(0, 0, 50, 30));
    stage.pointerMove({125, 115});
    EXPECT_DOUBLE_EQ(label->x(), 20); // keeps its offset from the pointer
    EXPECT_DOUBLE_EQ(label->y(), 10);
    stage.pointerMove({400, -50});
    EXPECT_DOUBLE_EQ(label->x(), 50);
    EXPECT_DOUBLE_EQ(label->y(), 0);
    label->stopDrag();
    stage.pointerMove({110, 110});
    EXPECT_DOUBLE_EQ(label->x(), 50);

    stage.pointerMove({130, 120});
    label->startDrag(true, QRectF(0, 0, 50, 30)); // origin jumps under the pointer
    EXPECT_DOUBLE_EQ(label->x(), 30);
    EXPECT_DOUBLE_EQ(label->y(), 20);
    EXPECT_TRUE(stage.animating());
    label->stopDrag();
    EXPECT_FALSE(stage.animating());
}

TEST_F(InputFixture, SecondFingerIsIgnoredWhileOneIsDown) {
    Node* a = box(stage.root(), "a", 0, 0, 50, 50);
    auto c = record(a, PointerType::Click, "c");
    auto o = record(a, PointerType::RollOut, "out");
    stage.touchBegin(1, {10, 10});
    stage.touchBegin(2, {300, 200});
    stage.touchMove(2, {300, 200});
    stage.touchEnd(2, {300, 200});
    stage.touchEnd(1, {10, 10});
    EXPECT_EQ(seen, (std::vector<QString>{"c:a@a", "out:a@a"}));
}

} // namespace
