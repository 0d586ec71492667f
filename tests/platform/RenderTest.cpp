#include "platform/Render.h"
#include "platform/Damage.h"
#include "platform/Node.h"
#include "platform/Pixels.h"
#include "platform/Sprites.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

using pixels::near;

namespace {

// A node with one filled rectangle.
Node* rect(Node* parent, double x, double y, double w, double h, Color fill, const QString& name = {}) {
    Node* n = parent->add<Node>(name);
    n->graphics().beginFill(fill);
    n->graphics().drawRect(x, y, w, h);
    n->graphics().endFill();
    return n;
}

} // namespace

TEST(Render, PaintsFillsAtTheirPlace) {
    Node root;
    Node* n = rect(&root, 0, 0, 10, 10, 0x3BAEDA);
    n->setPos(100, 20);
    n->setScaleX(2);
    const RenderedImage img = renderTree(&root, 200, 100);
    ASSERT_EQ(img.width, 200);
    ASSERT_EQ(img.height, 100);
    EXPECT_TRUE(near(img, 101, 21, 0x3BAEDA));
    EXPECT_TRUE(near(img, 118, 28, 0x3BAEDA));
    EXPECT_TRUE(near(img, 98, 25, 0xFFFFFF));
    EXPECT_TRUE(near(img, 122, 25, 0xFFFFFF));
    EXPECT_TRUE(near(img, 110, 32, 0xFFFFFF));
}

TEST(Render, StrokesUseTheLineStyle) {
    Node root;
    Node* n = root.add<Node>();
    n->graphics().lineStyle(6, 0xE9573E);
    n->graphics().moveTo(10, 50);
    n->graphics().lineTo(90, 50);
    const RenderedImage img = renderTree(&root, 100, 100);
    EXPECT_TRUE(near(img, 50, 50, 0xE9573E));
    EXPECT_TRUE(near(img, 50, 40, 0xFFFFFF));
}

TEST(Render, TintChangesTheDrawnColours) {
    struct Row {
        Color tint;
        double amount;
        Color expected;
    };
    const Row rows[] = {
        {0xFF0000, 1.0, 0xFF0000},
        {0xFF0000, 0.5, 0x800080},
        {0x00FF00, 0.0, 0x0000FF},
    };
    for (const Row& r : rows) {
        Node root;
        Node* n = rect(&root, 10, 10, 50, 50, 0x0000FF);
        n->setTint(r.tint, r.amount);
        const RenderedImage img = renderTree(&root, 100, 100);
        EXPECT_TRUE(near(img, 30, 30, r.expected))
            << std::hex << r.tint << " " << r.amount << " got " << pixels::rgb(img.pixel(30, 30));
    }
}

TEST(Render, ChildTintIsSeenThroughTheParentTint) {
    Node root;
    Node* parent = root.add<Node>();
    Node* child = rect(parent, 0, 0, 40, 40, 0x0000FF);
    child->setTint(0x00FF00, 1.0);
    parent->setTint(0xFF0000, 0.5);
    const RenderedImage img = renderTree(&root, 50, 50);
    EXPECT_TRUE(near(img, 20, 20, 0x808000)) << std::hex << pixels::rgb(img.pixel(20, 20));
    // Removing the tint restores the drawn colours.
    parent->removeTint();
    child->removeTint();
    EXPECT_TRUE(near(renderTree(&root, 50, 50), 20, 20, 0x0000FF));
}

TEST(Render, AlphaMultipliesDownTheTree) {
    Node root;
    Node* parent = root.add<Node>();
    Node* child = rect(parent, 0, 0, 40, 40, 0x000000);
    parent->setAlpha(0.5);
    child->setAlpha(0.5);
    // Black at a quarter over white.
    EXPECT_TRUE(near(renderTree(&root, 50, 50), 20, 20, 0xBFBFBF, 3));
    parent->setAlpha(0);
    EXPECT_TRUE(near(renderTree(&root, 50, 50), 20, 20, 0xFFFFFF));
}

