#include "platform/Strokes.h"
#include "platform/PaintSupport.h"
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#define ORTALIS_SSE2 1
#endif

// Each row is worked through on its own: the segments that reach it (kept in a list of those whose
// rows have begun and not ended), the run of pixels each can reach on it, runs that overlap joined
// (within a piece the largest coverage, pieces added up). Positions are in doubles from each pixel's
// own coordinates, never stepped from a neighbour, so a pixel does not depend on where a run starts.

namespace {

constexpr double Far = 1e9; // beyond this many pixels a coordinate is taken as degenerate

// Along a row at dy from a segment's first end, the points X (from that end, along the row) that meet
// a condition: lo + slope·dy ≤ X ≤ hi + slope·dy, or when `level` every X while dlo ≤ dy ≤ dhi.
struct Band {
    double lo = 0, hi = 0, slope = 0;
    bool level = false;
    double dlo = 0, dhi = 0;

    // The condition from ≤ k·X + e·dy ≤ to.
    static Band of(double k, double e, double from, double to) {
        Band b;
        if (std::abs(k) < 1e-12) {
            b.level = true;
            if (std::abs(e) < 1e-12) {
                b.dlo = from <= 0 && to >= 0 ? -HUGE_VAL : HUGE_VAL;
                b.dhi = from <= 0 && to >= 0 ? HUGE_VAL : -HUGE_VAL;
            } else {
                b.dlo = std::min(from / e, to / e);
                b.dhi = std::max(from / e, to / e);
            }
            return b;
        }
        b.lo = std::min(from / k, to / k);
        b.hi = std::max(from / k, to / k);
        b.slope = -e / k;
        return b;
    }
    // Narrows [lo, hi] to the points of the band at dy.
    void narrow(double dy, double& l, double& h) const {
        if (level) {
            if (dy < dlo || dy > dhi) l = HUGE_VAL, h = -HUGE_VAL;
            return;
        }
        l = std::max(l, lo + slope * dy);
        h = std::min(h, hi + slope * dy);
    }
};

struct Segment {
    double ax, ay;   // first end
    double ex, ey;   // second end, from the first
    double ux, uy;   // unit direction (along x for a dot)
    double length;   // 0 for a dot
    int top, bottom; // rows it may reach, within the clip
    int piece;       // the piece of the stroke it belongs to
    // Coverage at distance d: clamp((reach − d) / ramp, 0, 1) · scale.
    double reach, ramp, scale, perRamp;
    Band along, across;         // the body: 0 ≤ t ≤ length and |c| ≤ reach (see RowOf)
    Band coreAlong, coreAcross; // the part covered wholly, a little inside
    bool hasCore;
};

// Where the pixel centres of one row lie from one segment. For pixel x of the row: across the segment
// c = c0 + cx·x, along it t = t0 + tx·x, and x + ½ − ax from its first end along the row.
struct RowOf {
    int first, last; // the pixels it may reach
    bool body;       // every pixel of the row lies beside the body, none beyond an end
    double c0, cx, t0, tx, x0, dy;
};

// floor and ceil of a value within the range of int.
inline int floorOf(double v) {
    const int i = static_cast<int>(v);
    return i - (i > v);
}
inline int ceilOf(double v) {
    const int i = static_cast<int>(v);
    return i + (i < v);
}

// Row `y` of segment `s`: false when it reaches none of the clip's pixels there.
bool rowOf(const Segment& s, int y, const QRect& clip, RowOf& r) {
    const double reach = s.reach;
    const double dy = y + 0.5 - s.ay, dyb = dy - s.ey;
    double lo = HUGE_VAL, hi = -HUGE_VAL, bl = -HUGE_VAL, bh = HUGE_VAL;
    const bool nearA = std::abs(dy) < reach, nearB = std::abs(dyb) < reach;
    if (!nearA && !nearB) {
        // Between the rows of the ends, farther than the reach from both, the row meets the body alone,
        // within reach across it (its points that near the line lie beside the segment); beyond them,
        // nothing.
        if (dy < std::min(0.0, s.ey) || dy > std::max(0.0, s.ey)) return false;
        s.across.narrow(dy, lo = -HUGE_VAL, hi = HUGE_VAL);
    } else {
        // The end discs and the body between them: the stroke is convex, so the row crosses it once.
        if (nearA) {
            const double h = std::sqrt(reach * reach - dy * dy);
            lo = -h, hi = h;
        }
        if (nearB) {
            const double h = std::sqrt(reach * reach - dyb * dyb);
            lo = std::min(lo, s.ex - h), hi = std::max(hi, s.ex + h);
        }
        s.along.narrow(dy, bl, bh);
        s.across.narrow(dy, bl, bh);
        if (bl <= bh) lo = std::min(lo, bl), hi = std::max(hi, bh);
    }
    if (!(lo <= hi)) return false;
    // Pixels whose centres lie within the stretch (a thousandth of a pixel beyond: a centre that close
    // to its ends has no coverage that shows).
    const double left = clip.left() - 1, right = clip.right() + 1;
    const int l = std::max(ceilOf(std::clamp(s.ax + lo - 0.5 - 1e-3, left, right)), clip.left());
    const int h = std::min(floorOf(std::clamp(s.ax + hi - 0.5 + 1e-3, left, right)), clip.right());
    if (l > h) return false;
    r.first = l, r.last = h;
    r.body = !nearA && !nearB;
    r.x0 = 0.5 - s.ax;
    r.dy = dy;
    r.c0 = s.ux * dy - s.uy * r.x0;
    r.cx = -s.uy;
    r.t0 = s.ux * r.x0 + s.uy * dy;
    r.tx = s.ux;
    return true;
}

// The pixels of row r of segment s that it covers wholly: [first, last], none when first > last.
void coreOf(const Segment& s, const RowOf& r, int& first, int& last) {
    first = 1, last = 0;
    if (!s.hasCore) return;
    double bl = -HUGE_VAL, bh = HUGE_VAL;
    if (!r.body) s.coreAlong.narrow(r.dy, bl, bh);
    s.coreAcross.narrow(r.dy, bl, bh);
    if (!(bl <= bh)) return;
    const double left = r.first - 1, right = r.last + 1;
    first = std::max(ceilOf(std::clamp(s.ax + bl - 0.5, left, right)), r.first);
    last = std::min(floorOf(std::clamp(s.ax + bh - 0.5, left, right)), r.last);
}

// Distance from the centre of pixel x of the row to the segment.
inline double distanceAt(const Segment& s, const RowOf& r, double x) {
    const double t = r.t0 + r.tx * x;
    if (t <= 0) {
        const double X = r.x0 + x;
        return std::sqrt(X * X + r.dy * r.dy);
    }
    if (t >= s.length) {
        const double bx = r.x0 + x - s.ex, by = r.dy - s.ey;
        return std::sqrt(bx * bx + by * by);
    }
    return std::abs(r.c0 + r.cx * x);
}

// Source over, in whole numbers: each channel (s·a + d·(255 − a)) / 255 rounded, two channels at once.
// `src` is opaque (0xFF in its alpha), so an opaque target stays opaque.
inline std::uint32_t over(std::uint32_t src, std::uint32_t dst, std::uint32_t a) {
    const std::uint32_t na = 255 - a;
    std::uint32_t rb = (src & 0xFF00FF) * a + (dst & 0xFF00FF) * na + 0x800080;
    rb = ((rb + ((rb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
    std::uint32_t ag = ((src >> 8) & 0xFF00FF) * a + ((dst >> 8) & 0xFF00FF) * na + 0x800080;
    ag = (ag + ((ag >> 8) & 0xFF00FF)) & 0xFF00FF00;
    return ag | rb;
}

// What is blended: an opaque colour, at `levels` (255 for full opacity) times a pixel's coverage, with
// `alpha` or'ed in (0xFF000000 on an opaque picture, whose pixels must stay opaque).
struct Ink {
    std::uint32_t src;
    float levels; // per unit of coverage (One)
    std::uint32_t alpha;
};

// Coverage in whole numbers, One for a pixel wholly covered: added up exactly whatever the order.
constexpr int One = 1024;

// The coverage (0 to One) of pixel x of a row of a segment. Every way a pixel is painted goes through
// this, so that it comes out the same whichever way it is.
inline int coverageAt(const Segment& s, const RowOf& r, double x) {
    const double d = r.body ? std::abs(r.c0 + r.cx * x) : distanceAt(s, r, x);
    const double v = (s.reach - d) * s.perRamp;
    return static_cast<int>(std::min(std::max(v, 0.0), 1.0) * s.scale * One + 0.5);
}

inline void blendPixel(std::uint32_t& px, int coverage, const Ink& ink) {
    const auto a = static_cast<std::uint32_t>(
        static_cast<int>(static_cast<float>(std::min(coverage, One)) * ink.levels + 0.5f));
    px = over(ink.src, px, std::min(a, 255u)) | ink.alpha;
}

// Pixels [from, to] of a row of one segment, blended at their coverages. The pixel's place is counted
// in a double (whole numbers, exact): converting it from an int each time would tie every pixel's work
// to the one before through the register the conversion writes.
inline void paintPixels(std::uint32_t* row, int from, int to, const Segment& s, const RowOf& r,
                        const Ink& ink) {
    double x = from;
    int i = from;
#if ORTALIS_SSE2
    // Beside the body, four pixels at a time: the same operations as coverageAt, blendPixel and over,
    // in the same order, so that each pixel comes out as it would alone.
    if (r.body && to - from >= 3) {
        const __m128d c0 = _mm_set1_pd(r.c0), cx = _mm_set1_pd(r.cx), reach = _mm_set1_pd(s.reach);
        const __m128d perRamp = _mm_set1_pd(s.perRamp), scaled = _mm_set1_pd(s.scale), one = _mm_set1_pd(1.0);
        const __m128d units = _mm_set1_pd(One), half = _mm_set1_pd(0.5), zero = _mm_setzero_pd();
        const __m128d sign = _mm_set1_pd(-0.0), step = _mm_set1_pd(2.0);
        const __m128 levels = _mm_set1_ps(ink.levels), halfF = _mm_set1_ps(0.5f);
        const __m128i src = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(ink.src)), _mm_setzero_si128());
        const __m128i full = _mm_set1_epi16(255), round = _mm_set1_epi16(0x80);
        const __m128i alpha = _mm_set1_epi32(static_cast<int>(ink.alpha));
        const auto coverage = [&](__m128d at) {
            const __m128d d = _mm_andnot_pd(sign, _mm_add_pd(c0, _mm_mul_pd(cx, at)));
            const __m128d v = _mm_mul_pd(_mm_sub_pd(reach, d), perRamp);
            const __m128d c = _mm_mul_pd(_mm_mul_pd(_mm_min_pd(_mm_max_pd(v, zero), one), scaled), units);
            return _mm_cvttpd_epi32(_mm_add_pd(c, half));
        };
        const auto blend = [&](__m128i d, __m128i a) { // two pixels as 16-bit channels, their levels
            const __m128i t = _mm_add_epi16(
                _mm_add_epi16(_mm_mullo_epi16(src, a), _mm_mullo_epi16(d, _mm_sub_epi16(full, a))), round);
            return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
        };
        __m128d at = _mm_set_pd(x + 1, x);
        for (; i + 3 <= to; i += 4, x += 4) {
            const __m128i lo = coverage(at);
            at = _mm_add_pd(at, step);
            const __m128i hi = coverage(at);
            at = _mm_add_pd(at, step);
            const __m128i cov = _mm_unpacklo_epi64(lo, hi); // four coverages, 0 to One
            __m128i a = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(_mm_cvtepi32_ps(cov), levels), halfF));
            a = _mm_packs_epi32(a, a);    // a0 a1 a2 a3 (16 bits)
            a = _mm_unpacklo_epi16(a, a); // a0 a0 a1 a1 a2 a2 a3 a3
            const __m128i a01 = _mm_unpacklo_epi32(a, a), a23 = _mm_unpackhi_epi32(a, a);
            __m128i* p = reinterpret_cast<__m128i*>(row + i);
            const __m128i d = _mm_loadu_si128(p);
            const __m128i out = _mm_packus_epi16(blend(_mm_unpacklo_epi8(d, _mm_setzero_si128()), a01),
                                                 blend(_mm_unpackhi_epi8(d, _mm_setzero_si128()), a23));
            _mm_storeu_si128(p, _mm_or_si128(out, alpha));
        }
    }
#endif
    for (; i <= to; ++i, x += 1)
        blendPixel(row[i], coverageAt(s, r, x), ink);
}

// Row r of segment s, alone on its pixels: its edges pixel by pixel, its core at full coverage.
inline void paintAlone(std::uint32_t* row, const Segment& s, const RowOf& r, const Ink& ink,
                       std::uint32_t full) {
#if ORTALIS_SSE2
    // Beside the body, the whole run four pixels at a time costs less than edges and core apart.
    if (r.body && r.last - r.first >= 3) {
        paintPixels(row, r.first, r.last, s, r, ink);
        return;
    }
#endif
    int coreFrom, coreTo;
    coreOf(s, r, coreFrom, coreTo);
    if (coreFrom > coreTo) {
        paintPixels(row, r.first, r.last, s, r, ink);
        return;
    }
    paintPixels(row, r.first, coreFrom - 1, s, r, ink);
    if (full >= 255) {
        for (int x = coreFrom; x <= coreTo; ++x)
            row[x] = ink.src;
    } else {
        for (int x = coreFrom; x <= coreTo; ++x)
            blendPixel(row[x], One, ink);
    }
    paintPixels(row, coreTo + 1, r.last, s, r, ink);
}

} // namespace

