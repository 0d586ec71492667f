#include "platform/Sprites.h"
#include <QImage>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

namespace {

SpriteKey keyOf(std::initializer_list<double> words) {
    SpriteKey k;
    for (double w : words)
        k.add(w);
    return k;
}

// An image of w × h pixels, every pixel `fill`.
Sprite spriteOf(int w, int h, std::uint32_t fill = 0xFF112233u) {
    Sprite s{QImage(w, h, QImage::Format_ARGB32_Premultiplied), QPoint(-1, -2)};
    s.image.fill(fill);
    return s;
}

std::uint32_t firstPixel(const std::shared_ptr<const Sprite>& s) {
    return s ? s->image.pixel(0, 0) : 0;
}

} // namespace

// Keys that differ in one word, in the number of words or in the order of two, are different keys;
// a key made again from the same words is the same one, and 0 and -0 paint alike.
TEST(Sprites, KeysAreEqualExactlyWhenTheirWordsAre) {
    const std::vector<SpriteKey> distinct = {
        keyOf({1, 2, 3}),
        keyOf({1, 2, 3.0000000001}),
        keyOf({1, 2}),
        keyOf({1, 2, 3, 0}),
        keyOf({1, 3, 2}),
        keyOf({2, 1, 3}),
        keyOf({1, 2, -3}),
        keyOf({}),
        keyOf({0.5, 0.25, 0.125}),
        SpriteKey().add(std::uint64_t{1}).add(std::uint64_t{2}).add(std::uint64_t{3}),
    };
    for (size_t i = 0; i < distinct.size(); ++i)
        for (size_t j = 0; j < distinct.size(); ++j)
            EXPECT_EQ(distinct[i] == distinct[j], i == j) << i << " " << j;
    EXPECT_TRUE(keyOf({1, 2, 3}) == keyOf({1, 2, 3}));
    EXPECT_EQ(keyOf({1, 2, 3}).hash(), keyOf({1, 2, 3}).hash());
    EXPECT_TRUE(keyOf({0.0, 1}) == keyOf({-0.0, 1}));
}

// What is kept is found again under an equal key, and only under it; each key finds its own image,
// and keeping under a key already used replaces that image.
TEST(Sprites, FindsWhatWasKeptUnderItsKey) {
    SpriteCache cache(1 << 20, 1 << 16);
    EXPECT_EQ(cache.find(keyOf({1})), nullptr);
    for (int i = 0; i < 20; ++i)
        cache.keep(keyOf({1, static_cast<double>(i)}),
                   spriteOf(4, 4, 0xFF000000u + static_cast<unsigned>(i)));
    EXPECT_EQ(cache.count(), 20u);
    for (int i = 0; i < 20; ++i) {
        const auto s = cache.find(keyOf({1, static_cast<double>(i)}));
        ASSERT_NE(s, nullptr) << i;
        EXPECT_EQ(firstPixel(s), 0xFF000000u + static_cast<unsigned>(i)) << i;
        EXPECT_EQ(s->origin, QPoint(-1, -2));
    }
    EXPECT_EQ(cache.find(keyOf({1, 20})), nullptr);
    EXPECT_EQ(cache.find(keyOf({2, 0})), nullptr);

    const std::int64_t before = cache.bytes();
    cache.keep(keyOf({1, 3}), spriteOf(8, 8, 0xFFABCDEFu));
    EXPECT_EQ(cache.count(), 20u);
    EXPECT_EQ(firstPixel(cache.find(keyOf({1, 3}))), 0xFFABCDEFu);
    EXPECT_EQ(cache.bytes(), before + (8 * 8 - 4 * 4) * 4);
}

// Past the bound, the least recently used images go first: an image found again is used anew.
TEST(Sprites, LetsTheLeastRecentlyUsedGo) {
    const std::int64_t one = SpriteCache::costOf(keyOf({0}), spriteOf(16, 16).image);
    SpriteCache cache(4 * one, one); // room for four images
    for (int i = 0; i < 4; ++i)
        cache.keep(keyOf({static_cast<double>(i)}), spriteOf(16, 16));
    EXPECT_EQ(cache.count(), 4u);
    EXPECT_EQ(cache.bytes(), 4 * one);
    ASSERT_NE(cache.find(keyOf({0})), nullptr); // 1 is now the least recently used
    cache.keep(keyOf({4}), spriteOf(16, 16));
    EXPECT_EQ(cache.count(), 4u);
    const struct {
        double key;
        bool kept;
    } rows[] = {{0, true}, {1, false}, {2, true}, {3, true}, {4, true}};
    for (const auto& r : rows)
        EXPECT_EQ(cache.find(keyOf({r.key})) != nullptr, r.kept) << r.key;
    // Found in that order: 0, 2, 3, 4; two more go from the front of that list.
    cache.keep(keyOf({5}), spriteOf(16, 16));
    cache.keep(keyOf({6}), spriteOf(16, 16));
    for (const auto& [key, kept] : std::vector<std::pair<double, bool>>{
             {0, false}, {2, false}, {3, true}, {4, true}, {5, true}, {6, true}})
        EXPECT_EQ(cache.find(keyOf({key})) != nullptr, kept) << key;
}