TEST(Render, HiddenAndOffLookChildrenAreNotPainted) {
    Node root;
    Node* clip = root.add<Node>("clip");
    clip->setLookCount(2);
    Node* first = rect(clip, 0, 0, 20, 20, 0xFF0000, "first");
    Node* second = rect(clip, 30, 0, 20, 20, 0x0000FF, "second");
    Node* always = rect(clip, 60, 0, 20, 20, 0x00FF00, "always");
    clip->setChildLooks(first, {1});
    clip->setChildLooks(second, {2});

    clip->setLook(1);
    RenderedImage img = renderTree(&root, 100, 30);
    EXPECT_TRUE(near(img, 10, 10, 0xFF0000));
    EXPECT_TRUE(near(img, 40, 10, 0xFFFFFF));
    EXPECT_TRUE(near(img, 70, 10, 0x00FF00));

    clip->setLook(2);
    img = renderTree(&root, 100, 30);
    EXPECT_TRUE(near(img, 10, 10, 0xFFFFFF));
    EXPECT_TRUE(near(img, 40, 10, 0x0000FF));
    EXPECT_TRUE(near(img, 70, 10, 0x00FF00));

    always->setVisible(false);
    EXPECT_TRUE(near(renderTree(&root, 100, 30), 70, 10, 0xFFFFFF));
}

TEST(Render, MaskClipsTheMaskedSubtreeAndIsNotPainted) {
    Node root;
    Node* content = root.add<Node>("content");
    rect(content, 0, 0, 100, 100, 0xFF0000);
    Node* inner = rect(content, 0, 0, 10, 100, 0x0000FF); // a child of the masked node is clipped too
    inner->setX(45);
    Node* mask = root.add<Node>("mask");
    mask->graphics().beginFill(0x00FF00);
    mask->graphics().drawCircle(0, 0, 20);
    mask->graphics().endFill();
    mask->setPos(50, 50); // the mask's own place in the tree counts
    content->setMask(mask);

    const RenderedImage img = renderTree(&root, 100, 100);
    EXPECT_TRUE(near(img, 60, 50, 0xFF0000));
    EXPECT_TRUE(near(img, 50, 50, 0x0000FF));
    EXPECT_TRUE(near(img, 10, 10, 0xFFFFFF));
    EXPECT_TRUE(near(img, 50, 25, 0xFFFFFF)); // inside the blue strip, outside the circle
    EXPECT_TRUE(near(img, 50, 90, 0xFFFFFF));
    EXPECT_EQ(pixels::count(img, 0, 0, 100, 100, 0x00FF00, 60), 0) << "the mask itself is painted";

    content->setMask(nullptr);
    const RenderedImage unmasked = renderTree(&root, 100, 100);
    EXPECT_TRUE(near(unmasked, 10, 10, 0xFF0000));
    EXPECT_TRUE(near(unmasked, 50, 50, 0x00FF00)); // no longer a mask: drawn on top
}

TEST(Render, DropShadowIsDrawnUnderTheNode) {
    Node root;
    Node* card = rect(&root, 0, 0, 20, 20, 0xFF0000);
    card->setPos(20, 20);
    DropShadow s;
    s.color = 0x000000;
    s.alpha = 1;
    s.blur = 0;
    s.distance = 10;
    s.angle = 90; // straight down
    card->setDropShadow(s);
    const RenderedImage img = renderTree(&root, 80, 80);
    EXPECT_TRUE(near(img, 30, 30, 0xFF0000)); // the node over its shadow
    EXPECT_TRUE(near(img, 30, 45, 0x000000, 8));
    EXPECT_TRUE(near(img, 30, 15, 0xFFFFFF));
    EXPECT_TRUE(near(img, 45, 35, 0xFFFFFF));

    // A blurred, translucent shadow is lighter and spreads past the sharp edge.
    s.alpha = 0.5;
    s.blur = 6;
    card->setDropShadow(s);
    const RenderedImage soft = renderTree(&root, 80, 80);
    const int grey = pixels::channel(pixels::rgb(soft.pixel(30, 45)), 16);
    EXPECT_GT(grey, 100);
    EXPECT_LT(grey, 230);
    EXPECT_LT(pixels::channel(pixels::rgb(soft.pixel(30, 51)), 16), 255);
}

TEST(Render, PaintsAtTheDevicePixelRatio) {
    Node root;
    rect(&root, 10, 10, 10, 10, 0x7CBB46);
    const RenderedImage img = renderTree(&root, 50, 40, 2.0);
    ASSERT_EQ(img.width, 100);
    ASSERT_EQ(img.height, 80);
    EXPECT_TRUE(near(img, 21, 21, 0x7CBB46));
    EXPECT_TRUE(near(img, 38, 38, 0x7CBB46));
    EXPECT_TRUE(near(img, 18, 30, 0xFFFFFF));
    EXPECT_TRUE(near(img, 41, 30, 0xFFFFFF));
}

