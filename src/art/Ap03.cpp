#include "art/Ap03.h"
#include "art/Ap01.h"
#include "art/Controls.h"
#include "art/Formule.h"
#include "art/LigneVraiFaux.h"
#include "art/PageActivite.h"
#include "art/TrigoEx2.h"
#include "art/Typo.h"
#include "platform/Node.h"
#include "platform/TextField.h"
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

namespace {

const QString nbsp = QString(QChar(0x00A0));

// Texts in the palette's blue and green would read at only 2.5 : 1 and 2.3 : 1 on white: their
// deeper shades, for text, read at more than 4 : 1. Lines keep the palette's colours.
constexpr Color BleuFonce = 0x1F7FA8;
constexpr Color VertFonce = 0x4E8A2A; // green text on white (the page's colour, darkened to be read)
constexpr Color VertPale = 0xE7F4DC;

// The figure's place on pages 1 and 2, as on activity 1's pages.
constexpr double EchelleFigure = 0.7;
const QPointF PositionFigure{-264, -56};

// The right column (instructions, boxes, buttons).
// The card spans x −470…470; what it holds keeps 16 units from its edges.
constexpr double Gauche = -454, Droite = 454;
constexpr double ColonneX = -12, ColonneL = Droite - ColonneX;

// Page 2's two-state buttons: two columns of three, each w × h, centred on their origin.
constexpr double BoutonL = 224, BoutonH = 86;
constexpr double BoutonX[] = {ColonneX + BoutonL / 2, ColonneX + ColonneL - BoutonL / 2};
constexpr double BoutonY[] = {-104, -6, 92};
// Where a button's value starts, from the button's centre.
constexpr double ValeurX = 30;

// Page 5's rows.
// The rows are high enough for a written fraction.
constexpr double LignesX = Gauche, LignesL = 724, LigneH = 62, LigneY0 = -200, LignePas = 66;

// The six ratios of page 2, numerator and denominator, in the order of their buttons.
const char* const Rapports[6][2] = {{"AD", "AB"}, {"AE", "AC"}, {"DE", "AE"},
                                    {"AE", "AB"}, {"DE", "AD"}, {"AD", "AC"}};

Node* groupe(Node* page, int look) {
    Node* g = page->add<Node>(QStringLiteral("page%1").arg(look));
    page->setChildLooks(g, {look});
    return g;
}

// A green chip that names the step, then its instruction under it; returns the instruction.
TextField* entete(Node* page, const QString& etiquette, const QString& consigne, double largeur = ColonneL,
                  double x = ColonneX) {
    Node* chip = page->add<Node>("entete");
    TextField* t = texte(chip, "intitule", etiquette, 22, couleur::Blanc, x + 16, -282);
    chip->graphics().beginFill(VertFonce);
    chip->graphics().drawRoundRect(x, -286, t->boxWidth() + 32, 36, 18);
    chip->graphics().endFill();
    chip->setMouseEnabled(false);
    return texte(page, "consigne", consigne, 20, couleur::Ardoise, x, -240, largeur);
}

// A written fraction whose bar is centred on (cx, cy); returns its width.
double fraction(Node* parent, const QString& name, const QString& haut, const QString& bas, double taille,
                Color cHaut, Color cBas, double cx, double cy) {
    Node* f = parent->add<Node>(name);
    TextField* h = texte(f, "haut", haut, taille, cHaut, cx, 0, 0, TextAlign::Center);
    TextField* b = texte(f, "bas", bas, taille, cBas, cx, 0, 0, TextAlign::Center);
    const double w = std::max(h->boxWidth(), b->boxWidth()) + 8;
    h->setY(cy - 3 - h->boxHeight());
    b->setY(cy + 3);
    f->graphics().lineStyle(2.5, couleur::Ardoise);
    f->graphics().moveTo(cx - w / 2, cy);
    f->graphics().lineTo(cx + w / 2, cy);
    f->setMouseEnabled(false);
    f->setMouseChildren(false);
    return w;
}

// A text whose box is vertically centred on cy, its left edge at x; returns it.
TextField* texteMilieu(Node* parent, const QString& name, const QString& s, double taille, Color c, double x,
                       double cy) {
    TextField* t = texte(parent, name, s, taille, c, x, 0);
    t->setY(cy - t->boxHeight() / 2);
    return t;
}

// A formula "<nom> = fraction in words = fraction in letters" on a pale card w wide from (x, y), 110
// high; returns the card's bottom.
double formule(Node* page, const QString& name, const QString& nom, const QString& motHaut,
               const QString& motBas, const QString& haut, const QString& bas, double x, double y, double w,
               Color couleurHaut, Color couleurBas) {
    Node* f = page->add<Node>(name);
    f->graphics().beginFill(couleur::Vert, 0.14);
    f->graphics().drawRoundRect(x, y, w, 104, 14);
    f->graphics().endFill();
    const double my = y + 52;
    TextField* n = texteMilieu(f, "nom", nom + QStringLiteral(" ="), 25, couleur::Ardoise, x + 18, my);
    const double cx = n->x() + n->boxWidth() + 10;
    // Drawn centred on 0, then moved so that its left edge follows the name.
    const double lm = fraction(f, "mots", motHaut, motBas, 22, couleurHaut, couleurBas, 0, my);
    f->child("mots")->setX(cx + lm / 2);
    TextField* egal = texteMilieu(f, "egal", QStringLiteral("="), 25, couleur::Ardoise, cx + lm + 10, my);
    const double xl = egal->x() + egal->boxWidth() + 34;
    fraction(f, "lettres", haut, bas, 25, couleurHaut, couleurBas, xl, my);
    f->setMouseEnabled(false);
    f->setMouseChildren(false);
    return y + 104;
}

// A right triangle ABC, right-angled at B, drawn in the rectangle `r`: A at the bottom left, B at the
// bottom right, C above B; the angle at A and the right angle marked. With `cotes`, the sides are
// coloured and named for the angle at A: hypotenuse, adjacent side, opposite side.
Node* schema(Node* parent, const QString& name, const QRectF& r, bool cotes) {
    Node* d = parent->add<Node>(name);
    const QPointF A{r.left() + 34, r.bottom() - (cotes ? 64 : 40)}, B{r.right() - (cotes ? 120 : 40), A.y()},
        C{B.x(), r.top() + 36};
    auto& g = d->graphics();
    secteur(g, A, 50, std::atan2(B.y() - C.y(), B.x() - A.x()), couleur::Violet, 0.3);
    const double e = cotes ? 5 : 3;
    const struct {
        QPointF p, q;
        Color c;
    } cotesABC[] = {{A, B, cotes ? couleur::Bleu : couleur::Ardoise2},
                    {A, C, cotes ? couleur::Violet : couleur::Ardoise2},
                    {B, C, cotes ? VertFonce : couleur::Ardoise2}};
    for (const auto& c : cotesABC) {
        g.lineStyle(e, c.c);
        g.moveTo(c.p.x(), c.p.y());
        g.lineTo(c.q.x(), c.q.y());
    }
    angleDroit(g, B.x(), B.y(), 18, 2.5);
    texte(d, "A", "A", 26, BleuFonce, A.x() - 26, A.y() - 16);
    texte(d, "B", "B", 26, BleuFonce, B.x() + 6, B.y() - 8);
    texte(d, "C", "C", 26, BleuFonce, C.x() + 6, C.y() - 30);
    if (cotes) {
        texteCentre(d, "adjacent", fr("côté adjacent à BÂC"), 20, BleuFonce, (A.x() + B.x()) / 2, A.y() + 26);
        TextField* o1 = texte(d, "oppose", fr("côté"), 20, VertFonce, B.x() + 12, (B.y() + C.y()) / 2 - 26);
        texte(d, "oppose2", fr("opposé"), 20, VertFonce, o1->x(), o1->y() + 24);
        texte(d, "oppose3", fr("à BÂC"), 20, VertFonce, o1->x(), o1->y() + 48);
        texteLeLong(d, "hypotenuse", QString::fromUtf8("hypoténuse"), 20, couleur::Violet, A, C, 8);
    }
    d->setMouseEnabled(false);
    d->setMouseChildren(false);
    return d;
}

// A pale panel behind a figure.
void panneau(Node* page, const QString& name, const QRectF& r) {
    Node* c = page->add<Node>(name);
    c->graphics().beginFill(couleur::BleuPale, 0.16);
    c->graphics().drawRoundRect(r.x(), r.y(), r.width(), r.height(), 12);
    c->graphics().endFill();
    c->setMouseEnabled(false);
}

// A two-state button standing for a ratio: look 1 not chosen (white, an empty ring), look 2 chosen
// (green border, pale green, a filled ring with a tick). The ratio is written as a fraction followed
// by "=", the figure writing its value after it.
std::unique_ptr<Node> boutonRapport(const QString& name, const QString& haut, const QString& bas) {
    auto b = std::make_unique<Node>(name);
    b->setLookCount(2);
    const double w = BoutonL, h = BoutonH, xr = -w / 2 + 26;
    // Each look on its own face: a faint shadow 3 below, then the outlined face.
    auto face = [&](const char* nom, double trait, Color bord, Color fond) {
        Node* n = b->add<Node>(nom);
        Graphics& g = n->graphics();
        g.noLine();
        g.beginFill(0x000000, 0.08);
        g.drawRoundRect(-w / 2, -h / 2 + 3, w, h, 14);
        g.lineStyle(trait, bord);
        g.beginFill(fond);
        g.drawRoundRect(-w / 2, -h / 2, w, h, 14);
        g.endFill();
        return n;
    };
    Node* l1 = face("nonChoisi", 2, couleur::BleuPale, couleur::Blanc);
    {
        Graphics& g = l1->graphics();
        g.lineStyle(2.5, couleur::Ardoise3);
        g.drawCircle(xr, 0, 12);
    }
    Node* l2 = face("choisi", 4, couleur::Vert, VertPale);
    {
        Graphics& g = l2->graphics();
        g.noLine();
        g.beginFill(VertFonce);
        g.drawCircle(xr, 0, 14);
        g.endFill();
        coche(g, xr, 0, 16, couleur::Blanc);
    }
    b->setChildLooks(l1, {1});
    b->setChildLooks(l2, {2});
    fraction(b.get(), "rapport", haut, bas, 24, couleur::Ardoise, couleur::Ardoise, -22, 0);
    texteMilieu(b.get(), "egal", QStringLiteral("="), 24, couleur::Ardoise, 10, 0);
    b->setLook(1);
    b->setMouseChildren(false);
    return b;
}

/*---- Pages ----*/

void page1(Node* page) {
    Node* p = groupe(page, 1);
    panneau(p, "cadreFigure", QRectF(Gauche, -286, 418, 376));
    Node* triangle = p->addChild(figureCosinus("triangle"));
    triangle->setScale(EchelleFigure);
    triangle->setPos(PositionFigure.x(), PositionFigure.y());

    TextField* c = entete(
        p, QStringLiteral("Rappel"),
        fr("Voici la figure de l’activité~1. Fais glisser les points C et D~: le quotient de AB par AC, "
           "c’est-à-dire le cosinus de l’angle BÂC, ne dépend que de la mesure de cet angle. Dans cette "
           "activité, tu vas découvrir deux autres quotients qui ont la même propriété."));
    encadre(p, "vocabulaire", QStringLiteral("Les trois côtés"),
            fr("Dans un triangle rectangle, l’hypoténuse est le côté opposé à l’angle droit. Pour l’un des "
               "deux angles aigus, le côté adjacent est l’autre côté qui forme cet angle, et le côté opposé "
               "est celui qui ne le touche pas."),
            ColonneX, c->y() + c->boxHeight() + 12, ColonneL);

    // The three sides of each triangle for the angle at A, in a table under the figure.
    Node* tab = p->add<Node>("tableauCotes");
    const double x = Gauche, y = 112, w = Droite - Gauche, l0 = 400, l = (w - l0) / 2, h = 44;
    auto& g = tab->graphics();
    g.beginFill(VertFonce);
    g.drawRoundRect(x, y, w, h + 12, 10);
    g.endFill();
    g.lineStyle(2, couleur::Vert);
    g.beginFill(couleur::Blanc);
    g.drawRoundRect(x, y + h, w, 3 * h, 10);
    g.endFill();
    g.lineStyle(1.5, couleur::BleuPale);
    for (int i = 1; i < 3; ++i) {
        g.moveTo(x + 10, y + h + i * h);
        g.lineTo(x + w - 10, y + h + i * h);
    }
    texteCentre(tab, "titre", fr("Pour l’angle en A"), 20, couleur::Blanc, x + l0 / 2, y + h / 2);
    texteCentre(tab, "titreABC", fr("dans le triangle ABC"), 20, couleur::Blanc, x + l0 + l / 2, y + h / 2);
    texteCentre(tab, "titreADE", fr("dans le triangle ADE"), 20, couleur::Blanc, x + l0 + 1.5 * l, y + h / 2);
    const char* cotes[3][3] = {{"l’hypoténuse", "[AC]", "[AE]"},
                               {"le côté adjacent", "[AB]", "[AD]"},
                               {"le côté opposé", "[BC]", "[DE]"}};
    const Color couleurs[3] = {couleur::Violet, BleuFonce, VertFonce};
    for (int i = 0; i < 3; ++i) {
        const double cy = y + 1.5 * h + i * h;
        texteMilieu(tab, QStringLiteral("nom%1").arg(i + 1), fr(cotes[i][0]), 20, couleurs[i], x + 24, cy);
        texteCentre(tab, QStringLiteral("abc%1").arg(i + 1), fr(cotes[i][1]), 21, couleur::Ardoise,
                    x + l0 + l / 2, cy);
        texteCentre(tab, QStringLiteral("ade%1").arg(i + 1), fr(cotes[i][2]), 21, couleur::Ardoise,
                    x + l0 + 1.5 * l, cy);
    }
    tab->setMouseEnabled(false);
    tab->setMouseChildren(false);
    texte(p, "suite", fr("Quand tu as bien observé la figure, touche «~Valider~»."), 20, couleur::Ardoise2,
          Gauche, 322 - 14);
}

void page2(Node* page) {
    Node* p = groupe(page, 2);
    panneau(p, "cadreFigure", QRectF(Gauche, -286, 418, 376));
    // The buttons first: the figure's ratio fields are written over them.
    for (int k = 1; k <= 6; ++k) {
        Node* b =
            p->addChild(boutonRapport(QStringLiteral("bt0%1").arg(k), QString::fromUtf8(Rapports[k - 1][0]),
                                      QString::fromUtf8(Rapports[k - 1][1])));
        b->setPos(BoutonX[(k - 1) % 2], BoutonY[(k - 1) / 2]);
    }
    Node* triangle = p->addChild(figureSinus("triangle"));
    triangle->setScale(EchelleFigure);
    triangle->setPos(PositionFigure.x(), PositionFigure.y());
    for (int k = 1; k <= 6; ++k) {
        auto* l = triangle->findAs<TextField>(QStringLiteral("l%1").arg(k));
        if (!l) continue;
        const double px = BoutonX[(k - 1) % 2] + ValeurX, py = BoutonY[(k - 1) / 2];
        l->setPos((px - PositionFigure.x()) / EchelleFigure,
                  (py - PositionFigure.y()) / EchelleFigure - l->boxHeight() / 2);
    }

    entete(p, QStringLiteral("Question 1 sur 3"),
           fr("Fais glisser le point D, puis le point C, en observant les six quotients. Sélectionne ceux "
              "qui ne changent pas quand on déplace le point D, puis valide."));
    encadre(p, "observation", QStringLiteral("Observe bien"),
            fr("Déplacer le point D change la taille du triangle ADE, mais pas l’angle BÂC. Un quotient qui "
               "garde sa valeur quand D bouge ne dépend donc que de la mesure de l’angle BÂC. Touche "
               "encore un quotient choisi pour le désélectionner."),
            Gauche, 152, 600);
}

// Page 3's labels and targets, in the frame of the slot question: labels at x 400, targets left of
// them.
constexpr double CibleX = 250, LigneSin = 40, LigneTan = 190, DecalageEtiquette = 2;
// The touch zone of a label, wider than its tag.
constexpr double ZoneEtiquetteL = 72, ZoneEtiquetteH = 44;

void page3(Node* page) {
    Node* p = groupe(page, 3);
    panneau(p, "cadreFigure", QRectF(Gauche, -286, 418, 376));
    schema(p, "schema", QRectF(-440, -250, 384, 320), false);
    texteCentre(p, "legende", fr("Triangle ABC rectangle en B"), 20, couleur::Ardoise2, -248, -264);

    TextField* c =
        entete(p, QStringLiteral("Question 2 sur 3"),
               fr("Les quotients de DE par AE et de DE par AD ne dépendent que de la mesure de "
                  "l’angle BÂC. Le premier s’appelle le sinus de l’angle, le second sa tangente."));
    texte(p, "consigne2",
          fr("Dans le triangle ABC rectangle en~B, complète les deux formules en faisant glisser les "
             "étiquettes dans les cases."),
          20, couleur::Ardoise, ColonneX, c->y() + c->boxHeight() + 8, ColonneL);
    encadre(p, "definitions", QStringLiteral("Définitions"),
            fr("Dans un triangle rectangle, le sinus d’un angle aigu est le quotient de la longueur du côté "
               "opposé à cet angle par celle de l’hypoténuse. La tangente d’un angle aigu est le quotient de "
               "la longueur du côté opposé à cet angle par celle du côté adjacent."),
            Gauche, 104, 460);

    // The two formulas, each a fraction of two targets.
    Node* formules = p->add<Node>("formules");
    formules->graphics().beginFill(couleur::Vert, 0.12);
    formules->graphics().drawRoundRect(40, -40, Droite - 40, 320, 14);
    // The labels' tray: their homes are a column 36 apart at x 400, set on a white strip of their own.
    formules->graphics().beginFill(couleur::Blanc, 0.85);
    formules->graphics().drawRoundRect(400 - 44, 40, 88, 232, 12);
    formules->graphics().endFill();
    formules->setMouseEnabled(false);
    formules->setMouseChildren(false);
    // The slots have the labels' size.
    const double hc = 32;
    for (int f = 0; f < 2; ++f) {
        const double my = f == 0 ? LigneSin : LigneTan;
        TextField* n =
            texte(formules, f == 0 ? "sin" : "tan", QString::fromUtf8(f == 0 ? "sin BÂC =" : "tan BÂC ="), 26,
                  couleur::Ardoise, 0, 0, 0, TextAlign::Right);
        n->setPos(CibleX - 50 - n->boxWidth(), my - n->boxHeight() / 2);
        formules->graphics().lineStyle(3, couleur::Ardoise);
        formules->graphics().moveTo(CibleX - 42, my);
        formules->graphics().lineTo(CibleX + 42, my);
        for (int i = 0; i < 2; ++i) {
            const QString nom = QStringLiteral("cible%1").arg(2 * f + i + 1);
            // The activities' dashed slot, drawn where a label lands: the question (descriptionAP3Q2)
            // puts labels 2 units right of their target's position.
            Node* cb = p->add<Node>(nom);
            Node* trace = cb->addChild(cibleEtiquette("trace"));
            trace->setScale(hc / HauteurEtiquette);
            trace->setX(DecalageEtiquette);
            cb->setMouseEnabled(false);
            cb->setMouseChildren(false);
            cb->setPos(CibleX, my + (i == 0 ? -hc / 2 - 6 : hc / 2 + 6));
        }
    }
    // The labels: two groups of AB, BC, AC (their texts are read from `val`).
    const char* textes[6] = {"AB", "BC", "AC", "AB", "BC", "AC"};
    const double ys[6] = {62, 98, 134, 179, 215, 251};
    for (int n = 1; n <= 6; ++n) {
        Node* e = p->addChild(etiquetteCote(QStringLiteral("etiquette%1").arg(n), 64, 32));
        if (auto* v = e->childAs<TextField>("val")) v->setText(QString::fromUtf8(textes[n - 1]));
        // The homes are 36 apart, so the tags are drawn small; a finger takes them by a wider zone,
        // which still stays clear of every other target when the label lies on one.
        Node* zone = e->add<Node>("zone");
        zone->graphics().beginFill(couleur::Blanc, 0);
        zone->graphics().drawRect(-ZoneEtiquetteL / 2, -ZoneEtiquetteH / 2, ZoneEtiquetteL, ZoneEtiquetteH);
        zone->graphics().endFill();
        e->setPos(400, ys[n - 1]);
    }
}

// The right half of pages 4 and 6: the diagram of ABC on a pale frame, under its caption.
void schemaEncadre(Node* p) {
    Node* s = p->add<Node>("cadreSchema");
    s->graphics().beginFill(couleur::BleuPale, 0.18);
    s->graphics().drawRoundRect(100, -286, Droite - 100, 440, 16);
    s->graphics().endFill();
    s->setMouseEnabled(false);
    schema(p, "schema", QRectF(110, -230, Droite - 10 - 110, 360), true);
    texteCentre(p, "legende", fr("Triangle ABC rectangle en B"), 20, couleur::Ardoise2, 280, -256);
}

void page4(Node* page) {
    Node* p = groupe(page, 4);
    texte(p, "intitule", QString::fromUtf8("Ce que tu viens de découvrir"), 34, couleur::Ardoise, -440, -278);
    TextField* t =
        texte(p, "texte",
              fr("Dans un triangle rectangle, le sinus et la tangente d’un angle aigu, comme son cosinus, ne "
                 "dépendent que de la mesure de cet angle, et pas de la taille du triangle. Dans le triangle "
                 "ABC rectangle en~B~:"),
              22, couleur::Ardoise, -440, -220, 520);
    double y = t->y() + t->boxHeight() + 14;
    y = formule(p, "formuleSin", QString::fromUtf8("sin BÂC"), fr("côté opposé à BÂC"),
                QString::fromUtf8("hypoténuse"), "BC", "AC", -440, y, 520, VertFonce, couleur::Violet);
    y = formule(p, "formuleTan", QString::fromUtf8("tan BÂC"), fr("côté opposé à BÂC"),
                fr("côté adjacent à BÂC"), "BC", "AB", -440, y + 14, 520, VertFonce, BleuFonce);
    texte(p, "calculatrice",
          fr("La calculatrice les donne avec les touches «~sin~» et «~tan~», en mode degrés."), 20,
          couleur::Ardoise2, -440, y + 16, 520);

    schemaEncadre(p);
    texte(p, "suite", fr("Touche «~Valider~» pour passer à la dernière question."), 20, couleur::Ardoise2,
          -440, 322 - 14);
}

void page5(Node* page) {
    Node* p = groupe(page, 5);
    entete(p, QStringLiteral("Question 3 sur 3"),
           fr("Le triangle ABC est rectangle en~B. Indique si chaque phrase est vraie ou fausse."), 700,
           Gauche);
    // Expected answers: false, false, false, true, true, true, false. In ABC, right-angled at B, the
    // side opposite the angle at A is [BC]; BC/AB is its tangent, larger than its sine BC/AC; BC/AC is
    // its sine, smaller than its tangent BC/AB; for the angle at C, [AB] is opposite and [AC] the
    // hypotenuse; a sine of an acute angle lies between 0 and 1; the three ratios depend only on the
    // angle; the tangent grows with the angle.
    // Rows 2 to 4 hold a formula, typeset: "sin BÂC = BC/AB" with its fraction written as one.
    struct Formule3 {
        const char *fonction, *angle, *haut, *bas;
    };
    const Formule3 formules[3] = {
        {"sin", "BAC", "BC", "AB"}, {"tan", "BAC", "BC", "AC"}, {"sin", "BCA", "AB", "AC"}};
    const char* enonces[7] = {
        "Dans le triangle ABC, le côté opposé à l’angle BÂC est [AB].",
        nullptr,
        nullptr,
        nullptr,
        "Le sinus d’un angle aigu est un nombre compris entre 0 et 1.",
        "Si l’on agrandit le triangle ABC sans changer ses angles, sin~BÂC ne change pas.",
        "Plus l’angle BÂC est grand, plus sa tangente est petite.",
    };
    for (int i = 1; i <= 7; ++i) {
        const double y = LigneY0 + (i - 1) * LignePas;
        Node* r = p->addChild(ligneVraiFaux(QStringLiteral("r%1").arg(i), LignesL, {}, LigneH));
        r->setPos(LignesX, y);
        const QString nom = QStringLiteral("enonce%1").arg(i);
        if (enonces[i - 1]) {
            enonceVraiFaux(p, nom, fr(enonces[i - 1]), LignesX, y, LignesL, LigneH);
            continue;
        }
        const Formule3& f = formules[i - 2];
        Formule e(p, nom, LignesX + 16, y + LigneH / 2, 20);
        // Items are laid box after box, each with its two gutters: a word space is the gutters
        // and one more unit, the sign takes a little more on each side.
        e.texte(QStringLiteral("Dans le triangle ABC,"))
            .espace(1)
            .fonction(QString::fromUtf8(f.fonction))
            .angle(QString::fromUtf8(f.angle))
            .espace(5)
            .texte(QStringLiteral("="))
            .espace(5)
            .fraction(QString::fromUtf8(f.haut), QString::fromUtf8(f.bas))
            .texte(QStringLiteral("."));
        e.noeud()->setMouseEnabled(false);
        e.noeud()->setMouseChildren(false);
    }
    panneau(p, "cadreSchema", QRectF(280, -196, Droite - 280, 416));
    schema(p, "schema", QRectF(280, -120, Droite - 280, 260), false);
}

void page6(Node* page) {
    Node* p = groupe(page, 6);
    texte(p, "intitule", QString::fromUtf8("Bravo, tu as terminé l’activité 3 !").replace(" !", nbsp + "!"),
          34, couleur::Ardoise, -440, -278);
    TextField* t =
        texte(p, "texte",
              fr("Dans un triangle rectangle, le cosinus, le sinus et la tangente d’un angle aigu ne "
                 "dépendent que de la mesure de cet angle. Dans le triangle ABC rectangle en~B~:"),
              22, couleur::Ardoise, -440, -222, 520);
    double y = t->y() + t->boxHeight() + 12;
    y = formule(p, "formuleCos", QString::fromUtf8("cos BÂC"), fr("côté adjacent à BÂC"),
                QString::fromUtf8("hypoténuse"), "AB", "AC", -440, y, 520, BleuFonce, couleur::Violet);
    y = formule(p, "formuleSin", QString::fromUtf8("sin BÂC"), fr("côté opposé à BÂC"),
                QString::fromUtf8("hypoténuse"), "BC", "AC", -440, y + 10, 520, VertFonce, couleur::Violet);
    y = formule(p, "formuleTan", QString::fromUtf8("tan BÂC"), fr("côté opposé à BÂC"),
                fr("côté adjacent à BÂC"), "BC", "AB", -440, y + 10, 520, VertFonce, BleuFonce);
    texte(p, "astuce",
          fr("Pour t’en souvenir~: «~CAH SOH TOA~» (Cosinus = Adjacent sur Hypoténuse, Sinus = Opposé sur "
             "Hypoténuse, Tangente = Opposé sur Adjacent)."),
          20, couleur::Ardoise2, -440, y + 14, 520);

    schemaEncadre(p);
}

} // namespace

