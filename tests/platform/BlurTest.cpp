// The shadow's blur against a plain running-sum blur, one value at a time.
#include "platform/Blur.h"
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

// Three passes of rows then columns, each value the rounded mean of the window around it clipped to
// the plane: the rule, written the simplest way.
std::vector<std::uint8_t> plainBlur(std::vector<std::uint8_t> plane, int w, int h, int r) {
    r = std::min(r, 100);
    if (r <= 0) return plane;
    const std::uint32_t d = static_cast<std::uint32_t>(2 * r + 1), mul = (65536 + d / 2) / d;
    const auto at = [&](const std::vector<std::uint8_t>& p, int x, int y) -> std::uint32_t {
        return x < 0 || y < 0 || x >= w || y >= h ? 0 : p[static_cast<size_t>(y) * w + x];
    };
    for (int pass = 0; pass < 3; ++pass) {
        for (const bool rows : {true, false}) {
            const std::vector<std::uint8_t> src = plane;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    std::uint32_t sum = 0;
                    for (int k = -r; k <= r; ++k)
                        sum += rows ? at(src, x + k, y) : at(src, x, y + k);
                    plane[static_cast<size_t>(y) * w + x] =
                        static_cast<std::uint8_t>((sum * mul + 32768) >> 16);
                }
        }
    }
    return plane;
}

} // namespace

// Random planes of odd sizes, thin ones and ones narrower than the blur included, at small and large
// radii: every value as the plain blur gives it. Planes of full values and of zeros keep them.
TEST(Blur, GivesThePlainBlursValuesOnEveryPlane) {
    std::mt19937 rng(20261225);
    struct Case {
        int w, h, r;
    };
    const Case cases[] = {{1, 1, 1},   {1, 37, 3},  {45, 1, 5},  {17, 15, 2},   {16, 16, 1},  {33, 31, 7},
                          {5, 70, 30}, {70, 5, 30}, {61, 47, 4}, {100, 3, 100}, {3, 29, 120}, {129, 18, 11}};
    for (const Case& c : cases) {
        for (const int kind : {0, 1, 2}) {
            std::vector<std::uint8_t> plane(static_cast<size_t>(c.w) * c.h);
            // Random values, a sharp-edged shape (the coverage of a card), all full.
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x) {
                    std::uint8_t& v = plane[static_cast<size_t>(y) * c.w + x];
                    v = kind == 0   ? static_cast<std::uint8_t>(rng() & 0xFF)
                        : kind == 1 ? (x > c.w / 4 && y > c.h / 3 ? 255
                                       : (x + y) % 2              ? 0
                                                                  : 128)
                                    : 255;
                }
            const std::vector<std::uint8_t> expected = plainBlur(plane, c.w, c.h, c.r);
            blurPlane(plane.data(), c.w, c.h, c.r);
            ASSERT_EQ(plane, expected) << c.w << "x" << c.h << " r=" << c.r << " kind " << kind;
        }
    }
}

// No radius, or no plane, leaves everything as it was.
TEST(Blur, NoRadiusChangesNothing) {
    std::vector<std::uint8_t> plane = {0, 255, 7, 9, 200, 1};
    const std::vector<std::uint8_t> before = plane;
    blurPlane(plane.data(), 3, 2, 0);
    blurPlane(plane.data(), 3, 2, -4);
    blurPlane(plane.data(), 0, 2, 3);
    blurPlane(nullptr, 3, 2, 3);
    EXPECT_EQ(plane, before);
}
