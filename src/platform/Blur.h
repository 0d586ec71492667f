#pragma once
#include <cstdint>

// Three passes of a box blur of half-width `r` (at most 100) over a w × h plane of 8-bit values, in
// place: rows then columns, each time, in whole numbers (a stretch of one value keeps it), beyond the
// plane's edges all zeros. Close to a Gaussian blur of deviation about r.
void blurPlane(std::uint8_t* plane, int w, int h, int r);
