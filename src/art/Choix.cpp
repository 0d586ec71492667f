/*
 * Builds the answer controls as nodes whose state is nothing but their current look. Every state
 * is drawn in advance, so answering only means changing the look of the clip or toggle. Both
 * multiple-choice functions turn their choices into drawing callbacks and pass them to one
 * builder, which lays out the cards and calls each callback for the plain and the chosen version.
 * The toggle is built separately, with one child per state over a common pill.
 */
#include "art/Choix.h"
#include "art/Controls.h"
#include "art/Formule.h"
#include "platform/Node.h"
#include "platform/TextField.h"
#include <functional>
#include <vector>

namespace art {

namespace {
constexpr Color Choisi = couleur::Violet; // white on it reads at more than 4.5 : 1
constexpr double Rayon = 12;

void fondCarte(Graphics& g, double w, double h, bool plein) {
    g.noLine();
    g.beginFill(0x000000, 0.08);
    g.drawRoundRect(0, 3, w, h, Rayon);
    if (plein) {
        g.beginFill(Choisi);
        g.drawRoundRect(0, 0, w, h, Rayon);
    } else {
        // The outline is still set when this branch ends, so the next drawing on the card has to
        // clear it first, as contenuCarte does.
        g.lineStyle(2, couleur::Ardoise3);
        g.beginFill(couleur::Blanc);
        g.drawRoundRect(0, 0, w, h, Rayon);
    }
    g.endFill();
}

// Draws a choice's content in a card: from x, `largeur` wide, centred on the height cy, in `encre`.
using Contenu = std::function<void(Node* carte, double x, double largeur, double cy, Color encre)>;

// The card's number disc and content, in the colours of its state.
void contenuCarte(Node* carte, int index, const Contenu& contenu, double w, double h, bool plein) {
    Graphics& g = carte->graphics();
    const double r = 17, cx = 14 + r, cy = h / 2;
    g.noLine();
    g.beginFill(plein ? couleur::Blanc : couleur::Ardoise2);
    g.drawCircle(cx, cy, r);
    g.endFill();
    texteCentre(carte, "numero", QString::number(index + 1), 22, plein ? Choisi : couleur::Blanc, cx, cy);
    // On a card 560 wide the disc ends at 48, the content starts at 62 and gets 560 - 62 - 44 =
    // 454. The 44 for the tick are kept free on the plain card too, so that a text wraps alike in
    // both states and does not jump when chosen.
    const double x = cx + r + 14;
    contenu(carte, x, w - x - 44, cy, plein ? couleur::Blanc : couleur::Ardoise);
    if (plein) coche(g, w - 24, cy, 22, couleur::Blanc);
}

// Each content runs twice per choice, so it must give the same layout in either ink. An empty list
// gives a clip with look 1 alone and no card.
std::unique_ptr<Node> clipChoix(const QString& name, const std::vector<Contenu>& contenus, double largeur,
                                double hauteur) {
    auto clip = std::make_unique<Node>(name);
    const int n = static_cast<int>(contenus.size());
    clip->setLookCount(n + 1);
    for (int i = 0; i < n; ++i) {
        const double y = i * (hauteur + 14);
        Node* bt = clip->add<Node>(QStringLiteral("bt%1").arg(i + 1));
        bt->setPos(0, y);
        fondCarte(bt->graphics(), largeur, hauteur, false);
        contenuCarte(bt, i, contenus[i], largeur, hauteur, false);
        bt->setMouseChildren(false);
        // The chosen card, over the plain one on its own look only; the pointer goes through it.
        Node* plein = clip->add<Node>(QStringLiteral("choisi%1").arg(i + 1));
        plein->setPos(0, y);
        fondCarte(plein->graphics(), largeur, hauteur, true);
        contenuCarte(plein, i, contenus[i], largeur, hauteur, true);
        plein->setMouseEnabled(false);
        plein->setMouseChildren(false);
        // Look 1 is the unanswered state and i counts from 0, so the first card (i = 0) shows as
        // chosen on look 2.
        clip->setChildLooks(plein, {i + 2});
    }
    clip->setLook(1);
    return clip;
}
} // namespace

std::unique_ptr<Node> choixMultiple(const QString& name, const QStringList& choix, double largeur,
                                    double hauteur, double tailleTexte) {
    std::vector<Contenu> contenus;
    for (const QString& c : choix)
        contenus.push_back([c, hauteur, tailleTexte](Node* carte, double x, double l, double, Color encre) {
            // l is largeur - 106. It must stay above 0, or texte would stop wrapping and make a
            // single line.
            TextField* t = texte(carte, "texte", c, tailleTexte, encre, x, 0, l, TextAlign::Left);
            t->setY((hauteur - t->boxHeight()) / 2);
        });
    return clipChoix(name, contenus, largeur, hauteur);
}

std::unique_ptr<Node> choixMultipleFormules(const QString& name,
                                            const std::vector<std::function<void(Formule&)>>& choix,
                                            double largeur, double hauteur, double taille) {
    std::vector<Contenu> contenus;
    for (const auto& c : choix)
        contenus.push_back([c, taille](Node* carte, double x, double, double cy, Color encre) {
            // The card's content width is not passed on, so the builder itself has to end its
            // formula before the tick. An empty std::function throws std::bad_function_call when
            // it is called here.
            Formule f(carte, "formule", x, cy, taille, encre);
            c(f);
        });
    return clipChoix(name, contenus, largeur, hauteur);
}

std::unique_ptr<Node> bascule(const QString& name, const QString& etat1, const QString& etat2, double largeur,
                              double hauteur, double tailleTexte) {
    auto b = std::make_unique<Node>(name);
    b->setLookCount(2);
    const double w = largeur, h = hauteur, r = h / 2;
    Graphics& g = b->graphics();
    g.noLine();
    g.beginFill(0x000000, 0.08);
    g.drawRoundRect(-w / 2, -h / 2 + 3, w, h, r);
    g.lineStyle(2, couleur::Ardoise3);
    g.beginFill(couleur::Blanc);
    g.drawRoundRect(-w / 2, -h / 2, w, h, r);
    g.endFill();
    for (int etat = 1; etat <= 2; ++etat) {
        Node* l = b->add<Node>(QStringLiteral("etat%1").arg(etat));
        Graphics& gl = l->graphics();
        // The half that is on: filled slate, its text white; the other half's text stays muted.
        const double x0 = etat == 1 ? -w / 2 : 0;
        gl.noLine();
        gl.beginFill(couleur::Ardoise);
        // On a 150 × 48 toggle the left fill runs from -72 to -3 and the right one from 3 to 72.
        // The radius shrinks by the same 3 as the inset, so the two curves stay concentric.
        gl.drawRoundRect(x0 + 3, -h / 2 + 3, w / 2 - 6, h - 6, r - 3);
        gl.endFill();
        texteCentre(l, "texte1", etat1, tailleTexte, etat == 1 ? couleur::Blanc : couleur::Ardoise3, -w / 4,
                    0);
        texteCentre(l, "texte2", etat2, tailleTexte, etat == 2 ? couleur::Blanc : couleur::Ardoise3, w / 4,
                    0);
        b->setChildLooks(l, {etat});
    }
    b->setLook(1);
    b->setMouseChildren(false);
    return b;
}

} // namespace art
