#pragma once
#include "platform/Geometry.h"
#include <cmath>
#include <vector>

// A design array: the few numbers that say how a point, a segment, an angle mark or a polygon is
// drawn (sizes, 0xRRGGBB colours held as numbers, opacities, a dashed flag as 0 or 1). Readers never
// fail: a missing or unreadable element reads as the given default.
using Design = std::vector<double>;

inline double designValeur(const Design& d, std::size_t i, double defaut) {
    return i < d.size() && std::isfinite(d[i]) ? d[i] : defaut;
}

inline Color designCouleur(const Design& d, std::size_t i, Color defaut = 0) {
    const double v = designValeur(d, i, defaut);
    if (v <= 0) return 0;
    if (v >= 0xFFFFFF) return 0xFFFFFF;
    return static_cast<Color>(v);
}

inline bool designVrai(const Design& d, std::size_t i) {
    return designValeur(d, i, 0) != 0;
}
