#include "art/TrigoEx3.h"
#include "art/Controls.h"
#include "art/TrigoEx1.h"
#include "platform/Node.h"
#include "platform/TextField.h"
#include <span>

using namespace art::couleur;

namespace art {

namespace {

constexpr double TailleFormule = 22;
constexpr double LargeurPanneau = 466, HauteurPanneau = 492;
// The right margin of the pupil's answer in the panel.
constexpr double TaReponseDroite = LargeurPanneau - 20, TailleLegende = 20;

// A field of the panel: anchored by its left edge, right edge or centre at x, centred on the line
// cy. The sample text only places it; the behaviour writes it.
TextField* champ(Node* parent, const QString& name, double x, double cy, TextAlign ancre = TextAlign::Left,
                 Color c = Ardoise, double taille = TailleFormule) {
    TextField* t = texte(parent, name, QStringLiteral("AB"), taille, c, x, 0, 0, ancre);
    t->setY(cy - t->height() / 2);
    t->setText(QString());
    return t;
}

// A fixed sign (=, ×, ≈) centred on (x, cy).
void signe(Node* parent, const QString& s, double x, double cy) {
    texteCentre(parent, QStringLiteral("signe"), s, TailleFormule, Ardoise2, x, cy);
}

// A fraction bar from x1 to x2 on the line cy.
void barre(Node* parent, double x1, double x2, double cy) {
    Node* b = parent->add<Node>(QStringLiteral("barre"));
    b->graphics().lineStyle(2.5, Ardoise);
    b->graphics().moveTo(x1, cy);
    b->graphics().lineTo(x2, cy);
    b->setMouseEnabled(false);
}

// A fraction centred on cx: numerator and denominator fields centred over and under the bar.
void fraction(Node* parent, const QString& num, const QString& den, double cx, double cy,
              double demiLargeur) {
    champ(parent, num, cx, cy - 17, TextAlign::Center);
    barre(parent, cx - demiLargeur, cx + demiLargeur, cy);
    champ(parent, den, cx, cy + 17, TextAlign::Center);
}

const QString Egal = QStringLiteral("=");
const QString Fois = QString::fromUtf8("×");
const QString Environ = QString::fromUtf8("≈");

/*---- The worked solution ----*/

// The solution's fields txt1..txt16 are its own children, one object each, shared by the looks that
// use them; each look lays them out anew (place, size, colour, anchor). The fixed signs, bars and
// words of a look are drawn in its group `decor<n>`.
constexpr int ChampsParLook[] = {12, 16, 8};
constexpr double LigneDeduit = 98;

struct Place {
    int champ;
    double x, cy;
    TextAlign ancre = TextAlign::Left;
    Color c = Ardoise;
    double taille = TailleFormule;
};

// Every relation sign of a look (=, ≈) is centred on one column, the terms on its left end before it
// and those on its right start after it, so the signs stand one under the other.
constexpr double ColonneSigne = 104, FinGauche = ColonneSigne - 16, DebutDroite = ColonneSigne + 16;
// The fractions on the left of the signs are centred here.
constexpr double CentreFraction = 44, DemiBarre = 36;

// Look 1: the asked side is the numerator, AB = 10 × cos (37°).
const Place Look1[] = {
    {1, 0, 12, TextAlign::Left, BleuFonce, 20},
    {2, CentreFraction, 53, TextAlign::Center},
    {3, CentreFraction, 87, TextAlign::Center},
    {4, DebutDroite, 70},
    {5, DebutDroite + 40, 70},
    {6, FinGauche, 138, TextAlign::Right},
    {7, 168, 138, TextAlign::Right},
    {8, 196, 138},
    {9, 236, 138},
    {10, FinGauche, 190, TextAlign::Right},
    {11, DebutDroite, 190, TextAlign::Left, VertFonce},
    {12, DebutDroite + 48, 190, TextAlign::Left, VertFonce},
};

// Look 2: the asked side is the denominator, AC = 8 ÷ cos (37°).
const Place Look2[] = {
    {1, 0, 12, TextAlign::Left, BleuFonce, 20},
    {2, CentreFraction, 53, TextAlign::Center},
    {3, CentreFraction, 87, TextAlign::Center},
    {4, DebutDroite, 70},
    {5, DebutDroite + 40, 70},
    {6, CentreFraction, 125, TextAlign::Center},
    {7, CentreFraction, 159, TextAlign::Center},
    {8, DebutDroite, 142},
    {9, DebutDroite + 40, 142},
    {10, FinGauche, 214, TextAlign::Right},
    {11, 205, 197, TextAlign::Center},
    {12, DebutDroite, 231},
    {13, DebutDroite + 40, 231},
    {14, FinGauche, 272, TextAlign::Right},
    {15, DebutDroite, 272, TextAlign::Left, VertFonce},
    {16, DebutDroite + 48, 272, TextAlign::Left, VertFonce},
};

// Look 3: the angle, cos BAC = 8 / 10 ≈ 0.8, then BAC ≈ 37°. Field 1 follows field 2 and field 3
// the words of the second line (placed by lookSolutionT3 and by the screen once written).
constexpr double CentreFraction3 = 160;
const Place Look3[] = {
    {1, 44, 40},
    {2, 0, 40},
    {4, CentreFraction3, 23, TextAlign::Center},
    {5, CentreFraction3, 57, TextAlign::Center},
    {6, 232, 40},
    {7, FinGauche, 170, TextAlign::Right, Ardoise, 26},
    {8, DebutDroite, 170, TextAlign::Left, VertFonce, 26},
};

void decorNumerateur(Node* l) {
    barre(l, CentreFraction - DemiBarre, CentreFraction + DemiBarre, 70);
    signe(l, Egal, ColonneSigne, 70);
    signe(l, Egal, ColonneSigne, 138);
    signe(l, Fois, 182, 138);
    signe(l, Environ, ColonneSigne, 190);
}

void decorDenominateur(Node* l) {
    barre(l, CentreFraction - DemiBarre, CentreFraction + DemiBarre, 70);
    signe(l, Egal, ColonneSigne, 70);
    barre(l, CentreFraction - DemiBarre, CentreFraction + DemiBarre, 142);
    signe(l, Egal, ColonneSigne, 142);
    signe(l, Egal, ColonneSigne, 214);
    barre(l, DebutDroite, 290, 214);
    signe(l, Environ, ColonneSigne, 272);
}

void decorAngle(Node* l) {
    signe(l, Egal, ColonneSigne, 40);
    barre(l, CentreFraction3 - 38, CentreFraction3 + 38, 40);
    signe(l, Environ, 216, 40);
    texte(l, QStringLiteral("deduit"), QString::fromUtf8("On en déduit la mesure de l’angle"), 20, Ardoise2,
          0, LigneDeduit);
    // The sentence's full stop, which follows the angle's name once it is written.
    TextField* point =
        texte(l, QStringLiteral("pointDeduit"), QStringLiteral("."), 20, Ardoise2, 0, LigneDeduit);
    point->setX(-1000);
    signe(l, Environ, ColonneSigne, 170);
}

// Empties a field and anchors it at (x, cy) in its look's style: later texts keep that anchor.
void place(TextField* t, const Place& p) {
    if (!t) return;
    t->setText(QString());
    t->setSize(p.taille);
    t->setColor(p.c);
    t->setAlign(p.ancre);
    t->setAutoSize(p.ancre == TextAlign::Center  ? AutoSize::Center
                   : p.ancre == TextAlign::Right ? AutoSize::Right
                                                 : AutoSize::Left);
    const double w = t->boxWidth();
    t->setPos(p.ancre == TextAlign::Center  ? p.x - w / 2
              : p.ancre == TextAlign::Right ? p.x - w
                                            : p.x,
              p.cy - t->boxHeight() / 2);
}

} // namespace

void lookSolutionT3(Node* solution, int look) {
    if (!solution || look < 1 || look > 3) return;
    solution->setLook(look);
    auto champ = [solution](int i) { return solution->childAs<TextField>(QStringLiteral("txt%1").arg(i)); };
    const std::span<const Place> places = look == 1   ? std::span<const Place>(Look1)
                                          : look == 2 ? std::span<const Place>(Look2)
                                                      : std::span<const Place>(Look3);
    for (const Place& p : places)
        place(champ(p.champ), p);
    if (look == 3) {
        // The angle's name follows the words "On en déduit la mesure de l'angle", one space further.
        Node* decor = solution->child(QStringLiteral("decor3"));
        const auto* deduit = decor ? decor->childAs<TextField>(QStringLiteral("deduit")) : nullptr;
        const double x = deduit ? deduit->x() + deduit->boxWidth() + 4 : 0;
        const double cy = deduit ? deduit->y() + deduit->boxHeight() / 2 : LigneDeduit;
        place(champ(3), {3, x, cy, TextAlign::Left, Ardoise, 20});
    }
}

void ecritTaReponse(Node* panneau, const TextField* fin, const QString& valeur) {
    auto* legende = panneau ? panneau->childAs<TextField>(QStringLiteral("taReponse")) : nullptr;
    auto* val = panneau ? panneau->childAs<TextField>(QStringLiteral("taReponseValeur")) : nullptr;
    if (!legende || !val || !fin) return;
    const QRectF ligne = fin->bounds(panneau);
    const double cy = ligne.center().y();
    // The answer starts this far right of the result, at the least.
    const double gauche = ligne.right() - TextField::Gutter + 24;
    const QString titre = QString::fromUtf8("Ta réponse\u00A0:");
    // A field right-aligned at the panel's margin, centred on the line cy; returns where its text
    // starts.
    auto pose = [](TextField* t, const QString& texte, double taille, double y) {
        t->setSize(taille);
        t->setText(texte);
        t->setX(TaReponseDroite - t->boxWidth());
        t->setY(y - t->boxHeight() / 2);
        return t->x() + TextField::Gutter;
    };
    val->setText(QString());
    if (pose(legende, titre + QLatin1Char(' ') + valeur, TailleFormule, cy) >= gauche) return;

    // Too long beside the result: the value alone on the result's line, smaller if need be, and cut
    // short as a last resort (the display holds up to 47 characters); the caption right over it.
    double taille = TailleFormule;
    while (pose(val, valeur, taille, cy) < gauche && taille > 16)
        --taille;
    for (qsizetype n = valeur.size() - 1; n > 0 && val->x() + TextField::Gutter < gauche; --n)
        pose(val, valeur.left(n) + QString::fromUtf8("…"), taille, cy);
    legende->setSize(TailleLegende);
    pose(legende, titre, TailleLegende, val->y() - legende->boxHeight() / 2);
}

namespace {

std::unique_ptr<Node> solution() {
    auto s = std::make_unique<Node>(QStringLiteral("solution"));
    s->setLookCount(3);
    void (*decors[])(Node*) = {decorNumerateur, decorDenominateur, decorAngle};
    for (int i = 0; i < 3; ++i) {
        Node* d = s->add<Node>(QStringLiteral("decor%1").arg(i + 1));
        decors[i](d);
        d->setMouseEnabled(false);
        s->setChildLooks(d, {i + 1});
    }
    for (int i = 1; i <= 16; ++i) {
        TextField* t =
            texte(s.get(), QStringLiteral("txt%1").arg(i), QString(), TailleFormule, Ardoise, 0, 0);
        std::vector<int> looks;
        for (int l = 1; l <= 3; ++l)
            if (i <= ChampsParLook[l - 1]) looks.push_back(l);
        if (looks.size() < 3) s->setChildLooks(t, looks);
    }
    lookSolutionT3(s.get(), 1);
    return s;
}

std::unique_ptr<Node> panneau() {
    auto p = std::make_unique<Node>(QStringLiteral("correction"));
    const double w = LargeurPanneau, h = HauteurPanneau, bande = 54;
    carte(p.get(), QRectF(0, 0, w, h), 0xF5F8FC, 14, false);
    p->setLookCount(2);
    const struct {
        Color c;
        const char* message;
    } bandes[] = {{Vert, "Bonne réponse~!"}, {Rouge, "Ce n’est pas la bonne réponse."}};
    for (int i = 0; i < 2; ++i) {
        Node* b = p->add<Node>(QStringLiteral("bande%1").arg(i + 1));
        Graphics& g = b->graphics();
        g.noLine();
        g.beginFill(bandes[i].c == Vert ? VertFonce : bandes[i].c);
        g.drawRoundRect(0, 0, w, bande, 14);
        g.beginFill(bandes[i].c == Vert ? VertFonce : bandes[i].c);
        g.drawRect(0, bande / 2, w, bande / 2);
        g.endFill();
        if (i == 0)
            coche(g, 30, bande / 2, 26, Blanc);
        else
            croix(g, 30, bande / 2, 22, 5, Blanc);
        TextField* m = texte(b, QStringLiteral("message"), fr(bandes[i].message), 24, Blanc, 54, 0);
        m->setY((bande - m->height()) / 2);
        p->setChildLooks(b, {i + 1});
    }

    TextField* t1 =
        texte(p.get(), QStringLiteral("txt1"), QStringLiteral("Dans le triangle ABC, rectangle en B, on a :"),
              20, Ardoise, 16, bande + 10);
    t1->setText(QString());
    // The pupil's own answer, beside the correction, written by ecritTaReponse: the caption, and the
    // value when it goes under the caption.
    for (const char* n : {"taReponse", "taReponseValeur"}) {
        TextField* rep = texte(p.get(), QString::fromLatin1(n), QStringLiteral("Ta réponse"), TailleFormule,
                               Ardoise2, TaReponseDroite, 0, 0, TextAlign::Right);
        rep->setText(QString());
    }
    champ(p.get(), QStringLiteral("txt2"), 150, 134, TextAlign::Right);
    champ(p.get(), QStringLiteral("txt3"), 154, 134);
    signe(p.get(), Egal, 236, 134);
    fraction(p.get(), QStringLiteral("txt4"), QStringLiteral("txt5"), 296, 134, 40);

    p->addChild(solution())->setPos(16, 184);

    p->setLook(1);
    p->setAlpha(0);
    p->setMouseEnabled(false);
    p->setMouseChildren(false);
    return p;
}

} // namespace

std::unique_ptr<Node> boutonSwitch() {
    auto b = std::make_unique<Node>(QStringLiteral("btSwitchMode"));
    b->setLookCount(2);
    const char* labels[] = {"Calculatrice", "Pavé numérique"};
    for (int i = 0; i < 2; ++i) {
        Node* l = b->addChild(bouton(QStringLiteral("mode%1").arg(i + 1), QString(), 230, 56, Ardoise2));
        TextField* t =
            texteCentre(l, QStringLiteral("texte"), QString::fromUtf8(labels[i]), 22, Blanc, 16, 0);
        // A small keypad or calculator emblem on the left of the label.
        Graphics& g = l->graphics();
        const double x0 = t->x() - 30, y0 = -12;
        g.noLine();
        g.beginFill(Blanc);
        if (i == 0) {
            g.drawRoundRect(x0, y0 - 1, 18, 26, 3);
            g.beginFill(Ardoise2);
            g.drawRect(x0 + 3, y0 + 2, 12, 6);
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 3; ++c)
                    g.drawRect(x0 + 3 + c * 4.5, y0 + 11 + r * 6, 3, 4);
        } else {
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    g.drawRoundRect(x0 + c * 8, y0 + r * 8, 6.5, 6.5, 1.5);
        }
        g.endFill();
        b->setChildLooks(l, {i + 1});
        l->setMouseEnabled(false);
    }
    b->setLook(1);
    b->setMouseChildren(false);
    return b;
}

