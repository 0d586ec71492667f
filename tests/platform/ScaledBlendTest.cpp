// Blending a picture scaled onto a target, pixel by pixel.
#include "platform/ScaledBlend.h"
#include <QColor>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <utility>

namespace {

// A picture with edges and gradients in every channel, a transparent corner and see-through parts.
QImage picture(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int a = x < 3 && y < 3 ? 0 : ((x / 5 + y / 7) % 3 == 0 ? 120 : 255);
            const QColor c((x * 37) % 256, (y * 53) % 256, ((x + y) * 11) % 256, a);
            img.setPixel(x, y, qPremultiply(c.rgba()));
        }
    return img;
}

QImage target(QImage::Format format) {
    QImage img(90, 70, format);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb(255 - x, 200 - y, (x * y) % 256));
    return img;
}

} // namespace

// At scale 1 and a whole offset each pixel is the picture's own, blended at the opacity over the target;
// beyond the picture the target is left as it was.
TEST(ScaledBlend, AtScaleOneCopiesThePicturePixelForPixel) {
    const QImage pic = picture(20, 16);
    for (const double alpha : {1.0, 0.5}) {
        QImage over(40, 30, QImage::Format_ARGB32_Premultiplied);
        over.fill(Qt::transparent);
        blendScaled(pic, 1, 1, 7, 5, alpha, over, over.rect());
        for (int y = 0; y < over.height(); ++y)
            for (int x = 0; x < over.width(); ++x) {
                const bool inside = x >= 7 && x < 27 && y >= 5 && y < 21;
                const QRgb got = over.pixel(x, y);
                if (!inside) {
                    ASSERT_EQ(got, 0u) << x << ", " << y;
                    continue;
                }
                const QRgb want = pic.pixel(x - 7, y - 5);
                for (int shift : {0, 8, 16, 24}) {
                    const int w = static_cast<int>((want >> shift) & 0xFF),
                              g = static_cast<int>((got >> shift) & 0xFF);
                    ASSERT_NEAR(g, w * alpha, 1) << x << ", " << y << " alpha " << alpha;
                }
            }
    }
}

// Opaque red over white at half opacity gives pink, and a picture halved keeps its colour inside.
TEST(ScaledBlend, OpacityAndScaleKeepTheColours) {
    QImage red(40, 40, QImage::Format_ARGB32_Premultiplied);
    red.fill(QColor(255, 0, 0));
    QImage white(60, 60, QImage::Format_RGB32);
    white.fill(Qt::white);
    blendScaled(red, 0.5, 0.5, 10, 10, 0.5, white, white.rect());
    EXPECT_EQ(white.pixel(20, 20), qRgb(255, 127, 127));
    EXPECT_EQ(white.pixel(5, 5), qRgb(255, 255, 255));   // outside
    EXPECT_EQ(white.pixel(40, 40), qRgb(255, 255, 255)); // outside: 40 × 0.5 + 10 = 30
    EXPECT_EQ(qAlpha(white.pixel(20, 20)), 255);
}

// Blending over any part of the target gives the pixels of the blend over the whole, whatever the
// scale, the offset and the target's format: what a repaint of part of the screen relies on.
TEST(ScaledBlend, APartGivesThePixelsOfTheWhole) {
    const QImage pic = picture(57, 43);
    std::mt19937 rng(7);
    const auto real = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
        for (int play = 0; play < 60; ++play) {
            const double sx = real(0.3, 1.6), sy = play % 3 == 0 ? sx : real(0.3, 1.6);
            const double dx = real(-10, 40), dy = real(-10, 30), alpha = play % 4 == 0 ? 1 : real(0.05, 1);
            QImage whole = target(format);
            blendScaled(pic, sx, sy, dx, dy, alpha, whole, whole.rect());
            QImage parts = target(format);
            for (int k = 0; k < 6; ++k) {
                const int x = static_cast<int>(real(0, 90)), y = static_cast<int>(real(0, 70));
                const QRect r(x, y, static_cast<int>(real(1, 50)), static_cast<int>(real(1, 40)));
                // Each pixel once: the parts are cut out of the target where they overlap none before.
                QImage fresh = target(format);
                blendScaled(pic, sx, sy, dx, dy, alpha, fresh, r);
                QPainter p(&parts);
                p.setCompositionMode(QPainter::CompositionMode_Source);
                p.drawImage(r.topLeft(), fresh, r.intersected(fresh.rect()));
            }
            // Every pixel of a part equals the whole's; every other one is the untouched target.
            const QImage untouched = target(format);
            for (int y = 0; y < whole.height(); ++y)
                for (int x = 0; x < whole.width(); ++x) {
                    const QRgb p = parts.pixel(x, y);
                    ASSERT_TRUE(p == whole.pixel(x, y) || p == untouched.pixel(x, y))
                        << "play " << play << " at " << x << ", " << y;
                }
            ASSERT_TRUE(whole != untouched) << play;
        }
}

