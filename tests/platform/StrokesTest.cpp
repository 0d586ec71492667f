// Straight strokes rasterized by our own code: their ink, their shape, their blending, and that no
// clip and no input changes what they paint beyond what they should.
#include "platform/Strokes.h"
#include "platform/Node.h"
#include "platform/Render.h"
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;

// A pixel as stored (premultiplied where the picture is).
QRgb raw(const QImage& img, int x, int y) {
    return reinterpret_cast<const QRgb*>(img.constScanLine(y))[x];
}

QImage transparent(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// White strokes on a transparent picture: the alpha of a pixel is its coverage.
QImage coverageOf(const std::vector<QLineF>& segments, double width, int w = 200, int h = 200) {
    QImage img = transparent(w, h);
    paintSegments(img, img.rect(), segments, width, Qt::white, 1.0);
    return img;
}

double inkOf(const QImage& img) {
    double sum = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            sum += qAlpha(raw(img, x, y)) / 255.0;
    return sum;
}

// The coverage a pixel must have, from the distance of its centre to the stroke's middle line: a ramp
// as wide as a pixel seen across the segment.
double expectedCoverage(double distance, double width, const QLineF& s) {
    const double len = s.length();
    const double span = len > 0 ? (std::abs(s.dx()) + std::abs(s.dy())) / len : 1;
    const double w = std::max(width, span);
    return std::clamp((w / 2 + span / 2 - distance) / span, 0.0, 1.0) * width / w;
}

double distanceToSegment(QPointF p, const QLineF& s) {
    const QPointF d = s.p2() - s.p1();
    const double len2 = d.x() * d.x() + d.y() * d.y();
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - s.p1(), d) / len2, 0.0, 1.0) : 0.0;
    const QPointF q = s.p1() + t * d - p;
    return std::hypot(q.x(), q.y());
}

// The darkest red that segments 5 wide, in pieces as given, leave when stroked in 0x204080 at opacity
// ½ over white; full coverage gives `FullAtHalf`.
int darkestAtHalf(const std::vector<QLineF>& segments, const std::vector<int>& pieces) {
    QImage img(200, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    paintSegments(img, img.rect(), segments, 5, QColor(0x20, 0x40, 0x80), 0.5, pieces);
    int darkest = 255;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            darkest = std::min(darkest, qRed(raw(img, x, y)));
    return darkest;
}
constexpr double FullAtHalf = (0x20 + 255) / 2.0;

// A picture with something in every channel, opaque or see-through.
QImage background(QImage::Format format, int w, int h) {
    QImage img(w, h, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int a = format == QImage::Format_RGB32 ? 255 : (x * 7 + y * 3) % 256;
            reinterpret_cast<QRgb*>(img.scanLine(y))[x] =
                qPremultiply(qRgba((x * 13) % 256, (y * 29) % 256, ((x + y) * 5) % 256, a));
        }
    return img;
}

} // namespace

// A long segment holds as much ink as its length times its width, plus its two round ends (a disc as
// wide as the line; for a line thinner than a pixel, the ends of its one-pixel profile), at every angle.
TEST(Strokes, InkOfALongSegmentIsItsLengthTimesItsWidth) {
    for (const double width : {0.3, 0.6, 1.0, 1.5, 2.0, 4.0, 9.0})
        for (const double degrees : {0.0, 7.0, 30.0, 45.0, 60.0, 90.0, 137.0, 181.0, 270.0, 333.3}) {
            const double a = degrees * Pi / 180, length = 120;
            const QPointF c(100.3, 99.6), u(std::cos(a) * length / 2, std::sin(a) * length / 2);
            const double ink = inkOf(coverageOf({QLineF(c - u, c + u)}, width));
            // The two ends make a disc as wide as the line (a little more for the ramp's spread).
            const double ends = Pi * std::max(width, 1.0) * width / 4;
            EXPECT_NEAR(ink, length * width + ends, 0.005 * length * width + 0.5)
                << "width " << width << ", angle " << degrees;
        }
}

