// The display tree: looks, lookup, bounds, hit tests, masks and lifetimes.
#include "platform/Node.h"
#include "platform/Stage.h"
#include <gtest/gtest.h>

namespace {

// A w × h filled rectangle from (0, 0).
Node* addBox(Node* parent, const QString& name, double w, double h, double alpha = 1) {
    Node* n = parent->add<Node>(name);
    n->graphics().beginFill(0xFF0000, alpha);
    n->graphics().drawRect(0, 0, w, h);
    n->graphics().endFill();
    return n;
}

TEST(NodeTest, LooksShowTheirChildrenAndSharedChildrenKeepTheirState) {
    Node asset("asset");
    Node* onlyOne = addBox(&asset, "un", 10, 10);
    Node* onlyTwo = addBox(&asset, "deux", 10, 10);
    Node* shared = addBox(&asset, "commun", 10, 10);
    Node* everywhere = addBox(&asset, "partout", 10, 10);
    asset.setChildLooks(onlyOne, {1});
    asset.setChildLooks(onlyTwo, {2});
    asset.setChildLooks(shared, {1, 2});
    EXPECT_EQ(asset.lookCount(), 2);

    EXPECT_TRUE(onlyOne->shown());
    EXPECT_FALSE(onlyTwo->shown());
    shared->setX(42);
    shared->setAlpha(0.5);
    asset.setLook(2);
    EXPECT_FALSE(onlyOne->shown());
    EXPECT_TRUE(onlyTwo->shown());
    EXPECT_TRUE(everywhere->shown());
    EXPECT_EQ(asset.child("commun"), shared); // one object on both looks
    EXPECT_EQ(shared->x(), 42);
    EXPECT_EQ(shared->alpha(), 0.5);
    // child() finds a child whatever the look.
    EXPECT_EQ(asset.child("un"), onlyOne);
    // Out-of-range looks stay within the looks that exist.
    asset.setLook(7);
    EXPECT_EQ(asset.look(), 2);
    asset.setLook(0);
    EXPECT_EQ(asset.look(), 1);
}

TEST(NodeTest, PathLookupWalksDescendantsTopmostFirst) {
    Node root("stage");
    Node* a = root.add<Node>("exercice");
    Node* grid = a->add<Node>("myGrille");
    Node* deep = grid->add<Node>("layer")->add<Node>("pointA");
    Node* top = root.add<Node>("exercice"); // same name, on top
    Node* shallow = top->add<Node>("pointA");

    EXPECT_EQ(root.find("exercice/pointA"), shallow);
    // The topmost "exercice" has no grid: the search goes on to the next "exercice".
    EXPECT_EQ(root.find("exercice/myGrille/pointA"), deep);
    EXPECT_EQ(root.find("exercice/nothing"), nullptr);
    EXPECT_EQ(a->find("myGrille/pointA"), deep);
    EXPECT_EQ(root.find("myGrille/pointA"), deep);
    EXPECT_EQ(root.find("nothing"), nullptr);
    EXPECT_EQ(root.find(""), nullptr);
    EXPECT_EQ(root.findAs<Node>("myGrille"), grid);

    // A direct part wins over the same name deeper inside a part stacked above it; among deeper
    // ones, the subtree of a higher child comes first.
    Node options("options");
    Node* c1 = options.add<Node>("c1");
    Node* c2 = options.add<Node>("c2");
    Node* signInC2 = c2->add<Node>("c1");
    c1->add<Node>("c1");
    EXPECT_EQ(options.find("c1"), c1);
    EXPECT_EQ(options.find("c2/c1"), signInC2);
    Node tree("stage");
    Node* low = tree.add<Node>("a")->add<Node>("k");
    Node* high = tree.add<Node>("h")->add<Node>("k");
    EXPECT_EQ(tree.find("k"), high);
    EXPECT_EQ(tree.find("a/k"), low);
}

// A part of a page shown only on some looks is found by its name on those looks, even when a part
// of the same name, on another look, lies above it; with no such part shown, the rule above holds.
TEST(NodeTest, PathLookupPrefersThePartsOfTheLookShown) {
    Node root("stage");
    Node* page = root.add<Node>("activite");
    page->setLookCount(3);
    Node* q1 = page->add<Node>("q1");
    Node* q3 = page->add<Node>("q3");
    page->setChildLooks(q1, {1});
    page->setChildLooks(q3, {2});
    Node* e1 = q1->add<Node>("etiquette1");
    Node* e3 = q3->add<Node>("etiquette1");
    Node* v1 = e1->add<Node>("val");
    Node* v3 = e3->add<Node>("val");
    struct Cas {
        int look;
        Node *etiquette, *val;
    } cas[] = {{1, e1, v1}, {2, e3, v3}, {3, e3, v3}};
    for (const Cas& c : cas) {
        page->setLook(c.look);
        EXPECT_EQ(root.find("activite/etiquette1"), c.etiquette) << c.look;
        EXPECT_EQ(root.find("activite/etiquette1/val"), c.val) << c.look;
        EXPECT_EQ(root.find("etiquette1"), c.etiquette) << c.look;
        // A path that names its container finds it on any look.
        EXPECT_EQ(root.find("activite/q1/etiquette1"), e1) << c.look;
        EXPECT_EQ(root.find("activite/q3/etiquette1/val"), v3) << c.look;
    }
}

TEST(NodeTest, BoundsFollowScaleRotationAndLooks) {
    Node root("stage");
    Node* parent = root.add<Node>("p");
    parent->setPos(100, 50);
    parent->setScale(2);
    Node* box = addBox(parent, "box", 10, 20);
    box->setPos(5, 5);
    const QRectF b = box->bounds(nullptr);
    EXPECT_DOUBLE_EQ(b.x(), 110);
    EXPECT_DOUBLE_EQ(b.y(), 60);
    EXPECT_DOUBLE_EQ(b.width(), 20);
    EXPECT_DOUBLE_EQ(b.height(), 40);
    EXPECT_DOUBLE_EQ(box->width(), 10); // in the parent's frame
    EXPECT_DOUBLE_EQ(parent->width(), 20);

    box->setRotation(90); // clockwise: (10, 0) goes to (0, 10)
    const QRectF r = box->bounds(parent);
    EXPECT_NEAR(r.x(), -15, 1e-9);
    EXPECT_NEAR(r.y(), 5, 1e-9);
    EXPECT_NEAR(r.width(), 20, 1e-9);
    EXPECT_NEAR(r.height(), 10, 1e-9);

    // Setting a size scales the node.
    box->setRotation(0);
    box->setWidth(30);
    EXPECT_DOUBLE_EQ(box->scaleX(), 3);
    EXPECT_DOUBLE_EQ(box->width(), 30);

    // Hidden children and children of another look do not count.
    Node* hidden = addBox(parent, "hidden", 500, 500);
    hidden->setVisible(false);
    Node* other = addBox(parent, "other", 500, 500);
    parent->setChildLooks(other, {2});
    const QRectF pb = parent->bounds(parent);
    EXPECT_DOUBLE_EQ(pb.x(), 5);
    EXPECT_DOUBLE_EQ(pb.width(), 30);
}

TEST(NodeTest, HitTestsByShapeOrBounds) {
    Node root("stage");
    Node* ring = root.add<Node>("ring");
    ring->graphics().lineStyle(4, 0);
    ring->graphics().drawCircle(50, 50, 40);
    Node* ghost = addBox(&root, "ghost", 10, 10, 0.0);
    ghost->setPos(200, 200);

    EXPECT_TRUE(ring->hitTestPoint(90, 50, true));    // on the stroke
    EXPECT_FALSE(ring->hitTestPoint(50, 50, true));   // inside the unfilled ring
    EXPECT_TRUE(ring->hitTestPoint(50, 50, false));   // inside its bounds
    EXPECT_TRUE(ghost->hitTestPoint(205, 205, true)); // a fill at alpha 0 still hits

    Node* turned = addBox(&root, "turned", 100, 10);
    turned->setPos(300, 300);
    turned->setRotation(90);
    EXPECT_TRUE(turned->hitTestPoint(295, 380, true));
    EXPECT_FALSE(turned->hitTestPoint(380, 305, true));
    turned->setScaleX(0.5);
    EXPECT_FALSE(turned->hitTestPoint(295, 380, true));
    EXPECT_TRUE(turned->hitTestPoint(295, 340, true));

    EXPECT_TRUE(ring->hitTestObject(ring));
    EXPECT_FALSE(ring->hitTestObject(ghost));
}

TEST(NodeTest, MasksClipBoundsAndHits) {
    Node root("stage");
    Node* big = addBox(&root, "big", 100, 100);
    Node* m = addBox(&root, "m", 20, 20);
    m->setPos(10, 10);
    big->setMask(m);
    EXPECT_TRUE(m->isMask());
    const QRectF b = big->bounds(nullptr);
    EXPECT_DOUBLE_EQ(b.x(), 10);
    EXPECT_DOUBLE_EQ(b.width(), 20);
    EXPECT_TRUE(big->hitTestPoint(15, 15));
    EXPECT_FALSE(big->hitTestPoint(50, 50));
    EXPECT_FALSE(m->hitTestPoint(15, 15)); // a mask is not hit itself
    big->setMask(nullptr);
    EXPECT_FALSE(m->isMask());
    EXPECT_TRUE(big->hitTestPoint(50, 50));
}

TEST(NodeTest, TintsComposeAndRemovalRestores) {
    const ColorTransform full = ColorTransform::tint(0x00FF00, 1);
    EXPECT_EQ(full.apply(0x123456), 0x00FF00u);
    const ColorTransform half = ColorTransform::tint(0xFFFFFF, 0.5);
    EXPECT_EQ(half.apply(0x000000), 0x808080u);
    EXPECT_EQ(ColorTransform().apply(0x123456), 0x123456u);
    // A parent's tint seen over a child's tint: the parent wins when full.
    EXPECT_EQ(full.after(half).apply(0x000000), 0x00FF00u);
    Node n;
    n.setTint(0xFF0000);
    n.removeTint();
    EXPECT_TRUE(n.colorTransform().identity());
}

TEST(NodeTest, WeakHandlesAndListenersDieWithTheirNode) {
    Stage stage(100, 100);
    const int before = stage.liveCount();
    Ref<Node> weak;
    Connection kept;
    {
        Node* n = stage.root()->add<Node>("n");
        weak = n;
        kept = n->on(PointerType::Click, [](const PointerEvent&) {});
        n->onForever(PointerType::Press, [](const PointerEvent&) {});
        EXPECT_EQ(stage.liveCount(), before + 2);
        stage.root()->removeChild(n);
    }
    EXPECT_FALSE(weak);
    EXPECT_EQ(stage.liveCount(), before);
    kept.reset(); // harmless once the node is gone
    EXPECT_EQ(stage.liveCount(), before);
}

TEST(NodeTest, StackingOrderOperations) {
    Node root;
    Node* a = root.add<Node>("a");
    Node* b = root.add<Node>("b");
    Node* c = root.add<Node>("c");
    root.moveToTop(a);
    EXPECT_EQ(root.childAt(2), a);
    root.setChildIndex(c, 0);
    EXPECT_EQ(root.childAt(0), c);
    EXPECT_EQ(root.childIndex(b), 1);
    std::unique_ptr<Node> taken = root.takeChild(b);
    EXPECT_EQ(taken.get(), b);
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(root.numChildren(), 2);
    EXPECT_EQ(root.takeChild(b), nullptr);
}

} // namespace
