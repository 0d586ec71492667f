#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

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

class Formule;

// The same clip with typeset choices: each builder writes its choice into a formula that starts at
// the card's text, on the card's middle, in the card's text colour (slate, or white once chosen).
std::unique_ptr<Node> choixMultipleFormules(const QString& name,
                                            const std::vector<std::function<void(Formule&)>>& choix,
                                            double largeur, double hauteur, double taille = 24);

// A two-state toggle: a pill of `largeur` × `hauteur` centred on its origin, split in two halves
// that show `etat1` (left) and `etat2` (right); look 1 fills the left half, look 2 the right one, so
// the state that is on is plain to see. Takes the pointer as a whole.
std::unique_ptr<Node> bascule(const QString& name, const QString& etat1, const QString& etat2,
                              double largeur = 150, double hauteur = 48, double tailleTexte = 24);

} // namespace art
