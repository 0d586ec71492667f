#include "art/FinExo.h"
#include "art/Controls.h"
#include "art/TrigoEx1.h"
#include "platform/Node.h"
#include "platform/TextField.h"

using namespace art::couleur;

namespace art {

namespace {

constexpr double Largeur = 1024, Hauteur = 584, Debord = 16;
// The card's side margins: it spans the safe area's width, x −466 to 466 once placed at x −512.
constexpr double Marge = 46;
constexpr double YJauge = 214, EpaisseurJauge = 22;

// The small QR-like emblem of the QR button: three corner squares and a few modules.
void emblemeQR(Graphics& g, double cx, double cy, double s) {
    const double m = s / 7;
    g.noLine();
    for (auto [ox, oy] : {std::pair{0.0, 0.0}, {4.0, 0.0}, {0.0, 4.0}}) {
        g.beginFill(Blanc);
        g.drawRect(cx - s / 2 + ox * m, cy - s / 2 + oy * m, 3 * m, 3 * m);
        g.beginFill(Violet);
        g.drawRect(cx - s / 2 + (ox + 1) * m, cy - s / 2 + (oy + 1) * m, m, m);
    }
    g.beginFill(Blanc);
    g.drawRect(cx - s / 2 + 4 * m, cy - s / 2 + 4 * m, m, m);
    g.drawRect(cx - s / 2 + 6 * m, cy - s / 2 + 5 * m, m, 2 * m);
    g.drawRect(cx - s / 2 + 5 * m, cy - s / 2 + 6 * m, m, m);
    g.endFill();
}

// A downward arrow over a tray, the emblem of the download button.
void emblemeTelechargement(Graphics& g, double cx, double cy, double s) {
    const double k = s / 24;
    g.noLine();
    g.beginFill(Blanc);
    g.drawPolygon({{cx - 3 * k, cy - 11 * k},
                   {cx + 3 * k, cy - 11 * k},
                   {cx + 3 * k, cy - 2 * k},
                   {cx + 8 * k, cy - 2 * k},
                   {cx, cy + 6 * k},
                   {cx - 8 * k, cy - 2 * k},
                   {cx - 3 * k, cy - 2 * k}});
    g.drawRect(cx - 11 * k, cy + 8 * k, 22 * k, 3 * k);
    g.endFill();
}

// A button with an emblem on the left of its label.
std::unique_ptr<Node> boutonEmbleme(const QString& name, const QString& label, double w, Color fill,
                                    void (*embleme)(Graphics&, double, double, double)) {
    auto b = bouton(name, QString(), w, 60, fill);
    TextField* t = texteCentre(b.get(), QStringLiteral("label2"), label, 24, Blanc, 16, 0);
    embleme(b->graphics(), t->x() - 20, 0, 26);
    return b;
}

} // namespace

std::unique_ptr<Node> finExo(const QString& name) {
    auto f = std::make_unique<Node>(name);
    // The full width of a page, transparent: the report's bounds are exactly 1024 wide, and it takes
    // every press over the exercise under it.
    // The press guard is a node of its own, transparent as a whole, so that it is never mistaken for
    // something to see.
    Node* garde = f->add<Node>(QStringLiteral("garde"));
    garde->graphics().beginFill(Blanc);
    garde->graphics().drawRect(0, 0, Largeur, Hauteur);
    garde->graphics().endFill();
    garde->setAlpha(0);
    // The card reaches a little above the report's origin, over the top edge of the page's own card.
    carte(f.get(), QRectF(Marge, -Debord, Largeur - 2 * Marge, Hauteur + Debord - 4), Blanc, 16);
    // A band in the report's colour across the top.
    Graphics& g = f->graphics();
    g.noLine();
    g.beginFill(Violet);
    g.drawRoundRect(Marge, -Debord, Largeur - 2 * Marge, 78 + Debord, 16);
    // Each shape is its own fill: overlapping shapes of one fill would cancel out.
    g.beginFill(Violet);
    g.drawRect(Marge, 40, Largeur - 2 * Marge, 38);
    g.endFill();
    texteCentre(f.get(), QStringLiteral("intitule"), QStringLiteral("Bilan de l’exercice"), 36, Blanc,
                Largeur / 2, 31);
    texteCentre(f.get(), QStringLiteral("intitule"), QString::fromUtf8("Ton taux de réussite"), 22, Ardoise2,
                Largeur / 2, 112);

    // The gauge: the four bands of the verdicts, 0–40, 40–60, 60–80, 80–100 %.
    Node* jauge = f->add<Node>(QStringLiteral("jauge"));
    Graphics& j = jauge->graphics();
    j.noLine();
    j.beginFill(0xE8EEF7);
    j.drawRoundRect(FinExoJaugeX - 6, YJauge - 6, FinExoJaugeLongueur + 12, EpaisseurJauge + 12, 17);
    struct Bande {
        double de, a;
        Color c;
    } bandes[] = {{0, 0.4, Rouge}, {0.4, 0.6, VioletClair}, {0.6, 0.8, Bleu}, {0.8, 1, Vert}};
    for (const Bande& b : bandes) {
        j.beginFill(b.c);
        j.drawRect(FinExoJaugeX + b.de * FinExoJaugeLongueur, YJauge, (b.a - b.de) * FinExoJaugeLongueur,
                   EpaisseurJauge);
    }
    j.endFill();
    for (int p : {0, 40, 60, 80, 100})
        texteCentre(jauge, QStringLiteral("graduation%1").arg(p), QStringLiteral("%1%").arg(p), 16, Ardoise2,
                    FinExoJaugeX + p / 100.0 * FinExoJaugeLongueur, YJauge + EpaisseurJauge + 24);
    jauge->setMouseEnabled(false);
    jauge->setMouseChildren(false);

    // The marker: a bubble whose tip points at the gauge.
    Node* niveau = f->add<Node>(QStringLiteral("niveau"));
    Graphics& n = niveau->graphics();
    n.noLine();
    n.beginFill(0x000000, 0.12);
    n.drawRoundRect(-48, -66, 96, 50, 14);
    n.beginFill(Ardoise);
    n.drawRoundRect(-48, -70, 96, 50, 14);
    n.beginFill(Ardoise);
    n.drawPolygon({{-10, -22}, {10, -22}, {0, -6}});
    n.beginFill(Blanc);
    n.drawCircle(0, 0, 6);
    n.beginFill(Ardoise);
    n.drawCircle(0, 0, 3);
    n.endFill();
    TextField* val = texteCentre(niveau, QStringLiteral("val"), QStringLiteral("100%"), 28, Blanc, 0, -45);
    val->setText(QStringLiteral("0%"));
    niveau->setPos(FinExoJaugeX, YJauge + EpaisseurJauge / 2);
    niveau->setMouseEnabled(false);
    niveau->setMouseChildren(false);

    TextField* bilan =
        texte(f.get(), QStringLiteral("bilan"), QString(), 24, Ardoise, 112, 290, 800, TextAlign::Center);
    bilan->setBoxSize(800, 70);
    bilan->setText(QString());

    f->addChild(bouton(QStringLiteral("btAgain"), QStringLiteral("Recommencer l’exercice"), 330, 60, Rouge))
        ->setPos(Largeur / 2, 404);
    f->addChild(
         boutonEmbleme(QStringLiteral("btGenereQR"), QStringLiteral("Mon code QR"), 300, Violet, emblemeQR))
        ->setPos(Largeur / 2 - 160, 500);
    f->addChild(boutonEmbleme(QStringLiteral("btDownload"), QString::fromUtf8("Télécharger la fiche"), 300,
                              BleuFonce, emblemeTelechargement))
        ->setPos(Largeur / 2 + 160, 500);
    f->addChild(boutonQuitter())->setPos(Largeur - Marge - 50, 31);
    return f;
}

} // namespace art
