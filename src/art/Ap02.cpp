#include "art/Ap02.h"
#include "art/Choix.h"
#include "art/Controls.h"
#include "art/Formule.h"
#include "art/PageActivite.h"
#include "art/TrigoEx2.h"
#include "art/Typo.h"
#include "platform/Node.h"
#include "platform/TextField.h"
#include <QStringList>
#include <functional>
#include <vector>

using namespace art::couleur;

namespace art {

namespace {

/*---- Layout ----*/

// The card spans x −470…470 (the safe area); what it holds keeps 16 units from its edges. The
// figure's panel at the top left of pages 1 to 3, the box under it and the right column.
constexpr double Gauche = -454, Droite = 454;
const QRectF Panneau(Gauche, -286, 418, 376);
constexpr double BoiteY = 104, BoiteL = 418;
constexpr double ColonneX = -12, ColonneL = Droite - ColonneX;

// Drag labels and their slots.
constexpr double EtiquetteL = 88, EtiquetteH = 44;
// The slots have the size of the labels they take.
constexpr double ProduitL = 76, ProduitCibleL = ProduitL;

// Page 2: the three fractions of targets (numerators 1 to 3 over denominators 4 to 6).
constexpr double Q2FractionX[] = {95, 235, 375};
constexpr double Q2Barre = 136, Q2Ecart = 40;

// Page 3: the pupil's ratios, then the line of products.
constexpr double Q3RapportX[] = {94, 224, 354};
constexpr double Q3Barre = -70;
constexpr double Q3ProduitY = 132;
constexpr double Q3CibleX[] = {40, 160, 280, 400};

constexpr Color Surligne = VioletClair;

// Page 4: two columns of rows.
constexpr double RangeeL = 436;

const QString Fois = QString::fromUtf8(" × ");
const QString Egal = QStringLiteral(" = ");

/*---- Parts of the pages ----*/

// The parts of one page, shown on its look only.
Node* groupe(Node* page, const QString& name, int look) {
    Node* g = page->add<Node>(name);
    page->setChildLooks(g, {look});
    return g;
}

// The violet chip that names the question, at (x, y); returns its right edge.
double puce(Node* parent, const QString& intitule, double x, double y) {
    Node* chip = parent->add<Node>("entete");
    TextField* t = texte(chip, "intitule", intitule, 22, Blanc, x + 16, y + 4);
    chip->graphics().beginFill(Violet);
    chip->graphics().drawRoundRect(x, y, t->boxWidth() + 32, 36, 18);
    chip->graphics().endFill();
    chip->setMouseEnabled(false);
    chip->setMouseChildren(false);
    return x + t->boxWidth() + 32;
}

// The chip of question `numero` and its instruction under it, in the right column.
TextField* entete(Node* parent, int numero, const QString& consigne, double x = ColonneX,
                  double l = ColonneL) {
    puce(parent, QStringLiteral("Question %1 sur 4").arg(numero), x, -286);
    return texte(parent, "consigne", consigne, 20, Ardoise, x, -240, l);
}

// A cream box with a small title and its text, from (x, y), `l` wide; returns its bottom.
double encadre(Node* parent, const QString& name, const QString& titre, const QString& corps, double x,
               double y, double l, double bas = 0) {
    Node* e = parent->add<Node>(name);
    TextField* t = texte(e, "intitule", titre, 19, Ardoise2, x + 16, y + 10);
    TextField* c = texte(e, "texte", corps, 19, Ardoise, x + 16, t->y() + t->boxHeight() + 2, l - 32);
    const double h = std::max(c->y() + c->boxHeight() + 12, bas) - y;
    e->graphics().beginFill(Creme);
    e->graphics().drawRoundRect(x, y, l, h, 12);
    e->graphics().endFill();
    e->setMouseEnabled(false);
    e->setMouseChildren(false);
    return y + h;
}

// A sign written between slots, centred on (cx, cy).
void signe(Node* parent, const QString& s, double cx, double cy, double taille = 30) {
    texteCentre(parent, QString(), s, taille, Ardoise, cx, cy);
}

/*---- The figure ----*/

// ABC right-angled at B; D on [AB] at 62 % of its length from A, so that it is plainly not the middle,
// and E on [AC] at the same fraction, straight above D: (DE) ⊥ (AB), like (BC). Then DE < BC and
// AE ≠ AB, which the statements of question 4 rely on.
constexpr double Fraction = 0.62;
const QPointF FigA(-420, 36), FigB(-100, 36), FigC(-100, -250);

// Draws the two triangles into `n` through `m` (page point → drawing point), with their right-angle
// marks, points and letters.
void dessineFigure(Node* n, const std::function<QPointF(QPointF)>& m, double lettre) {
    const PointsAp02 p = pointsAp02();
    const QPointF A = m(p.A), B = m(p.B), C = m(p.C), D = m(p.D), E = m(p.E);
    const double s = (m(QPointF(1, 0)) - m(QPointF(0, 0))).x();
    Graphics& g = n->graphics();
    g.noLine();
    g.beginFill(VioletClair, 0.16);
    g.drawPolygon({A, B, C});
    g.beginFill(Violet, 0.16);
    g.drawPolygon({A, D, E});
    g.endFill();

    g.lineStyle(2.5, Ardoise2);
    g.drawPolygon({A, B, C});
    g.moveTo(D.x(), D.y());
    g.lineTo(E.x(), E.y());

    // The right angles at B and at D, inside their triangles.
    const double c = 16 * std::max(s, 0.7);
    g.lineStyle(2, Rouge);
    for (const QPointF& q : {B, D}) {
        g.moveTo(q.x() - c, q.y());
        g.lineTo(q.x() - c, q.y() - c);
        g.lineTo(q.x(), q.y() - c);
    }

    // The points, as small crosses.
    g.lineStyle(2.5, Violet);
    for (const QPointF& q : {A, B, C, D, E}) {
        g.moveTo(q.x() - 5, q.y() - 5);
        g.lineTo(q.x() + 5, q.y() + 5);
        g.moveTo(q.x() - 5, q.y() + 5);
        g.lineTo(q.x() + 5, q.y() - 5);
    }
    g.noLine();

    // Each letter outside both triangles and clear of every line: A left of A, B and C right of (BC),
    // D under [AB], E above (AC) and left of (DE).
    const struct {
        const char* nom;
        QPointF ou;
        double dx, dy;
    } lettres[] = {
        {"A", A, -30, -16}, {"B", B, 10, -6}, {"C", C, 12, -24}, {"D", D, -10, 6}, {"E", E, -36, -40}};
    for (const auto& l : lettres)
        texte(n, QStringLiteral("lettre") + l.nom, QString::fromUtf8(l.nom), lettre, Violet, l.ou.x() + l.dx,
              l.ou.y() + l.dy);
}

/*---- Page 1: why the lines are parallel ----*/

void page1(Node* page) {
    Node* q = groupe(page, "q1", 1);
    TextField* c = entete(q, 1,
                          fr("Le triangle ABC est rectangle en B et le triangle ADE est rectangle en D. Le "
                             "point D appartient au segment [AB] et le point E au segment [AC]. Pourquoi "
                             "les droites (DE) et (BC) sont-elles parallèles~? Choisis la bonne raison."));
    // The third choice is the right one: two lines perpendicular to the same line are parallel. The
    // others are false on the figure: D is not the middle of [AB], (DE) is perpendicular to (AB) and
    // not to (AC), and DE is shorter than BC.
    Node* clip = q->addChild(
        choixMultiple("question1",
                      {fr("Les points D et E sont les milieux des côtés [AB] et [AC]."),
                       fr("Les droites (DE) et (BC) sont toutes les deux perpendiculaires à la droite (AC)."),
                       fr("Les droites (DE) et (BC) sont toutes les deux perpendiculaires à la droite (AB)."),
                       fr("Les segments [DE] et [BC] ont la même longueur.")},
                      ColonneL, 62, 20));
    clip->setPos(ColonneX, c->y() + c->boxHeight() + 18);
    encadre(q, "codage", QString::fromUtf8("Sur la figure"),
            fr("Les petits carrés rouges codent les angles droits~: le triangle ABC est rectangle en B "
               "et le triangle ADE est rectangle en D."),
            Panneau.left(), BoiteY, BoiteL);
}

/*---- Page 2: the three equal ratios ----*/

void page2(Node* page) {
    Node* q = groupe(page, "q2", 2);
    entete(q, 2,
           fr("Les longueurs des côtés du triangle ADE sont proportionnelles à celles des côtés du triangle "
              "ABC. Fais glisser six étiquettes pour écrire trois rapports égaux~: chacun associe un côté du "
              "triangle ADE au côté qui lui correspond dans le triangle ABC."));
    encadre(q, "rappel", QString::fromUtf8("Rappel"),
            fr("Des longueurs sont proportionnelles à d’autres quand on passe des unes aux autres en "
               "multipliant toujours par le même nombre."),
            Panneau.left(), BoiteY, BoiteL);

    // The frame of the three fractions: their bars and the signs between them.
    Node* cadre = q->add<Node>("fractions");
    cadre->graphics().beginFill(Violet, 0.07);
    cadre->graphics().drawRoundRect(Q2FractionX[0] - 66, Q2Barre - 80, Q2FractionX[2] - Q2FractionX[0] + 132,
                                    160, 14);
    cadre->graphics().endFill();
    cadre->graphics().lineStyle(3, Ardoise);
    for (double x : Q2FractionX) {
        cadre->graphics().moveTo(x - 50, Q2Barre);
        cadre->graphics().lineTo(x + 50, Q2Barre);
    }
    signe(cadre, "=", (Q2FractionX[0] + Q2FractionX[1]) / 2, Q2Barre);
    signe(cadre, "=", (Q2FractionX[1] + Q2FractionX[2]) / 2, Q2Barre);
    cadre->setMouseEnabled(false);
    cadre->setMouseChildren(false);
    for (int k = 1; k <= 6; ++k) {
        const double x = Q2FractionX[(k - 1) % 3];
        q->addChild(cibleEtiquette(QStringLiteral("cible%1").arg(k), EtiquetteL, EtiquetteH))
            ->setPos(x, k <= 3 ? Q2Barre - Q2Ecart : Q2Barre + Q2Ecart);
    }
    // The labels, at their homes in two rows (the behaviour writes their texts and sends them home).
    const double xs[] = {72, 181, 290, 398};
    for (int n = 1; n <= 8; ++n)
        q->addChild(etiquetteCote(QStringLiteral("etiquette%1").arg(n), EtiquetteL, EtiquetteH))
            ->setPos(xs[(n - 1) % 4], n <= 4 ? -76.4 : -5.7);
}

/*---- Page 3: the cross products ----*/

void page3(Node* page) {
    Node* q = groupe(page, "q3", 3);
    entete(q, 3,
           fr("Voici tes trois rapports égaux. Les deux rapports surlignés n’utilisent ni DE ni BC. Avec "
              "eux, complète l’égalité des produits en croix."));

    // The cross products rule, typeset on a cream box.
    const double y0 = BoiteY;
    Node* boite = q->add<Node>("rappel");
    TextField* t = texte(boite, "intitule", QString::fromUtf8("Produits en croix"), 19, Ardoise2,
                         Panneau.left() + 16, y0 + 10);
    TextField* c =
        texte(boite, "texte", fr("Si deux rapports sont égaux, leurs produits en croix sont égaux~:"), 19,
              Ardoise, Panneau.left() + 16, t->y() + t->boxHeight() + 2, BoiteL - 32);
    const double axe = c->y() + c->boxHeight() + 44;
    Formule regle(boite, "regle", 0, axe, 24);
    regle.fraction("a", "b")
        .texte(Egal)
        .fraction("c", "d")
        .espace(14)
        .texte(QString::fromUtf8("donne"))
        .espace(14);
    regle.texte(QString::fromUtf8("a × d = b × c"));
    regle.centreSur(Panneau.left() + BoiteL / 2);
    boite->graphics().beginFill(Creme);
    boite->graphics().drawRoundRect(Panneau.left(), y0, BoiteL, axe + 50 - y0, 12);
    boite->graphics().endFill();
    boite->setMouseEnabled(false);
    boite->setMouseChildren(false);

    // The pupil's three ratios, each over its highlight.
    for (int i = 0; i < 3; ++i) {
        const double x = Q3RapportX[i];
        Node* sel = q->add<Node>(QStringLiteral("sel%1").arg(i + 1));
        sel->setLookCount(2);
        Node* marque = sel->add<Node>("surligne");
        marque->graphics().beginFill(Surligne, 0.35);
        marque->graphics().lineStyle(2, Violet);
        marque->graphics().drawRoundRect(x - 44, Q3Barre - 56, 88, 112, 14);
        marque->graphics().endFill();
        sel->setChildLooks(marque, {2});
        sel->setLook(1);
        sel->setMouseEnabled(false);
        sel->setMouseChildren(false);
    }
    for (int i = 0; i < 3; ++i) {
        Formule f(q, QStringLiteral("rapport%1").arg(i + 1), 0, Q3Barre, 28);
        f.fractionDe([i](Formule& haut) { haut.champ(QStringLiteral("t%1").arg(i + 1)); },
                     [i](Formule& bas) { bas.champ(QStringLiteral("t%1").arg(i + 4)); });
        f.centreSur(Q3RapportX[i]);
        if (i > 0) signe(q, "=", (Q3RapportX[i - 1] + Q3RapportX[i]) / 2, Q3Barre, 28);
    }

    // The line of products: cible1 × cible2 = cible3 × cible4, AD lying on the first slot.
    Node* cadre = q->add<Node>("produits");
    cadre->graphics().beginFill(Violet, 0.07);
    cadre->graphics().drawRoundRect(Q3CibleX[0] - ProduitCibleL / 2 - 10, Q3ProduitY - 40,
                                    Q3CibleX[3] - Q3CibleX[0] + ProduitCibleL + 20, 80, 14);
    cadre->graphics().endFill();
    cadre->setMouseEnabled(false);
    for (int k = 1; k <= 4; ++k)
        q->addChild(cibleEtiquette(QStringLiteral("cible%1").arg(k), ProduitCibleL, EtiquetteH))
            ->setPos(Q3CibleX[k - 1], Q3ProduitY);
    signe(q, QString::fromUtf8("×"), (Q3CibleX[0] + Q3CibleX[1]) / 2, Q3ProduitY);
    signe(q, "=", (Q3CibleX[1] + Q3CibleX[2]) / 2, Q3ProduitY);
    signe(q, QString::fromUtf8("×"), (Q3CibleX[2] + Q3CibleX[3]) / 2, Q3ProduitY);
    for (int n = 1; n <= 4; ++n)
        q->addChild(etiquetteCote(QStringLiteral("prod%1").arg(n), ProduitL, EtiquetteH))
            ->setPos(n == 1 ? Q3CibleX[0] : 125 + 109 * (n - 2), n == 1 ? Q3ProduitY : 31);
}

/*---- Page 4: what the equality gives ----*/

// One statement row on a pale band, RangeeL wide from x0: `gauche`, the toggle `b<i>` in the middle
// of the band (so that the signs of the rows stand one under the other), then `droite`.
void rangeeBascule(Node* q, int i, double x0, double y, const std::function<void(Formule&)>& gauche,
                   const std::function<void(Formule&)>& droite) {
    constexpr double L = RangeeL, BasculeL = 104;
    Node* fond = q->add<Node>(QStringLiteral("ligne%1").arg(i));
    fond->graphics().beginFill(0xF3F0FA);
    fond->graphics().drawRoundRect(x0, y - 37, L, 74, 12);
    fond->graphics().endFill();
    fond->setMouseEnabled(false);
    const double milieu = x0 + L / 2;
    Formule g(q, QStringLiteral("gauche%1").arg(i), 0, y, 24);
    gauche(g);
    g.noeud()->setX(milieu - BasculeL / 2 - 12 - g.largeur());
    q->addChild(bascule(QStringLiteral("b%1").arg(i), "=", QString::fromUtf8("≠"), BasculeL, 48, 28))
        ->setPos(milieu, y);
    Formule d(q, QStringLiteral("droite%1").arg(i), milieu + BasculeL / 2 + 12, y, 24);
    droite(d);
}

void page4(Node* page) {
    Node* q = groupe(page, "q4", 4);
    // The chip, and the instruction beside it, short lines. A touch anywhere on a toggle flips it: the
    // instruction says which sign counts rather than asking to touch the one wanted.
    const double xConsigne = puce(q, QStringLiteral("Question 4 sur 4"), Gauche, -286) + 20;
    TextField* c =
        texte(q, "consigne",
              fr("Ton égalité des produits en croix en donne d’autres. Sur chaque ligne, choisis «~=~» "
                 "si les deux membres sont égaux, «~≠~» sinon~: chaque touche sur un sélecteur change son "
                 "signe, et le signe retenu est celui sur fond foncé."),
              20, Ardoise, xConsigne, -284, Droite - xConsigne);

    // The pupil's equality, on a pale card.
    const double yEgalite = c->y() + c->boxHeight() + 40;
    Node* carteEgalite = q->add<Node>("egalite");
    Formule e(q, "tonEgalite", 0, yEgalite, 28);
    e.texte(fr("Ton égalité~:"))
        .espace(20)
        .champ("t1")
        .texte(Fois)
        .champ("t2")
        .texte(Egal)
        .champ("t3")
        .texte(Fois)
        .champ("t4");
    e.centreSur(0);
    carteEgalite->graphics().beginFill(Violet, 0.10);
    carteEgalite->graphics().drawRoundRect(-e.largeur() / 2 - 28, yEgalite - 30, e.largeur() + 56, 60, 14);
    carteEgalite->graphics().endFill();
    carteEgalite->setMouseEnabled(false);

    const double yTitres = yEgalite + 54;
    texte(q, "titreCalcul", QString::fromUtf8("Calculer une longueur"), 20, Ardoise2, Gauche, yTitres);
    texte(q, "titreRapports", QString::fromUtf8("Comparer des rapports et des produits"), 20, Ardoise2,
          Droite - RangeeL, yTitres);

    // The statements agree with the expected states (1 « = », 2 « ≠ »). From AD × AC = AB × AE, with
    // k = AD/AB = AE/AC < 1 and AB < AC: b1 AD = AB × AE / AC; b2 AD × AB / AE ≠ AC, for
    // AD × AB = k·AB² < k·AC² = AC × AE; b3 AD × AC / f4 is AB when f4 is AE, and AE ≠ AB on the figure
    // otherwise; b4 AD × AC / f3 is AB when f3 is AE, that is when f4 is AB; b5 AD/AB = k but
    // AC/AE = 1/k; b6 AD/AE = AB/AC; b7 AC/AE = AB/AD = 1/k; b8 AD × AB < AC × AE as for b2.
    const double y1 = yTitres + 72, pas = 82;
    const double xg = Gauche, xd = Droite - RangeeL;
    rangeeBascule(
        q, 1, xg, y1, [](Formule& f) { f.texte("AD"); },
        [](Formule& f) { f.fraction(QString::fromUtf8("AB × AE"), "AC"); });
    rangeeBascule(
        q, 2, xg, y1 + pas, [](Formule& f) { f.texte("AC"); },
        [](Formule& f) { f.fraction(QString::fromUtf8("AD × AB"), "AE"); });
    rangeeBascule(
        q, 3, xg, y1 + 2 * pas, [](Formule& f) { f.texte("AB"); },
        [](Formule& f) {
            f.fractionDe([](Formule& h) { h.champ("f1").texte(QString::fromUtf8("×")).champ("f2"); },
                         [](Formule& b) { b.champ("f4"); });
        });
    rangeeBascule(
        q, 4, xg, y1 + 3 * pas, [](Formule& f) { f.texte("AB"); },
        [](Formule& f) {
            f.fractionDe([](Formule& h) { h.texte(QString::fromUtf8("AD × AC")); },
                         [](Formule& b) { b.champ("f3"); });
        });
    rangeeBascule(
        q, 5, xd, y1, [](Formule& f) { f.fraction("AD", "AB"); }, [](Formule& f) { f.fraction("AC", "AE"); });
    rangeeBascule(
        q, 6, xd, y1 + pas, [](Formule& f) { f.fraction("AD", "AE"); },
        [](Formule& f) { f.fraction("AB", "AC"); });
    rangeeBascule(
        q, 7, xd, y1 + 2 * pas, [](Formule& f) { f.fraction("AC", "AE"); },
        [](Formule& f) { f.fraction("AB", "AD"); });
    rangeeBascule(
        q, 8, xd, y1 + 3 * pas, [](Formule& f) { f.texte(QString::fromUtf8("AD × AB")); },
        [](Formule& f) { f.texte(QString::fromUtf8("AC × AE")); });
}

/*---- Page 5: what to remember ----*/

void page5(Node* page) {
    Node* r = groupe(page, "fin", 5);
    r->setMouseEnabled(false);
    r->setMouseChildren(false);
    texte(r, "intitule", QString::fromUtf8("Ce qu’il faut retenir"), 36, Ardoise, -440, -280);

    const double x = -440, l = 500;
    double y = -218;
    auto paragraphe = [&](const QString& nom, const QString& s) {
        TextField* t = texte(r, nom, s, 21, Ardoise, x, y, l);
        y = t->y() + t->boxHeight() + 8;
    };
    auto formule = [&](const QString& nom, const std::function<void(Formule&)>& f) {
        const double h = 104;
        Formule fo(r, nom, 0, y + h / 2, 26);
        f(fo);
        r->graphics().beginFill(Violet, 0.08);
        r->graphics().drawRoundRect(x, y, l, h, 14);
        r->graphics().endFill();
        fo.centreSur(x + l / 2);
        y += h + 14;
    };
    paragraphe("propriete",
               fr("Si D est sur [AB], E sur [AC] et si les droites (DE) et (BC) sont parallèles, alors les "
                  "longueurs des côtés du triangle ADE sont proportionnelles à celles du triangle ABC~:"));
    formule("rapports", [](Formule& f) {
        f.fraction("AD", "AB").texte(Egal).fraction("AE", "AC").texte(Egal).fraction("DE", "BC");
    });
    paragraphe("produits", fr("L’égalité de deux de ces rapports donne celle des produits en croix~:"));
    formule("croix", [](Formule& f) {
        f.fraction("AD", "AB").texte(Egal).fraction("AE", "AC");
        f.espace(14)
            .texte(QString::fromUtf8("donc"))
            .espace(14)
            .texte(QString::fromUtf8("AD × AC = AB × AE"));
    });
    paragraphe("calcul", fr("On peut alors calculer une longueur à partir des trois autres~:"));
    formule("longueur", [](Formule& f) { f.texte("AD = ").fraction(QString::fromUtf8("AB × AE"), "AC"); });

    // The figure again, on its panel.
    Node* s = r->add<Node>("schema");
    s->graphics().beginFill(Violet, 0.07);
    s->graphics().drawRoundRect(90, -270, Droite - 90, 610, 16);
    s->graphics().endFill();
    // The figure with its letters is about 380 × 350 at full size.
    const double k = 0.82;
    const QPointF centreFigure((FigA.x() + FigB.x()) / 2, (FigC.y() + FigB.y()) / 2 + 4), ici(272, -92);
    dessineFigure(
        s, [=](QPointF p) { return ici + (p - centreFigure) * k; }, 26);
    texteCentre(s, "legende", fr("D~∈~[AB], E~∈~[AC] et (DE)~//~(BC)"), 20, Ardoise2, 272, 80);
    TextField* cos = texte(s, "cosinus", fr("Dans les triangles rectangles ADE et ABC, on retrouve aussi~:"),
                           19, Ardoise2, 110, 118, 330);
    Formule fc(s, "formuleCosinus", 0, cos->y() + cos->boxHeight() + 44, 22, Ardoise2);
    fc.fraction("AD", "AE").texte(Egal).fraction("AB", "AC");
    fc.centreSur(272);
    texte(s, "cosinus2", fr("C’est le cosinus de l’angle BÂC, qui ne dépend pas de la taille du triangle."),
          19, Ardoise2, 110, cos->y() + cos->boxHeight() + 92, 330);
}

} // namespace

PointsAp02 pointsAp02() {
    const QPointF D = FigA + (FigB - FigA) * Fraction;
    const QPointF E = FigA + (FigC - FigA) * Fraction;
    return {FigA, FigB, FigC, D, E};
}

std::unique_ptr<Node> ap02(const QString& name) {
    auto page = std::make_unique<Node>(name);
    page->setLookCount(5);

    texte(page.get(), "intitule", fr("Activité 2~: comparer des rapports"), 32, Blanc, -456, -356);
    Node* carteNode = page->add<Node>("carte");
    carte(carteNode, QRectF(-470, -300, 940, 664));
    carteNode->setMouseEnabled(false);

    // The figure on its panel, pages 1 to 3.
    Node* figure = page->add<Node>("figure");
    figure->graphics().beginFill(Violet, 0.07);
    figure->graphics().drawRoundRect(Panneau.x(), Panneau.y(), Panneau.width(), Panneau.height(), 12);
    figure->graphics().endFill();
    dessineFigure(
        figure, [](QPointF p) { return p; }, 28);
    figure->setMouseEnabled(false);
    figure->setMouseChildren(false);
    page->setChildLooks(figure, {1, 2, 3});

    page1(page.get());
    page2(page.get());
    page3(page.get());
    page4(page.get());
    page5(page.get());

    boutonsPage(page.get(), {1, 2, 3, 4});
    return page;
}

} // namespace art
