#include "platform/ScaledBlend.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ORTALIS_AVX2 1
#endif

// Whole-number arithmetic, the same in the vector code as in the plain one: weights in 64ths, a
// channel lerped as (a·(64 − w) + b·w + 32) >> 6, then multiplied by the opacity in 256ths, and the
// target under the picture kept by t·(255 − alpha) divided by 255 as (t + (t >> 8) + 128) >> 8.

namespace {

constexpr int One = 64; // a weight of 1

struct Tap {
    int at; // the first of the two pixels sampled
    int w;  // the second one's weight, 0 to One − 1
};

// Where target pixel `i` samples along one axis.
Tap tapOf(int i, double scale, double offset) {
    const double u = std::clamp((i + 0.5 - offset) / scale - 0.5, -1e9, 1e9);
    double f = std::floor(u);
    long w = std::lround((u - f) * One);
    if (w >= One) f += 1, w = 0;
    return {static_cast<int>(f), static_cast<int>(w)};
}

inline std::uint32_t lerpPixel(std::uint32_t a, std::uint32_t b, unsigned w) {
    std::uint32_t out = 0;
    for (int c = 0; c < 32; c += 8) {
        const unsigned x = (a >> c) & 0xFF, y = (b >> c) & 0xFF;
        out |= ((x * (One - w) + y * w + One / 2) >> 6) << c;
    }
    return out;
}

inline std::uint32_t overPixel(std::uint32_t s, std::uint32_t d, unsigned op) {
    const unsigned sa = (((s >> 24) & 0xFF) * op + 128) >> 8;
    std::uint32_t out = 0;
    for (int c = 0; c < 32; c += 8) {
        const unsigned x = (((s >> c) & 0xFF) * op + 128) >> 8;
        unsigned t = ((d >> c) & 0xFF) * (255 - sa);
        t = (t + (t >> 8) + 128) >> 8;
        out |= std::min(255u, x + t) << c;
    }
    return out;
}

void lerpRowPlain(const std::uint32_t* a, const std::uint32_t* b, unsigned w, std::uint32_t* out, int n) {
    for (int x = 0; x < n; ++x)
        out[x] = lerpPixel(a[x], b[x], w);
}

// The weights of a column as the vector code reads them: (One − w, w) for each of the four channels.
std::uint64_t weightsOf(int w) {
    const std::uint64_t pair = static_cast<std::uint64_t>(One - w) | static_cast<std::uint64_t>(w) << 8;
    return pair | pair << 16 | pair << 32 | pair << 48;
}

// A row blended over `in` (the target's own row, or the pixels it takes them from) into `out`.
void blendRowPlain(const std::uint32_t* buf, const std::uint32_t* index, const std::uint64_t* weights,
                   const std::uint32_t* in, std::uint32_t* out, int n, unsigned op) {
    for (int i = 0; i < n; ++i) {
        const std::uint32_t* pair = buf + index[i];
        out[i] = overPixel(lerpPixel(pair[0], pair[1], static_cast<unsigned>((weights[i] >> 8) & 0xFF)),
                           in[i], op);
    }
}

#if ORTALIS_AVX2
__attribute__((target("avx2"))) void lerpRowAvx2(const std::uint32_t* a, const std::uint32_t* b, unsigned w,
                                                 std::uint32_t* out, int n) {
    const __m256i weights = _mm256_set1_epi16(static_cast<short>((One - w) | w << 8));
    const __m256i half = _mm256_set1_epi16(One / 2);
    int x = 0;
    for (; x + 8 <= n; x += 8) {
        const __m256i pa = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + x));
        const __m256i pb = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + x));
        const __m256i lo = _mm256_srli_epi16(
            _mm256_add_epi16(_mm256_maddubs_epi16(_mm256_unpacklo_epi8(pa, pb), weights), half), 6);
        const __m256i hi = _mm256_srli_epi16(
            _mm256_add_epi16(_mm256_maddubs_epi16(_mm256_unpackhi_epi8(pa, pb), weights), half), 6);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_packus_epi16(lo, hi));
    }
    lerpRowPlain(a + x, b + x, w, out + x, n - x);
}

// Pixels k, k + 1, k + 4 and k + 5 of a row sampled (each from its two neighbours) at opacity `op`.
__attribute__((target("avx2"))) inline __m256i sampledAvx2(const std::uint32_t* buf,
                                                           const std::uint32_t* index,
                                                           const std::uint64_t* weights, __m256i interleave,
                                                           unsigned op) {
    const auto pairAt = [buf, index](int k) {
        return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(buf + index[k]));
    };
    const __m128i lo = _mm_unpacklo_epi64(pairAt(0), pairAt(1));
    const __m128i hi = _mm_unpacklo_epi64(pairAt(4), pairAt(5));
    const __m256i pairs = _mm256_shuffle_epi8(_mm256_set_m128i(hi, lo), interleave);
    const __m256i w = _mm256_set_m128i(_mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + 4)),
                                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights)));
    __m256i v =
        _mm256_srli_epi16(_mm256_add_epi16(_mm256_maddubs_epi16(pairs, w), _mm256_set1_epi16(One / 2)), 6);
    if (op < 256)
        v = _mm256_srli_epi16(
            _mm256_add_epi16(_mm256_mullo_epi16(v, _mm256_set1_epi16(static_cast<short>(op))),
                             _mm256_set1_epi16(128)),
            8);
    return v;
}

