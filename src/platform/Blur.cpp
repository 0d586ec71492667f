#include "platform/Blur.h"
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#define ORTALIS_SSE2 1
#endif

// Each pass sets a value to the mean of the 2r + 1 around it on its row or column, rounded as
// (sum · mul + 32768) >> 16 with mul = 65536 / (2r + 1), rounded. A sum of 201 values fits 16 bits,
// mul too, so that sixteen sums go in two vectors and the mean is a high and a low product:
// (s · mul) >> 16, plus one where the low half of s · mul reaches 32768.

namespace {

constexpr int Lanes = 16; // rows blurred side by side in a row pass

inline std::uint8_t meanOf(std::uint32_t sum, std::uint32_t mul) {
    return static_cast<std::uint8_t>((sum * mul + 32768) >> 16);
}

#if ORTALIS_SSE2
inline __m128i meansOf(__m128i sums, __m128i mul) {
    return _mm_add_epi16(_mm_mulhi_epu16(sums, mul), _mm_srli_epi16(_mm_mullo_epi16(sums, mul), 15));
}

// Sixteen rows of sixteen bytes turned into sixteen columns: four rounds of interleaving, after which
// column c is in place c with its four bits reversed.
void transpose16(const __m128i in[16], __m128i out[16]) {
    __m128i a[16], b[16];
    const auto round = [](const __m128i* from, __m128i* to, auto lo, auto hi) {
        for (int i = 0; i < 8; ++i) {
            to[i] = lo(from[2 * i], from[2 * i + 1]);
            to[i + 8] = hi(from[2 * i], from[2 * i + 1]);
        }
    };
    round(
        in, a, [](__m128i x, __m128i y) { return _mm_unpacklo_epi8(x, y); },
        [](__m128i x, __m128i y) { return _mm_unpackhi_epi8(x, y); });
    round(
        a, b, [](__m128i x, __m128i y) { return _mm_unpacklo_epi16(x, y); },
        [](__m128i x, __m128i y) { return _mm_unpackhi_epi16(x, y); });
    round(
        b, a, [](__m128i x, __m128i y) { return _mm_unpacklo_epi32(x, y); },
        [](__m128i x, __m128i y) { return _mm_unpackhi_epi32(x, y); });
    round(
        a, b, [](__m128i x, __m128i y) { return _mm_unpacklo_epi64(x, y); },
        [](__m128i x, __m128i y) { return _mm_unpackhi_epi64(x, y); });
    static constexpr int reversed[16] = {0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15};
    for (int c = 0; c < 16; ++c)
        out[c] = b[reversed[c]];
}
#endif

// One pass along the rows, Lanes rows at a time. The rows are laid across (`across[x · Lanes + i]`
// holds column x of row i, with r zeros before and r + 1 after), so that one step of the running sum
// moves all of them together.
void rowPass(std::uint8_t* plane, int w, int h, int r, std::uint32_t mul, std::vector<std::uint8_t>& across,
             std::vector<std::uint8_t>& means, const std::uint8_t* zeros) {
    const size_t span = static_cast<size_t>(w) + 2 * static_cast<size_t>(r) + 1;
    across.assign(span * Lanes, 0);
    means.resize(static_cast<size_t>(w) * Lanes);
    for (int y0 = 0; y0 < h; y0 += Lanes) {
        const int n = std::min(Lanes, h - y0);
        const std::uint8_t* rows[Lanes];
        for (int i = 0; i < Lanes; ++i)
            rows[i] = i < n ? plane + static_cast<ptrdiff_t>(y0 + i) * w : zeros;
        std::uint8_t* in = across.data() + static_cast<size_t>(r) * Lanes;
        int x = 0;
#if ORTALIS_SSE2
        for (; x + 16 <= w; x += 16) {
            __m128i block[16], cols[16];
            for (int i = 0; i < 16; ++i)
                block[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[i] + x));
            transpose16(block, cols);
            for (int c = 0; c < 16; ++c)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(in + static_cast<size_t>(x + c) * Lanes),
                                 cols[c]);
        }
#endif
        for (; x < w; ++x)
            for (int i = 0; i < Lanes; ++i)
                in[static_cast<size_t>(x) * Lanes + static_cast<size_t>(i)] = rows[i][x];

        const size_t window = static_cast<size_t>(2 * r + 1) * Lanes;
#if ORTALIS_SSE2
        const __m128i zero = _mm_setzero_si128(), m = _mm_set1_epi16(static_cast<short>(mul));
        __m128i lo = zero, hi = zero;
        for (size_t k = 0; k < window; k += Lanes) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(across.data() + k));
            lo = _mm_add_epi16(lo, _mm_unpacklo_epi8(v, zero));
            hi = _mm_add_epi16(hi, _mm_unpackhi_epi8(v, zero));
        }
        for (int xx = 0; xx < w; ++xx) {
            const std::uint8_t* leaving = across.data() + static_cast<size_t>(xx) * Lanes;
            _mm_storeu_si128(reinterpret_cast<__m128i*>(means.data() + static_cast<size_t>(xx) * Lanes),
                             _mm_packus_epi16(meansOf(lo, m), meansOf(hi, m)));
            const __m128i out = _mm_loadu_si128(reinterpret_cast<const __m128i*>(leaving));
            const __m128i enter = _mm_loadu_si128(reinterpret_cast<const __m128i*>(leaving + window));
            lo = _mm_add_epi16(_mm_sub_epi16(lo, _mm_unpacklo_epi8(out, zero)),
                               _mm_unpacklo_epi8(enter, zero));
            hi = _mm_add_epi16(_mm_sub_epi16(hi, _mm_unpackhi_epi8(out, zero)),
                               _mm_unpackhi_epi8(enter, zero));
        }
