/*
 * Builds a row with both states of both pills already drawn, and lets the row's look decide which
 * of them show, so answering redraws nothing. The pills are deaf to the pointer; the presses go to
 * two separate transparent zones laid over them, which belong to no particular look and so serve
 * in all three.
 */
#include "art/LigneVraiFaux.h"
#include "art/Controls.h"
#include "platform/Node.h"
#include "platform/TextField.h"

namespace art {

namespace {

// From the right edge the pills take 14 + 86 + 10 + 86 = 196, which must stay within the 200 of
// `LigneVraiFauxBoutons`.
constexpr double PiluleL = 86, PiluleH = 42, Ecart = 10, Marge = 14, TailleEnonce = 20;

// One look of a pill: filled with the row's colour and a white word, or white with a pale outline
// and a slate word.
Node* pilule(Node* ligne, const QString& name, const QString& mot, double x, double y, bool plein) {
    Node* p = ligne->add<Node>(name);
    auto& g = p->graphics();
    if (plein) {
        g.beginFill(couleur::Bleu);
    } else {
        g.lineStyle(2, couleur::BleuPale);
        g.beginFill(couleur::Blanc);
    }
    g.drawRoundRect(x, y, PiluleL, PiluleH, PiluleH / 2);
    g.endFill();
    TextField* t = texte(p, "mot", mot, 22, plein ? couleur::Blanc : couleur::Ardoise2, x + PiluleL / 2, 0, 0,
                         TextAlign::Center);
    t->setY(y + (PiluleH - t->height()) / 2);
    p->setMouseEnabled(false);
    p->setMouseChildren(false);
    return p;
}

// The transparent button over a pill: what the pupil presses.
Node* zone(Node* ligne, const QString& name, double x, double y) {
    Node* b = ligne->add<Node>(name);
    b->graphics().beginFill(couleur::Blanc, 0);
    // Reaches 3 beyond the pill on each side; with pills 10 apart, the two zones still keep 4
    // between them.
    b->graphics().drawRoundRect(x - 3, y - 3, PiluleL + 6, PiluleH + 6, PiluleH / 2 + 3);
    b->graphics().endFill();
    b->setMouseChildren(false);
    return b;
}

} // namespace

double largeurEnonce(double largeurLigne) {
    // The 16 is the left inset `enonceVraiFaux` uses. In a row of 900 the text is 684 wide and
    // ends at 700, just before "Vrai" at 704.
    return largeurLigne - LigneVraiFauxBoutons - 16;
}

Node* enonceVraiFaux(Node* parent, const QString& name, const QString& texteEnonce, double x, double y,
                     double largeur, double hauteur) {
    TextField* t =
        texte(parent, name, texteEnonce, TailleEnonce, couleur::Ardoise, x + 16, 0, largeurEnonce(largeur));
    // Wrapping decides the height, so y is set only after the text exists.
    t->setY(y + (hauteur - t->height()) / 2);
    return t;
}

std::unique_ptr<Node> ligneVraiFaux(const QString& name, double largeur, const QString& enonce,
                                    double hauteur) {
    auto ligne = std::make_unique<Node>(name);
    ligne->setLookCount(3);

    Node* bande = ligne->add<Node>("bande");
    bande->graphics().beginFill(couleur::BleuPale, 0.22);
    bande->graphics().drawRoundRect(0, 0, largeur, hauteur, 12);
    bande->graphics().endFill();
    bande->setMouseEnabled(false);

    if (!enonce.isEmpty()) enonceVraiFaux(ligne.get(), "enonce", enonce, 0, 0, largeur, hauteur);

    const double y = (hauteur - PiluleH) / 2;
    const double xFaux = largeur - Marge - PiluleL;
    const double xVrai = xFaux - Ecart - PiluleL;
    // Each look must show one "Vrai" and one "Faux": the filled pill appears in its own look, the
    // empty one in the other two.
    ligne->setChildLooks(pilule(ligne.get(), "vraiVide", "Vrai", xVrai, y, false), {1, 3});
    ligne->setChildLooks(pilule(ligne.get(), "vraiPlein", "Vrai", xVrai, y, true), {2});
    ligne->setChildLooks(pilule(ligne.get(), "fauxVide", "Faux", xFaux, y, false), {1, 2});
    ligne->setChildLooks(pilule(ligne.get(), "fauxPlein", "Faux", xFaux, y, true), {3});
    zone(ligne.get(), "bt01", xVrai, y);
    zone(ligne.get(), "bt02", xFaux, y);
    ligne->setLook(1);
    return ligne;
}

} // namespace art
