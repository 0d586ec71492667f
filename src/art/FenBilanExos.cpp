#include "art/FenBilanExos.h"
#include "art/Controls.h"
#include "art/Typo.h"
#include "platform/Node.h"
#include "platform/TextField.h"
#include <algorithm>
#include <vector>

using namespace art::couleur;

namespace art {

namespace {

// The pale chip under the pupil's answer: a light tint of the palette's pale blue.
constexpr Color FondReponse = 0xEDF2F9;

} // namespace

QString ligneTaReponse(const QString& saisie) {
    return saisie.isEmpty() ? QString() : fr("Ta réponse~: ") + saisie;
}

std::unique_ptr<Node> fenBilanExos(const QString& saisie) {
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
    // Each message holds on one line, so that the pupil's answer finds its room under it.
    const Page pages[4] = {
        {VertFonce, Icone::Coche, "Bravo~!", "C’est la bonne réponse."},
        {BleuFonce, Icone::Proche, "Presque~!", "Vérifie ton calcul et ton arrondi."},
        {Violet, Icone::Ordre, "Pas loin~!", "Garde plus de décimales dans tes calculs."},
        {Rouge, Icone::Croix, "Essaie encore", "Relis l’énoncé et vérifie tes calculs."},
    };
    const double yBouton = h / 2 - Marge / 2 - HauteurBouton / 2 - 4;
    const double largeurTexte = w - 2 * Marge - 24;
    // The room between the band and the button.
    const double haut = -h / 2 + Bande, bas = yBouton - HauteurBouton / 2;

    f->setLookCount(4);
    std::vector<TextField*> messages;
    double hauteurMessage = 0;
    for (int k = 1; k <= 4; ++k) {
        const Page& p = pages[k - 1];
        auto* page = f->add<Node>(QStringLiteral("page%1").arg(k));
        fenetreModele(page, -w / 2, -h / 2, w, h, p.couleur, p.icone, fr(p.titre));
        messages.push_back(texte(page, QStringLiteral("message"), fr(p.message), TailleTexte, Ardoise,
                                 -w / 2 + Marge + 12, 0, largeurTexte, TextAlign::Center));
        hauteurMessage = std::max(hauteurMessage, messages.back()->boxHeight());
        f->setChildLooks(page, {k});
    }

    // The pupil's answer, the same on every page: one line in a pale chip between the message and
    // the button, shrunk down to 16 px for the longest entries. Without it the message stands alone
    // between the band and the button.
    const QString ligne = ligneTaReponse(saisie);
    Node* chip = f->add<Node>(QStringLiteral("fondReponse"));
    constexpr double HauteurChip = 40;
    const double ecart = (bas - haut - hauteurMessage - HauteurChip) / 3;
    const double hautChip = bas - ecart - HauteurChip;
    TextField* rep = texteCentre(f.get(), QStringLiteral("taReponse"), ligne, TailleTexte, Ardoise, 0,
                                 hautChip + HauteurChip / 2);
    while (rep->size() > 16 && rep->textWidth() > largeurTexte - 24)
        rep->setSize(rep->size() - 1);
    rep->setPos(-rep->boxWidth() / 2, hautChip + HauteurChip / 2 - rep->boxHeight() / 2);
    if (ligne.isEmpty()) {
        rep->setVisible(false);
        chip->setVisible(false);
    } else {
        const double lc = std::min(largeurTexte, rep->textWidth() + 32);
        Graphics& g = chip->graphics();
        g.noLine();
        g.beginFill(FondReponse);
        g.drawRoundRect(-lc / 2, hautChip, lc, HauteurChip, 12);
        g.endFill();
    }
    const double basMessages = ligne.isEmpty() ? bas : hautChip;
    for (TextField* m : messages)
        m->setY((haut + basMessages) / 2 - m->boxHeight() / 2);

    f->addChild(boutonFenetre(QStringLiteral("btFermer"), QStringLiteral("Fermer"), Ardoise2))
        ->setPos(0, yBouton);
    return f;
}

} // namespace art