void paintSegments(QImage& target, const QRect& clip, const std::vector<QLineF>& segments, double width,
                   const QColor& colour, double opacity, const std::vector<int>& pieces) {
    if (!ownFormat(target)) return;
    const QRect area = clip & target.rect();
    const double strength = colour.alphaF() * std::clamp(opacity, 0.0, 1.0);
    if (area.isEmpty() || !(width > 0) || !(width < Far) || !(strength > 0)) return;

    std::vector<Segment> segs;
    segs.reserve(segments.size());
    for (size_t i = 0; i < segments.size(); ++i) {
        const QLineF& l = segments[i];
        const double v[] = {l.x1(), l.y1(), l.x2(), l.y2()};
        if (!std::all_of(std::begin(v), std::end(v), [](double c) { return std::abs(c) < Far; })) continue;
        Segment s{};
        s.piece = i < pieces.size() ? pieces[i] : 0;
        s.ax = l.x1(), s.ay = l.y1();
        s.ex = l.x2() - l.x1(), s.ey = l.y2() - l.y1();
        s.length = std::hypot(s.ex, s.ey);
        if (s.length > 0) {
            s.ux = s.ex / s.length, s.uy = s.ey / s.length;
        } else {
            s.ux = 1, s.uy = 0;
        }
        // A pixel seen across the segment spans |ux| + |uy| (1 upright or level, √2 at 45°): the
        // coverage ramps over that span, from full within r − span/2 to none beyond r + span/2, so
        // that a line's ink across is its width at every angle. A line thinner than that span takes
        // the profile of one as wide as the span, scaled down to its width.
        s.ramp = std::abs(s.ux) + std::abs(s.uy);
        const double w = std::max(width, s.ramp);
        s.reach = (w + s.ramp) / 2;
        s.scale = width / w;
        s.perRamp = 1 / s.ramp;
        const double reach = s.reach, core = width >= s.ramp ? (w - s.ramp) / 2 : -1.0;
        // For X from the first end along a row at dy: t = ux·X + uy·dy and c = ux·dy − uy·X.
        s.along = Band::of(s.ux, s.uy, 0, s.length);
        s.across = Band::of(-s.uy, s.ux, -reach, reach);
        // Wholly covered: within `core` of the body, a little inside so that every pixel counted there
        // has full coverage as worked out one by one too (the core only spares that work).
        constexpr double Margin = 1e-4;
        s.hasCore = core > Margin && s.length > 2 * Margin;
        if (s.hasCore) {
            s.coreAlong = Band::of(s.ux, s.uy, Margin, s.length - Margin);
            s.coreAcross = Band::of(-s.uy, s.ux, -(core - Margin), core - Margin);
        }
        // The rows it reaches, within the clip's columns: the part of the segment beside them.
        double t0 = 0, t1 = 1;
        const double xl = area.left() - reach - 1, xr = area.right() + 1 + reach + 1;
        if (std::abs(s.ex) > 1e-12) {
            const double p = (xl - s.ax) / s.ex, q = (xr - s.ax) / s.ex;
            t0 = std::max(t0, std::min(p, q)), t1 = std::min(t1, std::max(p, q));
        } else if (s.ax < xl || s.ax > xr) {
            continue;
        }
        if (t0 > t1) continue;
        const double y0 = s.ay + t0 * s.ey, y1 = s.ay + t1 * s.ey;
        const double top = std::floor(std::min(y0, y1) - reach - 0.5);
        const double bottom = std::ceil(std::max(y0, y1) + reach - 0.5);
        if (bottom < area.top() || top > area.bottom()) continue;
        s.top = static_cast<int>(std::max(top, static_cast<double>(area.top())));
        s.bottom = static_cast<int>(std::min(bottom, static_cast<double>(area.bottom())));
        segs.push_back(s);
    }
    if (segs.empty()) return;
    std::sort(segs.begin(), segs.end(), [](const Segment& a, const Segment& b) { return a.top < b.top; });

    const Ink ink{0xFF000000u | (colour.rgba() & 0xFFFFFFu), static_cast<float>(255 * strength / One),
                  target.format() == QImage::Format_RGB32 ? 0xFF000000u : 0u};
    // Wholly covered pixels: the colour itself at full opacity.
    const auto full =
        static_cast<std::uint32_t>(static_cast<int>(static_cast<float>(One) * ink.levels + 0.5f));
    uchar* bits = target.bits();
    const qsizetype bpl = target.bytesPerLine();
    const auto rowAt = [&](int y) {
        return reinterpret_cast<std::uint32_t*>(bits + static_cast<qsizetype>(y) * bpl);
    };

    // A row's pixels lie a row's length from the last's, on another page of memory, which the
    // processor does not fetch ahead: the pixels a few rows on are asked for while this row is painted.
    constexpr int Ahead = 8;
    const auto fetchAhead = [&](const Segment& s, const RowOf& r, int y) {
        if (y + Ahead > area.bottom()) return;
        const double step = std::abs(s.uy) > 1e-9 ? s.ux / s.uy : 0.0;
        const double x = std::clamp(r.first + step * Ahead, double(area.left()), double(area.right()));
        __builtin_prefetch(rowAt(y + Ahead) + static_cast<int>(x), 1);
    };

    // One segment (a line drawn alone): row by row, nothing to join.
    if (segs.size() == 1) {
        const Segment& s = segs.front();
        RowOf r;
        for (int y = s.top; y <= s.bottom; ++y)
            if (rowOf(s, y, area, r)) {
                fetchAhead(s, r, y);
                paintAlone(rowAt(y), s, r, ink, full);
            }
        return;
    }

    struct Hit {
        RowOf r;
        int segment;
    };
    std::vector<int> active;
    std::vector<Hit> hits;
    std::vector<int> cover, part;
    size_t next = 0;
    const int lastRow = std::max_element(segs.begin(), segs.end(), [](const Segment& a, const Segment& b) {
                            return a.bottom < b.bottom;
                        })->bottom;
    for (int y = segs.front().top; y <= lastRow; ++y) {
        while (next < segs.size() && segs[next].top <= y)
            active.push_back(static_cast<int>(next++));
        std::erase_if(active, [&](int i) { return segs[static_cast<size_t>(i)].bottom < y; });
        if (active.empty()) {
            if (next < segs.size()) y = segs[next].top - 1;
            continue;
        }
        hits.clear();
        for (const int i : active) {
            Hit h{{}, i};
            if (rowOf(segs[static_cast<size_t>(i)], y, area, h.r)) {
                fetchAhead(segs[static_cast<size_t>(i)], h.r, y);
                hits.push_back(h);
            }
        }
        // In order along the row (a few at most: insertion).
        for (size_t k = 1; k < hits.size(); ++k)
            for (size_t j = k; j > 0 && hits[j].r.first < hits[j - 1].r.first; --j)
                std::swap(hits[j], hits[j - 1]);
        std::uint32_t* row = rowAt(y);
        for (size_t k = 0; k < hits.size();) {
            // Segments whose pixels overlap on this row are painted as one stretch, each pixel at the
            // largest of their coverages; a segment alone, straight.
            int to = hits[k].r.last;
            size_t end = k + 1;
            while (end < hits.size() && hits[end].r.first <= to)
                to = std::max(to, hits[end++].r.last);
            if (end == k + 1) {
                paintAlone(row, segs[static_cast<size_t>(hits[k].segment)], hits[k].r, ink, full);
                k = end;
                continue;
            }
            // Within a piece, the largest coverage; pieces add up (two lines drawn over each other,
            // each of its own, show both), to full coverage at most.
            const int from = hits[k].r.first;
            cover.assign(static_cast<size_t>(to - from + 1), 0);
            std::stable_sort(hits.begin() + static_cast<ptrdiff_t>(k),
                             hits.begin() + static_cast<ptrdiff_t>(end), [&](const Hit& a, const Hit& b) {
                                 return segs[static_cast<size_t>(a.segment)].piece <
                                        segs[static_cast<size_t>(b.segment)].piece;
                             });
            for (size_t j = k; j < end;) {
                const int piece = segs[static_cast<size_t>(hits[j].segment)].piece;
                part.assign(static_cast<size_t>(to - from + 1), 0);
                for (; j < end && segs[static_cast<size_t>(hits[j].segment)].piece == piece; ++j) {
                    const RowOf& r = hits[j].r;
                    const Segment& s = segs[static_cast<size_t>(hits[j].segment)];
                    double x = r.first;
                    for (int i = r.first; i <= r.last; ++i, x += 1) {
                        int& c = part[static_cast<size_t>(i - from)];
                        c = std::max(c, coverageAt(s, r, x));
                    }
                }
                for (size_t i = 0; i < part.size(); ++i)
                    cover[i] += part[i];
            }
            for (int i = from; i <= to; ++i)
                blendPixel(row[i], cover[static_cast<size_t>(i - from)], ink);
            k = end;
        }
    }
}

