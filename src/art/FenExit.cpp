/*
 * Draws the card straight into the root node, with no pages or looks, then sets the warning and a
 * row of two buttons under the band.
 */
#include "art/FenExit.h"
#include "art/Controls.h"
#include "art/Typo.h"
#include "platform/Node.h"
#include "platform/TextField.h"

using namespace art::couleur;

namespace art {

std::unique_ptr<Node> fenExit() {
    using namespace fenetreType;
    auto f = std::make_unique<Node>(QStringLiteral("fenExit"));
    // A quarter of the screen's height, as it is shown.
    const double w = 520, h = 192;
    fenetreModele(f.get(), -w / 2, -h / 2, w, h, Rouge, Icone::Question, fr("Quitter l’exercice~?"));
    texteCentre(f.get(), QStringLiteral("message"), fr("Tes réponses à cet exercice seront perdues."),
                TailleTexte, Ardoise2, 0, -h / 2 + Bande + 30);
    // Centre of the button row: 96 - 12 - 25 - 4 = 55, so the buttons end at 80, 16 units above
    // the card's lower edge.
    const double yb = h / 2 - Marge / 2 - HauteurBouton / 2 - 4;
    // Centres at -112 and 112 leave 24 units between the two buttons, each 200 wide.
    f->addChild(boutonFenetre(QStringLiteral("btContinuer"), QStringLiteral("Continuer"), VertFonce))
        ->setPos(-LargeurBouton / 2 - 12, yb);
    f->addChild(boutonFenetre(QStringLiteral("btQuitter"), QStringLiteral("Quitter"), Rouge))
        ->setPos(LargeurBouton / 2 + 12, yb);
    return f;
}

} // namespace art