TEST(Render, AccentedTextIsDrawnInItsColourInsideTheBox) {
    Node root;
    auto* t = root.add<TextField>("t");
    t->setSize(40);
    t->setColor(0xE9573E);
    t->setAutoSize(AutoSize::Left);
    t->setText(QStringLiteral("Hypoténuse"));
    t->setPos(10, 10);
    const int x1 = 10 + static_cast<int>(t->boxWidth()), y1 = 10 + static_cast<int>(t->boxHeight());
    ASSERT_LT(x1, 300);
    const RenderedImage img = renderTree(&root, 300, 80);
    EXPECT_GT(pixels::count(img, 10, 10, x1, y1, 0xE9573E, 30), 300);
    EXPECT_EQ(pixels::count(img, 0, 0, 300, 80, 0xE9573E, 120) -
                  pixels::count(img, 10, 10, x1 + 1, y1 + 1, 0xE9573E, 120),
              0);

    // The accent is there: the same word without it differs only above the letters' middle.
    t->setText(QStringLiteral("Hypotenuse"));
    const RenderedImage plain = renderTree(&root, 300, 80);
    int differing = 0, lowest = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 300; ++x)
            if (img.pixel(x, y) != plain.pixel(x, y)) ++differing, lowest = std::max(lowest, y);
    EXPECT_GT(differing, 10);
    EXPECT_LT(lowest, 10 + t->boxHeight() / 2);
}

TEST(Render, SavesPng) {
    Node root;
    rect(&root, 0, 0, 5, 5, 0x3BAEDA);
    const RenderedImage img = renderTree(&root, 10, 10);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("shot.png");
    ASSERT_TRUE(img.savePng(path));
    const QImage back(path);
    ASSERT_EQ(back.width(), 10);
    EXPECT_EQ(back.pixel(2, 2) & 0xFFFFFFu, 0x3BAEDAu);
    EXPECT_EQ(back.pixel(8, 8) & 0xFFFFFFu, 0xFFFFFFu);
}

// An angle's name written "BÂC" shows one hat over its three letters, above the capitals, while the
// field keeps its text; what a pupil types in an editable field shows as typed, the hat on its letter.
TEST(Render, AnAnglesNameShowsItsHatOverTheThreeLetters) {
    struct Cas {
        QString texte, nu;
        bool editable;
        bool chapeauLarge;
    };
    const Cas cas[] = {
        {QStringLiteral("BÂC"), QStringLiteral("BAC"), false, true},
        {QStringLiteral("PŜG"), QStringLiteral("PSG"), false, true},
        {QStringLiteral("BÂC"), QStringLiteral("BAC"), true, false},
        // Not a name: a word in capitals keeps its accent on its letter.
        {QStringLiteral("FENÊTRE"), QStringLiteral("FENETRE"), false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte.toStdString() + (c.editable ? " editable" : ""));
        Node root;
        auto* t = root.add<TextField>("t");
        t->setSize(40);
        t->setColor(0x454E5D);
        t->setAutoSize(AutoSize::Left);
        t->setEditable(c.editable);
        t->setText(c.nu);
        t->setPos(10, 10);
        const RenderedImage nu = renderTree(&root, 300, 80);
        t->setText(c.texte);
        EXPECT_EQ(t->text(), c.texte);
        const RenderedImage img = renderTree(&root, 300, 80);
        int gauche = 300, droite = -1, bas = -1;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 300; ++x)
                if (!near(pixels::rgb(img.pixel(x, y)), pixels::rgb(nu.pixel(x, y)), 60))
                    gauche = std::min(gauche, x), droite = std::max(droite, x), bas = std::max(bas, y);
        ASSERT_GE(droite, gauche) << "no hat drawn";
        // The hat lies over the letters: above the capitals' middle.
        EXPECT_LT(bas, 10 + t->boxHeight() * 0.4);
        if (c.chapeauLarge) {
            // From the first letter to the last.
            EXPECT_GE(droite - gauche, t->textWidth() * 0.75);
            EXPECT_LE(gauche, 10 + t->textWidth() * 0.15);
        } else {
            EXPECT_LE(droite - gauche, t->textWidth() * 0.45);
        }
    }
}

