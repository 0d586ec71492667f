/*
 * Builds the display tree of an exercise page in its starting state; nothing here reacts to the
 * pupil. trigoEx2 takes the common page skeleton and adds the statement, the ratio selector, the
 * formula line, the feedback and the labels, using cible and etiquetteCote for the pieces filled
 * in later. Their text fields are created with a sample, which sets the anchor, then emptied. Each
 * piece is handed over to the page and is known by its node name afterwards.
 */
#include "art/TrigoEx2.h"
#include "art/Controls.h"
#include "art/TrigoEx1.h"
#include "platform/Node.h"
#include "platform/TextField.h"

using namespace art::couleur;

namespace art {

namespace {

constexpr double XColonne = 30;
// The centre of the fraction and its bar, which runs from x 250 to 354 (302 ± 52). The whole
// formula line takes its height from YBarre, so it moves as one.
constexpr double XFraction = 302, YBarre = 155, LargeurBarre = 104;
constexpr double LargeurCible = 76, HauteurCible = 52;

// A dashed rounded outline of w × h centred on the origin, drawn as short strokes.
void tirets(Graphics& g, double w, double h, Color c) {
    g.lineStyle(2, c);
    const double x0 = -w / 2, y0 = -h / 2, pas = 9, trait = 5;
    // Strokes of 5 every 9 leave gaps of 4, and starting 10 in keeps them off the rounded corners.
    // A stroke that would pass the far limit is dropped: at w = 76 they start at -28, -19 … 17 and
    // the last ends at 22.
    for (double x = x0 + 10; x + trait <= x0 + w - 10; x += pas) {
        g.moveTo(x, y0);
        g.lineTo(x + trait, y0);
        g.moveTo(x, y0 + h);
        g.lineTo(x + trait, y0 + h);
    }
    for (double y = y0 + 10; y + trait <= y0 + h - 10; y += pas) {
        g.moveTo(x0, y);
        g.lineTo(x0, y + trait);
        g.moveTo(x0 + w, y);
        g.lineTo(x0 + w, y + trait);
    }
    g.noLine();
}

// Makes a slot centred on its origin. Each look has its own background child, while val1 is one
// field shared by looks 2 and 3, so the pupil's side is written the same way for either verdict.
std::unique_ptr<Node> cible(const QString& name) {
    auto c = std::make_unique<Node>(name);
    const double w = LargeurCible, h = HauteurCible;
    c->setLookCount(3);

    Node* vide = c->add<Node>(QStringLiteral("vide"));
    Graphics& g1 = vide->graphics();
    g1.noLine();
    g1.beginFill(0xF2F6FB);
    g1.drawRoundRect(-w / 2, -h / 2, w, h, 12);
    g1.endFill();
    tirets(g1, w, h, Ardoise3);
    c->setChildLooks(vide, {1});

    Node* juste = c->add<Node>(QStringLiteral("juste"));
    juste->graphics().beginFill(VertFonce);
    juste->graphics().drawRoundRect(-w / 2, -h / 2, w, h, 12);
    juste->graphics().endFill();
    c->setChildLooks(juste, {2});

    // Wrong: the pupil's name struck out on red, the right one on a green tag beside it.
    Node* faux = c->add<Node>(QStringLiteral("faux"));
    Graphics& g3 = faux->graphics();
    g3.beginFill(Rouge);
    g3.drawRoundRect(-w / 2, -h / 2, w, h, 12);
    g3.beginFill(VertFonce);
    // The tag starts 8 past the slot's right edge, from x 46 to 122. Its centre, 84, is also where
    // val2 stands (w / 2 + 46), so the two must move together.
    g3.drawRoundRect(w / 2 + 8, -h / 2, 76, h, 12);
    g3.endFill();
    // The stroke in dark slate, so the struck name still reads on the red.
    g3.lineStyle(2.5, Ardoise);
    g3.moveTo(-24, 2);
    g3.lineTo(24, 2);
    c->setChildLooks(faux, {3});
    TextField* v2 =
        texteCentre(c.get(), QStringLiteral("val2"), QStringLiteral("AB"), 24, Blanc, w / 2 + 46, 0);
    v2->setText(QString());
    c->setChildLooks(v2, {3});

    TextField* v1 = texteCentre(c.get(), QStringLiteral("val1"), QStringLiteral("AB"), 24, Blanc, 0, 0);
    v1->setText(QString());
    c->setChildLooks(v1, {2, 3});
    c->setLook(1);
    c->setMouseChildren(false);
    return c;
}

} // namespace

std::unique_ptr<Node> etiquetteCote(const QString& name, double w, double h) {
    auto e = std::make_unique<Node>(name);
    Graphics& g = e->graphics();
    g.noLine();
    // The shadow is the same shape 3 lower in 10 % black, drawn first so that the white tag leaves
    // only its lower edge showing.
    g.beginFill(0x000000, 0.10);
    g.drawRoundRect(-w / 2, -h / 2 + 3, w, h, 12);
    g.beginFill(Blanc);
    g.drawRoundRect(-w / 2, -h / 2, w, h, 12);
    g.endFill();
    g.lineStyle(2, Ardoise2);
    g.drawRoundRect(-w / 2, -h / 2, w, h, 12);
    TextField* v = texteCentre(e.get(), QStringLiteral("val"), QStringLiteral("AB"), 24, Ardoise, 0, 0);
    v->setText(QString());
    e->setMouseChildren(false);
    return e;
}

std::unique_ptr<Node> trigoEx2(const QString& name) {
    auto p = pageExercice(name, 2, QString::fromUtf8("Choisir la formule de trigonométrie"), {358, 320});
    Node* page = p.get();

    texte(page, QStringLiteral("txt1"), QStringLiteral("Le triangle ABC est rectangle en B."), 24, Ardoise,
          XColonne, -212);
    texte(page, QStringLiteral("consigne"), fr("Écris la formule qui permet de calculer~:"), 22, Ardoise2,
          XColonne, -176);
    TextField* t2 =
        texte(page, QStringLiteral("txt2"), QStringLiteral("la longueur "), 24, BleuFonce, XColonne, -134);
    // Placed from the measured width of txt2 as worded here; another wording there means placing
    // txt3 again.
    texte(page, QStringLiteral("txt3"), QStringLiteral("AB"), 24, BleuFonce, t2->x() + t2->boxWidth(), -134);

    texte(page, QStringLiteral("legendeRapport"), fr("Rapport~:"), 22, Ardoise2, XColonne, -86);
    page->addChild(selecteur(QStringLiteral("selecteur1"), 84, 46, 9))->setPos(180, -96);
    texte(page, QStringLiteral("consigne2"), QString::fromUtf8("Puis glisse deux côtés dans la fraction."),
          20, Ardoise3, XColonne, -22);

    // The formula line: ratio, angle, equals sign and fraction bar.
    TextField* t4 = texte(page, QStringLiteral("txt4"), QStringLiteral("..."), 30, Ardoise3, 150, YBarre - 20,
                          0, TextAlign::Right);
    // The height is known only once the field exists, so the y given above is provisional. The
    // right edge stays at x 150, which keeps a ratio of any width against the angle at 154.
    t4->setY(YBarre - t4->height() / 2);
    TextField* t5 = texte(page, QStringLiteral("txt5"), QStringLiteral("ABC"), 30, Ardoise, 154, 0);
    t5->setY(YBarre - t5->height() / 2);
    TextField* egal = texte(page, QStringLiteral("egal"), QStringLiteral("="), 30, Ardoise, 228, 0);
    egal->setY(YBarre - egal->height() / 2);
    Node* barre = page->add<Node>(QStringLiteral("barre"));
    barre->graphics().lineStyle(3, Ardoise);
    barre->graphics().moveTo(XFraction - LargeurBarre / 2, YBarre);
    barre->graphics().lineTo(XFraction + LargeurBarre / 2, YBarre);
    barre->setMouseEnabled(false);
    // Slots 52 high, centred 45 from the bar, leave 19 clear on either side: the upper one ends at
    // y 136, the lower one starts at 174.
    page->addChild(cible(QStringLiteral("cible1")))->setPos(XFraction, YBarre - 45);
    page->addChild(cible(QStringLiteral("cible2")))->setPos(XFraction, YBarre + 45);

    Node* ligne = page->add<Node>(QStringLiteral("correctLigneTrigo"));
    TextField* debut =
        texte(ligne, QStringLiteral("debut"), fr("Le bon rapport était~:"), 20, Ardoise2, 0, 0);
    texte(ligne, QStringLiteral("val"), QStringLiteral("cos"), 22, VertFonce, debut->boxWidth() + 4, -1);
    ligne->setPos(XColonne, 246);
    ligne->setAlpha(0);
    ligne->setMouseChildren(false);

    // Message, colour and score go together by position, from three right down to none. That order
    // matches EcranExercice::noteTroisParties, which shows look 4 - points: two points give look 2
    // and its 2/3.
    page->addChild(panneauCorrection(QStringLiteral("correction"), 420, 84,
                                     {fr("Bravo~! La formule est juste."),
                                      fr("Presque~! Deux éléments sur trois sont justes."),
                                      fr("Un seul élément juste~: regarde la correction."),
                                      fr("Aucun élément juste~: regarde la correction.")},
                                     {VertFonce, BleuFonce, Violet, Rouge}, {QString(), "2/3", "1/3", "0/3"}))
        ->setPos(XColonne, -40);

    // Centres at y 88, 144 and 200: a step of 56 leaves 12 between labels 44 high.
    for (int n = 1; n <= 3; ++n)
        page->addChild(
                etiquetteCote(QStringLiteral("etiquette%1").arg(n), T2LargeurEtiquette, T2HauteurEtiquette))
            ->setPos(425, 88 + 56 * (n - 1));
    return p;
}

} // namespace art