// Every pixel's coverage is the one its distance to the stroke gives, at the body as at the round
// ends, within one level of 255.
TEST(Strokes, CoverageFollowsTheDistanceToTheSegment) {
    const QLineF cases[] = {QLineF(20.5, 50.5, 160.5, 50.5), QLineF(30.2, 20.7, 150.9, 170.1),
                            QLineF(100, 20, 100, 180), QLineF(170.4, 40.2, 25.3, 90.8),
                            QLineF(60, 60, 61, 60.5)};
    for (const QLineF& s : cases)
        for (const double width : {0.5, 1.0, 3.0, 7.5}) {
            const QImage img = coverageOf({s}, width);
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const double want =
                        expectedCoverage(distanceToSegment(QPointF(x + 0.5, y + 0.5), s), width, s);
                    ASSERT_NEAR(qAlpha(raw(img, x, y)), want * 255, 1.01)
                        << "segment " << s.x1() << "," << s.y1() << " " << s.x2() << "," << s.y2()
                        << " width " << width << " pixel " << x << "," << y;
                }
        }
}

// The ends are round: beyond an end the stroke is a half disc, where a square end would also cover
// the corners.
TEST(Strokes, EndsAreRound) {
    const QImage img = coverageOf({QLineF(40, 100, 120, 100)}, 20); // radius 10
    const struct {
        int x, y, alpha;
    } pixels[] = {
        {128, 100, 255}, // 8.5 beyond the end, on the axis
        {126, 93, 255},  // 9.2 from the end, slantwise
        {128, 108, 0},   // 12 from the end, in a square end's corner
        {31, 91, 0},     // the same at the other end
        {131, 100, 0},   // 11.5 beyond the end
        {48, 108, 255},  // beside the body
    };
    for (const auto& p : pixels)
        EXPECT_EQ(qAlpha(raw(img, p.x, p.y)), p.alpha) << p.x << "," << p.y;
}

// A segment of length zero is a dot: a disc of the stroke's width.
TEST(Strokes, ASegmentOfLengthZeroIsADot) {
    for (const double width : {1.0, 3.0, 12.0}) {
        const QPointF c(70.25, 80.75);
        const QImage img = coverageOf({QLineF(c, c)}, width);
        EXPECT_NEAR(inkOf(img), Pi * (width * width / 4 + 1.0 / 12), 0.02 * width * width + 0.1) << width;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const double d = std::hypot(x + 0.5 - c.x(), y + 0.5 - c.y());
                if (d < width / 2 - 0.5) {
                    ASSERT_EQ(qAlpha(raw(img, x, y)), 255) << width << ": " << x << "," << y;
                } else if (d > width / 2 + 0.5) {
                    ASSERT_EQ(qAlpha(raw(img, x, y)), 0) << width << ": " << x << "," << y;
                }
            }
    }
}

// A segment and the same one drawn the other way give the same pixels; a segment centred on a pixel
// corner, turned half a turn about it, too.
TEST(Strokes, SymmetricInItsEndsAndAboutItsMiddle) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> at(-60, 60), thick(0.2, 9);
    for (int i = 0; i < 60; ++i) {
        const QPointF c(100, 100), u(at(rng), at(rng));
        const double width = thick(rng);
        const QImage ab = coverageOf({QLineF(c - u, c + u)}, width);
        // The other way, and the picture turned half a turn about its centre, (100, 100): the same
        // coverage, but for the rounding of a level.
        for (const QImage& other : {coverageOf({QLineF(c + u, c - u)}, width), ab.mirrored(true, true)}) {
            int differ = 0;
            for (int y = 0; y < ab.height(); ++y)
                for (int x = 0; x < ab.width(); ++x)
                    differ += std::abs(qAlpha(raw(ab, x, y)) - qAlpha(raw(other, x, y))) > 1;
            EXPECT_EQ(differ, 0) << i;
        }
    }
}

// The segments of one piece take, at each pixel, the largest of their coverages: a see-through
// polyline is no darker at its joins, crossing lines no darker where they cross.
TEST(Strokes, SegmentsThatMeetAreOneStroke) {
    const std::vector<QLineF> crossing = {QLineF(20, 100, 180, 100), QLineF(100, 20, 100, 180)};
    const std::vector<QLineF> polyline = {QLineF(20, 150, 80, 40), QLineF(80, 40, 120, 160),
                                          QLineF(120, 160, 180, 30)};
    for (const auto* segments : {&crossing, &polyline})
        EXPECT_NEAR(darkestAtHalf(*segments, {}), FullAtHalf, 1);
}