// An image above the bound of one is handed back but never kept, and one kept image larger than all
// the others lets as many of them go as it needs; over many random images the bytes kept stay within
// the bound and are the sum of what is kept.
TEST(Sprites, StaysWithinItsBound) {
    SpriteCache cache(64 * 1024, 16 * 1024);
    const auto big = cache.keep(keyOf({1}), spriteOf(80, 80)); // 25 600 bytes of pixels
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->image.size(), QSize(80, 80));
    EXPECT_EQ(cache.find(keyOf({1})), nullptr);
    EXPECT_EQ(cache.count(), 0u);
    EXPECT_EQ(cache.bytes(), 0);

    std::mt19937 rng(7);
    std::vector<std::pair<SpriteKey, std::int64_t>> all;
    for (int i = 0; i < 500; ++i) {
        const int w = std::uniform_int_distribution<int>(1, 70)(rng),
                  h = std::uniform_int_distribution<int>(1, 70)(rng);
        SpriteKey k = keyOf({2, static_cast<double>(i)});
        Sprite s = spriteOf(w, h);
        all.emplace_back(k, SpriteCache::costOf(k, s.image));
        cache.keep(k, std::move(s));
        ASSERT_LE(cache.bytes(), cache.maxBytes()) << i;
    }
    std::int64_t sum = 0;
    size_t found = 0;
    for (const auto& [k, cost] : all)
        if (cache.find(k)) {
            sum += cost;
            ++found;
            EXPECT_LE(cost, 16 * 1024);
        }
    EXPECT_EQ(found, cache.count());
    EXPECT_EQ(sum, cache.bytes());
    // The most recent small one is always there.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (it->second <= 16 * 1024) {
            EXPECT_NE(cache.find(it->first), nullptr);
            break;
        }
}

// A crowd of one-pixel images is bounded by what their keys and bookkeeping cost too.
TEST(Sprites, TinyImagesCountTheirKeys) {
    SpriteCache cache(64 * 1024, 16 * 1024);
    for (int i = 0; i < 5000; ++i) {
        SpriteKey k;
        for (int w = 0; w < 60; ++w)
            k.add(static_cast<double>(i * 100 + w));
        cache.keep(std::move(k), spriteOf(1, 1));
    }
    EXPECT_LE(cache.bytes(), 64 * 1024);
    EXPECT_LT(cache.count(), 64u * 1024 / (60 * 8));
    EXPECT_GT(cache.count(), 0u);
}

// The same screen keeps the images; another size or ratio lets them all go.
TEST(Sprites, AnotherScreenEmptiesTheCache) {
    SpriteCache cache(1 << 20, 1 << 16);
    const struct {
        QSize size;
        double dpr;
        bool kept;
    } rows[] = {{{1920, 1080}, 1, false}, {{1920, 1080}, 1, true},  {{1920, 1080}, 2, false},
                {{1920, 1080}, 2, true},  {{1280, 1024}, 2, false}, {{1280, 1024}, 2, true}};
    for (const auto& r : rows) {
        cache.keep(keyOf({9}), spriteOf(2, 2));
        cache.screen(r.size, r.dpr);
        EXPECT_EQ(cache.find(keyOf({9})) != nullptr, r.kept) << r.size.width() << " " << r.dpr;
        EXPECT_EQ(cache.bytes() > 0, r.kept);
    }
}

