#pragma once
#include <QImage>
#include <QPoint>
#include <QSize>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

// Everything the pixels of a small image depend on, as a list of 64-bit words with their hash: two
// equal keys give the same pixels. Whole words are compared, so two different contents never share
// an image whatever their hashes.
class SpriteKey {
  public:
    SpriteKey& add(std::uint64_t word);
    SpriteKey& add(double v); // its bits (0 and -0 alike)
    std::size_t hash() const { return static_cast<std::size_t>(hash_); }
    std::size_t words() const { return words_.size(); }
    bool operator==(const SpriteKey& o) const { return hash_ == o.hash_ && words_ == o.words_; }

  private:
    std::vector<std::uint64_t> words_;
    std::uint64_t hash_ = 0x9E3779B97F4A7C15ull;
};

// A small image of something painted (premultiplied, one device pixel a pixel) and where its corner
// lies from the whole device pixel it is placed from.
struct Sprite {
    QImage image;
    QPoint origin;
};

// Small images kept between paints under the key of what they show, so that something painted again
// unchanged costs a copy of its pixels. Bounded in bytes (pixels and keys): the least recently used
// images are let go first, and an image larger than the bound of one is never kept.
class SpriteCache {
  public:
    SpriteCache(std::int64_t maxBytes, std::int64_t maxImageBytes);

    // The image kept under `key`, now the most recently used; null when none is.
    std::shared_ptr<const Sprite> find(const SpriteKey& key);
    // Keeps `sprite` under `key` (in place of any kept under it) unless it is larger than the bound of
    // one image, letting go of the least recently used until all fit; returns it either way.
    std::shared_ptr<const Sprite> keep(SpriteKey key, Sprite sprite);
    // Whether an image just made under `key` should be kept: while there is room for it without
    // letting anything go, always; once the cache is full, only if the same key was made not long ago
    // (among the last `Recall` images made). What changes at every frame (a measure being dragged, a
    // letter moving with its point) is then made for each frame and let go, and does not push out
    // what is painted again and again. Notes the key as made.
    bool admits(const SpriteKey& key, const QImage& image);
    // The screen painted on: when its size or ratio changes, every image is let go.
    void screen(QSize size, double dpr);
    void clear();

    std::int64_t bytes() const { return bytes_; }
    std::size_t count() const { return index_.size(); }
    std::int64_t maxBytes() const { return maxBytes_; }
    // What an image with this key costs in the bound.
    static std::int64_t costOf(const SpriteKey& key, const QImage& image);

  private:
    struct Entry {
        SpriteKey key;
        std::shared_ptr<const Sprite> sprite;
        std::int64_t cost;
    };
    struct KeyHash {
        std::size_t operator()(const SpriteKey* k) const { return k->hash(); }
    };
    struct KeyEqual {
        bool operator()(const SpriteKey* a, const SpriteKey* b) const { return *a == *b; }
    };
    using Order = std::list<Entry>; // most recently used first
    void drop(Order::iterator it);

    static constexpr std::size_t Recall = 1024;
    std::vector<std::size_t> made_; // hashes of the last keys made, in a ring
    std::size_t nextMade_ = 0;
    std::unordered_map<std::size_t, int> madeCount_; // how often each hash is in the ring
    std::int64_t maxBytes_, maxImageBytes_;
    std::int64_t bytes_ = 0;
    Order order_;
    std::unordered_map<const SpriteKey*, Order::iterator, KeyHash, KeyEqual> index_;
    QSize screen_;
    double dpr_ = 0;
};

// Blends the pixels of a premultiplied image over `target`'s (RGB32 or premultiplied ARGB32), their
// corner at pixel `at` of the target, at `opacity` (0 to 255), over the pixels of `clip` alone, with
// Qt's rounding for a blend at a constant opacity: each colour channel of a source pixel s is first
// s·o/255 when o < 255, then d becomes s + d·(255 − alpha(s))/255 (x·a/255 being (t + t/256 + 128)/256
// with t = x·a, in whole numbers); an RGB32 target stays opaque.
void blendImage(const QImage& image, QPoint at, int opacity, QImage& target, const QRect& clip);

// The renderer's images: 640 KB in all (with what the heap loses around them, the memory they
// hold stays under a megabyte), none above 96 KB.
SpriteCache& renderSprites();
