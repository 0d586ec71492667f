#include "art/CodeQR.h"
#include "art/Controls.h"
#include "art/TrigoEx1.h"
#include "platform/Node.h"
#include "platform/TextField.h"
#include <algorithm>

using namespace art::couleur;

namespace art {

namespace {

// The card starts Y0 below the window's origin: once slid up it sits under the page's counters and
// covers the report's buttons.
constexpr double X0 = 162, Y0 = 62, Largeur = 700, Hauteur = 570, Bande = fenetreType::Bande;
constexpr double HauteurPage1 = 420;
constexpr double LargeurChamp = 290, HauteurChamp = 44, Retrait = 10, YChamp = 26;
// Page 2 shows the names larger, in the column left of the code.
constexpr double LargeurLecture = 310;
constexpr double TailleSaisie = 26, TailleLecture = 30, TailleMin = 16;

// A field with its caption above it, in a group that the pages move as one. On page 1 the field sits
// inside a frame, its text set in from the frame's edge.
void blocChamp(Node* w, const QString& bloc, const QString& legende, const QString& champ) {
    Node* b = w->add<Node>(bloc);
    texte(b, QStringLiteral("legende"), legende, 18, Ardoise2, 0, 0);
    Node* cadre = b->add<Node>(QStringLiteral("cadre"));
    Graphics& g = cadre->graphics();
    g.lineStyle(1.5, BleuPale);
    g.beginFill(0xF5F8FC);
    g.drawRoundRect(0, YChamp, LargeurChamp, HauteurChamp, 10);
    g.endFill();
    cadre->setMouseEnabled(false);
    auto* t = b->add<TextField>(champ);
    t->setColor(Ardoise);
    t->setAutoSize(AutoSize::None);
}

void limite(Node* w, const QString& name, int look) {
    w->setChildLooks(w->child(name), {look});
}

} // namespace

std::unique_ptr<Node> codeQR(const QString& name) {
    auto w = std::make_unique<Node>(name);
    // The windows' own look: the band with its icon and title. Page 1 holds less than page 2: its
    // card is shorter, so that no gap is left between the fields and the buttons.
    Node* fondNode = w->add<Node>(QStringLiteral("fenetre"));
    fenetreModele(fondNode, X0, Y0, Largeur, Hauteur, Violet, Icone::CodeQR, QStringLiteral("Mon code QR"));
    Node* fond1 = w->add<Node>(QStringLiteral("fenetre1"));
    fenetreModele(fond1, X0, Y0, Largeur, HauteurPage1, Violet, Icone::CodeQR, QStringLiteral("Mon code QR"));

    // Page 1: the names.
    texte(w.get(), QStringLiteral("consigne"),
          QString::fromUtf8(
              "Écris ton nom et ton prénom : ils seront inscrits dans le code QR de ton résultat.")
              .replace(QStringLiteral(" :"), fr("~:")),
          20, Ardoise2, X0 + 50, Y0 + Bande + 26, Largeur - 100, TextAlign::Center);
    blocChamp(w.get(), QStringLiteral("blocNom"), QStringLiteral("Nom"), QStringLiteral("ch_Nom"));
    blocChamp(w.get(), QStringLiteral("blocPrenom"), QString::fromUtf8("Prénom"),
              QStringLiteral("ch_Prenom"));
    TextField* alerte = texte(w.get(), QStringLiteral("alerte"), QString(), 20, Rouge, X0 + 50, Y0 + 258,
                              Largeur - 100, TextAlign::Center);
    alerte->setBoxSize(Largeur - 100, 56);
    w->addChild(boutonFenetre(QStringLiteral("btAnnuler"), QStringLiteral("Annuler"), Ardoise2))
        ->setPos(X0 + Largeur / 2 - 125, Y0 + HauteurPage1 - 56);
    Node* valider = w->addChild(boutonValider());
    valider->setLook(2);
    valider->setPos(X0 + Largeur / 2 + 125, Y0 + HauteurPage1 - 56);

    // Page 2: the code.
    Node* cible = w->add<Node>(QStringLiteral("cibleQR"));
    cible->graphics().beginFill(0xE8EEF7);
    cible->graphics().drawRect(0, 0, 270, 270);
    cible->graphics().endFill();
    cible->setPos(X0 + Largeur - 50 - 270, Y0 + Bande + 30);
    cible->setMouseEnabled(false);
    texte(w.get(), QStringLiteral("legendeQR"),
          QString::fromUtf8("Montre ce code à ton professeur : il le lira avec son appareil.")
              .replace(QStringLiteral(" :"), fr("~:")),
          18, Ardoise2, X0 + 50, Y0 + 330, 300);
    w->addChild(boutonFenetre(QStringLiteral("btModifier"), QStringLiteral("Modifier"), Ardoise2))
        ->setPos(X0 + Largeur / 2 - 125, Y0 + Hauteur - 62);
    w->addChild(boutonFenetre(QStringLiteral("btFermer"), QStringLiteral("Fermer"), BleuFonce))
        ->setPos(X0 + Largeur / 2 + 125, Y0 + Hauteur - 62);

    w->setLookCount(2);
    for (const char* n : {"fenetre1", "consigne", "alerte", "btAnnuler", "btValider"})
        limite(w.get(), QString::fromLatin1(n), 1);
    for (const char* n : {"fenetre", "cibleQR", "legendeQR", "btModifier", "btFermer"})
        limite(w.get(), QString::fromLatin1(n), 2);
    pageCodeQR(w.get(), 1);
    return w;
}

void pageCodeQR(Node* w, int page) {
    if (!w) return;
    w->setLook(page);
    Node* nom = w->child(QStringLiteral("blocNom"));
    Node* prenom = w->child(QStringLiteral("blocPrenom"));
    if (!nom || !prenom) return;
    const bool saisie = page == 1;
    if (saisie) {
        nom->setPos(X0 + 50, Y0 + 176);
        prenom->setPos(X0 + Largeur - 50 - LargeurChamp, Y0 + 176);
    } else {
        nom->setPos(X0 + 50, Y0 + Bande + 36);
        prenom->setPos(X0 + 50, Y0 + Bande + 136);
    }
    for (Node* b : {nom, prenom}) {
        if (Node* cadre = b->child(QStringLiteral("cadre"))) cadre->setVisible(saisie);
        for (const auto& c : b->children())
            if (auto* t = dynamic_cast<TextField*>(c.get());
                t && t->name().startsWith(QStringLiteral("ch_"))) {
                t->setColor(saisie ? Ardoise : Violet);
                ajusteChampQR(t, page);
            }
    }
}

void ajusteChampQR(TextField* t, int page) {
    if (!t) return;
    const bool saisie = page == 1;
    const double largeur = saisie ? LargeurChamp - 2 * (Retrait - TextField::Gutter) : LargeurLecture;
    const double x = saisie ? Retrait - TextField::Gutter : 0;
    const double cy = YChamp + HauteurChamp / 2;
    double taille = saisie ? TailleSaisie : TailleLecture;
    t->setBoxSize(largeur, t->boxHeight());
    t->setSize(taille);
    while (taille > TailleMin && t->textWidth() > largeur - 2 * TextField::Gutter) {
        taille = std::max(TailleMin, taille - 1);
        t->setSize(taille);
    }
    // One line, centred on the frame's middle.
    const double hauteur = taille * 1.25 + 2 * TextField::Gutter;
    t->setBoxSize(largeur, hauteur);
    t->setPos(x, cy - hauteur / 2);
}

} // namespace art