#else
        std::uint16_t sum[Lanes] = {};
        for (size_t k = 0; k < window; ++k)
            sum[k % Lanes] = static_cast<std::uint16_t>(sum[k % Lanes] + across[k]);
        for (int xx = 0; xx < w; ++xx) {
            const std::uint8_t* leaving = across.data() + static_cast<size_t>(xx) * Lanes;
            std::uint8_t* out = means.data() + static_cast<size_t>(xx) * Lanes;
            for (int i = 0; i < Lanes; ++i) {
                out[i] = meanOf(sum[i], mul);
                sum[i] = static_cast<std::uint16_t>(sum[i] - leaving[i] + leaving[window + i]);
            }
        }
#endif

        x = 0;
#if ORTALIS_SSE2
        for (; x + 16 <= w; x += 16) {
            __m128i block[16], cols[16];
            for (int c = 0; c < 16; ++c)
                block[c] = _mm_loadu_si128(
                    reinterpret_cast<const __m128i*>(means.data() + static_cast<size_t>(x + c) * Lanes));
            transpose16(block, cols);
            for (int i = 0; i < n; ++i)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(plane + static_cast<ptrdiff_t>(y0 + i) * w + x),
                                 cols[i]);
        }
#endif
        for (; x < w; ++x)
            for (int i = 0; i < n; ++i)
                plane[static_cast<ptrdiff_t>(y0 + i) * w + x] =
                    means[static_cast<size_t>(x) * Lanes + static_cast<size_t>(i)];
    }
}

// One pass along the columns: a running sum per column, moved down a row at a time, from a copy of
// the plane as it was (rows beyond the edges read as zeros).
void columnPass(std::uint8_t* plane, int w, int h, int r, std::uint32_t mul, std::vector<std::uint8_t>& src,
                std::vector<std::uint16_t>& sums, const std::uint8_t* zeros) {
    const size_t count = static_cast<size_t>(w) * static_cast<size_t>(h);
    src.assign(plane, plane + count);
    sums.assign(static_cast<size_t>(w), 0);
    const auto rowOf = [&](int y) {
        return y >= 0 && y < h ? src.data() + static_cast<ptrdiff_t>(y) * w : zeros;
    };
    std::uint16_t* s = sums.data();
    for (int k = 0; k <= std::min(r, h - 1); ++k) {
        const std::uint8_t* row = rowOf(k);
        for (int x = 0; x < w; ++x)
            s[x] = static_cast<std::uint16_t>(s[x] + row[x]);
    }
#if ORTALIS_SSE2
    const __m128i zero = _mm_setzero_si128(), m = _mm_set1_epi16(static_cast<short>(mul));
#endif
    for (int y = 0; y < h; ++y) {
        std::uint8_t* out = plane + static_cast<ptrdiff_t>(y) * w;
        const std::uint8_t* leaving = rowOf(y - r);
        const std::uint8_t* entering = rowOf(y + r + 1);
        int x = 0;
#if ORTALIS_SSE2
        for (; x + 16 <= w; x += 16) {
            __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
            __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x + 8));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                             _mm_packus_epi16(meansOf(lo, m), meansOf(hi, m)));
            const __m128i o = _mm_loadu_si128(reinterpret_cast<const __m128i*>(leaving + x));
            const __m128i e = _mm_loadu_si128(reinterpret_cast<const __m128i*>(entering + x));
            lo = _mm_add_epi16(_mm_sub_epi16(lo, _mm_unpacklo_epi8(o, zero)), _mm_unpacklo_epi8(e, zero));
            hi = _mm_add_epi16(_mm_sub_epi16(hi, _mm_unpackhi_epi8(o, zero)), _mm_unpackhi_epi8(e, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(s + x), lo);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(s + x + 8), hi);
        }
#endif
        for (; x < w; ++x) {
            out[x] = meanOf(s[x], mul);
            s[x] = static_cast<std::uint16_t>(s[x] - leaving[x] + entering[x]);
        }
    }
}

} // namespace

void blurPlane(std::uint8_t* plane, int w, int h, int r) {
    r = std::min(r, 100);
    if (!plane || r <= 0 || w <= 0 || h <= 0) return;
    const std::uint32_t d = static_cast<std::uint32_t>(2 * r + 1), mul = (65536 + d / 2) / d;
    std::vector<std::uint8_t> across, means, src, zeros(static_cast<size_t>(w), 0);
    std::vector<std::uint16_t> sums;
    for (int pass = 0; pass < 3; ++pass) {
        rowPass(plane, w, h, r, mul, across, means, zeros.data());
        columnPass(plane, w, h, r, mul, src, sums, zeros.data());
    }
}
