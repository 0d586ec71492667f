/*
 * Lays twelve shared keys in one row on a white card centred on its origin. Key names and labels
 * follow the same rule as on the numeric keypad.
 */
#include "art/ClavierLigne.h"
#include "art/Clavier.h"
#include "platform/Node.h"

namespace art {

std::unique_ptr<Node> clavierLigne(const QString& name) {
    auto n = std::make_unique<Node>(name);
    const double w = ClavierLigneLargeur, h = ClavierLigneHauteur, marge = 12, espace = 8;
    n->graphics().beginFill(0xFFFFFF);
    n->graphics().drawRoundRect(-w / 2, -h / 2, w, h, 16);
    n->graphics().endFill();
    n->setDropShadow(DropShadow{0x000000, 0.10, 6, 4, 90});

    const QString ordre[12] = {"bt1", "bt2", "bt3", "bt4", "bt5",  "bt6",
                               "bt7", "bt8", "bt9", "bt0", "bt11", "btBack"};
    // Twelve keys and eleven gaps between the margins: (950 - 24 - 88) / 12 ≈ 69.8 wide and 76
    // high. Another number of keys means changing the 11, the 12 and the loop's bound together.
    const double kw = (w - 2 * marge - 11 * espace) / 12, kh = h - 2 * marge;
    for (int i = 0; i < 12; ++i) {
        const QString& nom = ordre[i];
        std::unique_ptr<Node> k;
        if (nom == "btBack")
            k = toucheRetour(nom, kw, kh);
        else
            k = touche(nom, nom == "bt11" ? QStringLiteral(",") : nom.mid(2), kw, kh, ToucheChiffre,
                       ToucheChiffreTexte, 36);
        k->setPos(-w / 2 + marge + kw / 2 + i * (kw + espace), 0);
        n->addChild(std::move(k));
    }
    return n;
}

} // namespace art
