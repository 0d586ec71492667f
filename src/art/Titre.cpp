#include "art/Titre.h"
#include "art/Controls.h"
#include "platform/Node.h"
#include "platform/TextField.h"

using namespace art::couleur;

namespace art {

namespace {

// A pill button of the title bar with a small drawn icon on its left.
std::unique_ptr<Node> boutonTitre(const QString& name, const QString& label, double w, bool grille) {
    auto b = std::make_unique<Node>(name);
    Graphics& g = b->graphics();
    g.noLine();
    g.beginFill(Ardoise2);
    g.drawRoundRect(-w / 2, -22, w, 44, 22);
    g.endFill();
    const double xi = -w / 2 + 26;
    if (grille) {
        // Four small squares: other apps.
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) {
                g.beginFill(Blanc);
                g.drawRoundRect(xi - 9 + i * 10, -9 + j * 10, 8, 8, 2);
            }
        g.endFill();
    } else {
        // An "i" in a ring: about.
        g.lineStyle(2.5, Blanc);
        g.drawCircle(xi, 0, 10);
        g.noLine();
        g.beginFill(Blanc);
        g.drawCircle(xi, -5, 1.8);
        g.drawRect(xi - 1.5, -2, 3, 8);
        g.endFill();
    }
    // The label centred in the room right of the icon.
    texteCentre(b.get(), QStringLiteral("label"), label, 18, Blanc, (xi + 12 + w / 2 - 12) / 2, 0);
    b->setMouseChildren(false);
    return b;
}

} // namespace

std::unique_ptr<Node> titre() {
    auto t = std::make_unique<Node>(QStringLiteral("titre"));
    Graphics& g = t->graphics();
    g.noLine();
    g.beginFill(Ardoise);
    g.drawRect(0, 0, TitreLargeur, TitreHauteur);
    g.endFill();
    // The emblem: a right triangle with its right-angle mark on a blue tile.
    g.beginFill(Bleu);
    g.drawRoundRect(20, 14, 48, 48, 12);
    g.beginFill(Blanc);
    g.drawPolygon({{30, 52}, {58, 52}, {58, 24}});
    g.endFill();
    g.beginFill(Rouge);
    g.drawRect(50, 44, 8, 8);
    g.endFill();

    TextField* nom = texte(t.get(), QStringLiteral("nom"), QStringLiteral("Ortalis"), 36, Blanc, 82, 0);
    nom->setY(TitreHauteur / 2 - nom->boxHeight() / 2 - 1);
    TextField* sous = texte(t.get(), QStringLiteral("sousTitre"),
                            QStringLiteral("La trigonométrie dans le triangle rectangle"), 18, BleuPale,
                            nom->x() + nom->boxWidth() + 14, 0);
    sous->setY(nom->y() + nom->boxHeight() - sous->boxHeight() - 6);

    Node* infos = t->addChild(boutonTitre(QStringLiteral("btInfos"), QStringLiteral("À propos"), 136, false));
    infos->setPos(TitreLargeur - 20 - 160 - 12 - 136 / 2.0, TitreHauteur / 2);
    Node* pub = t->addChild(boutonTitre(QStringLiteral("btPub"), QStringLiteral("Autres applis"), 160, true));
    pub->setPos(TitreLargeur - 20 - 160 / 2.0, TitreHauteur / 2);
    return t;
}

} // namespace art
