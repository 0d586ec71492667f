/*
 * Builds the calculator card as a tree of nodes and hands it to the caller. The card is drawn
 * centred on its origin, then come the screen and its text, then the keys, whose size is worked
 * out from the space the display leaves. A key's name in the grid decides both its place and how
 * it is made: named keys have their own case, numbered ones take their label from a table. The
 * square key is made here, the others by the shared key functions.
 */
#include "art/Calculatrice.h"
#include "art/Clavier.h"
#include "art/Controls.h"
#include "platform/Node.h"
#include "platform/TextField.h"

namespace art {

namespace {

// The square key: look 1 "x²", look 2 "√x" with the root sign drawn as vector.
std::unique_ptr<Node> toucheCarre(double w, double h) {
    auto key = std::make_unique<Node>("btCarre");
    key->setMouseChildren(false);
    // Both looks share the background, which is tied to neither. The two drawings over it are each
    // bound to one look, so changing the look swaps the whole label.
    key->setLookCount(2);
    Node* f = key->add<Node>("fond");
    f->graphics().beginFill(ToucheFonction);
    f->graphics().drawRoundRect(-w / 2, -h / 2, w, h, 12);
    f->graphics().endFill();

    Node* carre = key->add<Node>("carre");
    TextField* x = texte(carre, "x", "x", 30, 0xFFFFFF, -4, 0, 0, TextAlign::Center);
    x->setY(-x->height() / 2);
    TextField* deux = texte(carre, "exposant", "2", 18, 0xFFFFFF, 10, 0, 0, TextAlign::Center);
    // Placed from the height of the x, not its own, so that the exponent starts 1 unit below the
    // top of the x whatever its own size.
    deux->setY(-x->height() / 2 + 1);
    key->setChildLooks(carre, {1});

    Node* racine = key->add<Node>("racine");
    Graphics& g = racine->graphics();
    g.lineStyle(3, 0xFFFFFF);
    g.moveTo(-17, 1);
    g.lineTo(-12, -2);
    g.lineTo(-6, 12);
    g.lineTo(1, -13);
    g.lineTo(19, -13);
    g.noLine();
    TextField* xr = texte(racine, "x", "x", 26, 0xFFFFFF, 10, 0, 0, TextAlign::Center);
    xr->setY(-xr->height() / 2 + 1);
    key->setChildLooks(racine, {2});
    return key;
}

} // namespace

std::unique_ptr<Node> calculatrice(const QString& name) {
    auto n = std::make_unique<Node>(name);
    const double w = CalculatriceLargeur, h = CalculatriceHauteur, marge = 14;
    n->graphics().beginFill(0xFFFFFF);
    n->graphics().drawRoundRect(-w / 2, -h / 2, w, h, 16);
    n->graphics().endFill();
    n->setDropShadow(DropShadow{0x000000, 0.10, 6, 4, 90});

    // Display: up to three lines, right-aligned, on a dark screen.
    const double hautAffichage = 112;
    Node* ecran = n->add<Node>("ecran");
    ecran->graphics().beginFill(couleur::Ardoise);
    ecran->graphics().drawRoundRect(-w / 2 + marge, -h / 2 + marge, w - 2 * marge, hautAffichage, 12);
    ecran->graphics().endFill();
    auto* aff = n->add<TextField>("affichage");
    aff->setSize(30);
    aff->setColor(0xFFFFFF);
    aff->setAlign(TextAlign::Right);
    aff->setMultiline(true);
    aff->setWordWrap(true);
    aff->setBoxSize(w - 2 * marge - 20, hautAffichage - 12);
    aff->setPos(-w / 2 + marge + 10, -h / 2 + marge + 6);
    aff->setMouseEnabled(false);
    aff->setText("0");

    // Keys, five rows of five:
    //   2nde  x²   cos  sin  tan
    //   7     8    9    back AC
    //   4     5    6    ×    ÷
    //   1     2    3    +    -
    //   0     ,    (    )    EXE
    const QString grille[5][5] = {{"btSeconde", "btCarre", "bt17", "bt18", "bt19"},
                                  {"bt7", "bt8", "bt9", "btBack", "btAC"},
                                  {"bt4", "bt5", "bt6", "bt14", "bt15"},
                                  {"bt1", "bt2", "bt3", "bt12", "bt13"},
                                  {"bt0", "bt16", "bt10", "bt11", "btEXE"}};
    // Indexed by the key's number minus 10, so the order matters: bt14 takes entry 4, "×". The
    // comma is bt16 here, whereas the keypads have it on bt11.
    const QString operations[7] = {"(", ")", "+", "-", "×", "÷", ","};
    const QString fonctions[3] = {"cos", "sin", "tan"};
    const double espace = 10;
    const double haut = -h / 2 + marge + hautAffichage + 14;
    const double kw = (w - 2 * marge - 4 * espace) / 5;
    // The height under the display, less four gaps, shared by five rows: (249 - 14 + 109 - 40) / 5
    // = 60.8. The last row then ends 14 above the card's bottom edge.
    const double kh = (h / 2 - marge - haut - 4 * espace) / 5;
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            const QString& nom = grille[r][c];
            std::unique_ptr<Node> k;
            // toInt gives 0 for text that is no number, so btAC reads 0 just as bt0 does. The
            // tests by name therefore have to come before those on num, and 17 before 10.
            const int num = nom.startsWith("bt") ? nom.mid(2).toInt() : -1;
            if (nom == "btBack")
                k = toucheRetour(nom, kw, kh, ToucheEffacer);
            else if (nom == "btCarre")
                k = toucheCarre(kw, kh);
            else if (nom == "btSeconde")
                k = touche(nom, "2nde", kw, kh, ToucheSeconde, 0xFFFFFF, 21);
            else if (nom == "btAC")
                k = touche(nom, "AC", kw, kh, ToucheEffacer, 0xFFFFFF, 26);
            else if (nom == "btEXE")
                k = touche(nom, "EXE", kw, kh, ToucheCalcul, 0xFFFFFF, 24);
            else if (num >= 17)
                k = touche(nom, fonctions[num - 17], kw, kh, ToucheFonction, 0xFFFFFF, 28);
            else if (num >= 10)
                k = touche(nom, operations[num - 10], kw, kh, ToucheOperation, 0xFFFFFF, 36);
            else
                k = touche(nom, QString::number(num), kw, kh, ToucheChiffre, ToucheChiffreTexte, 32);
            k->setPos(-w / 2 + marge + kw / 2 + c * (kw + espace), haut + kh / 2 + r * (kh + espace));
            n->addChild(std::move(k));
        }
    }
    return n;
}

} // namespace art