namespace {

// A panel as the shell draws one: a card with a drop shadow, a title, a coloured chip and a line.
std::unique_ptr<Node> panneauEssai() {
    auto p = std::make_unique<Node>("panneau");
    p->graphics().beginFill(0xF4F6FA);
    p->graphics().drawRoundRect(-100, -70, 200, 140, 12);
    p->graphics().endFill();
    p->setDropShadow(DropShadow{0x000000, 0.25, 8, 4, 90});
    auto* t = p->add<TextField>("titre");
    t->setAutoSize(AutoSize::Left);
    t->setSize(22);
    t->setColor(0x2A3B55);
    t->setText(QStringLiteral("À propos"));
    t->setPos(-80, -60);
    auto* chip = p->add<Node>("pastille");
    chip->graphics().beginFill(0x3BAEDA);
    chip->graphics().drawRoundRect(0, 0, 70, 40, 8);
    chip->graphics().endFill();
    chip->setPos(10, 0);
    chip->graphics().lineStyle(2, 0xE9573E);
    chip->graphics().moveTo(-80, 20);
    chip->graphics().lineTo(-30, 40);
    return p;
}

// Mean difference per channel between two renders, and the share of pixels that differ by more than
// a quarter of the range.
std::pair<double, double> difference(const RenderedImage& a, const RenderedImage& b) {
    double sum = 0, far = 0;
    for (size_t i = 0; i < a.argb.size(); ++i) {
        int worst = 0;
        for (int shift : {0, 8, 16}) {
            const int d = std::abs(pixels::channel(a.argb[i], shift) - pixels::channel(b.argb[i], shift));
            sum += d;
            worst = std::max(worst, d);
        }
        if (worst > 64) ++far;
    }
    const double n = static_cast<double>(a.argb.size());
    return {sum / (3 * n), far / n};
}

} // namespace

// A node painted through a picture of itself looks like the node painted as vectors at any scale and
// opacity (the picture is made at another scale and drawn scaled), at device pixel ratios 1, 1.5 and 2;
// at the picture's own scale it paints as vectors, pixel for pixel.
TEST(Render, APictureNodeLooksLikeItsVectors) {
    const struct {
        double dpr, reference, scale, alpha;
    } rows[] = {{1, 1, 0.8, 1},     {1, 1, 0.55, 0.4}, {1, 1, 1.08, 0.9}, {1, 0.9, 0.9, 0.7},
                {1.5, 1, 0.7, 0.8}, {2, 1, 0.6, 1},    {2, 1.2, 1.2, 1},  {1, 1, 1.0000001, 1}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "dpr " << r.dpr << ", picture at " << r.reference << ", scale "
                                        << r.scale << ", alpha " << r.alpha);
        Node root("stage");
        root.graphics().beginFill(0xD0E4C8);
        root.graphics().drawRect(0, 0, 300, 220);
        Node* p = root.addChild(panneauEssai());
        p->setPos(150, 110);
        p->setScale(r.scale);
        p->setAlpha(r.alpha);
        const RenderedImage vectors = renderTree(&root, 300, 220, r.dpr);
        p->setPictureScale(r.reference);
        const RenderedImage picture = renderTree(&root, 300, 220, r.dpr);
        if (r.reference == r.scale) {
            EXPECT_EQ(picture.argb, vectors.argb);
            continue;
        }
        // Painted another way: filtered, and faded as one layer (the shadow under the opaque card no
        // longer shows through it), but in the same place: a pixel's shift of the chip's edges alone
        // would put twice as many pixels far off.
        EXPECT_NE(picture.argb, vectors.argb);
        const auto [mean, far] = difference(picture, vectors);
        EXPECT_LT(mean, 2.5);
        EXPECT_LT(far, 0.0015);
    }
}

/*---- Small shapes painted from images ----*/

