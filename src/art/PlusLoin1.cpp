#include "art/PlusLoin1.h"
#include "art/Controls.h"
#include "art/Formule.h"
#include "art/Menu01.h"
#include "art/PageActivite.h"
#include "platform/Node.h"
#include "platform/TextField.h"
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace art {

namespace {

QString fr(const char* utf8) {
    return frTexte(utf8);
}

constexpr double R = 400;
// The figure's panel, 10 units inside the card: everything the figure draws stays inside it.
const QRectF Panneau(-460, -290, 550, 648);
// The card reaches as low as its shadow may go in the safe area: the validate button lies in its
// bottom-right corner, under the keypads.
constexpr double BasCarte = 368;
// The right column.
constexpr double ColX = 106, ColL = 360;

// Text colours dark enough on white for their size (the line colours of the figure are paler).
constexpr Color TexteConsigne = 0x1F7FAA, TexteCos = 0x1F7FAA, TexteSin = 0x6A48AD, TexteTan = 0x4A8A1E,
                Lettres = 0x454E5D, LettreA = 0x1F7FAA;

/*---- The figure ----*/

void fleche(Graphics& g, QPointF bout, QPointF dir) {
    const QPointF n(-dir.y(), dir.x());
    g.noLine();
    g.beginFill(couleur::Ardoise2);
    g.drawPolygon({bout, bout - dir * 12 + n * 6, bout - dir * 12 - n * 6});
    g.endFill();
}

// The clip `cercle` at O: the axes with their arrows and ticks, the quarter circle and the letters
// O, I and J.
void cercle(Node* page) {
    Node* c = page->add<Node>("cercle");
    c->setPos(OrigineCercle);
    c->setMouseEnabled(false);
    c->setMouseChildren(false);
    auto& g = c->graphics();
    g.lineStyle(2, couleur::Ardoise2);
    // Barely past O: the values of cos x and sin x come close to O on either side.
    g.moveTo(-4, 0);
    g.lineTo(R + 48, 0);
    g.moveTo(0, 4);
    g.lineTo(0, -R - 44);
    fleche(g, QPointF(R + 56, 0), QPointF(1, 0));
    fleche(g, QPointF(0, -R - 52), QPointF(0, -1));
    g.lineStyle(2, couleur::Ardoise2);
    g.moveTo(R, -6);
    g.lineTo(R, 6);
    g.moveTo(-6, -R);
    g.lineTo(6, -R);
    // The quarter circle, as a fine polyline.
    g.lineStyle(2.5, couleur::Ardoise2);
    g.moveTo(R, 0);
    for (int k = 1; k <= 180; ++k) {
        const double t = k * std::numbers::pi / 360;
        g.lineTo(R * std::cos(t), -R * std::sin(t));
    }
    // O and I a little away from the values and from B, which come near them at the ends of A's
    // course; J under its tick, clear of A's letter when A is at J.
    texte(c, "lettreO", "O", 24, Lettres, -48, 12);
    texte(c, "lettreI", "I", 24, Lettres, R + 16, 6);
    texte(c, "lettreJ", "J", 24, Lettres, -26, -R + 4);
}

// A right-angle mark: the small square of the corner, 14 × 14, drawn from its bottom-left corner so
// that the figure may set it on either side of the corner it codes.
void angleDroit(Node* page, const QString& name) {
    Node* m = page->add<Node>(name);
    m->graphics().lineStyle(2, couleur::Rouge);
    m->graphics().drawRect(0, -14, 14, 14);
    m->setMouseEnabled(false);
}

// A: a cross, a halo and a wider transparent disc that a finger catches easily; its letter beside.
void pointA(Node* page) {
    Node* p = page->add<Node>("point");
    pointMobile(p, couleur::Bleu, LettreA, 26);
    p->setPos(OrigineCercle.x() + R * std::sqrt(0.5), OrigineCercle.y() - R * std::sqrt(0.5));
}

void figure(Node* page) {
    Node* cadre = page->add<Node>("cadreFigure");
    cadre->graphics().beginFill(couleur::BleuPale, 0.16);
    cadre->graphics().drawRoundRect(Panneau.x(), Panneau.y(), Panneau.width(), Panneau.height(), 12);
    cadre->graphics().endFill();
    cadre->setMouseEnabled(false);

    cercle(page);

    Node* masque = page->add<Node>("masque");
    masque->graphics().beginFill(0x000000);
    masque->graphics().drawRoundRect(Panneau.x(), Panneau.y(), Panneau.width(), Panneau.height(), 12);
    masque->graphics().endFill();
    masque->setMouseEnabled(false);

    angleDroit(page, "droitH");
    angleDroit(page, "droitV");
    // B's letter sits a little below and right of the point the figure gives it, clear of the
    // axis and, when B comes near O, of the cosine's value.
    Node* b = page->add<Node>("letB");
    b->setMouseEnabled(false);
    b->setMouseChildren(false);
    texte(b, "lettre", "B", 24, Lettres, 2, 6);
    texte(page, "letT", "T", 24, Lettres, OrigineCercle.x() + R + 6, 0);
    texte(page, "letA", "A", 26, LettreA, 0, 0);
    texte(page, "cosTxt", "", 20, TexteCos, 0, 0);
    texte(page, "sinTxt", "", 20, TexteSin, 0, 0);
    texte(page, "angleTxt", QString::fromUtf8("45°"), 20, couleur::Ardoise, 0, 0);
    pointA(page);
    // Over A: near 0° the value of tan x, just right of I, meets A's drawn point (it takes no pointer).
    texte(page, "tanTxt", "", 20, TexteTan, 0, 0);
}

/*---- The column ----*/

// The chip that names the step, limited to its page; returns the y under it.
// The chip's fill is dark enough for its white text (the palette's blue and green are not).
double entete(Node* page, int look, const QString& titre, Color c = couleur::BleuFonce) {
    Node* chip = page->add<Node>(QStringLiteral("entete%1").arg(look));
    TextField* t = texte(chip, "intitule", titre, 21, couleur::Blanc, ColX + 16, -282);
    chip->graphics().beginFill(c);
    chip->graphics().drawRoundRect(ColX, -286, t->boxWidth() + 32, 36, 18);
    chip->graphics().endFill();
    chip->setMouseEnabled(false);
    chip->setMouseChildren(false);
    page->setChildLooks(chip, {look});
    return -240;
}

// A paragraph of the column on one page; returns the y under it.
double paragraphe(Node* page, int look, const QString& name, const QString& corps, double y,
                  double taille = 20, Color c = couleur::Ardoise) {
    TextField* t = texte(page, name, corps, taille, c, ColX, y, ColL);
    page->setChildLooks(t, {look});
    return y + t->boxHeight() + 8;
}

// The instruction that ends the reading pages, under the last line at y: "suite<look>".
void consigneValider(Node* page, int look, double y) {
    paragraphe(page, look, QStringLiteral("suite%1").arg(look), fr("Appuie sur «~Valider~» pour continuer."),
               y + 4, 20, TexteConsigne);
}

// A cream box on one page; returns the y under it.
double encadre(Node* page, int look, const QString& name, const QString& corps, double y) {
    Node* e = page->add<Node>(name);
    TextField* c = texte(e, "texte", corps, 20, couleur::Ardoise, ColX + 14, y + 8, ColL - 28);
    const double h = c->boxHeight() + 16;
    e->graphics().beginFill(couleur::Creme);
    e->graphics().drawRoundRect(ColX, y, ColL, h, 12);
    e->graphics().endFill();
    e->setMouseEnabled(false);
    e->setMouseChildren(false);
    page->setChildLooks(e, {look});
    return y + h + 10;
}

/*---- Slot questions ----*/

void etiquettes(Node* groupe, int n) {
    for (int k = 1; k <= n; ++k)
        groupe->addChild(etiquette(QStringLiteral("etiquette%1").arg(k)));
}

Node* groupe(Node* page, const QString& name, int look) {
    Node* g = page->add<Node>(name);
    page->setChildLooks(g, {look});
    return g;
}

// The targets come first so that a label always lies over its slot.
void questionPL1Q2(Node* page) {
    Node* g = groupe(page, "questionPL1Q2", 2);
    // The labels' column, at home 420 units right of the group's origin, keeps clear of the card's edge.
    g->setX(-12);
    // Both fractions start at the same place, whatever the width of their names.
    Formule(g, "nomCos", ColX + 18, -44).texte(fr("cos~x ="));
    Formule(g, "formuleCos", ColX + 112, -44).fractionCibles("cible1", "cible2");
    Formule(g, "nomSin", ColX + 18, 126).texte(fr("sin~x ="));
    Formule(g, "formuleSin", ColX + 112, 126).fractionCibles("cible3", "cible4");
    etiquettes(g, 6);
}

void questionPL1Q6(Node* page) {
    Node* g = groupe(page, "questionPL1Q6", 6);
    Formule(g, "formule", 0, 30)
        .fractionCibles("cible1", "cible2")
        .texte(" = ")
        .fractionCibles("cible3", "cible4")
        .centreSur(296);
    etiquettes(g, 6);
}

// TI = (… × …) / …: two slots over the bar, one under it.
void questionPL1Q7(Node* page) {
    Node* g = groupe(page, "questionPL1Q7", 8);
    const double axe = -2, ecart = 8 + HauteurEtiquette / 2;
    Formule debut(g, "formule", ColX + 4, axe);
    debut.texte(fr("TI = "));
    const double x0 = ColX + 4 + debut.largeur(), largeur = 2 * LargeurEtiquette + 44 + 12;
    const double cx = x0 + largeur / 2;
    g->addChild(cibleEtiquette("cible1"))->setPos(x0 + 6 + LargeurEtiquette / 2, axe - ecart);
    texteCentre(g, "fois", QString::fromUtf8("×"), 26, couleur::Ardoise, cx, axe - ecart);
    g->addChild(cibleEtiquette("cible2"))->setPos(x0 + largeur - 6 - LargeurEtiquette / 2, axe - ecart);
    g->addChild(cibleEtiquette("cible3"))->setPos(cx, axe + ecart);
    g->graphics().lineStyle(2.5, couleur::Ardoise);
    g->graphics().moveTo(x0, axe);
    g->graphics().lineTo(x0 + largeur, axe);
    etiquettes(g, 3);
}

// A cream box across the column holding a typeset formula; returns the y under it.
double encadreFormule(Node* page, int look, const QString& name, double y,
                      const std::function<void(Formule&)>& f) {
    Node* e = page->add<Node>(name);
    const double h = 92;
    e->graphics().beginFill(couleur::Creme);
    e->graphics().drawRoundRect(ColX, y, ColL, h, 12);
    e->graphics().endFill();
    Formule formule(e, "formule", 0, y + h / 2, 24);
    f(formule);
    formule.centreSur(ColX + ColL / 2);
    e->setMouseEnabled(false);
    e->setMouseChildren(false);
    page->setChildLooks(e, {look});
    return y + h + 10;
}

/*---- The pages ----*/

void pages(Node* page) {
    // Page 1: the circle and OA.
    double y = entete(page, 1, "Question 1 sur 7");
    y = paragraphe(
        page, 1, "enonce1",
        fr("Le quart de cercle a pour centre l'origine O du repère et passe par les points I et "
           "J, avec OI~=~OJ~=~1. Le point A est sur ce quart de cercle~: fais-le glisser. On note x "
           "la mesure en degrés de l'angle IÔA."),
        y);
    paragraphe(page, 1, "consigne1", fr("Quelle est la longueur OA~? Tape-la sur le clavier."), y + 4, 20,
               TexteConsigne);

    // Page 2: cos x and sin x in the triangle OAB.
    y = entete(page, 2, "Question 2 sur 7");
    paragraphe(
        page, 2, "enonce2",
        fr("Le triangle OAB est rectangle en B. Fais glisser les longueurs pour écrire le cosinus et le "
           "sinus de l'angle x dans ce triangle."),
        y);
    questionPL1Q2(page);

    // Page 3: reading them on the axes.
    y = entete(page, 3, "Observation", couleur::Violet);
    y = paragraphe(page, 3, "enonce3",
                   fr("Dans le triangle OAB rectangle en B, l'hypoténuse OA mesure 1. Donc~:"), y);
    y = encadreFormule(page, 3, "cosinus3", y + 2,
                       [](Formule& f) { f.texte(fr("cos~x = ")).fraction("OB", "OA").texte(" = OB"); });
    y = encadreFormule(page, 3, "sinus3", y,
                       [](Formule& f) { f.texte(fr("sin~x = ")).fraction("AB", "OA").texte(" = AB"); });
    y = encadre(page, 3, "lecture3",
                fr("Le cosinus de x se lit sur l'axe horizontal, en bleu, et son sinus sur l'axe vertical, "
                   "en violet."),
                y + 2);
    y = paragraphe(page, 3, "valeurs3",
                   fr("Fais glisser le point A et observe ces deux valeurs, arrondies au dix-millième. La "
                      "figure les écrit avec un point, comme une calculatrice~: 0.5 se lit 0,5."),
                   y);
    consigneValider(page, 3, y);

    // Page 4: sin 16°.
    y = entete(page, 4, "Question 3 sur 7");
    paragraphe(page, 4, "enonce4",
               fr("Fais glisser le point A jusqu'à x~=~16°. Lis sin~16° sur la figure et tape sa valeur, "
                  "avec une virgule."),
               y);

    // Page 5: the angle whose cosine is 0,9397.
    y = entete(page, 5, "Question 4 sur 7");
    paragraphe(page, 5, "enonce5",
               fr("Fais glisser le point A pour trouver la mesure x, en degrés, telle que cos~x~=~0,9397. "
                  "Tape cette mesure."),
               y);

    // Page 6: the tangent at I and Thales' ratios.
    y = entete(page, 6, "Question 5 sur 7");
    paragraphe(page, 6, "enonce6",
               fr("La droite verte est la tangente au cercle en I~: elle est perpendiculaire à (OI) et "
                  "coupe (OA) en T. Les droites (AB) et (TI) sont parallèles. Complète l'égalité que donne "
                  "le théorème de Thalès, en écrivant aux numérateurs les longueurs du triangle OAB."),
               y);
    questionPL1Q6(page);

    // Page 7: the third ratio.
    y = entete(page, 7, fr("Le théorème de Thalès"), couleur::Violet);
    y = paragraphe(page, 7, "enonce7", fr("Dans les triangles OAB et OTI, les trois rapports sont égaux~:"),
                   y);
    y = encadreFormule(page, 7, "rapports7", y + 2, [](Formule& f) {
        f.fraction("OA", "OT").texte(" = ").fraction("OB", "OI").texte(" = ").fraction("AB", "TI");
    });
    y = paragraphe(page, 7, "suite7a",
                   fr("Or OI~=~1, OB~=~cos~x et AB~=~sin~x. L'égalité des deux derniers rapports s'écrit "
                      "donc~:"),
                   y);
    y = encadreFormule(page, 7, "egalite7", y + 2, [](Formule& f) {
        f.fraction(fr("cos~x"), "1").texte(" = ").fraction(fr("sin~x"), "TI");
    });
    consigneValider(page, 7, y);

    // Page 8: TI from the cross products.
    y = entete(page, 8, "Question 6 sur 7");
    paragraphe(page, 8, "enonce8",
               fr("Dans l'égalité obtenue à l'étape précédente, les produits en croix sont égaux~: "
                  "TI~×~cos~x~=~1~×~sin~x. Complète l'expression de la longueur TI."),
               y);
    questionPL1Q7(page);

    // Page 9: the tangent of x.
    y = entete(page, 9, fr("La tangente d'un angle"), couleur::Violet);
    y = paragraphe(
        page, 9, "enonce9",
        fr("Ainsi, TI est le quotient de sin~x par cos~x. Ce quotient s'appelle la tangente de x~:"), y);
    y = encadreFormule(page, 9, "definition9", y + 2,
                       [](Formule& f) { f.texte(fr("tan~x = ")).fraction(fr("sin~x"), fr("cos~x")); });
    y = paragraphe(
        page, 9, "suite9a",
        fr("Dans le triangle OTI rectangle en I, c'est aussi le quotient de TI par OI~: le côté opposé à "
           "l'angle x divisé par le côté adjacent. Sur la figure, tan~x est la longueur TI."),
        y);
    consigneValider(page, 9, y);

    // Page 10: tan 34°.
    y = entete(page, 10, "Question 7 sur 7");
    paragraphe(page, 10, "enonce10",
               fr("La valeur de tan~x s'affiche en vert près de la tangente. Fais glisser le point A jusqu'à "
                  "x~=~34°, puis tape la valeur de tan~34°."),
               y);

    // Page 11: the summary.
    y = entete(page, 11, fr("Ce qu'il faut retenir"), couleur::VertFonce);
    y = encadre(page, 11, "retenir1",
                fr("Sur le cercle de centre O et de rayon 1, le point A tel que IÔA~=~x a pour coordonnées "
                   "(cos~x~;~sin~x)."),
                y);
    y = encadreFormule(page, 11, "retenir2", y,
                       [](Formule& f) { f.texte(fr("tan~x = ")).fraction(fr("sin~x"), fr("cos~x")); });
    y = paragraphe(
        page, 11, "retenir3",
        fr("Ce quotient est la longueur TI sur la tangente en I. Quand x passe de 0° à 90°, cos~x diminue "
           "de 1 à 0, sin~x augmente de 0 à 1 et tan~x "
           "augmente sans limite~: à 90°, la droite (OA) ne coupe plus la tangente."),
        y + 4);
    paragraphe(
        page, 11, "fin",
        fr("Tu peux encore faire glisser le point A pour observer les trois valeurs, puis quitter avec "
           "la croix."),
        y + 8, 20, TexteConsigne);
}

} // namespace

std::unique_ptr<Node> plusLoin1(const QString& name) {
    auto p = std::make_unique<Node>(name);
    Node* page = p.get();
    page->setLookCount(11);

    // The menu's name of the screen, after a colon: no capital.
    QString titre = titrePlus(1);
    if (!titre.isEmpty()) titre[0] = titre[0].toLower();
    // The title on a slate chip, as activity 1's on the same blue ground, which white does not read on.
    titreEtCarte(page, fr("Pour aller plus loin~: ") + titre, -450, -360, true, BasCarte);

    figure(page);
    pages(page);

    // The keypads leave the button no more than its height under them: it is docked in the card's
    // corner, as far from the bottom edge as from the right one, its shadow on the card.
    Node* valider = page->addChild(boutonValider("btValider"));
    valider->setPos(376, 337);
    page->setChildLooks(valider, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    Node* quitter = page->addChild(boutonQuitter("btQuitter"));
    quitter->setPos(436, -336);
    page->setLook(1);
    return p;
}

} // namespace art
