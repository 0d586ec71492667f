#include "art/Ap01.h"
#include "art/Controls.h"
#include "art/Formule.h"
#include "art/LigneVraiFaux.h"
#include "art/Typo.h"
#include "platform/Node.h"
#include "platform/TextField.h"
#include <QStringList>
#include <cmath>
#include <numbers>

namespace art {

namespace {

const QString nbsp = QString(QChar(0x00A0));

constexpr Color CouleurPoint = 0x3BAEDA; // the default point style's colour
constexpr double EchelleFigure = 0.7;
// The touch zone of a draggable point, in the figure's units: 44.8 units across on the page.
constexpr double RayonToucher = 32;

/*---- The figure ----*/

// A point clip centred on its point: a small cross, and for the points the pupil drags a halo and
// a wider transparent disc, 44 units across on the page, to catch with a finger. C at its lowest is
// only 30 units above D at B, so their discs overlap: a press inside both goes to the nearer point.
// Its letter is a sibling `lettre…` that the figure keeps beside it.
Node* point(Node* figure, const QString& name, const QString& lettre, double x, double y, double lx,
            double ly, bool mobile) {
    Node* p = figure->add<Node>(name);
    auto& g = p->graphics();
    if (mobile) {
        g.noLine();
        g.beginFill(CouleurPoint, 0);
        g.drawCircle(0, 0, RayonToucher);
        p->setNearestHandle(true);
        g.beginFill(CouleurPoint, 0.22);
        g.drawCircle(0, 0, 14);
        g.endFill();
        g.lineStyle(2, CouleurPoint, 0.9);
        g.drawCircle(0, 0, 14);
    }
    g.lineStyle(2.5, CouleurPoint);
    g.moveTo(-5, -5);
    g.lineTo(5, 5);
    g.moveTo(-5, 5);
    g.lineTo(5, -5);
    p->setPos(x, y);
    texte(figure, "lettre" + lettre, lettre, 28, CouleurPoint, x + lx, y + ly);
    return p;
}

// One line of the measure panel: a label and, right after it, the field the behaviour writes.
TextField* mesure(Node* panneau, const QString& champ, const QString& libelle, const QString& exemple,
                  double y, Color couleurValeur = couleur::Ardoise) {
    TextField* l = texte(panneau, champ + "Libelle", libelle, 25, couleur::Ardoise, 0, y);
    return texte(panneau, champ, exemple, 25, couleurValeur, l->x() + l->boxWidth(), y);
}

} // namespace

std::unique_ptr<Node> figureCosinus(const QString& name) {
    auto f = std::make_unique<Node>(name);
    const QPointF A{-200, 150}, B{200, 150};

    // What never moves: the side [AB] and the right-angle mark at B.
    Node* base = f->add<Node>("base");
    auto& g = base->graphics();
    g.lineStyle(2, couleur::Ardoise2);
    g.moveTo(A.x(), A.y());
    g.lineTo(B.x(), B.y());
    g.lineStyle(2, couleur::Rouge);
    g.moveTo(B.x() - 14, B.y());
    g.lineTo(B.x() - 14, B.y() - 14);
    g.lineTo(B.x(), B.y() - 14);
    base->setMouseEnabled(false);

    // The measures, in the empty corner above [AB] and left of the ray.
    Node* panneau = f->add<Node>("mesures");
    panneau->setPos(-240, -314);
    mesure(panneau, "langle", QString::fromUtf8("angle BÂC = "), QString::fromUtf8("28,8°"), 0,
           couleur::Violet);
    texte(panneau, "titreABC", "Triangle ABC", 23, couleur::Ardoise, 0, 44);
    mesure(panneau, "lAB", "AB = ", "4", 72);
    mesure(panneau, "lAC", "AC = ", "4,565", 104);
    mesure(panneau, "lcos", "AB/AC = ", "0,876", 136);
    texte(panneau, "titreADE", "Triangle ADE", 23, couleur::Ardoise, 0, 180);
    mesure(panneau, "lAD", "AD = ", "2", 208);
    mesure(panneau, "lAE", "AE = ", "2,282", 240);
    mesure(panneau, "lcos2", "AD/AE = ", "0,876", 272);
    panneau->setMouseChildren(false);
    panneau->setMouseEnabled(false);

    // The right-angle mark at D, drawn with D at its origin (the behaviour moves it along [AB]).
    Node* cd1 = f->add<Node>("cd1");
    cd1->graphics().lineStyle(2, couleur::Rouge);
    cd1->graphics().moveTo(-14, 0);
    cd1->graphics().lineTo(-14, -14);
    cd1->graphics().lineTo(0, -14);
    cd1->setPos(0, A.y());
    cd1->setMouseEnabled(false);

    TextField* lety = texte(f.get(), "lety", "y", 26, couleur::Ardoise2, 0, 0);
    lety->setPos(265, -290);

    point(f.get(), "ptA", "A", A.x(), A.y(), -30, 0, false)->setMouseEnabled(false);
    point(f.get(), "ptB", "B", B.x(), B.y(), 8, 2, false)->setMouseEnabled(false);
    // Each letter outside its triangles and clear of the halos: E above the ray, left of (DE); D under
    // [AB]; C right of (BC), under the ray's end. So C and E never meet, even with D at B (E on C),
    // and C at its lowest still clears B's letter.
    point(f.get(), "ptE", "E", 0, 40, -34, -38, false)->setMouseEnabled(false);
    point(f.get(), "ptD", "D", 0, A.y(), -32, 6, true)->setMouseChildren(false);
    point(f.get(), "ptC", "C", B.x(), -70, 16, -8, true)->setMouseChildren(false);
    return f;
}

namespace {

/*---- The page ----*/

// The right column (instructions, boxes, table) and the band of rows under it.
constexpr double ColonneX = -12, ColonneL = 472;
constexpr double LignesX = -460, LignesL = 720, LigneH = 60;
constexpr double LigneY[] = {98, 164, 230, 296};

// The blue chip that names the question, then its instruction under it; returns the instruction.
TextField* entete(Node* page, int numero, const QString& consigne) {
    Node* chip = page->add<Node>(QStringLiteral("entete%1").arg(numero));
    TextField* t = texte(chip, "intitule", QStringLiteral("Question %1 sur 4").arg(numero), 22,
                         couleur::Blanc, ColonneX + 16, -282);
    chip->graphics().beginFill(couleur::BleuFonce);
    chip->graphics().drawRoundRect(ColonneX, -286, t->boxWidth() + 32, 36, 18);
    chip->graphics().endFill();
    chip->setMouseEnabled(false);
    page->setChildLooks(chip, {numero});
    TextField* c = texte(page, QStringLiteral("consigne%1").arg(numero), consigne, 20, couleur::Ardoise,
                         ColonneX, -240, ColonneL);
    page->setChildLooks(c, {numero});
    return c;
}

// A cream box of the right column, from y down: a small title and its text.
Node* encadre(Node* page, const QString& name, const QString& titre, const QString& corps, double y,
              int look) {
    Node* e = art::encadre(page, name, titre, corps, ColonneX, y, ColonneL);
    page->setChildLooks(e, {look});
    return e;
}

// A table of cosines, w wide with its top-left at (x, y): the four angles, and under them the cells
// `<cellule>1`–`<cellule>4` holding `valeurs` (empty cells when there are none).
Node* tableau(Node* page, const QString& name, const QString& cellule, double x, double y, double w,
              const QStringList& valeurs, int look) {
    Node* tab = page->add<Node>(name);
    const double l0 = w * 0.28, l = (w - l0) / 4, h = 50;
    auto& g = tab->graphics();
    g.beginFill(couleur::BleuFonce);
    g.drawRoundRect(x, y, w, h + 12, 10);
    g.endFill();
    g.lineStyle(2, couleur::BleuFonce);
    g.beginFill(couleur::Blanc);
    g.drawRoundRect(x, y + h, w, h, 10);
    g.endFill();
    g.lineStyle(2, couleur::BleuPale);
    for (int i = 1; i <= 4; ++i) {
        g.moveTo(x + l0 + (i - 1) * l, y + h + 6);
        g.lineTo(x + l0 + (i - 1) * l, y + 2 * h - 6);
    }
    texteCentre(tab, "titreAngle", QString::fromUtf8("angle BÂC"), 20, couleur::Blanc, x + l0 / 2, y + h / 2);
    texteCentre(tab, "titreCos", "cosinus", 20, couleur::Ardoise2, x + l0 / 2, y + 1.5 * h);
    const char* angles[] = {"15°", "30°", "35°", "45°"};
    for (int i = 0; i < 4; ++i) {
        const double cx = x + l0 + (i + 0.5) * l;
        texteCentre(tab, QStringLiteral("angle%1").arg(i + 1), QString::fromUtf8(angles[i]), 22,
                    couleur::Blanc, cx, y + h / 2);
        // Centred on its cell from a sample text, then given its own (empty until the pupil fills it).
        TextField* v = texteCentre(tab, cellule + QString::number(i + 1), "0,000", 24, couleur::Ardoise, cx,
                                   y + 1.5 * h);
        v->setText(i < valeurs.size() ? valeurs[i] : QString());
    }
    tab->setMouseEnabled(false);
    tab->setMouseChildren(false);
    page->setChildLooks(tab, {look});
    return tab;
}

// The add button of the table: blue, a plus sign and its label.
std::unique_ptr<Node> boutonAjout() {
    auto b = bouton("btAjout", "", 290, 56, couleur::BleuFonce);
    TextField* t = texteCentre(b.get(), "texte", "Ajouter au tableau", 24, couleur::Blanc, 16, 0);
    auto& g = b->graphics();
    // One outline for the whole sign: two crossing bars in one fill would leave their square hollow.
    const double cx = t->x() - 18, l = 9, e = 2.5;
    g.noLine();
    g.beginFill(couleur::Blanc);
    g.drawPolygon({{cx - e, -l},
                   {cx + e, -l},
                   {cx + e, -e},
                   {cx + l, -e},
                   {cx + l, e},
                   {cx + e, e},
                   {cx + e, l},
                   {cx - e, l},
                   {cx - e, e},
                   {cx - l, e},
                   {cx - l, -e},
                   {cx - e, -e}});
    g.endFill();
    return b;
}

/*---- The summary ----*/

void resume(Node* page) {
    Node* r = page->add<Node>("resume");
    page->setChildLooks(r, {5});
    r->setMouseEnabled(false);
    r->setMouseChildren(false);

    texte(r, "intitule", "Ce qu’il faut retenir", 36, couleur::Ardoise, -440, -274);
    TextField* def =
        texte(r, "definition",
              fr("Dans un triangle rectangle, le cosinus d’un angle aigu est le quotient de la longueur "
                 "du côté adjacent à cet angle par la longueur de l’hypoténuse."),
              24, couleur::Ardoise, -440, -212, 500);

    // The formula, as a written fraction on a pale card.
    Node* formule = r->add<Node>("formule");
    const double fy = def->y() + def->boxHeight() + 24;
    formule->graphics().beginFill(couleur::BleuPale, 0.25);
    formule->graphics().drawRoundRect(-440, fy, 500, 120, 14);
    formule->graphics().endFill();
    const double my = fy + 60;
    Formule ecriture(formule, "cos", -420, my, 26);
    ecriture.fonction("cos").angle("BAC").texte(" = ");
    auto fraction = [&](const QString& nom, const QString& haut, Color cHaut, const QString& bas, Color cBas,
                        double x) {
        Node* fr = formule->add<Node>(nom);
        TextField* h = texte(fr, "haut", haut, 24, cHaut, x, 0, 0, TextAlign::Center);
        TextField* b = texte(fr, "bas", bas, 24, cBas, x, 0, 0, TextAlign::Center);
        const double w = std::max(h->boxWidth(), b->boxWidth()) + 8;
        h->setY(my - 4 - h->boxHeight());
        b->setY(my + 4);
        fr->graphics().lineStyle(2.5, couleur::Ardoise);
        fr->graphics().moveTo(x - w / 2, my);
        fr->graphics().lineTo(x + w / 2, my);
        return w;
    };
    const double x1 = -420 + ecriture.largeur();
    const double w1 = 214;
    fraction("mots", QString::fromUtf8("côté adjacent à BÂC"), couleur::Bleu, QString::fromUtf8("hypoténuse"),
             couleur::Violet, x1 + w1 / 2);
    TextField* egal = texte(formule, "egal", " = ", 26, couleur::Ardoise, x1 + w1 + 4, 0);
    egal->setY(my - egal->boxHeight() / 2);
    fraction("lettres", "AB", couleur::Bleu, "AC", couleur::Violet, egal->x() + egal->boxWidth() + 24);

    // Three properties, each after a round bullet.
    double py = fy + 150;
    const char* proprietes[] = {
        "Le cosinus d’un angle aigu ne dépend que de la mesure de cet angle, et pas de la taille du "
        "triangle.",
        "C’est un nombre compris entre 0 et 1, qui diminue quand l’angle augmente~: cos~15°~≈~0,966 et "
        "cos~45°~≈~0,707.",
        "La calculatrice le donne avec la touche «~cos~», en mode degrés.",
    };
    for (int i = 0; i < 3; ++i) {
        TextField* p = texte(r, QStringLiteral("propriete%1").arg(i + 1), fr(proprietes[i]), 22,
                             couleur::Ardoise, -416, py, 476);
        r->graphics().noLine();
        r->graphics().beginFill(couleur::Bleu);
        r->graphics().drawCircle(-430, py + 15, 5);
        r->graphics().endFill();
        py = p->y() + p->boxHeight() + 12;
    }

    // The drawing: a right triangle with its hypotenuse and the side adjacent to the angle at A.
    Node* d = r->add<Node>("schema");
    const QPointF A{116, 190}, B{430, 190}, C{430, -150};
    auto& g = d->graphics();
    g.beginFill(couleur::BleuPale, 0.18);
    g.drawRoundRect(90, -270, 370, 560, 16);
    g.endFill();
    texteCentre(d, "legende", fr("Triangle ABC rectangle en B"), 22, couleur::Ardoise2, 275, -232);
    g.noLine();
    g.beginFill(0x7CBB46, 0.5);
    const double a = std::atan2(B.y() - C.y(), B.x() - A.x());
    std::vector<QPointF> secteur{A};
    for (int k = 0; k <= 36; ++k) {
        const double t = a * k / 36;
        secteur.emplace_back(A.x() + 56 * std::cos(t), A.y() - 56 * std::sin(t));
    }
    g.drawPolygon(secteur);
    g.endFill();
    g.lineStyle(6, couleur::Bleu);
    g.moveTo(A.x(), A.y());
    g.lineTo(B.x(), B.y());
    g.lineStyle(6, couleur::Violet);
    g.moveTo(A.x(), A.y());
    g.lineTo(C.x(), C.y());
    g.lineStyle(3, couleur::Ardoise2);
    g.moveTo(B.x(), B.y());
    g.lineTo(C.x(), C.y());
    g.lineStyle(2.5, couleur::Rouge);
    g.moveTo(B.x() - 20, B.y());
    g.lineTo(B.x() - 20, B.y() - 20);
    g.lineTo(B.x(), B.y() - 20);
    texte(d, "A", "A", 28, CouleurPoint, A.x() - 30, A.y() - 10);
    texte(d, "B", "B", 28, CouleurPoint, B.x() + 6, B.y() - 6);
    texte(d, "C", "C", 28, CouleurPoint, C.x() + 6, C.y() - 30);
    texteCentre(d, "adjacent", fr("côté adjacent"), 22, couleur::Bleu, (A.x() + B.x()) / 2, A.y() + 30);
    texteCentre(d, "adjacent2", fr("à l’angle BÂC"), 22, couleur::Bleu, (A.x() + B.x()) / 2, A.y() + 56);
    TextField* hyp = texte(d, "hypotenuse", QString::fromUtf8("hypoténuse"), 22, couleur::Violet, 0, 0);
    // Along the hypotenuse, above its middle.
    hyp->setRotation(-a * 180 / std::numbers::pi);
    const QPointF m = (A + C) / 2;
    const double nx = -std::sin(a), ny = -std::cos(a); // unit normal pointing up-left
    hyp->setPos(m.x() - hyp->boxWidth() / 2 * std::cos(a) + (12 + hyp->boxHeight()) * nx,
                m.y() + hyp->boxWidth() / 2 * std::sin(a) + (12 + hyp->boxHeight()) * ny);
}

} // namespace

std::unique_ptr<Node> ap01(const QString& name) {
    auto page = std::make_unique<Node>(name);
    page->setLookCount(5);

    {
        // The title on a slate chip: neither white nor slate reads well enough on the green ground.
        Node* puce = page->add<Node>("puceTitre");
        TextField* t = texte(page.get(), "intitule", fr("Activité 1~: le cosinus d’un angle aigu"), 32,
                             couleur::Blanc, -450, -360);
        carte(puce, QRectF(t->x() - 14, t->y() - 2, t->boxWidth() + 28, t->boxHeight() + 4), couleur::Ardoise,
              12, false);
        puce->setMouseEnabled(false);
    }
    Node* carteNode = page->add<Node>("carte");
    carte(carteNode, QRectF(-476, -300, 952, 668));
    carteNode->setMouseEnabled(false);

    // The figure's panel at the top left of pages 1 to 4.
    Node* cadre = page->add<Node>("cadreFigure");
    cadre->graphics().beginFill(couleur::BleuPale, 0.16);
    cadre->graphics().drawRoundRect(-460, -286, 424, 376, 12);
    cadre->graphics().endFill();
    cadre->setMouseEnabled(false);
    page->setChildLooks(cadre, {1, 2, 3, 4});

    Node* triangle = page->addChild(figureCosinus("triangle"));
    triangle->setScale(EchelleFigure);
    triangle->setPos(-264, -56);
    page->setChildLooks(triangle, {1, 2, 3, 4});

    // Instructions and the boxes of the right column.
    TextField* c1 =
        entete(page.get(), 1,
               fr("Le triangle ABC est rectangle en B. Le point D est sur le segment [AB] et le point E "
                  "sur la demi-droite [Ay), avec (DE) perpendiculaire à (AB). Fais glisser les points C "
                  "et D, puis indique si chaque phrase est vraie ou fausse."));
    encadre(
        page.get(), "vocabulaire", "Vocabulaire",
        fr("L’hypoténuse d’un triangle rectangle est le côté opposé à l’angle droit~: c’est le côté le plus "
           "long. Chacun des deux angles aigus est formé par l’hypoténuse et par un autre côté, appelé côté "
           "adjacent à cet angle~; le troisième côté est le côté opposé à cet angle."),
        c1->y() + c1->boxHeight() + 12, 1);
    TextField* c2 =
        entete(page.get(), 2,
               fr("Fais glisser le point D, puis le point C, en observant les longueurs, l’angle et les "
                  "quotients. Indique si chaque phrase est vraie ou fausse."));
    encadre(
        page.get(), "observation", "Deux quotients",
        fr("Le quotient AB/AC se calcule dans le triangle ABC, et le quotient AD/AE dans le triangle ADE~: "
           "dans chacun, c’est la longueur du côté adjacent à l’angle en A divisée par celle de "
           "l’hypoténuse."),
        c2->y() + c2->boxHeight() + 12, 2);
    TextField* c3 = entete(page.get(), 3,
                           fr("Le quotient AB/AC ne dépend que de la mesure de l’angle BÂC~: on l’appelle le "
                              "cosinus de l’angle BÂC."));
    TextField* c3b =
        texte(page.get(), "consigne3b",
              fr("Fais glisser le point C pour que l’angle BÂC mesure 15°, puis 30°, 35° et 45°. Pour "
                 "chaque mesure, appuie sur «~Ajouter au tableau~» pour écrire son cosinus dans le "
                 "tableau."),
              20, couleur::Ardoise, ColonneX, c3->y() + c3->boxHeight() + 10, ColonneL);
    page->setChildLooks(c3b, {3});
    TextField* astuce =
        texte(page.get(), "astuce3",
              fr("Astuce~: si tu relâches le point C près de la bonne mesure, il s’y~place tout seul."), 18,
              couleur::Ardoise2, ColonneX, c3b->y() + c3b->boxHeight() + 10, ColonneL);
    page->setChildLooks(astuce, {3});
    tableau(page.get(), "tableau", "val", LignesX, 112, 600, {}, 3);
    Node* ajout = page->addChild(boutonAjout());
    ajout->setPos(LignesX + 300, 292);
    page->setChildLooks(ajout, {3});

    TextField* c4 =
        entete(page.get(), 4,
               fr("Observe ton tableau de cosinus et la figure, puis indique si chaque phrase est vraie "
                  "ou fausse."));
    Node* rappel = tableau(
        page.get(), "rappel", "rappel", ColonneX, c4->y() + c4->boxHeight() + 16, ColonneL,
        {QStringLiteral("0,966"), QStringLiteral("0,866"), QStringLiteral("0,819"), QStringLiteral("0,707")},
        4);
    {
        // The notation in words, then written as a textbook writes it: cos BAC (hat over the three
        // letters) = AB over AC.
        Node* notation =
            encadre(page.get(), "notation", "Notation",
                    fr("Le cosinus de l’angle BÂC se note cos BÂC. Dans le triangle ABC rectangle "
                       "en B~:"),
                    rappel->bounds(page.get()).bottom() + 16, 4);
        const QRectF b = notation->bounds(notation);
        const double hFormule = 46;
        notation->graphics().beginFill(couleur::Creme);
        notation->graphics().drawRect(b.x(), b.bottom() - 12, b.width(), hFormule - 12);
        notation->graphics().beginFill(couleur::Creme);
        notation->graphics().drawRoundRect(b.x(), b.bottom() - 12 + hFormule - 24, b.width(), 24, 12);
        notation->graphics().endFill();
        Formule f(notation, "ecriture", ColonneX + 16, b.bottom() + hFormule / 2 - 14, 20);
        f.fonction("cos").angle("BAC").texte(" = ").fraction("AB", "AC");
        f.centreSur(ColonneX + ColonneL / 2);
    }

    // The true-or-false rows: r1 to r3 serve pages 1, 2 and 4, r4 pages 1 and 2. Their statements
    // belong to the pages.
    for (int i = 1; i <= 4; ++i) {
        Node* r = page->addChild(ligneVraiFaux(QStringLiteral("r%1").arg(i), LignesL, {}, LigneH));
        r->setPos(LignesX, LigneY[i - 1]);
        page->setChildLooks(r, i <= 3 ? std::vector<int>{1, 2, 4} : std::vector<int>{1, 2});
    }
    // Expected answers: page 1 false, true, false, true; page 2 true ×4; page 4 false ×3. In ABC, right-
    // angled at B, the hypotenuse is [AC] and [AB] is adjacent to the angle at A; in ADE, right-angled
    // at D, [AE] is the hypotenuse and [DE] is opposite the angle at A. AE = AC × AD / AB, so AD/AE
    // always equals AB/AC, whatever D; moving C changes the angle and AB/AC. The table gives
    // cos 15° ≈ 0,966 > cos 30° ≈ 0,866, not half of it.
    const char* enonces[3][4] = {
        {"Dans le triangle ABC, l’hypoténuse est le côté [AB].",
         "Dans le triangle ABC, [AB] est le côté adjacent à l’angle BÂC.",
         "Dans le triangle ADE, [DE] est le côté adjacent à l’angle DÂE.",
         "Dans le triangle ADE, l’hypoténuse est le côté [AE]."},
        {"Quand on déplace le point D, les longueurs AD~et~AE~changent.",
         "Quand on déplace le point D, le quotient AD/AE ne~change~pas.",
         "Les quotients AD/AE et AB/AC sont toujours égaux.",
         "Quand on déplace le point C, l’angle BÂC et le quotient AB/AC changent ensemble."},
        {"Pour un même angle, le cosinus est plus grand dans un grand triangle que dans un petit.",
         "Plus l’angle BÂC est grand, plus son cosinus est grand.",
         "Le cosinus de 30° est le double du cosinus de 15°.", nullptr},
    };
    const int pages[3] = {1, 2, 4};
    for (int p = 0; p < 3; ++p)
        for (int i = 0; i < 4 && enonces[p][i]; ++i) {
            Node* e = enonceVraiFaux(page.get(), QStringLiteral("enonce%1_%2").arg(pages[p]).arg(i + 1),
                                     fr(enonces[p][i]), LignesX, LigneY[i], LignesL, LigneH);
            page->setChildLooks(e, {pages[p]});
        }

    resume(page.get());

    Node* valider = page->addChild(boutonValider("btValider"));
    valider->setPos(362, 322);
    page->setChildLooks(valider, {1, 2, 3, 4});
    Node* quitter = page->addChild(boutonQuitter("btQuitter"));
    quitter->setPos(436, -336);

    page->setLook(1);
    return page;
}

} // namespace art
