/*
 * Caches small painted images by a key of their content and blends them onto a target image. The
 * entries live in a list ordered by last use, while an index of pointers to the keys inside those
 * entries finds them, so the two must change together. A caller looks a key up with find; after a
 * miss it can ask admits whether the new image is worth a place, then hand it to keep. Blending
 * shares nothing with the cache: it works four pixels at a time, with a scalar tail that gives the
 * same values.
 */
#include "platform/Sprites.h"
#include "platform/PaintSupport.h"
#include <algorithm>
#include <cstring>
#include <emmintrin.h>

/*---- Keys ----*/

SpriteKey& SpriteKey::add(std::uint64_t word) {
    words_.push_back(word);
    // A multiply-rotate mix per word: every bit of every word reaches the whole hash.
    hash_ = (hash_ ^ word) * 0xFF51AFD7ED558CCDull;
    // Multiplication carries bits upwards only; the shift brings the high ones back down. The
    // result depends on the order of the words.
    hash_ ^= hash_ >> 29;
    return *this;
}

SpriteKey& SpriteKey::add(double v) {
    if (v == 0) v = 0; // -0 paints as 0
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return add(bits);
}

/*---- The cache ----*/

SpriteCache::SpriteCache(std::int64_t maxBytes, std::int64_t maxImageBytes)
    : maxBytes_(maxBytes), maxImageBytes_(maxImageBytes) {}

// A 20 × 10 image at 32 bits under a key of 12 words costs 800 + 96 + 160 = 1056 bytes.
std::int64_t SpriteCache::costOf(const SpriteKey& key, const QImage& image) {
    // The key's words and the bookkeeping count too: a crowd of tiny images must not grow unbounded.
    constexpr std::int64_t Overhead = 160;
    return static_cast<std::int64_t>(image.sizeInBytes()) + static_cast<std::int64_t>(key.words()) * 8 +
           Overhead;
}

std::shared_ptr<const Sprite> SpriteCache::find(const SpriteKey& key) {
    const auto it = index_.find(&key);
    if (it == index_.end()) return nullptr;
    // Splicing relinks the entry without moving it, so the iterator and key pointer held by the
    // index stay valid.
    order_.splice(order_.begin(), order_, it->second);
    return it->second->sprite;
}

void SpriteCache::drop(Order::iterator it) {
    // The index goes first: it hashes and compares the key through a pointer into the entry, which
    // must still exist.
    index_.erase(&it->key);
    bytes_ -= it->cost;
    order_.erase(it);
}

std::shared_ptr<const Sprite> SpriteCache::keep(SpriteKey key, Sprite sprite) {
    auto shared = std::make_shared<const Sprite>(std::move(sprite));
    const std::int64_t cost = costOf(key, shared->image);
    // An older image under the same key goes even when the new one then proves too large to be
    // kept.
    if (const auto it = index_.find(&key); it != index_.end()) drop(it->second);
    if (cost > maxImageBytes_ || cost > maxBytes_) return shared;
    // This ends with enough room: an emptied list leaves bytes_ at 0, and cost alone fits in
    // maxBytes_. Images let go here live on while a caller holds them.
    while (!order_.empty() && bytes_ + cost > maxBytes_)
        drop(std::prev(order_.end()));
    order_.push_front(Entry{std::move(key), shared, cost});
    // The index must point to the key in the list's entry; the parameter has been moved from and
    // dies on return.
    index_.emplace(&order_.front().key, order_.begin());
    bytes_ += cost;
    return shared;
}

bool SpriteCache::admits(const SpriteKey& key, const QImage& image) {
    const std::size_t h = key.hash();
    const auto seen = madeCount_.find(h);
    // Read before this key is noted below, or every key would seem already made. Only hashes are
    // compared, so a collision can at worst admit an image early.
    const bool again = seen != madeCount_.end();
    // The hash joins the ring, in place of the oldest once the ring is full.
    if (made_.size() < Recall) {
        made_.push_back(h);
    } else {
        // madeCount_ mirrors the ring, so the oldest hash is there to be found. A hash present
        // twice goes from 2 to 1 and is still remembered.
        const auto oldest = madeCount_.find(made_[nextMade_]);
        if (--oldest->second == 0) madeCount_.erase(oldest);
        made_[nextMade_] = h;
        nextMade_ = (nextMade_ + 1) % Recall;
    }
    ++madeCount_[h];
    return again || bytes_ + costOf(key, image) <= maxBytes_;
}

void SpriteCache::screen(QSize size, double dpr) {
    if (size == screen_ && dpr == dpr_) return;
    clear();
    screen_ = size;
    dpr_ = dpr;
}