std::optional<StrokeSurface> strokeSurfaceOf(QPainter& p) {
    QImage* image = imageUnder(p);
    if (!image || !ownFormat(*image) || !p.renderHints().testFlag(QPainter::Antialiasing) ||
        p.compositionMode() != QPainter::CompositionMode_SourceOver)
        return std::nullopt;
    const QTransform world = p.worldTransform();
    p.setWorldTransform(QTransform());
    StrokeSurface s{image, image->rect(), p.deviceTransform()};
    std::optional<QRegion> clip;
    if (p.hasClipping()) clip = p.clipRegion();
    p.setWorldTransform(world);
    if (s.toDevice.type() > QTransform::TxScale) return std::nullopt;
    if (clip) {
        if (clip->rectCount() > 1) return std::nullopt;
        // The pixels whose centres the clip holds.
        s.clip &= pixelsCentredIn(s.toDevice.mapRect(QRectF(clip->boundingRect())));
    }
    return s;
}

bool straightSegments(const QPainterPath& path, const QTransform& xf, std::vector<QLineF>& out,
                      std::vector<int>* pieces) {
    QPointF last;
    int piece = -1;
    for (int i = 0, n = path.elementCount(); i < n; ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        const QPointF at = xf.map(QPointF(e.x, e.y));
        if (e.isLineTo()) {
            out.emplace_back(last, at);
            if (pieces) pieces->push_back(std::max(piece, 0));
        } else if (e.isMoveTo()) {
            ++piece;
        } else {
            return false;
        }
        last = at;
    }
    return true;
}

bool strokeStraight(const StrokeSurface& surface, const QPainterPath& path, const QTransform& xf,
                    double width, const QColor& colour, double opacity) {
    const QTransform m = xf * surface.toDevice;
    if (m.type() == QTransform::TxProject) return false;
    // Conformal: the two axes map to vectors of one length at right angles (a mirror allowed).
    const double ax = m.m11(), ay = m.m12(), bx = m.m21(), by = m.m22();
    const double aa = ax * ax + ay * ay, bb = bx * bx + by * by;
    if (!(aa > 0) || std::abs(aa - bb) > 1e-9 * aa || std::abs(ax * bx + ay * by) > 1e-9 * aa) return false;
    thread_local std::vector<QLineF> segments;
    thread_local std::vector<int> pieces;
    segments.clear();
    pieces.clear();
    if (!straightSegments(path, m, segments, &pieces)) return false;
    paintSegments(*surface.image, surface.clip, segments, width * std::sqrt(aa), colour, opacity, pieces);
    return true;
}
