/*
 * Makes single keys and assembles the numeric keypad from them. Each key is centred on its own
 * origin and keeps its background in a child of its own, apart from the label or icon above it.
 * The keypad draws its card and display first, then divides the remaining height among the rows
 * and places the keys by their centres.
 */
#include "art/Clavier.h"
#include "art/Controls.h"
#include "platform/Node.h"
#include "platform/TextField.h"
#include <algorithm>

namespace art {

std::unique_ptr<Node> touche(const QString& name, const QString& label, double w, double h, Color fond,
                             Color texte, double taille) {
    auto key = std::make_unique<Node>(name);
    key->setMouseChildren(false);
    Node* f = key->add<Node>("fond");
    f->graphics().beginFill(fond);
    // Keys less than 48 high get a radius of a quarter of their height instead of 12, so small
    // keys keep straight sides.
    f->graphics().drawRoundRect(-w / 2, -h / 2, w, h, std::min(12.0, h / 4));
    f->graphics().endFill();
    // The colour parameter hides the function of the same name, hence the art:: prefix. With a
    // width of 0 the box fits the label and is centred on x; only its height is left to centre.
    TextField* v = art::texte(key.get(), "val", label, taille, texte, 0, 0, 0, TextAlign::Center);
    v->setY(-v->height() / 2);
    return key;
}

std::unique_ptr<Node> toucheRetour(const QString& name, double w, double h, Color fond) {
    auto key = std::make_unique<Node>(name);
    key->setMouseChildren(false);
    Node* f = key->add<Node>("fond");
    f->graphics().beginFill(fond);
    f->graphics().drawRoundRect(-w / 2, -h / 2, w, h, std::min(12.0, h / 4));
    f->graphics().endFill();

    // A tag pointing left with a cross in it, sized from the key's smaller side.
    Node* icone = key->add<Node>("icone");
    const double s = std::min(w, h);
    const double hw = s * 0.30, hh = s * 0.19, pointe = s * 0.14;
    Graphics& g = icone->graphics();
    g.lineStyle(std::max(2.0, s * 0.05), 0xFFFFFF);
    g.moveTo(-hw, 0);
    g.lineTo(-hw + pointe, -hh);
    g.lineTo(hw, -hh);
    g.lineTo(hw, hh);
    g.lineTo(-hw + pointe, hh);
    g.lineTo(-hw, 0);
    // The middle of the tag's straight part, half a point's length right of the origin, plus 2 %
    // of s. For s = 62 that is 4.34 + 1.24 = 5.58; a cross at 0 would look pushed towards the
    // point.
    const double cx = pointe * 0.5 + s * 0.02, c = hh * 0.42;
    g.moveTo(cx - c, -c);
    g.lineTo(cx + c, c);
    g.moveTo(cx - c, c);
    g.lineTo(cx + c, -c);
    g.noLine();
    return key;
}

std::unique_ptr<Node> clavier(const QString& name) {
    auto n = std::make_unique<Node>(name);
    const double w = ClavierLargeur, h = ClavierHauteur, marge = 14;
    Graphics& g = n->graphics();
    g.beginFill(0xFFFFFF);
    g.drawRoundRect(-w / 2, -h / 2, w, h, 16);
    g.endFill();
    n->setDropShadow(DropShadow{0x000000, 0.10, 6, 4, 90});

    // Display: a dark screen across the top.
    const double hautAffichage = 70;
    Node* ecran = n->add<Node>("ecran");
    ecran->graphics().beginFill(couleur::Ardoise);
    ecran->graphics().drawRoundRect(-w / 2 + marge, -h / 2 + marge, w - 2 * marge, hautAffichage, 12);
    ecran->graphics().endFill();
    auto* aff = n->add<TextField>("affichage");
    aff->setSize(40);
    aff->setColor(0xFFFFFF);
    aff->setAlign(TextAlign::Center);
    aff->setBoxSize(w - 2 * marge - 20, 52);
    aff->setPos(-aff->boxWidth() / 2, -h / 2 + marge + (hautAffichage - 52) / 2);
    aff->setMouseEnabled(false);
    aff->setText("?");

    // Keys: 7 8 9 / 4 5 6 / 1 2 3 / 0 , back.
    const QString grille[4][3] = {
        {"bt7", "bt8", "bt9"}, {"bt4", "bt5", "bt6"}, {"bt1", "bt2", "bt3"}, {"bt0", "bt11", "btBack"}};
    const double espace = 10;
    const double haut = -h / 2 + marge + hautAffichage + 14;
    const double kw = (w - 2 * marge - 2 * espace) / 3;
    // Four rows and three gaps fill what the display leaves: (195 - 14 + 97 - 30) / 4 = 62.
    const double kh = (h / 2 - marge - haut - 3 * espace) / 4;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c) {
            const QString& nom = grille[r][c];
            std::unique_ptr<Node> k;
            if (nom == "btBack") {
                k = toucheRetour(nom, kw, kh);
            } else {
                // The label is the name without "bt", "bt7" giving "7". The comma key needs its
                // own case, or it would read "11".
                const QString label = nom == "bt11" ? QStringLiteral(",") : nom.mid(2);
                k = touche(nom, label, kw, kh, ToucheChiffre, ToucheChiffreTexte, 36);
            }
            k->setPos(-w / 2 + marge + kw / 2 + c * (kw + espace), haut + kh / 2 + r * (kh + espace));
            n->addChild(std::move(k));
        }
    }
    return n;
}

} // namespace art