// The blend of one pixel written out plainly from the rule: each axis samples u = (X + ½ − d) / s − ½
// between its two neighbours with a weight in 64ths, rows lerped first, then columns, then laid over
// the target at the opacity in 256ths.
QRgb plainPixel(const QImage& pic, double sx, double sy, double dx, double dy, unsigned op, QRgb under, int X,
                int Y) {
    const auto tap = [](int i, double scale, double offset) {
        const double u = (i + 0.5 - offset) / scale - 0.5;
        double f = std::floor(u);
        long w = std::lround((u - f) * 64);
        if (w >= 64) f += 1, w = 0;
        return std::pair<int, unsigned>(static_cast<int>(f), static_cast<unsigned>(w));
    };
    const auto at = [&](int x, int y) -> QRgb {
        return x < 0 || y < 0 || x >= pic.width() || y >= pic.height()
                   ? 0u
                   : reinterpret_cast<const QRgb*>(pic.constScanLine(y))[x];
    };
    const auto lerp = [](QRgb a, QRgb b, unsigned w) {
        QRgb out = 0;
        for (int c = 0; c < 32; c += 8)
            out |= ((((a >> c) & 0xFF) * (64 - w) + ((b >> c) & 0xFF) * w + 32) >> 6) << c;
        return out;
    };
    const auto [fx, wx] = tap(X, sx, dx);
    const auto [fy, wy] = tap(Y, sy, dy);
    const QRgb s =
        lerp(lerp(at(fx, fy), at(fx, fy + 1), wy), lerp(at(fx + 1, fy), at(fx + 1, fy + 1), wy), wx);
    const unsigned sa = ((s >> 24) * op + 128) >> 8;
    QRgb out = 0;
    for (int c = 0; c < 32; c += 8) {
        unsigned t = ((under >> c) & 0xFF) * (255 - sa);
        t = (t + (t >> 8) + 128) >> 8;
        out |= std::min(255u, ((((s >> c) & 0xFF) * op + 128) >> 8) + t) << c;
    }
    return out;
}

// Every pixel as the rule gives it, over pictures with large opaque parts (where the target is hidden),
// see-through and transparent ones, at widths that leave every remainder of the vector loops.
TEST(ScaledBlend, EveryPixelFollowsThePlainRule) {
    std::mt19937 rng(11);
    const auto real = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    for (int play = 0; play < 40; ++play) {
        const int pw = 5 + play * 3 % 61, ph = 4 + play * 7 % 37;
        QImage pic(pw, ph, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < ph; ++y)
            for (int x = 0; x < pw; ++x) {
                const bool inside = x > 1 && y > 1 && x < pw - 2 && y < ph - 2 && (x / 9 + y / 5) % 4 != 3;
                const int a = inside ? 255 : static_cast<int>(rng() % 256);
                pic.setPixel(x, y,
                             qPremultiply(qRgba(static_cast<int>(rng() % 256), static_cast<int>(rng() % 256),
                                                static_cast<int>(rng() % 256), a)));
            }
        const double sx = real(0.4, 1.3), sy = play % 2 ? sx : real(0.4, 1.3);
        const double dx = real(-8, 20), dy = real(-8, 20), alpha = play % 3 == 0 ? 1 : real(0.05, 1);
        const unsigned op = static_cast<unsigned>(std::lround(alpha * 256));
        for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
            const QImage before = target(format);
            QImage t = before.copy(); // written in place: not shared
            const QRect area(static_cast<int>(real(0, 10)), static_cast<int>(real(0, 10)), 3 + play % 77, 60);
            blendScaled(pic, sx, sy, dx, dy, alpha, t, area);
            for (int y = 0; y < t.height(); ++y)
                for (int x = 0; x < t.width(); ++x) {
                    const QRgb under = reinterpret_cast<const QRgb*>(before.constScanLine(y))[x];
                    const QRgb got = reinterpret_cast<const QRgb*>(t.constScanLine(y))[x];
                    const QRgb want =
                        area.contains(x, y) ? plainPixel(pic, sx, sy, dx, dy, op, under, x, y) : under;
                    ASSERT_EQ(got, want) << "play " << play << " at " << x << ", " << y;
                }
        }
    }
}

