#include "art/FenBilanExos.h"
#include "art/Controls.h"
#include "art/Typo.h"
#include "platform/Node.h"
#include "platform/TextField.h"

using namespace art::couleur;

namespace art {

std::unique_ptr<Node> fenBilanExos() {
    using namespace fenetreType;
    auto f = std::make_unique<Node>(QStringLiteral("fenBilanExo"));
    // A third of the screen's height, as it is shown.
    const double w = 560, h = 256;
    struct Page {
        Color couleur;
        Icone icone;
        const char* titre;
        const char* message;
    };
    const Page pages[4] = {
        {VertFonce, Icone::Coche, "Bravo~!", "C’est la bonne réponse."},
        {BleuFonce, Icone::Proche, "Presque~!",
         "Ta valeur est proche de la réponse~: vérifie ton calcul et ton arrondi."},
        {Violet, Icone::Ordre, "Pas loin~!",
         "Ta valeur a le bon ordre de grandeur, mais elle manque de précision."},
        {Rouge, Icone::Croix, "Essaie encore",
         "Ce n’est pas la bonne réponse. Relis l’énoncé et vérifie tes calculs."},
    };
    const double yBouton = h / 2 - Marge / 2 - HauteurBouton / 2 - 4;
    f->setLookCount(4);
    for (int k = 1; k <= 4; ++k) {
        const Page& p = pages[k - 1];
        auto* page = f->add<Node>(QStringLiteral("page%1").arg(k));
        fenetreModele(page, -w / 2, -h / 2, w, h, p.couleur, p.icone, fr(p.titre));
        TextField* m = texte(page, QStringLiteral("message"), fr(p.message), TailleTexte, Ardoise,
                             -w / 2 + Marge + 12, 0, w - 2 * Marge - 24, TextAlign::Center);
        // Centred between the band and the button.
        const double haut = -h / 2 + Bande, bas = yBouton - HauteurBouton / 2;
        m->setY((haut + bas) / 2 - m->boxHeight() / 2);
        f->setChildLooks(page, {k});
    }
    f->addChild(boutonFenetre(QStringLiteral("btFermer"), QStringLiteral("Fermer"), Ardoise2))
        ->setPos(0, yBouton);
    return f;
}

} // namespace art