void SpriteCache::clear() {
    index_.clear();
    order_.clear();
    bytes_ = 0;
    made_.clear();
    nextMade_ = 0;
    madeCount_.clear();
}

SpriteCache& renderSprites() {
    static SpriteCache cache(640 * 1024, 96 * 1024);
    return cache;
}

/*---- Blending ----*/

namespace {

// x·a/255 for each channel of a pixel, as Qt rounds it.
std::uint32_t byteMul(std::uint32_t x, std::uint32_t a) {
    // Two channels are worked out at once, each in its own 16 bits. For a channel of 200 and a =
    // 128: t = 25600, then (25600 + 100 + 128) >> 8 = 100.
    std::uint32_t t = (x & 0xFF00FFu) * a;
    t = ((t + ((t >> 8) & 0xFF00FFu) + 0x800080u) >> 8) & 0xFF00FFu;
    x = ((x >> 8) & 0xFF00FFu) * a;
    x = (x + ((x >> 8) & 0xFF00FFu) + 0x800080u) & 0xFF00FF00u;
    return x | t;
}

// The same for four pixels whose 16-bit channels are in `lo` (the first two) and `hi`, by the factors in
// `alo` and `ahi`, lane for lane.
__m128i byteMul4(__m128i lo, __m128i hi, __m128i alo, __m128i ahi) {
    const __m128i half = _mm_set1_epi16(0x80);
    // The largest product, 255 · 255 = 65025, fits in 16 unsigned bits, as does the sum with its
    // rounding terms, 65407.
    lo = _mm_mullo_epi16(lo, alo);
    hi = _mm_mullo_epi16(hi, ahi);
    lo = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), half), 8);
    hi = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), half), 8);
    return _mm_packus_epi16(lo, hi);
}

// Each pixel's alpha in its four 16-bit lanes.
__m128i alphas(__m128i wide) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(wide, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

} // namespace

void blendImage(const QImage& image, QPoint at, int opacity, QImage& target, const QRect& clip) {
    if (image.format() != QImage::Format_ARGB32_Premultiplied || !ownFormat(target)) return;
    // Clipping to the target and to the image's own rectangle keeps every read and write below
    // within both.
    const QRect r = QRect(at, image.size()).intersected(clip).intersected(target.rect());
    if (r.isEmpty() || opacity <= 0) return;
    const std::uint32_t ca = static_cast<std::uint32_t>(std::min(opacity, 255));
    const std::uint32_t opaque = target.format() == QImage::Format_RGB32 ? 0xFF000000u : 0;
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    const __m128i constant = _mm_set1_epi16(static_cast<short>(ca)),
                  forceOpaque = _mm_set1_epi32(static_cast<int>(opaque));
    // The target is being painted on: it is not shared, and its pixels are written in place.
    uchar* bits = const_cast<uchar*>(target.constBits());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* s =
            reinterpret_cast<const std::uint32_t*>(image.constScanLine(y - at.y())) + (r.left() - at.x());
        auto* d = reinterpret_cast<std::uint32_t*>(bits + static_cast<qsizetype>(y) * target.bytesPerLine()) +
                  r.left();
        int x = 0;
        for (; x + 4 <= r.width(); x += 4) {
            __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(px, zero)) == 0xFFFF) continue; // transparent
            __m128i lo = _mm_unpacklo_epi8(px, zero), hi = _mm_unpackhi_epi8(px, zero);
            if (ca != 255) {
                // Alpha is scaled along with the colours, so the pixel stays premultiplied.
                px = byteMul4(lo, hi, constant, constant);
                lo = _mm_unpacklo_epi8(px, zero);
                hi = _mm_unpackhi_epi8(px, zero);
            }
            const __m128i keepLo = _mm_sub_epi16(full, alphas(lo)), keepHi = _mm_sub_epi16(full, alphas(hi));
            const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
            const __m128i under =
                byteMul4(_mm_unpacklo_epi8(dst, zero), _mm_unpackhi_epi8(dst, zero), keepLo, keepHi);
            // The bytes cannot overflow while no colour exceeds its alpha. Red 128 at alpha 128
            // over white keeps 127 of the white: red becomes 128 + 127 = 255, green and blue 127.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x),
                             _mm_or_si128(_mm_add_epi8(px, under), forceOpaque));
        }
        // The last pixels of a row: for a width of 10, two groups of four are done above and two
        // pixels here.
        for (; x < r.width(); ++x) {
            std::uint32_t px = s[x];
            if (px == 0) continue;
            if (ca != 255) px = byteMul(px, ca);
            d[x] = (px + byteMul(d[x], 255 - (px >> 24))) | opaque;
        }
    }
}