// Source pixels `s` of alpha `sa` over target pixels `t`, all widened to 16 bits.
__attribute__((target("avx2"))) inline __m256i overAvx2(__m256i s, __m256i sa, __m256i t) {
    const __m256i round = _mm256_set1_epi16(128);
    __m256i k = _mm256_mullo_epi16(t, _mm256_sub_epi16(_mm256_set1_epi16(255), sa));
    k = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(k, _mm256_srli_epi16(k, 8)), round), 8);
    return _mm256_adds_epu16(s, k);
}

__attribute__((target("avx2"))) void blendRowAvx2(const std::uint32_t* buf, const std::uint32_t* index,
                                                  const std::uint64_t* weights, const std::uint32_t* in,
                                                  std::uint32_t* out, int n, unsigned op) {
    // Each pixel's two samples, channel by channel: b0 b1 g0 g1 r0 r1 a0 a1.
    const __m256i interleave = _mm256_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15, 0, 4, 1,
                                                5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15);
    const __m256i half = _mm256_set1_epi16(One / 2), round = _mm256_set1_epi16(128),
                  full = _mm256_set1_epi16(255), opacity = _mm256_set1_epi16(static_cast<short>(op));
    // The alpha of each pixel over its four channels.
    const __m256i alphas = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6,
                                            7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
    const __m256i zero = _mm256_setzero_si256();
    int i = 0;
    // Eight pixels at a time, in the order the target's bytes widen to 16 bits: pixels 0, 1, 4, 5 in
    // one vector and 2, 3, 6, 7 in the other, so that packing the two gives the eight back in order.
    for (; i + 8 <= n; i += 8) {
        const __m256i sLo = sampledAvx2(buf, index + i, weights + i, interleave, op),
                      sHi = sampledAvx2(buf, index + i + 2, weights + i + 2, interleave, op);
        const __m256i aLo = _mm256_shuffle_epi8(sLo, alphas), aHi = _mm256_shuffle_epi8(sHi, alphas);
        __m256i* at = reinterpret_cast<__m256i*>(out + i);
        // Eight opaque pixels hide the target: they are written as they are (the sum below gives them).
        if (_mm256_movemask_epi8(
                _mm256_and_si256(_mm256_cmpeq_epi16(aLo, full), _mm256_cmpeq_epi16(aHi, full))) == -1) {
            _mm256_storeu_si256(at, _mm256_packus_epi16(sLo, sHi));
            continue;
        }
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
        _mm256_storeu_si256(at, _mm256_packus_epi16(overAvx2(sLo, aLo, _mm256_unpacklo_epi8(d, zero)),
                                                    overAvx2(sHi, aHi, _mm256_unpackhi_epi8(d, zero))));
    }
    for (; i + 4 <= n; i += 4) {
        const auto pairAt = [&](int k) {
            return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(buf + index[i + k]));
        };
        const __m128i p01 = _mm_unpacklo_epi64(pairAt(0), pairAt(1));
        const __m128i p23 = _mm_unpacklo_epi64(pairAt(2), pairAt(3));
        const __m256i pairs = _mm256_shuffle_epi8(_mm256_set_m128i(p23, p01), interleave);
        const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + i));
        __m256i s = _mm256_srli_epi16(_mm256_add_epi16(_mm256_maddubs_epi16(pairs, w), half), 6);
        if (op < 256) s = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(s, opacity), round), 8);
        const __m256i sa = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
        const __m256i d = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i)));
        __m256i k = _mm256_mullo_epi16(d, _mm256_sub_epi16(full, sa));
        k = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(k, _mm256_srli_epi16(k, 8)), round), 8);
        const __m256i r = _mm256_packus_epi16(_mm256_adds_epu16(s, k), _mm256_setzero_si256());
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                         _mm256_castsi256_si128(_mm256_permute4x64_epi64(r, 0x08)));
    }
    blendRowPlain(buf, index + i, weights + i, in + i, out + i, n - i, op);
}

bool hasAvx2() {
    static const bool yes = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return yes;
}
#endif

void lerpRow(const std::uint32_t* a, const std::uint32_t* b, unsigned w, std::uint32_t* out, int n) {
#if ORTALIS_AVX2
    if (hasAvx2()) return lerpRowAvx2(a, b, w, out, n);
#endif
    lerpRowPlain(a, b, w, out, n);
}

void blendRow(const std::uint32_t* buf, const std::uint32_t* index, const std::uint64_t* weights,
              const std::uint32_t* in, std::uint32_t* out, int n, unsigned op) {
#if ORTALIS_AVX2
    if (hasAvx2()) return blendRowAvx2(buf, index, weights, in, out, n, op);
#endif
    blendRowPlain(buf, index, weights, in, out, n, op);
}

