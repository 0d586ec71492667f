/*
 * Checks the two picture nodes, one drawing raw pixels or code modules and the other SVG, mostly
 * by rendering a small tree and sampling colours. Each test fills a node, places or scales it
 * under a root, and passes that root to renderTree; near then compares one image pixel with an
 * expected colour, within a tolerance where blending rounds. Places the picture leaves uncovered
 * are expected to be white. Content bounds and load results are checked directly on the node.
 */
#include "platform/Picture.h"
#include "platform/Node.h"
#include "platform/Pixels.h"
#include "platform/Render.h"
#include <gtest/gtest.h>

using pixels::near;

namespace {

// The 80 by 40 viewBox is drawn at 40 by 20, so one user unit is half a unit of the document's
// size. Element b has x 0 of its own and gets its place on the right only from the group's
// translation.
const QByteArray TwoSquares =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 80 40">
  <rect id="a" x="0" y="0" width="40" height="40" fill="#FF0000"/>
  <g transform="translate(40 0)"><rect id="b" x="0" y="0" width="40" height="40" fill="#0000FF"/></g>
</svg>)svg";

} // namespace

/*---- Bitmap ----*/

TEST(Bitmap, ShowsItsPixelsAsSharpBlocks) {
    Node root;
    auto* b = root.add<Bitmap>("b");
    // Pixels are given row by row as alpha, red, green, blue: pixel (1, 0) is the second entry,
    // the green one.
    b->setPixels(2, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x00000000});
    b->setScale(10);
    EXPECT_EQ(b->pixelWidth(), 2);
    EXPECT_EQ(b->pixel(1, 0), 0xFF00FF00u);
    // Bounds stay in the node's own units, one per pixel; the scale of 10 does not enter them.
    EXPECT_EQ(b->contentBounds(), QRectF(0, 0, 2, 2));
    const RenderedImage img = renderTree(&root, 20, 20);
    EXPECT_TRUE(near(img, 5, 5, 0xFF0000, 0));
    EXPECT_TRUE(near(img, 15, 5, 0x00FF00, 0));
    EXPECT_TRUE(near(img, 5, 15, 0x0000FF, 0));
    EXPECT_TRUE(near(img, 15, 15, 0xFFFFFF, 0)); // transparent pixel
    // No smoothing: the blocks meet without a blend.
    EXPECT_TRUE(near(img, 9, 5, 0xFF0000, 0));
    EXPECT_TRUE(near(img, 10, 5, 0x00FF00, 0));
}