namespace {

// Markers as the activities draw them: a see-through ring (a stroked circle), a see-through disc, an
// opaque cross and a see-through right-angle mark as straight-edged fills, and a curved shape.
void drawMarker(Graphics& g, int kind) {
    switch (kind) {
    case 0:
        g.lineStyle(2, 0x2A3B55, 0.6);
        g.drawCircle(0, 0, 9.5);
        break;
    case 1:
        g.beginFill(0xE9573E, 0.45);
        g.drawCircle(0, 0, 9);
        g.endFill();
        break;
    case 2:
        g.beginFill(0x000000);
        g.drawPolygon({{-1, -5},
                       {1, -5},
                       {1, -1},
                       {5, -1},
                       {5, 1},
                       {1, 1},
                       {1, 5},
                       {-1, 5},
                       {-1, 1},
                       {-5, 1},
                       {-5, -1},
                       {-1, -1}});
        g.endFill();
        break;
    case 3:
        g.beginFill(0x3BAEDA, 0.8);
        g.drawPolygon({{0, -5.5}, {5.5, -5.5}, {5.5, 0}, {4.5, 0}, {4.5, -4.5}, {0, -4.5}});
        g.endFill();
        break;
    default:
        g.beginFill(0x4FB36B);
        g.moveTo(-6, 4);
        g.lineTo(6, 4);
        g.curveTo(8, -8, -2, -6);
        g.endFill();
        break;
    }
}

// What `paint` draws over white, in `n`'s stage frame, into an image of w × h at `dpr`.
RenderedImage paintedOverWhite(const Node* n, int w, int h, double dpr,
                               const std::function<void(QPainter&)>& paint) {
    QImage img(static_cast<int>(w * dpr), static_cast<int>(h * dpr), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const Matrix m = n->stageMatrix();
        p.setWorldTransform(QTransform(m.a, m.b, m.c, m.d, m.tx, m.ty));
        paint(p);
    }
    RenderedImage out;
    out.width = img.width();
    out.height = img.height();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            out.argb.push_back(img.pixel(x, y));
    return out;
}

// `n`'s shapes filled straight by Qt over white, as a shape of any size is.
RenderedImage directFill(const Node* n, int w, int h, double dpr) {
    return paintedOverWhite(n, w, h, dpr, [n](QPainter& p) {
        p.setOpacity(n->alpha());
        for (const Graphics::Shape& s : n->graphics().shapes()) {
            const auto colour = [](Color c, double a) {
                QColor q = QColor::fromRgb(c | 0xFF000000u);
                q.setAlphaF(static_cast<float>(a));
                return q;
            };
            if (s.filled) p.fillPath(*s.path, colour(s.fill, s.fillAlpha));
            if (s.lineWidth > 0) p.fillPath(s.lineOutline(), colour(s.line, s.lineAlpha));
        }
    });
}

// A change to a tree, and how many images painting it again must then make.
struct ImageStep {
    const char* change;
    std::function<void()> apply;
    size_t made;
};

// Makes each change in turn and paints `root`, w × h, after it: each makes as many images as it says.
void expectImagesMade(const Node* root, int w, int h, const std::vector<ImageStep>& steps) {
    for (const ImageStep& s : steps) {
        s.apply();
        const size_t before = renderSprites().count();
        renderTree(root, w, h);
        EXPECT_EQ(renderSprites().count() - before, s.made) << s.change;
    }
}

// Puts `n` where a row of a table of places says: at (x, y), faded, turned and scaled.
template <typename Row> void place(Node* n, const Row& at) {
    n->setPos(at.x, at.y);
    n->setAlpha(at.alpha);
    n->setRotation(at.rotation);
    n->setScale(at.scale);
}

int largestDifference(const RenderedImage& a, const RenderedImage& b) {
    int most = 0;
    for (size_t i = 0; i < a.argb.size(); ++i)
        for (int shift : {16, 8, 0})
            most = std::max(most,
                            std::abs(pixels::channel(a.argb[i], shift) - pixels::channel(b.argb[i], shift)));
    return most;
}

} // namespace

// A small shape, painted from an image of it, has the pixels of the shape filled straight, within a
// level or two of rounding: at its place to a quarter of a device pixel, at every ratio, faded or
// not. Under a mask it is filled straight; a mask that cuts it still clips it.
TEST(Render, SmallShapesLookFilledStraight) {
    const struct {
        double x, y, dpr, alpha, rotation, scale;
    } places[] = {{20, 15, 1, 1, 0, 1},
                  {20.25, 15.5, 1, 1, 0, 1},
                  {20.7, 14.9, 1, 0.5, 0, 1},
                  {20.33, 15.1, 1.5, 1, 0, 1},
                  {19.6, 15.45, 2, 0.8, 0, 1},
                  {20.1, 15.2, 1, 1, 30, 1.3},
                  {20.5, 15.7, 1.5, 0.6, -70, 0.8},
                  {21.15, 14.35, 2, 1, 15, 2}};
    for (int kind = 0; kind < 5; ++kind)
        for (const auto& at : places) {
            SCOPED_TRACE(testing::Message()
                         << "marker " << kind << " at " << at.x << ", " << at.y << ", dpr " << at.dpr
                         << ", alpha " << at.alpha << ", turned " << at.rotation);
            Node root("stage");
            Node* holder = root.add<Node>("porteur");
            Node* marker = holder->add<Node>("marque");
            drawMarker(marker->graphics(), kind);
            place(marker, at);
            renderSprites().clear();
            const RenderedImage sprite = renderTree(&root, 40, 30, at.dpr);
            EXPECT_GT(renderSprites().count(), 0u) << "not painted from an image";
            // The image is the shape filled at its place taken to the nearest quarter of a device pixel.
            const auto quarter = [&](double v) { return std::round(v * at.dpr * 4) / (at.dpr * 4); };
            marker->setPos(quarter(at.x), quarter(at.y));
            EXPECT_LE(largestDifference(sprite, directFill(marker, 40, 30, at.dpr)), 2);
            marker->setPos(at.x, at.y);
            const RenderedImage straight = directFill(marker, 40, 30, at.dpr);

            // Under a mask that holds the whole marker, and under one that cuts it in half: filled
            // straight, where it is.
            Node* mask = root.add<Node>("masque");
            mask->graphics().beginFill(0x000000);
            mask->graphics().drawRect(0, 0, 40, 30);
            mask->graphics().endFill();
            holder->setMask(mask);
            EXPECT_LE(largestDifference(renderTree(&root, 40, 30, at.dpr), straight), 2);
            // Cut on a whole device row, through the marker.
            const double cutAt = 2 * std::round(at.y / 2);
            mask->graphics().clear();
            mask->graphics().beginFill(0x000000);
            mask->graphics().drawRect(0, 0, 40, cutAt);
            mask->graphics().endFill();
            const RenderedImage cut = renderTree(&root, 40, 30, at.dpr);
            const int edge = static_cast<int>(cutAt * at.dpr);
            for (int y = 0; y < cut.height; ++y)
                for (int x = 0; x < cut.width; ++x) {
                    if (y >= edge) {
                        ASSERT_EQ(pixels::rgb(cut.pixel(x, y)), 0xFFFFFFu) << x << ", " << y;
                    } else if (y < edge - 1) {
                        ASSERT_TRUE(near(pixels::rgb(cut.pixel(x, y)), pixels::rgb(straight.pixel(x, y))))
                            << x << ", " << y;
                    }
                }
        }
}

