#include "art/FenBilanQuestion.h"
#include "art/Controls.h"
#include "platform/Node.h"
#include "platform/TextField.h"

using namespace art::couleur;

namespace art {

std::unique_ptr<Node> fenBilanQuestion() {
    auto f = std::make_unique<Node>(QStringLiteral("fenBilanExo"));
    const double w = 480, h = 240, bande = 64;
    f->setLookCount(2);

    auto* juste = f->add<Node>(QStringLiteral("page1"));
    fenetre(juste, w, h, bande, Vert);
    coche(juste->graphics(), 0, -h / 2 + bande / 2, 36, Blanc);
    texteCentre(juste, QStringLiteral("message"), QStringLiteral("Bravo, c’est juste !"), 32, Ardoise, 0, 4);
    texteCentre(juste, QStringLiteral("aide"), QStringLiteral("Touche n’importe où pour continuer."), 20, Ardoise2, 0,
                h / 2 - 34);
    f->setChildLooks(juste, {1});

    auto* faux = f->add<Node>(QStringLiteral("page2"));
    fenetre(faux, w, h, bande, Rouge);
    croix(faux->graphics(), 0, -h / 2 + bande / 2, 30, 7, Blanc);
    TextField* rep = texte(faux, QStringLiteral("rep"), QStringLiteral("Non, essaie encore !"), 32, Ardoise,
                           -w / 2 + 20, 0, w - 40, TextAlign::Center);
    rep->setY(4 - rep->boxHeight() / 2);
    texteCentre(faux, QStringLiteral("aide"), QStringLiteral("Touche n’importe où pour corriger ta réponse."), 20,
                Ardoise2, 0, h / 2 - 34);
    f->setChildLooks(faux, {2});
    return f;
}

} // namespace art
