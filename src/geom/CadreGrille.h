#pragma once
#include <QPointF>
#include <optional>
#include <vector>

// The coordinate frame of a grid: its size in pixels, its squares, and the mapping between user
// coordinates (one unit per square, origin on a grid node near the centre, y up) and the grid's own
// pixels (origin at the top-left corner, y down). The height is trimmed to a whole number of squares,
// so the origin is always a grid node. Immutable once built.
class CadreGrille {
  public:
    // Sizes are clamped to sane values: a count of squares from 1 to MaxCarres, a width or height
    // that is not a positive number reads as 0 (a grid of zero size maps everything to NaN).
    CadreGrille(double largeur, double hauteur, int nbCarre);
    static constexpr int MaxCarres = 1000;

    double largeur() const { return largeur_; }
    double hauteur() const { return hauteur_; } // trimmed to nbCarreV squares
    int nbCarre() const { return nbCarre_; }
    int nbCarreV() const { return nbCarreV_; }
    double cote() const { return cote_; }         // side of one square, px
    double decalage() const { return decalage_; } // top margin left by the trimming: always 0
    double originX() const { return originX_; }
    double originY() const { return originY_; }

    // Pixel abscissas of the vertical grid lines (both edges included), and ordinates of the
    // horizontal ones.
    const std::vector<double>& lignesX() const { return lignesX_; }
    const std::vector<double>& lignesY() const { return lignesY_; }

    // User point to grid pixels, each coordinate rounded to the hundredth (half up).
    QPointF versPixels(double x, double y) const;
    // Grid pixels to user coordinates, each rounded to the hundredth (half up).
    QPointF versUtilisateur(QPointF pixel) const;
    // The grid node nearest to a pixel, in whole user units: the user coordinates rounded to the
    // hundredth, then to the unit, halves upward (0.5 gives 1, -0.5 gives 0).
    QPointF noeudLePlusProche(QPointF pixel) const;

    // Snapping targets: the grid line at less than half a square from a pixel abscissa (ordinate).
    // A pixel exactly half-way between two lines goes the way the user coordinates round, toward
    // +x (the right-hand line) and toward +y (the upper line); none outside the grid.
    std::optional<double> ligneProcheX(double px) const;
    std::optional<double> ligneProcheY(double py) const;

  private:
    double largeur_ = 0, hauteur_ = 0;
    int nbCarre_ = 1, nbCarreV_ = 0;
    double cote_ = 0, decalage_ = 0, originX_ = 0, originY_ = 0;
    std::vector<double> lignesX_, lignesY_;
};