// A large see-through fill under a mask covers each pixel as the part of the fill inside the mask
// does, against a paint at eight times the ratio without antialiasing, averaged: within a few levels,
// or at least as closely as Qt's own clip by the mask's shape does it. Held whole, cut by the mask's
// corners and sides, covering the whole of it or outside it, at every ratio, the mask turned or not.
TEST(Render, LargeSeeThroughFillsUnderAMaskCoverWhatTheMaskLeaves) {
    const struct {
        double radius, x, y, dpr, rotation, alpha;
    } cases[] = {{70, 60, 45, 1, 0, 0.4},  {48, 60, 45, 1.5, 0, 0.8}, {45, 95, 20, 2, 0, 0.5},
                 {150, 60, 45, 1, 0, 0.3}, {80, 20, 80, 1, 25, 0.6},  {70, 60, 45, 1.5, -40, 1},
                 {70, 400, 300, 1, 0, 0.5}};
    constexpr int Fine = 8;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "disc of " << c.radius << " at " << c.x << ", " << c.y << ", dpr "
                                        << c.dpr << ", turned " << c.rotation);
        Node root("stage");
        Node* card = root.add<Node>("carte");
        card->setPos(20.3, 15.6);
        card->setRotation(c.rotation);
        Node* mask = card->add<Node>("masque");
        mask->graphics().beginFill(0xFFFFFF);
        mask->graphics().drawRoundRect(0, 0, 120, 90, 14);
        mask->graphics().endFill();
        Node* glow = card->add<Node>("effet");
        glow->graphics().beginFill(0x3BAEDA, c.alpha);
        glow->graphics().drawCircle(0, 0, c.radius);
        glow->graphics().endFill();
        glow->setPos(c.x, c.y);
        glow->setAlpha(0.7);
        glow->setMask(mask);
        // The fill clipped by the mask's shape, by Qt, at `ratio`.
        const auto clipped = [&](double ratio, bool antialiased) {
            return paintedOverWhite(glow, 160, 120, ratio, [&](QPainter& p) {
                p.setRenderHint(QPainter::Antialiasing, antialiased);
                const QTransform at = p.worldTransform();
                const Matrix m = mask->stageMatrix();
                p.setWorldTransform(QTransform(m.a, m.b, m.c, m.d, m.tx, m.ty));
                p.setClipPath(*mask->graphics().shapes().front().path);
                p.setWorldTransform(at);
                p.setOpacity(glow->alpha());
                QColor colour = QColor::fromRgb(0xFF3BAEDA);
                colour.setAlphaF(static_cast<float>(c.alpha));
                p.fillPath(*glow->graphics().shapes().front().path, colour);
            });
        };
        const RenderedImage fine = clipped(c.dpr * Fine, false);
        const auto offCoverage = [&](const RenderedImage& img) {
            int most = 0;
            for (int y = 0; y < img.height; ++y)
                for (int x = 0; x < img.width; ++x)
                    for (int shift : {16, 8, 0}) {
                        int sum = 0;
                        for (int j = 0; j < Fine; ++j)
                            for (int i = 0; i < Fine; ++i)
                                sum += pixels::channel(
                                    fine.argb[static_cast<size_t>(y * Fine + j) * fine.width + x * Fine + i],
                                    shift);
                        const int mean = (sum + Fine * Fine / 2) / (Fine * Fine);
                        const int own =
                            pixels::channel(img.argb[static_cast<size_t>(y) * img.width + x], shift);
                        most = std::max(most, std::abs(own - mean));
                    }
            return most;
        };
        EXPECT_LE(offCoverage(renderTree(&root, 160, 120, c.dpr)),
                  std::max(4, offCoverage(clipped(c.dpr, true))));
    }
}

