#pragma once
#include <QString>
#include <QStringList>
#include <memory>

class Node;

// The answer controls of the activities, drawn once: the multiple-choice clip and the two-state
// toggle.
namespace art {

// A multiple-choice clip: one card per choice (`bt1`…`btN`, top to bottom, each `largeur` wide and
// `hauteur` high, 14 units apart), each with its number (1, 2, 3…: letters would read as the
// figures' points) in a disc and its text. Looks
// 1 to N + 1: look 1 shows no choice, look c + 1 shows card c filled (violet, white text, a tick).
// The clip's origin is the top-left corner of the first card. Texts may hold "\n".
std::unique_ptr<Node> choixMultiple(const QString& name, const QStringList& choix, double largeur = 560,
                                    double hauteur = 64, double tailleTexte = 22);

// A two-state toggle: a pill of `largeur` × `hauteur` centred on its origin, split in two halves
// that show `etat1` (left) and `etat2` (right); look 1 fills the left half, look 2 the right one, so
// the state that is on is plain to see. Takes the pointer as a whole.
std::unique_ptr<Node> bascule(const QString& name, const QString& etat1, const QString& etat2,
                              double largeur = 150, double hauteur = 48, double tailleTexte = 24);

} // namespace art
