#include "platform/Sprites.h"
#include <cstring>

/*---- Keys ----*/

SpriteKey& SpriteKey::add(std::uint64_t word) {
    words_.push_back(word);
    // A multiply-rotate mix per word: every bit of every word reaches the whole hash.
    hash_ = (hash_ ^ word) * 0xFF51AFD7ED558CCDull;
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

std::int64_t SpriteCache::costOf(const SpriteKey& key, const QImage& image) {
    // The key's words and the bookkeeping count too: a crowd of tiny images must not grow unbounded.
    constexpr std::int64_t Overhead = 160;
    return static_cast<std::int64_t>(image.sizeInBytes()) + static_cast<std::int64_t>(key.words()) * 8 +
           Overhead;
}

std::shared_ptr<const Sprite> SpriteCache::find(const SpriteKey& key) {
    const auto it = index_.find(&key);
    if (it == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    return it->second->sprite;
}

void SpriteCache::drop(Order::iterator it) {
    index_.erase(&it->key);
    bytes_ -= it->cost;
    order_.erase(it);
}

std::shared_ptr<const Sprite> SpriteCache::keep(SpriteKey key, Sprite sprite) {
    auto shared = std::make_shared<const Sprite>(std::move(sprite));
    const std::int64_t cost = costOf(key, shared->image);
    if (const auto it = index_.find(&key); it != index_.end()) drop(it->second);
    if (cost > maxImageBytes_ || cost > maxBytes_) return shared;
    while (!order_.empty() && bytes_ + cost > maxBytes_)
        drop(std::prev(order_.end()));
    order_.push_front(Entry{std::move(key), shared, cost});
    index_.emplace(&order_.front().key, order_.begin());
    bytes_ += cost;
    return shared;
}

bool SpriteCache::admits(const SpriteKey& key, const QImage& image) {
    const std::size_t h = key.hash();
    const auto seen = madeCount_.find(h);
    const bool again = seen != madeCount_.end();
    // The hash joins the ring, in place of the oldest once the ring is full.
    if (made_.size() < Recall) {
        made_.push_back(h);
    } else {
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