// An unchanged small shape is painted from the image kept of it, even once its drawing is made again:
// only a change of what its pixels show (its colour, its shape, its place to a quarter of a device
// pixel, its size or turn) makes a new one. A large shape is filled straight.
TEST(Render, AnUnchangedSmallShapeIsPaintedFromItsImage) {
    Node root("stage");
    Node* marker = root.add<Node>("marque");
    drawMarker(marker->graphics(), 0);
    marker->setPos(30.25, 20.5);
    renderSprites().clear();
    const auto redraw = [&](int kind, Color colour = 0) {
        Graphics& g = marker->graphics();
        g.clear();
        if (colour) {
            g.beginFill(colour);
            g.drawCircle(0, 0, 9);
            g.endFill();
        } else {
            drawMarker(g, kind);
        }
    };
    const std::vector<ImageStep> steps = {
        {"first paint", [] {}, 1},
        {"painted again", [] {}, 0},
        {"drawing made again", [&] { redraw(0); }, 0},
        {"moved by whole pixels", [&] { marker->setPos(41.25, 13.5); }, 0},
        {"faded", [&] { marker->setAlpha(0.5); }, 0},
        {"moved by a quarter of a pixel", [&] { marker->setPos(41.5, 13.5); }, 1},
        {"moved within the same quarter", [&] { marker->setPos(41.6, 13.41); }, 0},
        {"another colour", [&] { redraw(0, 0x123456); }, 1},
        {"back to the ring", [&] { redraw(0); }, 0},
        {"another shape", [&] { redraw(4); }, 1},
        {"scaled", [&] { marker->setScale(1.5); }, 1},
        {"turned", [&] { marker->setRotation(10); }, 1},
        {"tinted", [&] { marker->setTint(0xFF0000, 0.5); }, 1},
        {"too large", [&] { marker->setScale(20); }, 0},
    };
    expectImagesMade(&root, 100, 60, steps);
}

/*---- Short texts painted from images ----*/

namespace {

// `t`'s content painted straight over white, as a text of any size is.
RenderedImage textPaintedStraight(const TextField* t, int w, int h, double dpr) {
    return paintedOverWhite(t, w, h, dpr,
                            [t](QPainter& p) { t->paintContent(p, ColorTransform{}, t->alpha()); });
}

} // namespace

// A short text painted from an image of it has the pixels of the text painted straight, within a level
// or two: its letters, hats over angle names, background and border in place to a fraction of a pixel,
// at every ratio, turned, scaled or faded. A paragraph is painted straight.
TEST(Render, ShortTextsLookPaintedStraight) {
    const struct {
        const char* text;
        bool background, border;
        double x, y, dpr, alpha, rotation, scale;
    } rows[] = {
        {"C", false, false, 20, 15, 1, 1, 0, 1},
        {"AB = ", false, false, 20.3, 15.6, 1, 1, 0, 1},
        {"0,876", false, false, 20.75, 14.2, 1.5, 0.6, 0, 1},
        {"angle BÂC = ", false, false, 10.4, 12.7, 2, 1, 0, 1.3},
        {"AC = 4,5", true, true, 15.25, 20.5, 1, 1, 0, 1},
        {"28,8°", true, false, 15.6, 18.1, 1.5, 1, 0, 1.8},
        {"Vrai", false, true, 16.1, 17.9, 2, 1, 0, 0.9},
        {"y", false, false, 30.2, 20.4, 1, 0.4, 25, 1},
        {"côté", true, true, 25.5, 10.5, 2, 1, -40, 1.2},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message()
                     << r.text << " at " << r.x << ", " << r.y << ", dpr " << r.dpr << ", alpha " << r.alpha
                     << ", turned " << r.rotation << ", scale " << r.scale);
        Node root("stage");
        auto* t = root.add<TextField>("t");
        t->setAutoSize(AutoSize::Left);
        t->setSize(20);
        t->setColor(0x2A3B55);
        t->setText(QString::fromUtf8(r.text));
        t->setBackground(r.background, 0xFFE8D0);
        t->setBorder(r.border, 0x7E8DA4);
        place(t, r);
        renderSprites().clear();
        const RenderedImage image = renderTree(&root, 140, 90, r.dpr);
        EXPECT_EQ(renderSprites().count(), 1u) << "not painted from an image";
        EXPECT_LE(largestDifference(image, textPaintedStraight(t, 140, 90, r.dpr)), 2);
    }

    Node root("stage");
    auto* paragraph = root.add<TextField>("enonce");
    paragraph->setWordWrap(true);
    paragraph->setBoxSize(400, 100);
    paragraph->setSize(20);
    paragraph->setText(
        QStringLiteral("Le triangle ABC est rectangle en B. Le point D est sur le segment [AB] et le "
                       "point E sur la demi-droite [Ay]."));
    paragraph->setPos(10.5, 10.25);
    renderSprites().clear();
    const RenderedImage image = renderTree(&root, 420, 120);
    EXPECT_EQ(renderSprites().count(), 0u);
    EXPECT_EQ(image.argb, textPaintedStraight(paragraph, 420, 120, 1).argb);
}

