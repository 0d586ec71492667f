/*
 * Builds both feedback pages under one node and ties each to its own look, so that a change of
 * look swaps band, title, message and hint together.
 */
#include "art/FenBilanQuestion.h"
#include "art/Controls.h"
#include "art/Typo.h"
#include "platform/Node.h"
#include "platform/TextField.h"

using namespace art::couleur;

namespace art {

std::unique_ptr<Node> fenBilanQuestion() {
    using namespace fenetreType;
    auto f = std::make_unique<Node>(QStringLiteral("fenBilanExo"));
    // A quarter of the screen's height, as it is shown.
    const double w = 500, h = 192;
    // With h = 192 the card runs from -96 to 96 and its band ends at -36, so the message is
    // centred at 0 and the hint at 70.
    const double yMessage = -h / 2 + Bande + 36, yAide = h / 2 - 26;
    f->setLookCount(2);

    auto* juste = f->add<Node>(QStringLiteral("page1"));
    fenetreModele(juste, -w / 2, -h / 2, w, h, VertFonce, Icone::Coche, QStringLiteral("Bonne réponse"));
    texteCentre(juste, QStringLiteral("message"), fr("Bravo, c’est juste~!"), 28, Ardoise, 0, yMessage);
    texteCentre(juste, QStringLiteral("aide"), fr("Touche n’importe où pour continuer."), TailleAide,
                Ardoise2, 0, yAide);
    f->setChildLooks(juste, {1});

    auto* faux = f->add<Node>(QStringLiteral("page2"));
    fenetreModele(faux, -w / 2, -h / 2, w, h, Rouge, Icone::Croix, QStringLiteral("À corriger"));
    TextField* rep = texte(faux, QStringLiteral("rep"), QStringLiteral("Non, essaie encore !"), 28, Ardoise,
                           -w / 2 + Marge, 0, w - 2 * Marge, TextAlign::Center);
    // A box of given width is placed by its top edge, so half its height is taken off to centre it
    // on yMessage.
    rep->setY(yMessage - rep->boxHeight() / 2);
    texteCentre(faux, QStringLiteral("aide"), fr("Touche n’importe où pour corriger ta réponse."), TailleAide,
                Ardoise2, 0, yAide);
    f->setChildLooks(faux, {2});
    return f;
}

} // namespace art
