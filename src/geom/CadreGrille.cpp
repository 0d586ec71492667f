#include "geom/CadreGrille.h"
#include "parsers/Numbers.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
double positifOuZero(double v) {
    return std::isfinite(v) && v > 0 ? v : 0;
}
} // namespace

CadreGrille::CadreGrille(double largeur, double hauteur, int nbCarre) {
    nbCarre_ = std::clamp(nbCarre, 1, MaxCarres);
    largeur_ = positifOuZero(largeur);
    cote_ = largeur_ / nbCarre_;
    const double h = positifOuZero(hauteur);
    // A height of whole squares whose side is not exact in binary (100 / 11) divides to a hair under
    // the whole count: that hair is not a missing row.
    constexpr double Tolerance = 1e-9;
    nbCarreV_ =
        cote_ > 0 ? static_cast<int>(std::min<double>(std::floor(h / cote_ + Tolerance), MaxCarres)) : 0;
    hauteur_ = cote_ * nbCarreV_;
    decalage_ = (hauteur_ - nbCarreV_ * cote_) / 2;

    originX_ = nbCarre_ % 2 == 0 ? largeur_ / 2 : (largeur_ - cote_) / 2;
    originY_ = decalage_ + (nbCarreV_ / 2.0) * cote_;
    if (nbCarreV_ % 2 != 0) originY_ += cote_ / 2;

    for (int k = 0; k <= nbCarre_; ++k)
        lignesX_.push_back(k * cote_);
    for (int k = 0; k <= nbCarreV_; ++k)
        lignesY_.push_back(decalage_ + k * cote_);
}

QPointF CadreGrille::versPixels(double x, double y) const {
    return {roundHalfUp(originX_ + x * cote_, 2), roundHalfUp(originY_ - y * cote_, 2)};
}

QPointF CadreGrille::versUtilisateur(QPointF pixel) const {
    if (cote_ <= 0) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return {nan, nan};
    }
    const double x = (pixel.x() - originX_) / cote_;
    const double y = nbCarreV_ % 2 == 0 ? nbCarreV_ / 2.0 - (pixel.y() - decalage_) / cote_
                                        : nbCarreV_ / 2.0 - (pixel.y() - decalage_ - cote_ / 2) / cote_;
    return {roundHalfUp(x, 2), roundHalfUp(y, 2)};
}

QPointF CadreGrille::noeudLePlusProche(QPointF pixel) const {
    const QPointF u = versUtilisateur(pixel);
    return {roundHalfUp(u.x(), 0), roundHalfUp(u.y(), 0)};
}

std::optional<double> CadreGrille::ligneProcheX(double px) const {
    // The last line within half a square: on a tie, the right-hand one.
    std::optional<double> r;
    for (double g : lignesX_)
        if (std::abs(g - px) <= cote_ / 2) r = g;
    return r;
}

std::optional<double> CadreGrille::ligneProcheY(double py) const {
    // The first line within half a square: on a tie, the upper one.
    for (double g : lignesY_)
        if (std::abs(g - py) <= cote_ / 2) return g;
    return std::nullopt;
}