// Blended over the pixels of another image, the area comes out as that image copied there and then
// blended onto, over opaque, see-through and transparent parts and past the picture's edges; bad
// input leaves the area as the other image; beyond the area, and beyond the other image, the target
// is left as it was.
TEST(ScaledBlend, OverOtherPixelsEqualsACopyThenABlend) {
    std::mt19937 rng(23);
    const auto real = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    const auto noise = [&](int w, int h, QImage::Format format) {
        QImage img(w, h, format);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                img.setPixel(x, y,
                             qPremultiply(qRgba(
                                 static_cast<int>(rng() % 256), static_cast<int>(rng() % 256),
                                 static_cast<int>(rng() % 256),
                                 format == QImage::Format_RGB32 ? 255 : static_cast<int>(rng() % 256))));
        return img;
    };
    for (int play = 0; play < 60; ++play) {
        const QImage pic = play % 10 == 9 ? QImage() : picture(7 + play % 41, 5 + play * 5 % 33);
        const double sx = play % 10 == 8 ? 0 : real(0.4, 1.6), sy = play % 2 ? sx : real(0.4, 1.6);
        const double alpha = play % 10 == 7 ? 0 : (play % 3 == 0 ? 1 : real(0.05, 1));
        const double dx = real(-10, 30), dy = real(-10, 30);
        for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
            const QImage before = target(format);
            // The other image lies anywhere over the target, at times past its edges.
            const QImage kept = noise(20 + play % 50, 15 + play % 45, format);
            const QPoint at(static_cast<int>(real(-10, 40)), static_cast<int>(real(-10, 30)));
            const QRect area(static_cast<int>(real(-5, 30)), static_cast<int>(real(-5, 30)), 1 + play % 70,
                             1 + play * 3 % 60);
            QImage got = before.copy(), want = before.copy(); // written in place: not shared
            blendScaled(pic, sx, sy, dx, dy, alpha, got, area, kept, at);
            const QRect covered = area & got.rect() & QRect(at, kept.size());
            for (int y = covered.top(); y <= covered.bottom(); ++y)
                for (int x = covered.left(); x <= covered.right(); ++x)
                    want.setPixel(x, y, kept.pixel(x - at.x(), y - at.y()));
            blendScaled(pic, sx, sy, dx, dy, alpha, want, covered);
            for (int y = 0; y < got.height(); ++y)
                for (int x = 0; x < got.width(); ++x)
                    ASSERT_EQ(reinterpret_cast<const QRgb*>(got.constScanLine(y))[x],
                              reinterpret_cast<const QRgb*>(want.constScanLine(y))[x])
                        << "play " << play << " at " << x << ", " << y;
        }
    }
}

// Bad input paints nothing and does not crash: no scale, no opacity, an empty area, an empty picture.
TEST(ScaledBlend, NothingToBlend) {
    const QImage pic = picture(10, 10);
    const QImage before = target(QImage::Format_RGB32);
    const struct {
        double sx, sy, alpha;
        QRect area;
        bool emptyPicture;
    } cases[] = {{0, 1, 1, QRect(0, 0, 90, 70), false},        {1, -2, 1, QRect(0, 0, 90, 70), false},
                 {1, 1, 0, QRect(0, 0, 90, 70), false},        {1, 1, 1, QRect(), false},
                 {1, 1, 1, QRect(200, 200, 5, 5), false},      {1, 1, 1, QRect(0, 0, 90, 70), true},
                 {1e-12, 1e-12, 1, QRect(0, 0, 90, 70), false}};
    for (const auto& c : cases) {
        QImage t = before;
        blendScaled(c.emptyPicture ? QImage() : pic, c.sx, c.sy, 3, 3, c.alpha, t, c.area);
        EXPECT_EQ(t, before) << c.sx << " " << c.sy << " " << c.alpha;
    }
}