// An unchanged short text is painted from the image kept of it; a change of what it shows, of its
// colour transform, or of its place to a fraction of a device pixel makes a new one. Faded over its
// background, or showing its caret, it is painted straight.
TEST(Render, AnUnchangedShortTextIsPaintedFromItsImage) {
    Stage stage(200, 100);
    auto* t = stage.root()->add<TextField>("mesure");
    t->setAutoSize(AutoSize::Left);
    t->setText(QStringLiteral("4,565"));
    t->setPos(40.5, 30.25);
    renderSprites().clear();
    const std::vector<ImageStep> steps = {
        {"first paint", [] {}, 1},
        {"painted again", [] {}, 0},
        {"moved by whole pixels", [&] { t->setPos(52.5, 31.25); }, 0},
        {"faded", [&] { t->setAlpha(0.5); }, 0},
        {"moved by a fraction of a pixel", [&] { t->setPos(52.75, 31.25); }, 1},
        {"another value", [&] { t->setText(QStringLiteral("4,566")); }, 1},
        {"tinted", [&] { t->setTint(0xE9573E, 0.5); }, 1},
        {"untinted", [&] { t->removeTint(); }, 0},
        {"over a background, faded", [&] { t->setBackground(true, 0xFFFFFF); }, 0},
        {"opaque again", [&] { t->setAlpha(1); }, 1},
        {"editable, with the focus", [&] { t->setEditable(true), stage.setFocus(t); }, 0},
        {"typed into", [&] { t->setCaret(2); }, 0},
        {"without the focus", [&] { stage.setFocus(nullptr); }, 1},
    };
    expectImagesMade(stage.root(), 200, 100, steps);
}

// The window's repaint at another size or ratio lets the images kept for the screen before go; at the
// same size and ratio it keeps them.
TEST(Render, AnotherWindowSizeOrRatioLetsTheKeptImagesGo) {
    Node root("stage");
    Node* marker = root.add<Node>("marque");
    drawMarker(marker->graphics(), 1);
    marker->setPos(30.25, 20.5);
    const struct {
        int w, h;
        double dpr;
        bool kept;
    } windows[] = {{100, 60, 1, false}, {100, 60, 1, true}, {120, 60, 1, false},
                   {120, 60, 2, false}, {120, 60, 2, true}, {100, 60, 1, false}};
    // Another picture's image, made before each repaint: kept along with the marker's, or let go.
    Node other("autre");
    Node* shape = other.add<Node>("forme");
    drawMarker(shape->graphics(), 4);
    shape->setPos(10.5, 10.5);
    renderSprites().clear();
    for (const auto& win : windows) {
        renderTree(&other, 40, 30);
        ASSERT_GT(renderSprites().count(), 0u);
        QImage backing(static_cast<int>(win.w * win.dpr), static_cast<int>(win.h * win.dpr),
                       QImage::Format_ARGB32_Premultiplied);
        backing.setDevicePixelRatio(win.dpr);
        const size_t before = renderSprites().count();
        DamageTracker::collect(&root, win.w, win.h, win.dpr); // where each node paints
        QPainter p(&backing);
        paintRegion(&root, p, QRegion(0, 0, win.w, win.h), 0xFFFFFF);
        // Kept: the marker found its image, beside the other's. Let go: the one image is the marker's.
        EXPECT_EQ(renderSprites().count(), win.kept ? before : 1u) << win.w << " " << win.dpr;
    }
}
