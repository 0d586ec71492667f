#include "problems/DonneesProbleme.h"
#include "parsers/Numbers.h"
#include <array>
#include <cmath>

int ReponsesProbleme::code(const QString& affichage) const {
    if (!texteJuste.isEmpty() && affichage == texteJuste) return 1;
    const double v = textToNumber(QString(affichage).replace(QLatin1Char(','), QLatin1Char('.')));
    if (std::isnan(v)) return 0;
    for (const BandeReponse& b : bandes) {
        const bool sousMax = b.borneMax == BandeReponse::Borne::Incluse ? v <= b.max : v < b.max;
        if (v >= b.min && sousMax) return b.code;
    }
    return 0;
}

namespace {

using B = BandeReponse::Borne;

// The statements (art/Problemes.cpp) lead to 13 m, 40 065 km, 39°, 87 m, 108 000 000 km and
// 22,5 m. Problem 1 takes only the text "13" as right: 13,0 or the unrounded 13,04 are close.
// Problems 3 to 5 call close only the values just under the right one (an unrounded value cut
// short instead of rounded up). Sizes and places keep every figure inside the safe area: 560 wide at
// rest beside the answer tool; enlarged, every figure is seen through the problem's area (x −452…452,
// y −284…256; problem 1 too, so that it never covers the card's edge) and fills it, the part that
// shows holding the figure's letters and data.
const std::array<DonneesProbleme, 6> Problemes = {{
    {1,
     {560, 314.8},
     {960.6, 540},
     QPointF(-509.6, 256),
     false,
     true,
     false,
     Ease::BackOut,
     {QStringLiteral("13"), {{2, 12, 14}}}},
    {2,
     {560, 252},
     {1400, 630},
     std::nullopt,
     true,
     true,
     true,
     Ease::BackIn,
     {{}, {{1, 40050, 40100}, {3, 39700, 40500}}}},
    {3,
     {560, 314.8},
     {960.6, 540},
     QPointF(-484, 256),
     false,
     true,
     true,
     Ease::BackIn,
     {{}, {{1, 39, 39}, {2, 38, 39, B::Exclue}}}},
    {4,
     {560, 313.3},
     {1450, 822.6},
     QPointF(-947, 521.4),
     false,
     true,
     true,
     Ease::BackIn,
     {{}, {{1, 87, 87}, {2, 86, 87, B::Exclue}}}},
    {5,
     {560, 252},
     {1300, 585},
     QPointF(-617, 266),
     true,
     true,
     true,
     Ease::BackIn,
     {{}, {{1, 108000000, 108000000}, {2, 107000000, 108000000, B::Exclue}}}},
    {6,
     {560, 316.4},
     {955.7, 540},
     std::nullopt,
     false,
     true,
     true,
     Ease::BackIn,
     {{}, {{1, 22.5, 22.5}, {2, 22, 23}}}},
}};

} // namespace

const DonneesProbleme& donneesProbleme(int n) {
    return Problemes[n >= 1 && n <= 6 ? static_cast<size_t>(n - 1) : 0];
}