// Pieces of a stroke (its subpaths) add up, to full coverage at most: a thin line drawn twice, each
// time as a piece of its own, holds twice the ink, as once in one piece; where thick pieces cross,
// no pixel passes full coverage.
TEST(Strokes, PiecesAddUpToFullCoverage) {
    const QLineF line(20.3, 40.6, 180.2, 120.1);
    const double once = inkOf(coverageOf({line}, 0.4));
    const auto ink = [&](const std::vector<int>& pieces) {
        QImage img = transparent(200, 200);
        paintSegments(img, img.rect(), {line, line}, 0.4, Qt::white, 1.0, pieces);
        return inkOf(img);
    };
    EXPECT_NEAR(ink({0, 0}), once, 1e-9);
    EXPECT_NEAR(ink({0, 1}), 2 * once, 0.01 * once);
    EXPECT_NEAR(darkestAtHalf({QLineF(20, 100, 180, 100), QLineF(100, 20, 100, 180)}, {0, 1}), FullAtHalf, 1);
}

// Blended source over in whole numbers: the colour itself where an opaque stroke covers a pixel
// wholly, (s·a + d·(255 − a)) / 255 where a see-through one does, on opaque and see-through pictures.
TEST(Strokes, BlendsOverThePicture) {
    const QColor colour(0xE9, 0x57, 0x3E);
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
        for (const double opacity : {1.0, 0.6, 0.25}) {
            const QImage before = background(format, 120, 60);
            QImage img = before;
            paintSegments(img, img.rect(), {QLineF(10, 30, 110, 30)}, 12, colour, opacity);
            const int a = static_cast<int>(255 * opacity + 0.5);
            for (int x = 20; x < 100; x += 7)
                for (int y = 26; y < 34; y += 3) {
                    const QRgb d = raw(before, x, y), got = raw(img, x, y);
                    const auto mix = [&](int s, int t) { return (s * a + t * (255 - a) + 127) / 255; };
                    ASSERT_NEAR(qRed(got), mix(colour.red(), qRed(d)), 1) << x << "," << y;
                    ASSERT_NEAR(qGreen(got), mix(colour.green(), qGreen(d)), 1) << x << "," << y;
                    ASSERT_NEAR(qBlue(got), mix(colour.blue(), qBlue(d)), 1) << x << "," << y;
                    ASSERT_NEAR(qAlpha(got), mix(255, qAlpha(d)), 1) << x << "," << y;
                }
            // Far from the stroke, nothing changed.
            EXPECT_EQ(img.copy(0, 0, 120, 20), before.copy(0, 0, 120, 20));
            EXPECT_EQ(img.copy(0, 40, 120, 20), before.copy(0, 40, 120, 20));
        }
}

// Painted under any clip, each pixel comes out as in a paint of the whole picture: strokes at any
// angle, long and short, thick and thin, opaque and see-through, polylines and pieces of their own
// over each other, painted tile by tile.
TEST(Strokes, AnyClipGivesThePixelsOfTheWhole) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> at(-40, 240), unit(0, 1);
    for (int play = 0; play < 40; ++play) {
        const QImage::Format format = play % 2 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
        std::vector<QLineF> segments;
        std::vector<int> pieces; // some pieces of their own, which add up
        QPointF last(at(rng), at(rng));
        const int count = 1 + play % 6;
        for (int i = 0; i < count; ++i) {
            const QPointF next =
                unit(rng) < 0.3 ? last + QPointF(unit(rng) * 4, unit(rng) * 4) : QPointF(at(rng), at(rng));
            segments.emplace_back(unit(rng) < 0.7 ? last : QPointF(at(rng), at(rng)), next);
            pieces.push_back(static_cast<int>(unit(rng) * 3));
            last = next;
        }
        const double width = unit(rng) < 0.3 ? 0.2 + unit(rng) : 1 + unit(rng) * 12;
        const double opacity = unit(rng) < 0.5 ? 1.0 : 0.1 + unit(rng) * 0.8;
        const QColor colour = QColor::fromRgb(static_cast<QRgb>(rng()) | 0xFF000000u);
        QImage whole = background(format, 200, 200);
        QImage tiled = whole;
        paintSegments(whole, whole.rect(), segments, width, colour, opacity, pieces);
        const int tw = 1 + static_cast<int>(unit(rng) * 60), th = 1 + static_cast<int>(unit(rng) * 60);
        for (int y = 0; y < 200; y += th)
            for (int x = 0; x < 200; x += tw)
                paintSegments(tiled, QRect(x, y, tw, th), segments, width, colour, opacity, pieces);
        ASSERT_EQ(whole, tiled) << "play " << play << ", tiles " << tw << "x" << th;
    }
}

