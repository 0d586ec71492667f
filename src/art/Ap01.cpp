#include "art/Ap01.h"
#include "art/Controls.h"
#include "art/Formule.h"
#include "art/LigneVraiFaux.h"
#include "art/PageActivite.h"
#include "art/Typo.h"
#include "platform/Node.h"
#include "platform/TextField.h"
#include <QStringList>
#include <cmath>

namespace art {

namespace {

constexpr Color CouleurPoint = 0x3BAEDA; // the default point style's colour
constexpr double EchelleFigure = 0.7;
// The touch zone of a draggable point, in the figure's units: 44.8 units across on the page. C at its
// lowest is only 30 units above D at B: their zones overlap, and a press goes to the nearer point.
constexpr double RayonToucher = 32;

/*---- The figure ----*/

// A point clip centred on its point: a small cross, or the look of a point the pupil drags. Its
// letter is a sibling `lettre…` that the figure keeps beside it.
Node* point(Node* figure, const QString& name, const QString& lettre, QPointF p, QPointF ecart, bool mobile) {
    Node* n = figure->add<Node>(name);
    if (mobile) {
        pointMobile(n, CouleurPoint, CouleurPoint, RayonToucher);
        n->setMouseChildren(false);
    } else {
        croixDePoint(n->graphics(), CouleurPoint);
        n->setMouseEnabled(false);
    }
    n->setPos(p.x(), p.y());
    texte(figure, "lettre" + lettre, lettre, 28, CouleurPoint, p.x() + ecart.x(), p.y() + ecart.y());
    return n;
}

} // namespace

std::unique_ptr<Node> figureCosinus(const QString& name) {
    auto f = std::make_unique<Node>(name);
    const QPointF A{-200, 150}, B{200, 150};

    // What never moves: the side [AB] and the right-angle mark at B.
    Node* base = f->add<Node>("base");
    base->graphics().lineStyle(2, couleur::Ardoise2);
    base->graphics().moveTo(A.x(), A.y());
    base->graphics().lineTo(B.x(), B.y());
    angleDroit(base->graphics(), B.x(), B.y(), 14);
    base->setMouseEnabled(false);

    // The measures, in the empty corner above [AB] and left of the ray: a label, then the field the
    // behaviour writes right after it.
    Node* panneau = f->add<Node>("mesures");
    panneau->setPos(-240, -314);
    const struct {
        const char *champ, *libelle, *exemple;
        double y;
        Color couleur = couleur::Ardoise;
    } mesures[] = {{"langle", "angle BÂC = ", "28,8°", 0, couleur::Violet},
                   {"lAB", "AB = ", "4", 72},
                   {"lAC", "AC = ", "4,565", 104},
                   {"lcos", "AB/AC = ", "0,876", 136},
                   {"lAD", "AD = ", "2", 208},
                   {"lAE", "AE = ", "2,282", 240},
                   {"lcos2", "AD/AE = ", "0,876", 272}};
    for (const auto& m : mesures) {
        const QString champ = QString::fromUtf8(m.champ);
        TextField* l =
            texte(panneau, champ + "Libelle", QString::fromUtf8(m.libelle), 25, couleur::Ardoise, 0, m.y);
        // The value's text starts where the label's (its trailing space included) ends: the margins
        // of the two boxes overlap, else the gap reads as two spaces.
        texte(panneau, champ, QString::fromUtf8(m.exemple), 25, m.couleur,
              l->x() + l->boxWidth() - 2 * TextField::Gutter, m.y);
    }
    texte(panneau, "titreABC", "Triangle ABC", 23, couleur::Ardoise, 0, 44);
    texte(panneau, "titreADE", "Triangle ADE", 23, couleur::Ardoise, 0, 180);
    panneau->setMouseChildren(false);
    panneau->setMouseEnabled(false);

    // The right-angle mark at D, drawn with D at its origin (the behaviour moves it along [AB]).
    Node* cd1 = f->add<Node>("cd1");
    angleDroit(cd1->graphics(), 0, 0, 14);
    cd1->setPos(0, A.y());
    cd1->setMouseEnabled(false);

    texte(f.get(), "lety", "y", 26, couleur::Ardoise2, 265, -290);

    point(f.get(), "ptA", "A", A, {-30, 0}, false);
    point(f.get(), "ptB", "B", B, {8, 2}, false);
    // Each letter outside its triangles and clear of the halos: E above the ray, left of (DE); D under
    // [AB]; C right of (BC), under the ray's end. So C and E never meet, even with D at B (E on C),
    // and C at its lowest still clears B's letter.
    point(f.get(), "ptE", "E", {0, 40}, {-34, -38}, false);
    point(f.get(), "ptD", "D", {0, A.y()}, {-32, 6}, true);
    point(f.get(), "ptC", "C", {B.x(), -70}, {16, -8}, true);
    return f;
}

namespace {

/*---- The pages ----*/

// The right column (instructions, boxes, table) and the band of rows under it.
constexpr double ColonneX = -12, ColonneL = 472;
constexpr double LignesX = -460, LignesL = 720, LigneH = 60;
constexpr double LigneY[] = {98, 164, 230, 296};

// Shows `n`, a part of the page, on the given pages only; returns it.
template <class T> T* sur(Node* page, T* n, std::vector<int> pages) {
    page->setChildLooks(n, std::move(pages));
    return n;
}

// What each question's page says: its instruction, a cream box under it, and the statements of its
// true-or-false rows. Expected answers: page 1 false, true, false, true; page 2 true ×4; page 4 false
// ×3. In ABC, right-angled at B, the hypotenuse is [AC] and [AB] is adjacent to the angle at A; in
// ADE, right-angled at D, [AE] is the hypotenuse and [DE] is opposite the angle at A. AE = AC × AD /
// AB, so AD/AE always equals AB/AC, whatever D; moving C changes the angle and AB/AC. The table gives
// cos 15° ≈ 0,966 > cos 30° ≈ 0,866, not half of it.
// Statements and the box's formula write a quotient as {numerator|denominator}: it is typeset as a
// fraction.
const struct {
    const char *consigne, *encadre, *titre, *texte;
    const char* enonces[4];
    const char* formule = nullptr; // under the box's text
} Questions[] = {
    {"Le triangle ABC est rectangle en B. Le point D est sur le segment [AB] et le point E sur la "
     "demi-droite "
     "[Ay), avec (DE) perpendiculaire à (AB). Fais glisser les points C et D, puis indique si chaque phrase "
     "est vraie ou fausse.",
     "vocabulaire",
     "Vocabulaire",
     "L’hypoténuse d’un triangle rectangle est le côté opposé à l’angle droit~: c’est le côté le plus long. "
     "Chacun des deux angles aigus est formé par l’hypoténuse et par un autre côté, appelé côté adjacent à "
     "cet "
     "angle~; le troisième côté est le côté opposé à cet angle.",
     {"Dans le triangle ABC, l’hypoténuse est le côté [AB].",
      "Dans le triangle ABC, [AB] est le côté adjacent à l’angle BÂC.",
      "Dans le triangle ADE, [DE] est le côté adjacent à l’angle DÂE.",
      "Dans le triangle ADE, l’hypoténuse est le côté [AE]."}},
    {"Fais glisser le point D, puis le point C, en observant les longueurs, l’angle et les quotients. "
     "Indique "
     "si chaque phrase est vraie ou fausse.",
     "observation",
     "Deux quotients",
     "Dans chaque triangle, on divise la longueur du côté adjacent à l’angle en A par celle de "
     "l’hypoténuse~:",
     {"Quand on déplace le point D, les longueurs AD~et~AE~changent.",
      "Si l’on déplace le point D, le quotient {AD|AE} ne change pas.",
      "Les quotients {AD|AE} et {AB|AC} sont toujours égaux.",
      "Déplacer le point C change l’angle BÂC et le quotient {AB|AC}."},
     "{AB|AC} dans ABC~; {AD|AE} dans ADE."},
    {"Dans le triangle ABC, le quotient de AB par AC ne dépend que de la mesure de l’angle BÂC~: on "
     "l’appelle le cosinus de l’angle BÂC.",
     nullptr,
     nullptr,
     nullptr,
     {}},
    {"Observe ton tableau de cosinus et la figure, puis indique si chaque phrase est vraie ou fausse.",
     nullptr,
     nullptr,
     nullptr,
     {"Pour un même angle, le cosinus est plus grand dans un grand triangle que dans un petit.",
      "Plus l’angle BÂC est grand, plus son cosinus est grand.",
      "Le cosinus de 30° est le double du cosinus de 15°.", nullptr}},
};

// Lays `source` out on `f` (started at x0, its axis at `axe`): runs of text and quotients written
// {numerator|denominator}, typeset as fractions of `tailleFraction`, a word space between items (none
// before a full stop or a comma).
void ecritAvecFractions(Formule& f, const QString& source, double x0, double axe, double tailleFraction) {
    auto espace = [&f] {
        if (f.largeur() > 0) f.espace(3);
    };
    int i = 0, quotients = 0;
    while (i < source.size()) {
        const int debut = source.indexOf('{', i);
        const QString texte = source.mid(i, debut < 0 ? -1 : debut - i).trimmed();
        if (!texte.isEmpty()) {
            if (!texte.startsWith('.') && !texte.startsWith(',')) espace();
            f.texte(texte);
        }
        if (debut < 0) return;
        const int barre = source.indexOf('|', debut), fin = source.indexOf('}', debut);
        if (barre < 0 || fin < barre) return;
        espace();
        Formule q(f.noeud(), QStringLiteral("quotient%1").arg(++quotients), x0 + f.largeur(), axe,
                  tailleFraction);
        q.fraction(source.mid(debut + 1, barre - debut - 1), source.mid(barre + 1, fin - barre - 1));
        f.espace(q.largeur());
        i = fin + 1;
    }
}

// A statement of a true-or-false row: a wrapped text, or, when it holds a quotient, a formula on one
// line, centred on the row as the text would be (its fractions a little smaller, to fit the row).
Node* enonce(Node* page, const QString& name, const QString& source, double y) {
    if (!source.contains('{')) return enonceVraiFaux(page, name, source, LignesX, y, LignesL, LigneH);
    const double x = LignesX + 16, axe = y + LigneH / 2;
    Formule f(page, name, x, axe, 20);
    ecritAvecFractions(f, source, x, axe, 18);
    f.noeud()->setMouseEnabled(false);
    f.noeud()->setMouseChildren(false);
    return f.noeud();
}

// A table of cosines, w wide with its top-left at (x, y): the four angles, and under them the cells
// `<cellule>1`–`<cellule>4` holding `valeurs` (empty cells when there are none).
Node* tableau(Node* page, const QString& name, const QString& cellule, double x, double y, double w,
              const QStringList& valeurs) {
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
    texteCentre(tab, "titreAngle", QString::fromUtf8("angle BÂC"), 20, couleur::Blanc, x + l0 / 2, y + h / 2);
    texteCentre(tab, "titreCos", "cosinus", 20, couleur::Ardoise2, x + l0 / 2, y + 1.5 * h);
    const char* angles[] = {"15°", "30°", "35°", "45°"};
    for (int i = 0; i < 4; ++i) {
        const double cx = x + l0 + (i + 0.5) * l;
        g.moveTo(x + l0 + i * l, y + h + 6);
        g.lineTo(x + l0 + i * l, y + 2 * h - 6);
        texteCentre(tab, QStringLiteral("angle%1").arg(i + 1), QString::fromUtf8(angles[i]), 22,
                    couleur::Blanc, cx, y + h / 2);
        // Centred on its cell from a sample text, then given its own (empty until the pupil fills it).
        TextField* v = texteCentre(tab, cellule + QString::number(i + 1), "0,000", 24, couleur::Ardoise, cx,
                                   y + 1.5 * h);
        v->setText(valeurs.value(i));
    }
    tab->setMouseEnabled(false);
    tab->setMouseChildren(false);
    return tab;
}

/*---- The summary ----*/

void resume(Node* page) {
    Node* r = sur(page, page->add<Node>("resume"), {5});
    r->setMouseEnabled(false);
    r->setMouseChildren(false);

    texte(r, "intitule", "Ce qu’il faut retenir", 36, couleur::Ardoise, -440, -274);
    TextField* def =
        texte(r, "definition",
              fr("Dans un triangle rectangle, le cosinus d’un angle aigu est le quotient de la longueur "
                 "du côté adjacent à cet angle par la longueur de l’hypoténuse."),
              24, couleur::Ardoise, -440, -212, 500);

    // The formula, as written fractions on a pale card.
    const double fy = def->y() + def->boxHeight() + 24;
    Formule ecriture(r, "formule", -420, fy + 60, 24);
    ecriture.noeud()->graphics().beginFill(couleur::BleuPale, 0.25);
    ecriture.noeud()->graphics().drawRoundRect(-440, fy, 500, 120, 14);
    ecriture.noeud()->graphics().endFill();
    ecriture.fonction("cos").angle("BAC").texte(" = ");
    ecriture.fraction(QString::fromUtf8("côté adjacent à BÂC"), QString::fromUtf8("hypoténuse"),
                      couleur::BleuFonce, couleur::Violet);
    ecriture.texte(" = ").fraction("AB", "AC", couleur::BleuFonce, couleur::Violet);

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
        r->graphics().beginFill(couleur::Bleu);
        r->graphics().drawCircle(-430, py + 15, 5);
        r->graphics().endFill();
        py = p->y() + p->boxHeight() + 12;
    }

