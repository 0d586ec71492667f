/*
 * Builds the frame of a training exercise page, two reusable parts for it, and the first
 * exercise's page. pageExercice lays down the header, the white card and the buttons; trigoEx1
 * then fills the card's right-hand column with prompts, a selecteur under each, and a
 * panneauCorrection at the bottom. The nodes are returned in their idle state: option texts empty,
 * prompt fields holding a sample name, feedback transparent. The node names are the handles by
 * which the behaviour reaches them, so renaming one breaks that link.
 */
#include "art/TrigoEx1.h"
#include "art/Compteur.h"
#include "art/Controls.h"
#include "platform/Node.h"
#include "platform/TextField.h"

using namespace art::couleur;

namespace art {

/*---- The skeleton ----*/

namespace {

constexpr double EchelleCompteur = 0.46;

// The caption is a child of the page and not of the counter, so that the counter's reduced scale
// doesn't shrink its text as well; both share the same x.
void compteurAvecLegende(Node* page, const QString& name, const QString& legende, double x) {
    Node* c = page->addChild(compteur(name));
    c->setScale(EchelleCompteur);
    c->setPos(x, -316);
    texteCentre(page, name + QStringLiteral("Legende"), legende, 16, Ardoise2, x, -259);
}

} // namespace

std::unique_ptr<Node> pageExercice(const QString& name, int numero, const QString& titre, QPointF posBoutons,
                                   std::optional<QPointF> posSuite) {
    auto p = std::make_unique<Node>(name);
    // The header: a white band of the safe area's width holding the title, the counters and the
    // quit button, legible whatever the exercise's colour.
    Node* entete = p->add<Node>(QStringLiteral("entete"));
    // The band ends at y = -240 and the card below starts at -228, which leaves a gap of 12. Both
    // are drawn before the buttons, so that these lie over them.
    carte(entete, QRectF(-466, -370, 932, 130), Blanc, 16);
    entete->setMouseEnabled(false);
    texte(p.get(), QStringLiteral("intitule"), QStringLiteral("Exercice %1").arg(numero), 38, Ardoise, -440,
          -362);
    texte(p.get(), QStringLiteral("sousTitre"), titre, 24, Ardoise2, -440, -312);
    compteurAvecLegende(p.get(), QStringLiteral("compteur1"), QStringLiteral("Question"), 214);
    compteurAvecLegende(p.get(), QStringLiteral("compteur2"), QString::fromUtf8("Réussite"), 318);
    p->addChild(boutonQuitter())->setPos(414, -305);

    Node* carteNode = p->add<Node>(QStringLiteral("carte"));
    carte(carteNode, QRectF(-466, -228, 932, 594), Blanc, 16);
    carteNode->setMouseEnabled(false);

    p->addChild(boutonValider())->setPos(posBoutons);
    // Without posSuite both buttons share one point, and this one, added later, lies over
    // btValider.
    p->addChild(boutonSuite())->setPos(posSuite.value_or(posBoutons));
    return p;
}

// Each option's offset is drawn into its graphics while the nodes f and bt stay at the selector's
// origin, so scaling one of them would also shift it. With exercise 1's sizes the options start at
// x = 0, 144 and 288 and end at 420.
std::unique_ptr<Node> selecteur(const QString& name, double largeur, double hauteur, double ecart) {
    auto s = std::make_unique<Node>(name);
    for (int n = 1; n <= 3; ++n) {
        const double x = (n - 1) * (largeur + ecart);
        Node* f = s->add<Node>(QStringLiteral("f%1").arg(n));
        Graphics& g = f->graphics();
        g.noLine();
        g.beginFill(Blanc);
        g.drawRoundRect(x, 0, largeur, hauteur, 12);
        g.endFill();
        // The shape is white so that the tint alone decides the colour seen; a change of state
        // needs no redrawing.
        f->setTint(BleuPale);
        TextField* t = texteCentre(s.get(), QStringLiteral("s%1").arg(n), QStringLiteral("[AB]"), 24, Blanc,
                                   x + largeur / 2, hauteur / 2);
        // The field is placed with a sample segment name and emptied only afterwards, so that it
        // isn't centred on an empty text.
        t->setText(QString());
        t->setTint(Ardoise2);
        // Added last in each turn so that it lies over the background and the text. Its fill is
        // fully transparent yet still gives the button an area to hit.
        Node* bt = s->add<Node>(QStringLiteral("bt%1").arg(n));
        bt->graphics().beginFill(Blanc, 0);
        bt->graphics().drawRect(x, 0, largeur, hauteur);
        bt->graphics().endFill();
    }
    return s;
}

std::unique_ptr<Node> panneauCorrection(const QString& name, double w, double h, const QStringList& messages,
                                        const std::vector<Color>& couleurs, const QStringList& badges) {
    auto p = std::make_unique<Node>(name);
    p->setLookCount(static_cast<int>(messages.size()));
    for (int i = 0; i < messages.size(); ++i) {
        Node* page = p->add<Node>(QStringLiteral("look%1").arg(i + 1));
        // Colours repeat when there are fewer of them than messages, but the list must hold at
        // least one, or the remainder would divide by zero.
        const Color c = couleurs[static_cast<size_t>(i) % couleurs.size()];
        Graphics& g = page->graphics();
        g.noLine();
        g.beginFill(c);
        g.drawRoundRect(0, 0, w, h, 14);
        g.beginFill(0x000000, 0.15);
        g.drawCircle(h / 2, h / 2, h / 2 - 14);
        g.endFill();
        // The first look takes the tick whatever badges[0] holds, so a caller passes an empty
        // entry there to keep the later badges aligned with their messages.
        if (i == 0)
            coche(g, h / 2, h / 2, 30, Blanc);
        else if (i < badges.size() && !badges[i].isEmpty())
            texteCentre(page, QStringLiteral("badge"), badges[i], 22, Blanc, h / 2, h / 2);
        else
            croix(g, h / 2, h / 2, 26, 6, Blanc);
        // The badge takes a square of side h on the left, and the text gets the rest less 12: 312
        // for a panel of 420 × 96. Its height is known only once wrapped, hence the separate setY.
        TextField* t = texte(page, QStringLiteral("message"), messages[i], 22, Blanc, h, 0, w - h - 12);
        t->setY((h - t->height()) / 2);
        // Looks count from 1 and messages from 0, so message i belongs to look i + 1 alone.
        p->setChildLooks(page, {i + 1});
    }
    p->setLook(1);
    p->setAlpha(0);
    p->setMouseEnabled(false);
    p->setMouseChildren(false);
    return p;
}

/*---- Exercise 1 ----*/

namespace {

// The three options and their two gaps add up to 420, the width given to the correction panel. The
// column thus runs from 30 to 450, 16 short of the card's right edge.
constexpr double XColonne = 30;
constexpr double LargeurOption = 132, HauteurOption = 50, EcartOption = 12;

// A prompt line: its fixed beginning, then the field the behaviour writes (and moves the rest after).
// The field's text starts where the beginning's text ends, so the gap is the beginning's own space,
// as wide as the one the behaviour leaves after the field.
TextField* invite(Node* page, const QString& debut, double y, const QString& champ) {
    TextField* d = texte(page, QStringLiteral("invite") + champ, debut, 22, Ardoise2, XColonne, y);
    // The two gutters taken off are the right one of the beginning's box and the left one of the
    // field's.
    return texte(page, champ, QStringLiteral("ABC"), 22, Ardoise,
                 d->x() + d->boxWidth() - 2 * TextField::Gutter, y);
}

} // namespace

std::unique_ptr<Node> trigoEx1(const QString& name) {
    auto p = pageExercice(name, 1, QString::fromUtf8("Nommer les côtés d’un triangle rectangle"), {358, 320});
    Node* page = p.get();

    texte(page, QStringLiteral("txt1"), fr("Dans le triangle ABC, rectangle en B~:"), 24, Ardoise, XColonne,
          -212);

    // The three prompts follow each other every 110 units, at -158, -48 and 62, each with its
    // selector 42 below. Moving one means moving its pair.
    TextField* t2 = invite(page, fr("Le côté adjacent à l’angle "), -158, QStringLiteral("txt2"));
    texte(page, QStringLiteral("txt4"), fr(" est~:"), 22, Ardoise2, t2->x() + t2->boxWidth(), -158);
    page->addChild(selecteur(QStringLiteral("selecteur1"), LargeurOption, HauteurOption, EcartOption))
        ->setPos(XColonne, -116);

    TextField* t3 = invite(page, fr("Le côté opposé à l’angle "), -48, QStringLiteral("txt3"));
    texte(page, QStringLiteral("txt5"), fr(" est~:"), 22, Ardoise2, t3->x() + t3->boxWidth(), -48);
    page->addChild(selecteur(QStringLiteral("selecteur2"), LargeurOption, HauteurOption, EcartOption))
        ->setPos(XColonne, -6);

    texte(page, QStringLiteral("invite3"), fr("L’hypoténuse est~:"), 22, Ardoise2, XColonne, 62);
    page->addChild(selecteur(QStringLiteral("selecteur3"), LargeurOption, HauteurOption, EcartOption))
        ->setPos(XColonne, 104);

    // The messages are ordered by the number of wrong answers, so the look to show is that number
    // plus one: two right answers make one error, hence look 2 with the badge 2/3.
    page->addChild(panneauCorrection(QStringLiteral("correction"), 420, 96,
                                     {fr("Bravo~! Les trois côtés sont bien nommés."),
                                      fr("Presque~! Deux réponses sur trois sont justes."),
                                      fr("Une seule réponse juste~: regarde la correction."),
                                      fr("Aucune réponse juste~: regarde la correction.")},
                                     {VertFonce, BleuFonce, Violet, Rouge}, {QString(), "2/3", "1/3", "0/3"}))
        ->setPos(XColonne, 165);
    return p;
}

} // namespace art
