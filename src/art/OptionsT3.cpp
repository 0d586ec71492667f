/*
 * Builds the options page of exercise 3 as a tree of drawn nodes, in the state it opens in: no
 * count chosen and each toggle on. Two local builders draw a count and a toggle around their own
 * centre; optionsT3 then places them row by row and passes their ownership to the page, which the
 * caller owns in turn. Nothing here reacts to a choice, so code that drives the page depends on
 * the node names and on the sizes and tints set here.
 */
#include "art/OptionsT3.h"
#include "art/Controls.h"
#include "art/TrigoEx1.h"
#include "platform/Node.h"
#include "platform/TextField.h"

using namespace art::couleur;

namespace art {

namespace {

constexpr double LargeurCompte = 180, HauteurCompte = 70;
constexpr double HauteurBascule = 70, LargeurInterrupteur = 84, HauteurInterrupteur = 38;

void enTete(Node* page, const QString& name, const QString& texteEnTete, double y) {
    texte(page, name, texteEnTete, 24, Ardoise, -420, y);
}

std::unique_ptr<Node> compte(int n, const char* libelle) {
    auto q = std::make_unique<Node>(QStringLiteral("q%1").arg(n));
    Graphics& g = q->graphics();
    g.noLine();
    g.beginFill(0xF2F6FB);
    g.drawRoundRect(-LargeurCompte / 2, -HauteurCompte / 2, LargeurCompte, HauteurCompte, 14);
    g.endFill();
    // The ring the mark fills when the count is chosen.
    const double cx = -LargeurCompte / 2 + 42;
    // The radius is 40 / 2 + 3 = 23, which leaves room for the mark at its chosen size, whose
    // radius is 20.
    g.lineStyle(2, BleuPale);
    g.drawCircle(cx, 0, OptionsCocheChoisie / 2 + 3);
    // The disc is drawn at its chosen size and then shrunk to the idle one, so showing a choice
    // takes a new size and no redrawing. It is drawn white so that the tint alone gives its
    // colour. In this function the local name hides the drawing function coche that bascule calls.
    Node* coche = q->add<Node>(QStringLiteral("coche"));
    coche->graphics().beginFill(Blanc);
    coche->graphics().drawCircle(0, 0, OptionsCocheChoisie / 2);
    coche->graphics().endFill();
    coche->setPos(cx, 0);
    coche->setWidth(OptionsCocheIdle);
    coche->setHeight(OptionsCocheIdle);
    coche->setTint(Ardoise2);
    TextField* val = texte(q.get(), QStringLiteral("val"), QString::fromUtf8(libelle), 26, Blanc, cx + 34, 0);
    // The height is known only once the text exists, so the text is created at y 0 and then moved
    // up by half its height, onto the middle line.
    val->setY(-val->height() / 2);
    val->setTint(Ardoise2);
    q->setMouseChildren(false);
    return q;
}

std::unique_ptr<Node> bascule(const QString& name, const QString& libelle, double largeur) {
    auto b = std::make_unique<Node>(name);
    Graphics& g = b->graphics();
    g.noLine();
    g.beginFill(0xF2F6FB);
    g.drawRoundRect(-largeur / 2, -HauteurBascule / 2, largeur, HauteurBascule, 14);
    g.endFill();
    TextField* val = texte(b.get(), QStringLiteral("val"), libelle, 24, Ardoise, -largeur / 2 + 20, 0);
    val->setY(-val->height() / 2);

    // The switch: the left part with the "off" cross, the right part with the "on" tick.
    const double x0 = largeur / 2 - 20 - LargeurInterrupteur, demi = LargeurInterrupteur / 2;
    // For a toggle 270 wide, x0 is 135 − 20 − 84 = 31, demi is 42 and r is 19. The left rectangle
    // runs from 50 to 73 and its disc reaches back to 31; the right one runs from 73 to 96 and its
    // disc reaches 115, 20 short of the toggle's edge.
    const double y0 = -HauteurInterrupteur / 2, r = HauteurInterrupteur / 2;
    // Each part is half a pill: a rectangle up to the middle and a disc at its outer end.
    Node* gauche = b->add<Node>(QStringLiteral("g"));
    Graphics& gg = gauche->graphics();
    gg.beginFill(Blanc);
    gg.drawRect(x0 + r, y0, demi - r, HauteurInterrupteur);
    gg.beginFill(Blanc);
    gg.drawCircle(x0 + r, 0, r);
    gg.endFill();
    gauche->setTint(Ardoise2);
    Node* droite = b->add<Node>(QStringLiteral("d"));
    Graphics& gd = droite->graphics();
    gd.beginFill(Blanc);
    gd.drawRect(x0 + demi, y0, demi - r, HauteurInterrupteur);
    gd.beginFill(Blanc);
    gd.drawCircle(x0 + LargeurInterrupteur - r, 0, r);
    gd.endFill();
    droite->setTint(Vert);
    // A thin seam between the two parts.
    Node* joint = b->add<Node>(QStringLiteral("joint"));
    joint->graphics().beginFill(Blanc);
    joint->graphics().drawRect(x0 + demi - 1, y0, 2, HauteurInterrupteur);
    joint->graphics().endFill();

    // Each sign sits 2 nearer the seam than the middle of its part, away from the rounded end.
    // Only the cross is made transparent, which is the "on" state. The page's kind toggles are
    // also named c1 and c2, so a search for these signs has to start from their own toggle.
    Node* signeOff = b->add<Node>(QStringLiteral("c2"));
    croix(signeOff->graphics(), x0 + demi / 2 + 2, 0, 16, 4, Blanc);
    signeOff->setAlpha(0);
    Node* signeOn = b->add<Node>(QStringLiteral("c1"));
    coche(signeOn->graphics(), x0 + demi + demi / 2 - 2, 0, 20, Blanc);
    b->setMouseChildren(false);
    return b;
}

} // namespace

std::unique_ptr<Node> optionsT3(const QString& name) {
    auto p = std::make_unique<Node>(name);
    // A plain pointer for the calls below; it stays valid when p is returned, because only the
    // ownership moves.
    Node* page = p.get();
    // The header of the exercise pages: a white band with the title and the quit button.
    Node* entete = page->add<Node>(QStringLiteral("entete"));
    carte(entete, QRectF(-466, -370, 932, 130), Blanc, 16);
    entete->setMouseEnabled(false);
    texte(page, QStringLiteral("intitule"), QStringLiteral("Exercice 3"), 38, Ardoise, -440, -362);
    texte(page, QStringLiteral("sousTitre"), QStringLiteral("Calculer des longueurs et des angles"), 24,
          Ardoise2, -440, -312);
    page->addChild(boutonQuitter())->setPos(414, -305);

    Node* carteNode = page->add<Node>(QStringLiteral("carte"));
    carte(carteNode, QRectF(-466, -228, 932, 594), Blanc, 16);
    carteNode->setMouseEnabled(false);
    texteCentre(page, QStringLiteral("consigne"), QString::fromUtf8("Choisis comment tu veux t’entraîner."),
                22, Ardoise2, 0, -198);

    // Every row spans the same width, x −425 to 425, so that the counts and the toggles line up.
    constexpr double Gauche = -425, Largeur = 850;
    // Each heading starts 45 above the top of its row: here the counts are centred on −86 and 70
    // high, so their top is at −121. The rows follow each other every 142.
    enTete(page, QStringLiteral("enTeteQuestions"), QStringLiteral("Nombre de questions"), -166);
    const char* libelles[] = {"Trois", "Six", "Neuf", "Douze"};
    // Paired by index with the words above. The number only goes into the node's name: 6 gives
    // "q6", whose text is "Six".
    const int nombres[] = {3, 6, 9, 12};
    // The step between centres is (850 − 180) / 3, about 223.3, so the centres run from −335 to
    // 335 and the last count ends exactly at 425.
    const double pasCompte = (Largeur - LargeurCompte) / 3;
    for (int i = 0; i < 4; ++i)
        page->addChild(compte(nombres[i], libelles[i]))
            ->setPos(Gauche + LargeurCompte / 2 + i * pasCompte, -86);

    enTete(page, QStringLiteral("enTeteRapports"), QString::fromUtf8("Rapports trigonométriques"), -24);
    const char* rapports[] = {"Cosinus", "Sinus", "Tangente"};
    // Three toggles of 270 with gaps of 20 make 850, the common row width; a new width needs a new
    // step and a new first centre.
    for (int i = 0; i < 3; ++i)
        page->addChild(bascule(QStringLiteral("f%1").arg(i + 1), QString::fromUtf8(rapports[i]), 270))
            ->setPos(-290 + i * 290, 56);

    enTete(page, QStringLiteral("enTeteTypes"), QStringLiteral("Types de calcul"), 118);
    const char* types[] = {"Longueur d'un côté", "Mesure d'un angle"};
    // Two toggles of 420 and a gap of 10 fill the same 850.
    for (int i = 0; i < 2; ++i)
        page->addChild(bascule(QStringLiteral("c%1").arg(i + 1), QString::fromUtf8(types[i]), 420))
            ->setPos(-215 + i * 430, 198);

    Node* valider = page->addChild(boutonValider());
    valider->setLook(2);
    valider->setPos(0, 290);
    // Why "Valider" is refused, written by the screen under the button.
    TextField* raison = texte(page, QStringLiteral("raison"), QStringLiteral("Choisis"), 19, Rouge, -440, 0,
                              880, TextAlign::Center);
    // The sample word is there to be measured: it gives the height of a line, which centres the
    // text on y 334, and is cleared only afterwards. The position is not worked out again when a
    // reason is written.
    raison->setY(334 - raison->boxHeight() / 2);
    raison->setText(QString());
    return p;
}

} // namespace art
