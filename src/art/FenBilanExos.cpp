#include "art/FenBilanExos.h"
#include "art/Controls.h"
#include "platform/Node.h"
#include "platform/TextField.h"

using namespace art::couleur;

namespace art {

namespace {

enum class Signe { Coche, Proche, Ordre, Croix };

void signe(Graphics& g, Signe s, double cx, double cy) {
    switch (s) {
    case Signe::Coche: coche(g, cx, cy, 38, Blanc); break;
    case Signe::Croix: croix(g, cx, cy, 32, 7, Blanc); break;
    case Signe::Proche:
        // A target with its centre almost hit.
        g.lineStyle(3.5, Blanc);
        g.drawCircle(cx, cy, 17);
        g.drawCircle(cx, cy, 8);
        g.noLine();
        g.beginFill(Blanc);
        g.drawCircle(cx + 5, cy - 3, 3.5);
        g.endFill();
        break;
    case Signe::Ordre:
        // "≈": two waves.
        g.lineStyle(4, Blanc);
        for (double dy : {-6.0, 6.0}) {
            g.moveTo(cx - 18, cy + dy + 2);
            g.curveTo(cx - 9, cy + dy - 8, cx, cy + dy);
            g.curveTo(cx + 9, cy + dy + 8, cx + 18, cy + dy - 2);
        }
        break;
    }
}

} // namespace

std::unique_ptr<Node> fenBilanExos() {
    auto f = std::make_unique<Node>(QStringLiteral("fenBilanExo"));
    const double w = 540, h = 300, bande = 72;
    struct Page {
        Color couleur;
        Signe signe;
        const char* titre;
        const char* message;
    };
    const Page pages[4] = {
        {VertFonce, Signe::Coche, "Bravo !", "C’est la bonne réponse."},
        {BleuFonce, Signe::Proche, "Presque !", "Ta valeur est proche de la réponse : vérifie ton calcul et ton arrondi."},
        {Violet, Signe::Ordre, "Pas loin !", "Ta valeur a le bon ordre de grandeur, mais elle manque de précision."},
        {Rouge, Signe::Croix, "Essaie encore", "Ce n’est pas la bonne réponse. Relis l’énoncé et vérifie tes calculs."},
    };
    f->setLookCount(4);
    for (int k = 1; k <= 4; ++k) {
        const Page& p = pages[k - 1];
        auto* page = f->add<Node>(QStringLiteral("page%1").arg(k));
        fenetre(page, w, h, bande, p.couleur);
        signe(page->graphics(), p.signe, -w / 2 + 44, -h / 2 + bande / 2);
        TextField* t = texte(page, QStringLiteral("intitule"), QString::fromUtf8(p.titre), 32, Blanc, -w / 2 + 78, 0);
        t->setY(-h / 2 + bande / 2 - t->boxHeight() / 2);
        TextField* m = texte(page, QStringLiteral("message"), QString::fromUtf8(p.message), 24, Ardoise, -w / 2 + 36,
                             0, w - 72, TextAlign::Center);
        m->setY(-h / 2 + bande + (h - bande - 90) / 2 - m->boxHeight() / 2);
        f->setChildLooks(page, {k});
    }
    Node* fermer = f->addChild(bouton(QStringLiteral("btFermer"), QStringLiteral("Fermer"), 180, 54, Ardoise2));
    fermer->setPos(0, h / 2 - 48);
    return f;
}

} // namespace art