    // The drawing: a right triangle with its hypotenuse and the side adjacent to the angle at A (their
    // names in the deep blue, which reads on the card where the sides' blue would not).
    Node* d = r->add<Node>("schema");
    const QPointF A{116, 190}, B{430, 190}, C{430, -150};
    auto& g = d->graphics();
    g.beginFill(couleur::BleuPale, 0.18);
    g.drawRoundRect(90, -270, 370, 560, 16);
    g.endFill();
    texteCentre(d, "legende", fr("Triangle ABC rectangle en B"), 22, couleur::Ardoise2, 275, -232);
    secteur(g, A, 56, std::atan2(B.y() - C.y(), B.x() - A.x()), couleur::Vert, 0.5);
    const struct {
        QPointF p, q;
        double e;
        Color c;
    } cotes[] = {{A, B, 6, couleur::Bleu}, {A, C, 6, couleur::Violet}, {B, C, 3, couleur::Ardoise2}};
    for (const auto& c : cotes) {
        g.lineStyle(c.e, c.c);
        g.moveTo(c.p.x(), c.p.y());
        g.lineTo(c.q.x(), c.q.y());
    }
    angleDroit(g, B.x(), B.y(), 20, 2.5);
    texte(d, "A", "A", 28, couleur::BleuFonce, A.x() - 30, A.y() - 10);
    texte(d, "B", "B", 28, couleur::BleuFonce, B.x() + 6, B.y() - 6);
    texte(d, "C", "C", 28, couleur::BleuFonce, C.x() + 6, C.y() - 30);
    texteCentre(d, "adjacent", fr("côté adjacent"), 22, couleur::BleuFonce, (A.x() + B.x()) / 2, A.y() + 30);
    texteCentre(d, "adjacent2", fr("à l’angle BÂC"), 22, couleur::BleuFonce, (A.x() + B.x()) / 2, A.y() + 56);
    texteLeLong(d, "hypotenuse", QString::fromUtf8("hypoténuse"), 22, couleur::Violet, A, C, 12);
}

} // namespace