std::unique_ptr<Node> figureSinus(const QString& name) {
    auto f = figureCosinus(name);
    // The two cosines of activity 1 give their lines to the lengths BC and DE.
    Node* mesures = f->child("mesures");
    const struct {
        const char *ancien, *nouveau, *libelle;
    } lignes[] = {{"lcos", "lBC", "BC = "}, {"lcos2", "lDE", "DE = "}};
    for (const auto& l : lignes) {
        auto* valeur = mesures ? mesures->childAs<TextField>(l.ancien) : nullptr;
        auto* libelle =
            mesures ? mesures->childAs<TextField>(QString::fromUtf8(l.ancien) + "Libelle") : nullptr;
        if (!valeur || !libelle) continue;
        libelle->setName(QString::fromUtf8(l.nouveau) + "Libelle");
        libelle->setText(QString::fromUtf8(l.libelle));
        valeur->setName(QString::fromUtf8(l.nouveau));
        valeur->setX(libelle->x() + libelle->boxWidth() - 2 * TextField::Gutter);
        valeur->setText(QStringLiteral("2"));
    }
    // The ratio fields, at the figure's scale the size of the page's texts; the page places them.
    for (int k = 1; k <= 6; ++k)
        texte(f.get(), QStringLiteral("l%1").arg(k), QStringLiteral("0,5"), 24 / EchelleFigure,
              couleur::Ardoise, 0, 0);
    return f;
}

std::unique_ptr<Node> ap03(const QString& name) {
    auto page = std::make_unique<Node>(name);
    page->setLookCount(6);

    // Dark slate on the green background: white on it would read at only 2.3 : 1.
    texte(page.get(), "intitule", fr("Activité 3~: sinus et tangente d’un angle aigu"), 32, couleur::Ardoise,
          -456, -356);
    Node* carteNode = page->add<Node>("carte");
    carte(carteNode, QRectF(-470, -300, 940, 664));
    carteNode->setMouseEnabled(false);

    page1(page.get());
    page2(page.get());
    page3(page.get());
    page4(page.get());
    page5(page.get());
    page6(page.get());

    boutonsPage(page.get(), {1, 2, 3, 4, 5});
    return page;
}

} // namespace art