std::unique_ptr<Node> trigoEx3(const QString& name) {
    // "Suivant" bottom right as in the other exercises, under the correction panel.
    auto p = pageExercice(name, 3, QStringLiteral("Calculer des longueurs et des angles"), {-100, 322},
                          QPointF(375, 322));
    Node* page = p.get();
    texte(page, QStringLiteral("txt1"), QStringLiteral("Le triangle ABC est rectangle en B."), 24, Ardoise,
          -462, -218);
    TextField* t2 =
        texte(page, QStringLiteral("txt2"), QStringLiteral("Calculer la longueur "), 22, Ardoise, -462, -170);
    TextField* t3 =
        texte(page, QStringLiteral("txt3"), QStringLiteral("AB"), 22, Bleu, t2->x() + t2->boxWidth(), -170);
    texte(page, QStringLiteral("txt6"), QStringLiteral("."), 22, Ardoise, t3->x() + t3->boxWidth(), -170);
    texte(page, QStringLiteral("txt4"), QString::fromUtf8("(Arrondir le résultat au dixième)"), 20, Ardoise3,
          -462, -134);
    // Inside the width a 5:4 screen shows (x from -480 to 480).
    page->addChild(boutonSwitch())->setPos(-352, 322);
    page->addChild(panneau())->setPos(0, -214);
    return p;
}

} // namespace art
