#pragma once
#include <cstdint>

// The one random source of the program: uniform in [0, 1), reproducible from a seed.
namespace rng {
void seed(std::uint64_t s);
void seedFromTime();
double uniform();
} // namespace rng
