#pragma once
#include "platform/Geometry.h"
#include "platform/Render.h"
#include <cstdint>
#include <cstdlib>

// Pixel reading for rendering tests: colours as 0xRRGGBB and a per-channel tolerance.
namespace pixels {

inline Color rgb(std::uint32_t argb) {
    return argb & 0xFFFFFFu;
}

inline int channel(Color c, int shift) {
    return static_cast<int>((c >> shift) & 0xFF);
}

// Every channel within `tolerance` of the expected colour.
inline bool near(Color actual, Color expected, int tolerance = 2) {
    for (int shift : {16, 8, 0})
        if (std::abs(channel(actual, shift) - channel(expected, shift)) > tolerance) return false;
    return true;
}

inline bool near(const RenderedImage& img, int x, int y, Color expected, int tolerance = 2) {
    return near(rgb(img.pixel(x, y)), expected, tolerance);
}

// Pixels of the rectangle [x0, x1) × [y0, y1) near the colour.
inline int count(const RenderedImage& img, int x0, int y0, int x1, int y1, Color c, int tolerance = 40) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (near(img, x, y, c, tolerance)) ++n;
    return n;
}

} // namespace pixels
