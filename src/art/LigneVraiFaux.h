#pragma once
#include "platform/Geometry.h"
#include <QString>
#include <memory>

class Node;

// A true-or-false row: a pale strip with the statement on the left and two pill buttons on the
// right, "Vrai" (`bt01`) and "Faux" (`bt02`). Look 1: nothing chosen; look 2: "Vrai" filled; look 3:
// "Faux" filled. The row's top-left corner is its origin.
namespace art {

constexpr double LigneVraiFauxHauteur = 60;
// The width the two pills and their margins take at the right of a row.
constexpr double LigneVraiFauxBoutons = 200;

// `enonce` may be empty when the page draws its statements itself (one row serving several pages);
// the statement then belongs at x 16, with the width `largeurEnonce(largeur)`, centred on the row.
std::unique_ptr<Node> ligneVraiFaux(const QString& name, double largeur, const QString& enonce = {},
                                    double hauteur = LigneVraiFauxHauteur);
double largeurEnonce(double largeurLigne);

// A statement for a row drawn by its page: a wrapped text of `largeurEnonce(largeur)` at the row's
// left, centred on a row of `hauteur` whose top-left is (x, y) in `parent`'s frame.
Node* enonceVraiFaux(Node* parent, const QString& name, const QString& texte, double x, double y,
                     double largeur, double hauteur = LigneVraiFauxHauteur);

} // namespace art