TEST(Bitmap, ModulesWithSizeAndMargin) {
    // A 2 × 2 checkerboard, modules of 3 pixels, one light module around.
    Bitmap b;
    b.setModules(2, {true, false, false, true}, 3, 1);
    // Two modules plus a light one on each side make 4, and 4 × 3 pixels is 12. The first dark
    // module covers pixels 3 to 5, the second dark one 6 to 8.
    ASSERT_EQ(b.pixelWidth(), 12);
    ASSERT_EQ(b.pixelHeight(), 12);
    EXPECT_EQ(b.pixel(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(b.pixel(3, 3), 0xFF000000u);
    EXPECT_EQ(b.pixel(5, 5), 0xFF000000u);
    EXPECT_EQ(b.pixel(6, 3), 0xFFFFFFFFu);
    EXPECT_EQ(b.pixel(8, 8), 0xFF000000u);
    EXPECT_EQ(b.pixel(11, 11), 0xFFFFFFFFu);
}

// Drawn with whole device pixels, every module of a code is as wide as every other, whatever the
// fractional scale, position and device pixel ratio: the largest whole size that fits, centred.
TEST(Bitmap, WholeDevicePixelsPerModule) {
    constexpr int N = 9;
    // With an odd N, the middle row (4 of 0 to 8) begins and ends with a dark module, so its outer
    // edges can be found against the white background.
    std::vector<bool> damier(N * N);
    for (int i = 0; i < N * N; ++i)
        damier[static_cast<size_t>(i)] = (i % N + i / N) % 2 == 0;
    const struct {
        // The expected module is the scale times the ratio, rounded down: 3.7 × 1.5 = 5.55 gives
        // 5, and 1.99 gives 1.
        double scale, x, y, dpr;
        int module;
    } cas[] = {{3.7, 2.3, 1.6, 1, 3},  {3.7, 2.3, 1.6, 1.5, 5}, {3.7, 2.3, 1.6, 2, 7},
               {2.02, 0.4, 0.7, 1, 2}, {1.99, 0.5, 0.5, 1, 1},  {5, 3, 3, 1.25, 6}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " dpr " << c.dpr);
        Node root;
        auto* b = root.add<Bitmap>();
        b->setModules(N, damier);
        b->setWholePixels(true);
        b->setScale(c.scale);
        b->setPos(c.x, c.y);
        const RenderedImage img = renderTree(&root, 48, 48, c.dpr);
        // Runs of dark and light along a row through the middle of the code.
        const int y = static_cast<int>((c.y + c.scale * N / 2) * c.dpr);
        std::vector<int> runs;
        // First dark pixel, and one past the last dark pixel; their mean is the centre of the
        // drawn code.
        int debut = -1, fin = -1;
        bool sombre = false;
        for (int x = 0; x < img.width; ++x) {
            const Color px = pixels::rgb(img.pixel(x, y));
            ASSERT_TRUE(px == 0x000000 || px == 0xFFFFFF) << "a blended pixel at x " << x;
            const bool s = px == 0x000000;
            // White before the first dark pixel is background, not a module, and must not start a
            // run.
            if (debut < 0 && !s) continue;
            if (debut < 0)
                debut = x, sombre = true, runs.push_back(0);
            else if (s != sombre)
                sombre = s, runs.push_back(0);
            ++runs.back();
            if (s) fin = x + 1;
        }
        ASSERT_FALSE(runs.empty());
        if (!sombre) runs.pop_back(); // the white after the last dark module
        // Checks the number of runs and the width of each at once: nine runs, all of the expected
        // size.
        EXPECT_EQ(runs, std::vector<int>(N, c.module));
        // Centred on the box, to a device pixel.
        const double centre = (c.x + c.scale * N / 2) * c.dpr;
        EXPECT_NEAR((debut + fin) / 2.0, centre, 1.0);
    }
}

TEST(Bitmap, TintAndAlphaApply) {
    Node root;
    auto* b = root.add<Bitmap>();
    b->setModules(1, {true}, 10);
    b->setTint(0xFF0000, 1);
    EXPECT_TRUE(near(renderTree(&root, 20, 20), 5, 5, 0xFF0000));
    b->removeTint();
    b->setAlpha(0.5);
    // Half-opaque black over white falls at 127.5 per channel, hence the tolerance.
    EXPECT_TRUE(near(renderTree(&root, 20, 20), 5, 5, 0x808080, 2));
}

/*---- SvgNode ----*/

TEST(SvgNode, WholeDocumentAtItsOwnSize) {
    Node root;
    auto* s = root.add<SvgNode>("s");
    ASSERT_TRUE(s->loadData(TwoSquares));
    EXPECT_TRUE(s->valid());
    EXPECT_EQ(s->contentBounds(), QRectF(0, 0, 40, 20));
    s->setPos(10, 10);
    const RenderedImage img = renderTree(&root, 60, 40);
    EXPECT_TRUE(near(img, 20, 20, 0xFF0000));
    EXPECT_TRUE(near(img, 40, 20, 0x0000FF));
    EXPECT_TRUE(near(img, 55, 20, 0xFFFFFF));
}

TEST(SvgNode, OneElementById) {
    Node root;
    auto* s = root.add<SvgNode>("s");
    ASSERT_TRUE(s->loadData(TwoSquares, QStringLiteral("b")));
    // The element's 40 user units are 20 units of the document's own size.
    EXPECT_EQ(s->contentBounds(), QRectF(0, 0, 20, 20));
    const RenderedImage img = renderTree(&root, 30, 30);
    // The element is drawn from the node's origin, not at the x of 20 it has in the whole
    // document.
    EXPECT_TRUE(near(img, 10, 10, 0x0000FF));
    EXPECT_TRUE(near(img, 25, 10, 0xFFFFFF));
    // A failed load also drops the element loaded before: the node turns invalid and its bounds
    // become null.
    EXPECT_FALSE(s->loadData(TwoSquares, QStringLiteral("absent")));
    EXPECT_FALSE(s->valid());
    EXPECT_TRUE(s->contentBounds().isNull());
}

TEST(SvgNode, SizeTintAndAlpha) {
    Node root;
    auto* s = root.add<SvgNode>("s");
    ASSERT_TRUE(s->loadData(TwoSquares));
    // Unlike a scale, the size changes the content bounds themselves. The squares now meet at x
    // 40, so samples at 20 and 60 fall one in each.
    s->setSize(80, 40);
    EXPECT_EQ(s->contentBounds(), QRectF(0, 0, 80, 40));
    s->setTint(0x00FF00, 1);
    RenderedImage img = renderTree(&root, 100, 50);
    EXPECT_TRUE(near(img, 20, 20, 0x00FF00, 4));
    EXPECT_TRUE(near(img, 60, 20, 0x00FF00, 4));
    EXPECT_TRUE(near(img, 90, 20, 0xFFFFFF));
    s->removeTint();
    s->setAlpha(0.5);
    img = renderTree(&root, 100, 50);
    // Half-opaque blue over white: red and green rise to about 0x80, blue stays full.
    EXPECT_TRUE(near(img, 60, 20, 0x8080FF, 3));
}

TEST(SvgNode, BadInputIsReportedNotThrown) {
    SvgNode s;
    EXPECT_FALSE(s.loadData("not svg at all"));
    EXPECT_FALSE(s.valid());
    EXPECT_FALSE(s.load(QStringLiteral(":/art/absent.svg")));
    EXPECT_TRUE(s.contentBounds().isNull());
}
