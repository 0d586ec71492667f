#include "platform/Random.h"
#include <chrono>
#include <random>

namespace {
// The standard fixes mt19937_64's output for a given seed, and the conversion below uses only the top
// 53 bits, so a seed gives the same sequence of doubles on every platform and compiler.
std::mt19937_64& engine() {
    static std::mt19937_64 e(1);
    return e;
}
} // namespace

namespace rng {

void seed(std::uint64_t s) {
    engine().seed(s);
}

void seedFromTime() {
    seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

double uniform() {
    return static_cast<double>(engine()() >> 11) * 0x1.0p-53;
}

} // namespace rng
