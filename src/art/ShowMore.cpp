/*
 * Draws the panel that presents the maker's other apps. One table holds the texts and colour of
 * each app: showMore asks carteAppli for a node per entry and sets the nodes out in a grid under
 * the window's band, while nomAppliCarte returns the name for a card number. Both read the table
 * at n - 1, so a card and its reported name stay in step.
 */
#include "art/ShowMore.h"
#include "art/Controls.h"
#include "platform/Node.h"
#include "platform/TextField.h"
#include <array>

using namespace art::couleur;

namespace art {

namespace {

struct AppliEditeur {
    const char* nom;
    const char* niveau;
    const char* signe;
    Color couleur;
};

// The row's index is the card number less one, so reordering rows renumbers the cards. The size 12
// is repeated in nomAppliCarte's range test and in showMore's loop; change all three together.
const std::array<AppliEditeur, 12> Applis = {{
    {"Fractions", "Sixième, cinquième", "½", VertFonce},
    {"Nombres relatifs", "Cinquième", "−3 + 5", BleuFonce},
    {"Proportionnalité", "Cinquième, quatrième", "× k", Violet},
    {"Calcul littéral", "Quatrième", "2(a + b)", Rouge},
    {"Puissances", "Quatrième", "10³", Ardoise2},
    {"Équations", "Quatrième, troisième", "x = ?", VertFonce},
    {"Théorème de Pythagore", "Quatrième", "a² + b²", BleuFonce},
    {"Théorème de Thalès", "Troisième", "AM / AB", Violet},
    {"Fonctions", "Troisième", "f(x)", Rouge},
    {"Statistiques", "Tout le collège", "%", Ardoise2},
    {"Probabilités", "Troisième", "P(A)", VertFonce},
    {"Géométrie dans l’espace", "Tout le collège", "3D", BleuFonce},
}};

constexpr double LargeurCarte = 220, HauteurCarte = 178;

// n must lie in 1 to 12, since the table is read here without a test; showMore's loop keeps to
// that range.
std::unique_ptr<Node> carteAppli(int n) {
    const AppliEditeur& a = Applis[n - 1];
    auto c = std::make_unique<Node>(QStringLiteral("card%1").arg(n));
    const double w = LargeurCarte, h = HauteurCarte;
    Graphics& g = c->graphics();
    g.noLine();
    g.beginFill(0x000000, 0.10);
    g.drawRoundRect(-w / 2, -h / 2 + 3, w, h, 14);
    g.beginFill(a.couleur);
    g.drawRoundRect(-w / 2, -h / 2, w, h, 14);
    g.endFill();
    // The glow, clipped to the card's shape; at rest it is transparent.
    auto* masque = c->add<Node>(QStringLiteral("masque"));
    masque->graphics().beginFill(Blanc);
    masque->graphics().drawRoundRect(-w / 2, -h / 2, w, h, 14);
    masque->graphics().endFill();
    auto* effet = c->add<Node>(QStringLiteral("effet"));
    effet->graphics().noLine();
    effet->graphics().beginFill(Blanc);
    // The disc is 40 across against the card's 220, so it has to be scaled up to cover the card;
    // the mask then holds it inside the rounded corners.
    effet->graphics().drawCircle(0, 0, 20);
    effet->graphics().endFill();
    effet->setAlpha(0);
    effet->setMask(masque);

    texteCentre(c.get(), QStringLiteral("signe"), QString::fromUtf8(a.signe), 38, encreSur(a.couleur), 0,
                -h / 2 + 38);
    // The name, on one or two lines, centred between the sign and the level.
    TextField* nom = texte(c.get(), QStringLiteral("nom"), QString::fromUtf8(a.nom), 22, encreSur(a.couleur),
                           -w / 2 + 12, 0, w - 24, TextAlign::Center);
    TextField* niveau = texte(c.get(), QStringLiteral("niveau"), QString::fromUtf8(a.niveau), 19,
                              encreSur(a.couleur), 0, 0, 0, TextAlign::Center);
    // This has to come before the name is placed, because that step reads niveau->y(). The box's
    // bottom sits 10 above the card's lower edge, at y = 79.
    niveau->setPos(-niveau->boxWidth() / 2, h / 2 - 10 - niveau->boxHeight());
    // Centred between the sign and the level, so that a name on two lines keeps clear of both.
    nom->setY((-h / 2 + 62 + niveau->y()) / 2 - nom->boxHeight() / 2);
    niveau->setAlpha(0.85);
    c->setMouseChildren(false);
    return c;
}

} // namespace

QString nomAppliCarte(int n) {
    return n >= 1 && n <= 12 ? QString::fromUtf8(Applis[n - 1].nom) : QString();
}

std::unique_ptr<Node> showMore() {
    auto p = std::make_unique<Node>(QStringLiteral("showMore"));
    const double w = 1024, h = 768;
    // The windows' own look: the band with its icon and title.
    fenetreModele(p.get(), -w / 2, -h / 2, w, h, Ardoise, Icone::Info,
                  QStringLiteral("D’autres applications pour apprendre"));
    texte(p.get(), QStringLiteral("sousTitre"),
          QStringLiteral("Touche une carte pour découvrir l’application sur notre site."), 22, Ardoise2,
          -w / 2 + 44, -h / 2 + fenetreType::Bande + 16);
    const double gx = 24, gy = 22;
    // Four cards and three gaps span 952, so the column centres are -366, -122, 122 and 366; the
    // row centres are -167, 33 and 233.
    const double x0 = -(4 * LargeurCarte + 3 * gx) / 2 + LargeurCarte / 2;
    const double y0 = -h / 2 + 128 + HauteurCarte / 2;
    for (int n = 1; n <= 12; ++n) {
        Node* c = p->addChild(carteAppli(n));
        // The integer division gives the row and the remainder the column: card 7 has 6 % 4 = 2
        // and 6 / 4 = 1, hence (122, 33).
        c->setPos(x0 + ((n - 1) % 4) * (LargeurCarte + gx), y0 + ((n - 1) / 4) * (HauteurCarte + gy));
    }
    Node* fermer = p->addChild(boutonFermer());
    fermer->setPos(w / 2 - 44, -h / 2 + fenetreType::Bande / 2);
    return p;
}

} // namespace art