std::unique_ptr<Node> ap01(const QString& name) {
    // The title on a slate chip: neither white nor slate reads well enough on the blue ground.
    auto page = pageActivite(name, fr("Activité 1~: le cosinus d’un angle aigu"), 5, {1, 2, 3, 4}, true, 322);
    Node* p = page.get();

    // The figure's panel at the top left of pages 1 to 4.
    Node* cadre = sur(p, p->add<Node>("cadreFigure"), {1, 2, 3, 4});
    cadre->graphics().beginFill(couleur::BleuPale, 0.16);
    cadre->graphics().drawRoundRect(-460, -286, 424, 376, 12);
    cadre->graphics().endFill();
    cadre->setMouseEnabled(false);
    Node* triangle = sur(p, p->addChild(figureCosinus("triangle")), {1, 2, 3, 4});
    triangle->setScale(EchelleFigure);
    triangle->setPos(-264, -56);

    // Each question's chip, instruction, box and statements; the rows r1 to r3 serve pages 1, 2 and 4,
    // r4 pages 1 and 2.
    std::vector<TextField*> consignes;
    for (int n = 1; n <= 4; ++n) {
        const auto& q = Questions[n - 1];
        const QString chip = QStringLiteral("entete%1").arg(n);
        entete(p, chip, QStringLiteral("Question %1 sur 4").arg(n), ColonneX, -286, couleur::BleuFonce);
        sur(p, p->child(chip), {n});
        TextField* c = sur(p,
                           texte(p, QStringLiteral("consigne%1").arg(n), fr(q.consigne), 20, couleur::Ardoise,
                                 ColonneX, -240, ColonneL),
                           {n});
        consignes.push_back(c);
        if (q.encadre) {
            Node* e = sur(p,
                          encadre(p, q.encadre, q.titre, fr(q.texte), ColonneX, c->y() + c->boxHeight() + 12,
                                  ColonneL, q.formule ? 52 : 0),
                          {n});
            if (q.formule) {
                // In the box's own size, under its text.
                const double axe = e->bounds(e).bottom() - 32;
                Formule f(e, "formule", ColonneX + 16, axe, 18);
                ecritAvecFractions(f, fr(q.formule), ColonneX + 16, axe, 18);
                f.centreSur(ColonneX + ColonneL / 2);
            }
        }
        for (int i = 0; i < 4 && q.enonces[i]; ++i)
            sur(p, enonce(p, QStringLiteral("enonce%1_%2").arg(n).arg(i + 1), fr(q.enonces[i]), LigneY[i]),
                {n});
    }
    for (int i = 1; i <= 4; ++i) {
        Node* r = sur(p, p->addChild(ligneVraiFaux(QStringLiteral("r%1").arg(i), LignesL, {}, LigneH)),
                      i <= 3 ? std::vector<int>{1, 2, 4} : std::vector<int>{1, 2});
        r->setPos(LignesX, LigneY[i - 1]);
    }

    // Page 3: how to fill the table, the table and its add button.
    TextField* c3b = sur(
        p,
        texte(p, "consigne3b",
              fr("Fais glisser le point C pour que l’angle BÂC mesure 15°, puis 30°, 35° et "
                 "45°. Pour chaque mesure, appuie sur «~Ajouter au tableau~» pour écrire son "
                 "cosinus dans le tableau."),
              20, couleur::Ardoise, ColonneX, consignes[2]->y() + consignes[2]->boxHeight() + 10, ColonneL),
        {3});
    sur(p,
        texte(p, "astuce3",
              fr("Astuce~: si tu relâches le point C près de la bonne mesure, il s’y~place tout seul."), 18,
              couleur::Ardoise2, ColonneX, c3b->y() + c3b->boxHeight() + 10, ColonneL),
        {3});
    sur(p, tableau(p, "tableau", "val", LignesX, 112, 600, {}), {3});
    Node* ajout = sur(p, p->addChild(bouton("btAjout", "", 290, 56, couleur::BleuFonce)), {3});
    TextField* t = texteCentre(ajout, "texte", "Ajouter au tableau", 24, couleur::Blanc, 16, 0);
    plus(ajout->graphics(), t->x() - 18, 0, 18, 5, couleur::Blanc);
    ajout->setPos(LignesX + 300, 292);

    // Page 4: the table as filled, then the notation in words and as a textbook writes it: cos BAC
    // (hat over the three letters) = AB over AC.
    Node* rappel = sur(p,
                       tableau(p, "rappel", "rappel", ColonneX,
                               consignes[3]->y() + consignes[3]->boxHeight() + 16, ColonneL,
                               {QStringLiteral("0,966"), QStringLiteral("0,866"), QStringLiteral("0,819"),
                                QStringLiteral("0,707")}),
                       {4});
    Node* notation =
        sur(p,
            encadre(p, "notation", "Notation",
                    fr("Le cosinus de l’angle BÂC se note cos BÂC. Dans le triangle ABC rectangle "
                       "en B~:"),
                    ColonneX, rappel->bounds(p).bottom() + 16, ColonneL, 34),
            {4});
    Formule f(notation, "ecriture", ColonneX + 16, notation->bounds(notation).bottom() - 25, 20);
    f.fonction("cos").angle("BAC").texte(" = ").fraction("AB", "AC");
    f.centreSur(ColonneX + ColonneL / 2);

    resume(p);
    finitPage(p);
    return page;
}

} // namespace art