// The pixels `under` puts on the target's row y over columns [x, x + n) (its pixel (0, 0) on target
// pixel `at`), or the target's own.
const std::uint32_t* rowUnder(const QImage& target, const QImage* under, QPoint at, int x, int y) {
    if (under) return reinterpret_cast<const std::uint32_t*>(under->constScanLine(y - at.y())) + (x - at.x());
    return reinterpret_cast<const std::uint32_t*>(target.constScanLine(y)) + x;
}

void blend(const QImage& picture, double sx, double sy, double dx, double dy, double alpha, QImage& target,
           const QRect& area, const QImage* under, QPoint underAt) {
    QRect a = area.intersected(target.rect());
    if (under) a &= QRect(underAt, under->size());
    if (a.isEmpty()) return;
    // The target is being painted on: it is not shared, and its pixels are written in place.
    const auto rowOut = [&](int y) {
        return reinterpret_cast<std::uint32_t*>(const_cast<uchar*>(target.constScanLine(y))) + a.left();
    };
    const auto keepUnder = [&](int y) {
        if (under)
            std::memcpy(rowOut(y), rowUnder(target, under, underAt, a.left(), y),
                        static_cast<size_t>(a.width()) * 4);
    };
    const unsigned op = static_cast<unsigned>(std::clamp<long>(std::lround(alpha * 256), 0, 256));
    if (op == 0 || picture.isNull() || !(sx > 0) || !(sy > 0) || target.depth() != 32 ||
        picture.format() != QImage::Format_ARGB32_Premultiplied || (under && under->depth() != 32)) {
        for (int y = a.top(); y <= a.bottom(); ++y)
            keepUnder(y);
        return;
    }
    const int pw = picture.width(), ph = picture.height();

    // The columns sampled, clamped to what can matter: beyond the picture all is transparent.
    const Tap firstTap = tapOf(a.left(), sx, dx), lastTap = tapOf(a.right(), sx, dx);
    const int lo = std::max(-1, firstTap.at), hi = std::min(pw, lastTap.at + 1);
    if (hi < lo) {
        for (int y = a.top(); y <= a.bottom(); ++y)
            keepUnder(y);
        return;
    }
    // One row of the picture lerped between two rows: buf[k + 1 − lo] for column k from lo − 1 to
    // hi + 1, transparent outside the picture (those are never written), so that the two pixels a
    // target pixel samples are neighbours.
    std::vector<std::uint32_t> buf(static_cast<size_t>(hi - lo + 3), 0u);
    std::vector<std::uint32_t> index(static_cast<size_t>(a.width()));
    std::vector<std::uint64_t> weights(static_cast<size_t>(a.width()));
    for (int i = 0; i < a.width(); ++i) {
        const Tap t = tapOf(a.left() + i, sx, dx);
        index[static_cast<size_t>(i)] = static_cast<std::uint32_t>(std::clamp(t.at, lo - 1, hi) + 1 - lo);
        weights[static_cast<size_t>(i)] = weightsOf(t.w);
    }

    const int first = std::max(0, lo), last = std::min(pw - 1, hi);
    std::uint32_t* row = buf.data() + 1 - lo; // row[k]: column k
    for (int y = a.top(); y <= a.bottom(); ++y) {
        const Tap t = tapOf(y, sy, dy);
        const bool hasA = t.at >= 0 && t.at < ph, hasB = t.at + 1 >= 0 && t.at + 1 < ph && t.w > 0;
        if (!hasA && !hasB) {
            keepUnder(y);
            continue;
        }
        // Below the last row the picture fades to transparent, as above the first.
        const bool fades = hasA && !hasB && t.w > 0;
        const auto line = [&](int r) {
            return reinterpret_cast<const std::uint32_t*>(picture.constScanLine(r));
        };
        if (last >= first) {
            if (fades)
                for (int x = first; x <= last; ++x)
                    row[x] = lerpPixel(line(t.at)[x], 0u, static_cast<unsigned>(t.w));
            else if (hasA && !hasB)
                std::memcpy(row + first, line(t.at) + first, static_cast<size_t>(last - first + 1) * 4);
            else if (hasA)
                lerpRow(line(t.at) + first, line(t.at + 1) + first, static_cast<unsigned>(t.w), row + first,
                        last - first + 1);
            else
                for (int x = first; x <= last; ++x)
                    row[x] = lerpPixel(0u, line(t.at + 1)[x], static_cast<unsigned>(t.w));
        }
        blendRow(buf.data(), index.data(), weights.data(), rowUnder(target, under, underAt, a.left(), y),
                 rowOut(y), a.width(), op);
    }
}

} // namespace

void blendScaled(const QImage& picture, double sx, double sy, double dx, double dy, double alpha,
                 QImage& target, const QRect& area) {
    blend(picture, sx, sy, dx, dy, alpha, target, area, nullptr, QPoint());
}

void blendScaled(const QImage& picture, double sx, double sy, double dx, double dy, double alpha,
                 QImage& target, const QRect& area, const QImage& under, QPoint underAt) {
    blend(picture, sx, sy, dx, dy, alpha, target, area, &under, underAt);
}
