#include "tools/Aides.h"
#include "parsers/Numbers.h"
#include <cmath>
#include <cstdint>

namespace {

// The grid value nearest to v, rounded half up, with the noise of the multiplication removed
// (0.1 × 3 gives 0.3).
double surGrille(double v, double step) {
    v = roundHalfUp(v / step) * step;
    return roundHalfUp(v * 10000) / 10000;
}

// Truncation towards zero to a 32-bit integer, wrapping modulo 2³².
std::int32_t versEntier32(double x) {
    if (!std::isfinite(x)) return 0;
    const double t = std::trunc(x);
    const double m = std::fmod(t, 4294967296.0);
    const auto u = static_cast<std::uint32_t>(static_cast<std::int64_t>(m < 0 ? m + 4294967296.0 : m));
    return static_cast<std::int32_t>(u);
}

} // namespace

double alea(double min, double max, double step, double excluded) {
    // Draws are bounded: a caller that leaves nothing but `excluded` in reach gets an answer
    // instead of a frozen screen.
    for (int essai = 0; essai < 100000; ++essai) {
        const double u = rng::uniform();
        const double v = surGrille(min + u * (max - min), step);
        if (v != excluded) return v;
    }
    return surGrille(min, step);
}

double getLongueurNoRound(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

double getLongueur(double x1, double y1, double x2, double y2) {
    return roundHalfUp(10 * getLongueurNoRound(x1, y1, x2, y2)) / 10;
}

int arraySomme(const std::vector<double>& liste) {
    std::int32_t total = 0;
    for (double x : liste)
        total = versEntier32(static_cast<double>(total) + x);
    return total;
}

bool areEqual(const QStringList& a, const QStringList& b) {
    if (a.size() != b.size()) return false;
    qsizetype egaux = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!a[i].isNull() && !b[i].isNull() && a[i] == b[i]) ++egaux;
    return egaux == a.size();
}

Color chooseColor(double r) {
    if (r >= 0.8) return 0x7CBB46;
    if (r >= 0.6) return 0x3BAEDA;
    if (r >= 0.4) return 0xA57EE8;
    return 0xE9573E;
}

Color chooseColor2(double r) {
    if (r >= 0.8) return 0x7CBB46;
    if (r >= 0.6) return 0x3BAEDA;
    if (r >= 0.4) return 0x7D5ABE;
    return 0xE9573E;
}