// While there is room, every image made is kept; once full, an image goes in only when its key was
// made not long ago, so that what is made once and never again does not push out what comes back.
TEST(Sprites, OnceFullTakesOnlyWhatIsMadeAgain) {
    const std::int64_t one = SpriteCache::costOf(keyOf({0}), spriteOf(16, 16).image);
    SpriteCache cache(3 * one, one); // room for three images
    const auto make = [&](double k) {
        Sprite s = spriteOf(16, 16);
        if (cache.admits(keyOf({k}), s.image)) cache.keep(keyOf({k}), std::move(s));
    };
    for (double k : {1, 2, 3})
        make(k);
    EXPECT_EQ(cache.count(), 3u);
    // Full: a thousand images made once each (a value changing every frame) leave the three alone.
    for (int i = 0; i < 1000; ++i)
        make(100 + i);
    for (double k : {1, 2, 3})
        EXPECT_NE(cache.find(keyOf({k})), nullptr) << k;
    // An image made a second time goes in, in place of the least recently used.
    make(4);
    EXPECT_EQ(cache.find(keyOf({4})), nullptr);
    make(4);
    EXPECT_NE(cache.find(keyOf({4})), nullptr);
    EXPECT_EQ(cache.find(keyOf({1})), nullptr);
    EXPECT_EQ(cache.count(), 3u);
    // Made again only after more than a thousand others: forgotten, not taken.
    make(5);
    for (int i = 0; i < 1100; ++i)
        make(2000 + i);
    make(5);
    EXPECT_EQ(cache.find(keyOf({5})), nullptr);
    // Emptied, the cache takes anything again.
    cache.clear();
    make(6);
    EXPECT_NE(cache.find(keyOf({6})), nullptr);
}

namespace {

// x·a/255 as the blend rounds it, written out for one channel.
int mul255(int x, int a) {
    const int t = x * a;
    return (t + (t >> 8) + 128) >> 8;
}

// A premultiplied pixel: transparent, opaque or see-through, its channels within its alpha.
std::uint32_t randomPixel(std::mt19937& rng) {
    const int kind = std::uniform_int_distribution<int>(0, 3)(rng);
    if (kind == 0) return 0;
    const int a = kind == 1 ? 255 : std::uniform_int_distribution<int>(1, 255)(rng);
    const auto c = [&] { return static_cast<std::uint32_t>(std::uniform_int_distribution<int>(0, a)(rng)); };
    return static_cast<std::uint32_t>(a) << 24 | c() << 16 | c() << 8 | c();
}

} // namespace

// Every pixel blended, four at a time or one by one, follows the rule written out plainly, within the
// clip and the target alone, at every opacity, over both kinds of target; the pixels outside are left.
TEST(Sprites, BlendsImagesByTheRule) {
    std::mt19937 rng(11);
    for (int round = 0; round < 400; ++round) {
        const int w = 1 + round % 11, h = 1 + (round / 11) % 5;
        QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                reinterpret_cast<std::uint32_t*>(image.scanLine(y))[x] = randomPixel(rng);
        const bool rgb32 = round % 2 == 0;
        QImage target(14, 8, rgb32 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < target.height(); ++y)
            for (int x = 0; x < target.width(); ++x)
                reinterpret_cast<std::uint32_t*>(target.scanLine(y))[x] =
                    rgb32 ? (randomPixel(rng) | 0xFF000000u) : randomPixel(rng);
        const QImage before = target.copy();
        const int opacity = round % 5 == 0 ? 255 : std::uniform_int_distribution<int>(1, 255)(rng);
        const QPoint at(std::uniform_int_distribution<int>(-3, 10)(rng),
                        std::uniform_int_distribution<int>(-2, 6)(rng));
        const QRect clip = round % 3 == 0 ? target.rect() : QRect(2, 1, 9, 5);
        blendImage(image, at, opacity, target, clip);
        for (int y = 0; y < target.height(); ++y)
            for (int x = 0; x < target.width(); ++x) {
                const std::uint32_t d = reinterpret_cast<const std::uint32_t*>(before.constScanLine(y))[x];
                std::uint32_t expected = d;
                const QPoint in = QPoint(x, y) - at;
                if (clip.contains(x, y) && image.rect().contains(in)) {
                    const std::uint32_t s =
                        reinterpret_cast<const std::uint32_t*>(image.constScanLine(in.y()))[in.x()];
                    int sc[4], out[4];
                    for (int k = 0; k < 4; ++k)
                        sc[k] = opacity < 255 ? mul255(static_cast<int>((s >> (8 * k)) & 0xFF), opacity)
                                              : static_cast<int>((s >> (8 * k)) & 0xFF);
                    for (int k = 0; k < 4; ++k)
                        out[k] = sc[k] + mul255(static_cast<int>((d >> (8 * k)) & 0xFF), 255 - sc[3]);
                    if (rgb32) out[3] = 255;
                    expected = static_cast<std::uint32_t>(out[3]) << 24 |
                               static_cast<std::uint32_t>(out[2]) << 16 |
                               static_cast<std::uint32_t>(out[1]) << 8 | static_cast<std::uint32_t>(out[0]);
                }
                ASSERT_EQ(reinterpret_cast<const std::uint32_t*>(target.constScanLine(y))[x], expected)
                    << "round " << round << ", pixel " << x << ", " << y;
            }
    }
}