// Input with nothing to paint paints nothing and never fails: coordinates not finite or far beyond any
// screen, widths and opacities of nothing or not numbers, no segments, clips outside the picture,
// pictures of other formats.
TEST(Strokes, DegenerateInputPaintsNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN(),
                 inf = std::numeric_limits<double>::infinity();
    const struct {
        std::vector<QLineF> segments;
        double width, opacity;
        QRect clip;
    } cases[] = {
        {{QLineF(nan, 10, 50, 50)}, 3, 1, QRect(0, 0, 100, 100)},
        {{QLineF(10, 10, 50, nan)}, 3, 1, QRect(0, 0, 100, 100)},
        {{QLineF(-inf, 50, inf, 50)}, 3, 1, QRect(0, 0, 100, 100)},
        {{QLineF(-1e300, 50, 1e300, 50.5)}, 3, 1, QRect(0, 0, 100, 100)},
        {{QLineF(-1e12, -1e12, 1e12, 1e12)}, 3, 1, QRect(0, 0, 100, 100)},
        {{QLineF(10, 10, 90, 90)}, 0, 1, QRect(0, 0, 100, 100)},
        {{QLineF(10, 10, 90, 90)}, -4, 1, QRect(0, 0, 100, 100)},
        {{QLineF(10, 10, 90, 90)}, nan, 1, QRect(0, 0, 100, 100)},
        {{QLineF(10, 10, 90, 90)}, inf, 1, QRect(0, 0, 100, 100)},
        {{QLineF(10, 10, 90, 90)}, 3, 0, QRect(0, 0, 100, 100)},
        {{QLineF(10, 10, 90, 90)}, 3, nan, QRect(0, 0, 100, 100)},
        {{QLineF(10, 10, 90, 90)}, 3, -1, QRect(0, 0, 100, 100)},
        {{}, 3, 1, QRect(0, 0, 100, 100)},
        {{QLineF(10, 10, 90, 90)}, 3, 1, QRect(200, 200, 50, 50)},
        {{QLineF(10, 10, 90, 90)}, 3, 1, QRect()},
        {{QLineF(-500, -20, 500, -20)}, 30, 1, QRect(0, 0, 100, 100)},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const QImage before = background(QImage::Format_ARGB32_Premultiplied, 100, 100);
        QImage img = before;
        paintSegments(img, cases[i].clip, cases[i].segments, cases[i].width, Qt::black, cases[i].opacity);
        EXPECT_EQ(img, before) << "case " << i;
    }
    // A picture this code does not write is left alone.
    QImage rgb888(50, 50, QImage::Format_RGB888);
    rgb888.fill(Qt::white);
    const QImage untouched = rgb888;
    paintSegments(rgb888, rgb888.rect(), {QLineF(0, 0, 50, 50)}, 5, Qt::black, 1);
    EXPECT_EQ(rgb888, untouched);
    // Paths with nothing to stroke.
    QImage img = background(QImage::Format_ARGB32_Premultiplied, 100, 100);
    const QImage before = img;
    const StrokeSurface surface{&img, img.rect(), QTransform()};
    QPainterPath lone;
    lone.moveTo(30, 30);
    for (const QPainterPath& p : {QPainterPath(), lone})
        EXPECT_TRUE(strokeStraight(surface, p, QTransform(), 4, Qt::black, 1));
    EXPECT_EQ(img, before);
}

