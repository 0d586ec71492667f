/*
 * Answers the per-label lookups of a question's data, with numbers counted from 1.
 */
#include "tools/DescriptionCibles.h"
#include <algorithm>

QRectF DescriptionCibles::zone(int n) const {
    if (zones.empty()) return {};
    if (zones.size() == 1) return zones.front();
    // With three rectangles, label 5 gives index 4, brought back to 2.
    const int i = std::clamp(n - 1, 0, static_cast<int>(zones.size()) - 1);
    return zones[static_cast<size_t>(i)];
}

QPointF DescriptionCibles::maison(int n) const {
    if (n < 1 || static_cast<size_t>(n) > maisons.size()) return {};
    return maisons[n - 1];
}

bool DescriptionCibles::fixe(int n) const {
    return std::find(fixes.begin(), fixes.end(), n) != fixes.end();
}
