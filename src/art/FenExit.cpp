#include "art/FenExit.h"
#include "art/Controls.h"
#include "platform/Node.h"

using namespace art::couleur;

namespace art {

std::unique_ptr<Node> fenExit() {
    auto f = std::make_unique<Node>(QStringLiteral("fenExit"));
    const double w = 520, h = 240, bande = 70;
    fenetre(f.get(), w, h, bande, Rouge);
    texteCentre(f.get(), QStringLiteral("intitule"), QStringLiteral("Quitter l’exercice ?"), 32, Blanc, 0,
                -h / 2 + bande / 2);
    texteCentre(f.get(), QStringLiteral("message"), QStringLiteral("Tes réponses à cet exercice seront perdues."), 22,
                Ardoise2, 0, -h / 2 + bande + 36);
    Node* continuer = f->addChild(bouton(QStringLiteral("btContinuer"), QStringLiteral("Continuer"), 200, 56, VertFonce));
    continuer->setPos(-115, h / 2 - 50);
    Node* quitter = f->addChild(bouton(QStringLiteral("btQuitter"), QStringLiteral("Quitter"), 200, 56, Rouge));
    quitter->setPos(115, h / 2 - 50);
    return f;
}

} // namespace art