// Straight segments only, in their order, one a subpath's closing side; a curve leaves the path to Qt.
TEST(Strokes, PathsGiveTheirStraightSegments) {
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(10, 0);
    path.lineTo(10, 5);
    path.moveTo(20, 20);
    path.lineTo(30, 20);
    path.lineTo(30, 30);
    path.closeSubpath();
    std::vector<QLineF> out;
    std::vector<int> pieces;
    ASSERT_TRUE(straightSegments(path, QTransform::fromTranslate(1, 2), out, &pieces));
    const std::vector<QLineF> want = {QLineF(1, 2, 11, 2), QLineF(11, 2, 11, 7), QLineF(21, 22, 31, 22),
                                      QLineF(31, 22, 31, 32), QLineF(31, 32, 21, 22)};
    EXPECT_EQ(out, want);
    EXPECT_EQ(pieces, std::vector<int>({0, 0, 1, 1, 1}));
    QPainterPath curve;
    curve.moveTo(0, 0);
    curve.quadTo(10, 10, 20, 0);
    out.clear();
    EXPECT_FALSE(straightSegments(curve, QTransform(), out));
    QImage img = transparent(40, 40);
    EXPECT_FALSE(
        strokeStraight(StrokeSurface{&img, img.rect(), QTransform()}, curve, QTransform(), 2, Qt::black, 1));
}

// Through a transform that keeps shapes (moves, turns, scales alike, mirrors) the width scales with it;
// one that stretches or shears is left to Qt, having painted nothing.
TEST(Strokes, OnlyTransformsThatKeepShapes) {
    QPainterPath path;
    path.moveTo(-10, 0);
    path.lineTo(10, 0);
    const struct {
        QTransform xf;
        bool painted;
        double scale;
    } cases[] = {
        {QTransform::fromTranslate(50, 50), true, 1},
        {QTransform().translate(50, 50).rotate(33).scale(2.5, 2.5), true, 2.5},
        {QTransform().translate(50, 50).scale(-1.5, 1.5), true, 1.5},
        {QTransform().translate(50, 50).scale(2, 1), false, 0},
        {QTransform().translate(50, 50).shear(0.3, 0), false, 0},
        {QTransform().translate(50, 50).scale(0, 0), false, 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        QImage img = transparent(100, 100);
        const StrokeSurface surface{&img, img.rect(), QTransform()};
        EXPECT_EQ(strokeStraight(surface, path, cases[i].xf, 2, Qt::white, 1), cases[i].painted) << i;
        const double s = cases[i].scale, w = 2 * s;
        const double want = cases[i].painted ? 20 * s * w + Pi * w * w / 4 : 0;
        EXPECT_NEAR(inkOf(img), want, 0.02 * want + 0.5) << i;
    }
}

// What a node's straight lines paint stays within its bounds widened by two device pixels (the least
// margin the repaint adds round them), at every device pixel ratio: thick and thin lines, turned and
// scaled.
TEST(Strokes, PaintedPixelsStayWithinTheNodesBounds) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> at(10, 70), unit(0, 1);
    for (int play = 0; play < 90; ++play) {
        const double dpr = play % 3 == 0 ? 1.0 : (play % 3 == 1 ? 1.5 : 2.0);
        Node root("stage");
        Node* n = root.add<Node>("trait");
        n->setPos(20 + at(rng), 20 + at(rng));
        n->setRotation(unit(rng) * 360);
        n->setScale(0.4 + unit(rng) * 1.5);
        Graphics& g = n->graphics();
        g.lineStyle(unit(rng) < 0.3 ? 0.2 + unit(rng) : 1 + unit(rng) * 8, 0x000000, 0.3 + unit(rng) * 0.7);
        g.moveTo(at(rng) - 40, at(rng) - 40);
        const int pieces = play % 4;
        for (int i = 0; i < pieces; ++i)
            g.lineTo(at(rng) - 40, at(rng) - 40);
        if (pieces == 0) g.lineTo(at(rng) - 40, at(rng) - 40);
        const RenderedImage img = renderTree(&root, 160, 160, dpr, 0xFFFFFF);
        const QRectF b = n->bounds(&root);
        const QRectF allowed(b.left() * dpr - 2, b.top() * dpr - 2, b.width() * dpr + 4,
                             b.height() * dpr + 4);
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                if ((img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                    ASSERT_TRUE(allowed.contains(QRectF(x, y, 1, 1)))
                        << "play " << play << ", pixel " << x << "," << y << " outside " << allowed.x() << ","
                        << allowed.y() << " " << allowed.width() << "x" << allowed.height();
                }
    }
}
