#pragma once
#include "platform/Geometry.h"
#include <QString>
#include <functional>
#include <memory>

class Node;
class TextField;

// A typeset formula on one line: runs of text, written fractions (numerator over a bar over
// denominator) and dashed slots for drag labels, laid out left to right around a horizontal axis, the
// height of the fraction bars. The formula is one node; its slots are its children, so a page finds
// them by name wherever the formula is put.
namespace art {

// The size of a drag label and of the slot that takes it.
constexpr double LargeurEtiquette = 96, HauteurEtiquette = 48;

class Formule {
  public:
    // A formula node `name` added to `parent`, its axis at y, its first item starting at x.
    Formule(Node* parent, const QString& name, double x, double axe, double taille = 26,
            Color couleur = 0x454E5D);

    // A run of text, centred on the axis.
    Formule& texte(const QString& t, Color couleur = 0);
    // An angle's name with its hat over its three letters, as the exercises write it: "BAC".
    Formule& angle(const QString& lettres, Color couleur = 0);
    // A function's name followed by a thin space: "cos" before its angle.
    Formule& fonction(const QString& nom, Color couleur = 0);
    // A written fraction of two texts (the denominator in `couleurBas` when one is given).
    Formule& fraction(const QString& haut, const QString& bas, Color couleur = 0, Color couleurBas = 0);
    // A fraction whose numerator and denominator are slots named `haut` and `bas`.
    Formule& fractionCibles(const QString& haut, const QString& bas);
    // A fraction whose numerator and denominator are two fractions of texts (a quotient of quotients).
    Formule& fractionDeFractions(const QString& a, const QString& b, const QString& c, const QString& d);
    // A fraction whose numerator and denominator are formulas of their own, written by `haut` and
    // `bas` (a product, fields): "AD × AC" over "AE".
    Formule& fractionDe(const std::function<void(Formule&)>& haut, const std::function<void(Formule&)>& bas);
    // A text field named `name` on the axis, which the behaviour writes: laid out with `exemple`, it
    // stays centred where the sample was whatever text it is given.
    Formule& champ(const QString& name, const QString& exemple = QStringLiteral("AD"), Color couleur = 0);
    // A slot on the axis.
    Formule& cible(const QString& name);
    // The width of the slots that follow (LargeurEtiquette unless told), for labels of that width.
    Formule& largeurCibles(double largeur);
    // Horizontal room.
    Formule& espace(double largeur);

    // The width laid out so far.
    double largeur() const { return x_ - x0_; }
    // Moves the whole formula so that its middle is at cx.
    Formule& centreSur(double cx);
    Node* noeud() const { return noeud_; }

  private:
    // Centres the two terms over and under a bar `debord` longer than the longer on each side.
    double placeFraction(Node* haut, Node* bas, double largeurHaut, double largeurBas, double debord);

    Node* noeud_;
    double x0_, x_, axe_, taille_;
    Color couleur_;
    double largeurCible_ = LargeurEtiquette;
};

// Puts `suivant` right after `champ` on its line, a thin space apart (a fifth of the text's size), as a
// function's name and its angle are written: "cos DNC", "cos (34°)".
void apresEspaceFine(TextField* suivant, const TextField* champ);

// A slot for a drag label: a pale dashed rounded rectangle centred on its origin, deaf to the pointer.
std::unique_ptr<Node> cibleEtiquette(const QString& name, double largeur = LargeurEtiquette,
                                     double hauteur = HauteurEtiquette);

} // namespace art
