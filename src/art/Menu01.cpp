/*
 * Builds the menu as a tree of named nodes in two columns, and holds the titles its entries show.
 * An entry is drawn once with the variants it can take, stacked as looks, and with white shapes
 * left for a tint; which look and tint apply is decided by whoever uses the menu, except for the
 * two further-reading entries, which are tinted here. `menu01` goes down each column with a
 * running y, adding headers and entries. The title functions serve the entries as well as outside
 * callers, so both read the same words.
 */
#include "art/Menu01.h"
#include "art/Controls.h"
#include "platform/Node.h"
#include "platform/TextField.h"
#include <QtMath>
#include <array>
#include <cmath>
#include <vector>

using namespace art::couleur;

namespace art {

/*---- Titles ----*/

namespace {

// A title's place in these tables, counted from 1, is the number written beside it on the entries,
// so reordering a table renumbers its titles.
const std::array<const char*, 4> TitresActivites = {
    "Découvrir le cosinus",
    "Comparer des rapports",
    "Découvrir sinus et tangente",
    "Relier sinus, cosinus, tangente",
};
const std::array<const char*, 3> TitresExercices = {
    "Nommer les côtés",
    "Choisir la formule",
    "Calculer longueurs et angles",
};
const std::array<const char*, 6> TitresProblemes = {
    "L’échelle", "La Terre", "La rampe", "La tour", "Vénus", "Le cerf-volant",
};
const std::array<const char*, 2> TitresPlus = {
    "Le cercle trigonométrique",
    "Courbes sinus et cosinus",
};

// Numbers count from 1: with four titles, 4 reads t[3], while 0 and 5 give an empty string instead
// of reading outside the table. The bound follows the table's size, but the look counts given to
// the entries are written separately and must be kept in step.
template <size_t N> QString pris(const std::array<const char*, N>& t, int n) {
    return n >= 1 && n <= static_cast<int>(N) ? QString::fromUtf8(t[n - 1]) : QString();
}

} // namespace

QString titreActivite(int n) {
    return pris(TitresActivites, n);
}
QString titreExercice(int n) {
    return pris(TitresExercices, n);
}
QString titreProbleme(int n) {
    return pris(TitresProblemes, n);
}
QString titrePlus(int n) {
    return pris(TitresPlus, n);
}

/*---- Drawing ----*/

namespace {

// Entries and tiles are drawn around their centre, so the layout in `menu01` adds half of these
// sizes to reach an edge.
constexpr double LargeurEntree = 450, HauteurEntree = 86;
constexpr double CoteTuile = 136;
constexpr double Rayon = 14;

// A plain shape child that the code tints: white, so a tint gives exactly the tint's colour.
Node* formeBlanche(Node* parent, const QString& name) {
    return parent->add<Node>(name);
}

// Same size as the face but 3 lower, so only a thin edge shows beneath it. It has to be added
// before the face, which then covers the rest.
void ombre(Node* entree, double w, double h) {
    auto* o = entree->add<Node>(QStringLiteral("ombre"));
    o->graphics().noLine();
    o->graphics().beginFill(0x000000, 0.08);
    o->graphics().drawRoundRect(-w / 2, -h / 2 + 3, w, h, Rayon);
    o->graphics().endFill();
}

void rectangle(Node* n, double w, double h, Color c) {
    n->graphics().noLine();
    n->graphics().beginFill(c);
    n->graphics().drawRoundRect(-w / 2, -h / 2, w, h, Rayon);
    n->graphics().endFill();
}

// Here (x, y) is the header's top-left corner, unlike the entries, which are placed by their
// centre. The label is a child of the bar and moves with it.
void enTete(Node* menu, const QString& name, const QString& texteEnTete, double x, double y, Color c) {
    auto* barre = menu->add<Node>(name);
    barre->graphics().noLine();
    barre->graphics().beginFill(c);
    barre->graphics().drawRoundRect(0, 4, 6, 24, 3);
    barre->graphics().endFill();
    barre->setPos(x, y);
    barre->setMouseEnabled(false);
    texte(barre, QStringLiteral("label"), texteEnTete, 24, Ardoise, 14, 0);
}

// Three level dots, k of them filled, centred on (x, y): the drawing of `indicateur` look k.
void points(Graphics& g, int k, double x, double y, double r = 4.5, double pas = 14) {
    // The filled dots share the colour of the level, not one each: k = 2 gives two blue dots and a
    // pale one. k goes from 0 to 3; at 0 no dot is filled and the palette is not read.
    const Color teintes[3] = {Vert, Bleu, Rouge};
    for (int i = 0; i < 3; ++i) {
        g.noLine();
        g.beginFill(i < k ? teintes[k - 1] : BleuPale);
        g.drawCircle(x - pas + pas * i, y, r);
    }
    g.endFill();
}

// "difficulté : ●○○ à ●●●" at the right end of the problems' header, what `indicateur` tells.
void legendeDifficulte(Node* menu, double xDroite, double y) {
    // Laid out leftwards from the right end, so every x is negative: three dots around -22, the
    // "à" at -46, one dot's group around -70, then the word ending at -90. Both groups go into the
    // same graphics, which works because `points` does not clear it. Everything is centred on y
    // 17.
    auto* l = menu->add<Node>(QStringLiteral("legende"));
    l->setMouseEnabled(false);
    l->setPos(xDroite, y);
    points(l->graphics(), 3, -22, 17, 4, 11);
    TextField* a =
        texte(l, QStringLiteral("a"), QStringLiteral("à"), 18, Ardoise, -46, 0, 0, TextAlign::Center);
    a->setY(17 - a->boxHeight() / 2);
    points(l->graphics(), 1, -70, 17, 4, 11);
    TextField* t = texte(l, QStringLiteral("texte"), QStringLiteral("difficulté :"), 18, Ardoise, -90, 0, 0,
                         TextAlign::Right);
    t->setY(17 - t->boxHeight() / 2);
}

// An entry with a round badge and one look per label: activities and exercises.
std::unique_ptr<Node> entreeACercle(const QString& name, const QString& surtitre, int nbLooks,
                                    QString (*titreDe)(int), Color couleurSurtitre, Color couleurTitre,
                                    const std::vector<Color>& couleursCercle, bool plaque) {
    auto e = std::make_unique<Node>(name);
    ombre(e.get(), LargeurEntree, HauteurEntree);
    rectangle(formeBlanche(e.get(), QStringLiteral("fond")), LargeurEntree, HauteurEntree, Blanc);
    // The badge's centre, -225 + 48 = -177; the plate and the texts are placed from it, so moving
    // the badge moves them too.
    const double xc = -LargeurEntree / 2 + 48;
    Node* cercle = formeBlanche(e.get(), QStringLiteral("cercle"));
    cercle->graphics().noLine();
    cercle->graphics().beginFill(Blanc);
    cercle->graphics().drawCircle(xc, 0, 28);
    cercle->graphics().endFill();
    if (plaque) {
        // A white plate under the texts, over the coloured face the code tints: the titles read on it
        // whatever the entry's colour.
        Node* p = e->add<Node>(QStringLiteral("plaque"));
        p->graphics().noLine();
        p->graphics().beginFill(Blanc);
        // The plate runs from x -139 to 217, 8 short of the entry's right edge, and the texts
        // start 8 inside it.
        p->graphics().drawRoundRect(xc + 38, -HauteurEntree / 2 + 8, LargeurEntree / 2 - xc - 46,
                                    HauteurEntree - 16, 10);
        p->graphics().endFill();
        p->setMouseEnabled(false);
    }
    e->setLookCount(nbLooks);
    for (int k = 1; k <= nbLooks; ++k) {
        auto* l = e->add<Node>(QStringLiteral("look%1").arg(k));
        // These colours do not paint the badge, which stays white until it is tinted; they only
        // choose an ink readable on the tint expected for look k. They must therefore match the
        // tints applied. The list repeats when there are more looks than colours, and must not be
        // empty.
        const Color c = couleursCercle[static_cast<size_t>(k - 1) % couleursCercle.size()];
        texteCentre(l, QStringLiteral("numero"), QString::number(k), 32, encreSur(c), xc, 0);
        TextField* s =
            texte(l, QStringLiteral("surtitre"), surtitre + QStringLiteral(" ") + QString::number(k), 18,
                  couleurSurtitre, xc + 46, 0);
        TextField* t = texte(l, QStringLiteral("intitule"), titreDe(k), 25, couleurTitre, xc + 46, 0);
        // The line above ends at y 3 and the title's box starts at -4: the boxes overlap by 7 to
        // bring the two lines closer together.
        s->setY(-s->boxHeight() - 1 + 4);
        t->setY(-4);
        e->setChildLooks(l, {k});
    }
    // The entry answers the pointer as a whole, whichever shape or text is under it.
    e->setMouseChildren(false);
    return e;
}

/*---- Problem icons, drawn around their centre, about 56 across ----*/

void iconeProbleme(Graphics& g, int k) {
    // Clears first, so the same graphics can be drawn again with another number. Numbers outside 1
    // to 5 fall to the kite, which is problem 6.
    g.clear();
    switch (k) {
    case 1: { // a ladder against a wall
        g.noLine();
        g.beginFill(BleuPale);
        g.drawRect(14, -28, 12, 56);
        g.endFill();
        g.lineStyle(4, Rouge);
        g.moveTo(-22, 28), g.lineTo(10, -24);
        g.moveTo(-12, 28), g.lineTo(16, -18);
        g.lineStyle(3, Rouge);
        // Each rung joins the points at the same fraction t of the two rails, whose spans are (32,
        // -52) and (28, -46). At t = 0.2 it goes from (-15.6, 17.6) to (-6.4, 18.8). Moving a
        // rail's end means changing these spans.
        for (int i = 1; i <= 4; ++i) {
            const double t = i / 5.0;
            g.moveTo(-22 + 32 * t, 28 - 52 * t), g.lineTo(-12 + 28 * t, 28 - 46 * t);
        }
        g.lineStyle(3, Ardoise2);
        g.moveTo(-28, 28), g.lineTo(28, 28);
        break;
    }
    case 2: { // the Earth and its meridians
        g.noLine();
        g.beginFill(Bleu);
        g.drawCircle(0, 0, 27);
        g.beginFill(Vert);
        g.drawEllipse(-16, -14, 16, 12);
        g.drawEllipse(4, 2, 14, 16);
        g.endFill();
        g.lineStyle(2, Blanc, 0.8);
        // As tall as the disc, 54, so the meridian touches both poles.
        g.drawEllipse(-11, -27, 22, 54);
        g.moveTo(-27, 0), g.lineTo(27, 0);
        break;
    }
    case 3: { // a ramp and its angle
        g.noLine();
        g.beginFill(Creme);
        g.drawPolygon({{-28, 24}, {28, 24}, {28, -14}});
        g.endFill();
        g.lineStyle(3, Ardoise2);
        g.drawPolygon({{-28, 24}, {28, 24}, {28, -14}});
        g.noLine();
        g.beginFill(Vert, 0.8);
        // The slope rises 38 over 56, about 34°, which is the wedge's angle; it is negative
        // because y grows downwards.
        g.drawPie(-28, 24, 18, -34, 34);
        g.endFill();
        g.beginFill(Rouge);
        g.drawCircle(6, 2, 6);
        g.endFill();
        break;
    }
    case 4: { // a tower, its shadow and the sun's ray over its top
        g.noLine();
        g.beginFill(Ardoise3, 0.45);
        g.drawPolygon({{-26, 26}, {11, 26}, {11, 22}});
        g.beginFill(Violet);
        g.drawPolygon({{6, 26}, {16, 26}, {13, -10}, {9, -10}});
        g.beginFill(0xF6BB42);
        g.drawCircle(24, -22, 7);
        g.endFill();
        g.lineStyle(2, 0xF6BB42);
        for (int i = 0; i < 6; ++i) {
            // Dashes along the line from the sun (24, -22) to the shadow's tip (-26, 26). At t =
            // 0.25 it passes (11.5, -10), the tower's top; starting at 0.18 keeps the first dash
            // clear of the sun's disc.
            const double t0 = 0.18 + i * 0.14, t1 = t0 + 0.08;
            g.moveTo(24 - 50 * t0, -22 + 48 * t0), g.lineTo(24 - 50 * t1, -22 + 48 * t1);
        }
        g.lineStyle(3, Ardoise2);
        g.moveTo(-28, 26), g.lineTo(28, 26);
        break;
    }
    case 5: { // the Sun and a planet on its orbit
        g.lineStyle(2, Ardoise3);
        g.drawCircle(0, 0, 24);
        g.noLine();
        g.beginFill(0xF6BB42);
        g.drawCircle(0, 0, 10);
        g.beginFill(RougeClair);
        // (17, -17) is about 24 from the centre, so the planet sits on its orbit.
        g.drawCircle(17, -17, 6);
        g.endFill();
        break;
    }
    default: { // a kite on its string
        g.noLine();
        g.beginFill(Rouge);
        g.drawPolygon({{6, -28}, {24, -14}, {12, 4}, {-4, -12}});
        g.endFill();
        g.lineStyle(2, Ardoise2);
        g.moveTo(12, 4), g.curveTo(-4, 18, -26, 28);
        g.moveTo(-28, 28), g.lineTo(28, 28);
        break;
    }
    }
}

// Every tile holds all six icons and titles, so any tile can show any problem. `icone` and `texte`
// have separate looks, which must be set to the same number for the picture to match its title.
std::unique_ptr<Node> tuileProbleme(int n) {
    auto e = std::make_unique<Node>(QStringLiteral("tp%1").arg(n));
    ombre(e.get(), CoteTuile, CoteTuile);
    rectangle(formeBlanche(e.get(), QStringLiteral("fond")), CoteTuile, CoteTuile, Blanc);

    auto* icone = e->add<Node>(QStringLiteral("icone"));
    icone->setLookCount(6);
    for (int k = 1; k <= 6; ++k) {
        auto* l = icone->add<Node>(QStringLiteral("look%1").arg(k));
        iconeProbleme(l->graphics(), k);
        icone->setChildLooks(l, {k});
    }
    icone->setY(-20.25);

    auto* texteProbleme = e->add<Node>(QStringLiteral("texte"));
    texteProbleme->setLookCount(6);
    for (int k = 1; k <= 6; ++k) {
        auto* l = texteProbleme->add<Node>(QStringLiteral("look%1").arg(k));
        texteCentre(l, QStringLiteral("intitule"), titreProbleme(k), 18, Ardoise, 0, 22);
        texteProbleme->setChildLooks(l, {k});
    }

    // A third look, independent of the problem: its number is the difficulty, from 1 to 3.
    auto* indicateur = e->add<Node>(QStringLiteral("indicateur"));
    indicateur->setLookCount(3);
    for (int k = 1; k <= 3; ++k) {
        auto* l = indicateur->add<Node>(QStringLiteral("look%1").arg(k));
        points(l->graphics(), k, 0, 0);
        indicateur->setChildLooks(l, {k});
    }
    indicateur->setY(50);
    e->setMouseChildren(false);
    return e;
}

// Has no looks: n fixes the drawing and the title once and for all. Only 1 draws the circle;
// another number draws the wave.
std::unique_ptr<Node> entreePlus(int n, Color c) {
    auto e = std::make_unique<Node>(QStringLiteral("btPlus%1").arg(n));
    ombre(e.get(), LargeurEntree, HauteurEntree);
    Node* fond = formeBlanche(e.get(), QStringLiteral("fond"));
    rectangle(fond, LargeurEntree, HauteurEntree, Blanc);
    fond->setTint(c);
    auto* dessin = e->add<Node>(QStringLiteral("dessin"));
    Graphics& g = dessin->graphics();
    const double xc = -LargeurEntree / 2 + 48;
    if (n == 1) {
        // A quarter of the unit circle with its point and its triangle.
        g.lineStyle(3, Blanc);
        g.moveTo(xc - 24, 22), g.lineTo(xc + 26, 22);
        g.moveTo(xc - 24, 22), g.lineTo(xc - 24, -28);
        g.lineStyle(3, Blanc);
        const double r = 44;
        g.moveTo(xc - 24 + r, 22);
        // Eighteen steps of 5° make the quarter turn, from the horizontal axis to the vertical
        // one. The sine is subtracted because y grows downwards. The axes are 50 long for a radius
        // of 44, so they pass the arc by 6.
        for (int i = 1; i <= 18; ++i) {
            const double a = i * 5 * M_PI / 180;
            g.lineTo(xc - 24 + r * std::cos(a), 22 - r * std::sin(a));
        }
        const double a = 40 * M_PI / 180;
        g.lineStyle(2, Blanc, 0.8);
        // Draws the radius at 40°, then the drop to the axis, about 33.7 across and 28.3 up; the
        // triangle's third side is the axis already drawn.
        g.moveTo(xc - 24, 22), g.lineTo(xc - 24 + r * std::cos(a), 22 - r * std::sin(a));
        g.lineTo(xc - 24 + r * std::cos(a), 22);
        g.noLine();
        g.beginFill(Blanc);
        g.drawCircle(xc - 24 + r * std::cos(a), 22 - r * std::sin(a), 4.5);
        g.endFill();
    } else {
        // One period's worth of a sine wave on its axis.
        g.lineStyle(2, Blanc, 0.8);
        g.moveTo(xc - 28, 0), g.lineTo(xc + 28, 0);
        g.lineStyle(3, Blanc);
        g.moveTo(xc - 28, 0);
        for (int i = 1; i <= 28; ++i) {
            const double t = i / 28.0;
            // The minus sign makes the wave rise first: at i = 7, t is 0.25 and y is -20, its
            // crest.
            g.lineTo(xc - 28 + 56 * t, -20 * std::sin(2 * M_PI * t));
        }
    }
    TextField* s = texte(e.get(), QStringLiteral("surtitre"), QStringLiteral("Plus loin %1").arg(n), 21,
                         Blanc, xc + 46, 0);
    TextField* t = texte(e.get(), QStringLiteral("intitule"), titrePlus(n), 25, Blanc, xc + 46, 0);
    s->setY(-s->boxHeight() + 3);
    t->setY(-4);
    e->setMouseChildren(false);
    return e;
}

} // namespace

// The origin is the middle of the top edge. No look is chosen here, so the caller must set those
// of the entries and tiles before the menu reads properly.
std::unique_ptr<Node> menu01() {
    auto m = std::make_unique<Node>(QStringLiteral("menu"));
    // The drawn area, which fixes the menu's size.
    auto* zone = m->add<Node>(QStringLiteral("zone"));
    zone->graphics().noLine();
    zone->graphics().beginFill(0xFFFFFF, 0);
    zone->graphics().drawRect(-MenuLargeur / 2, 0, MenuLargeur, MenuHauteur);
    zone->graphics().endFill();
    zone->setMouseEnabled(false);

    // `xg` and `xd` are the columns' left edges, used by the headers; `cg` and `cd` are their
    // centres, used by the entries. An entry and its gap take `pas` = 96.
    const double xg = -MenuLargeur / 2 + 10, xd = 10;
    const double cg = xg + LargeurEntree / 2, cd = xd + LargeurEntree / 2;
    const double pas = HauteurEntree + 10;

    // Left column: the activities, then going further.
    double y = 16;
    enTete(m.get(), QStringLiteral("enTeteActivites"), QStringLiteral("Activités"), xg, y, Violet);
    y += 40;
    for (int n = 1; n <= 4; ++n) {
        // Each entry receives all four numbers and titles as looks; n only sets its name and its
        // place.
        Node* e =
            m->addChild(entreeACercle(QStringLiteral("btAP%1").arg(n), QStringLiteral("Activité"), 4,
                                      titreActivite, Ardoise2, Ardoise, {Vert, Violet, Bleu, Rouge}, false));
        e->setPos(cg, y + HauteurEntree / 2 + (n - 1) * pas);
    }
    // Four entries and a gap of 14 bring the next header to 56 + 384 + 14 = 454.
    y += 4 * pas + 14;
    enTete(m.get(), QStringLiteral("enTetePlus"), QStringLiteral("Pour aller plus loin"), xg, y,
           CouleurPlus1);
    y += 40;
    m->addChild(entreePlus(1, CouleurPlus1))->setPos(cg, y + HauteurEntree / 2);
    m->addChild(entreePlus(2, CouleurPlus2))->setPos(cg, y + HauteurEntree / 2 + pas);

    // Right column: the training exercises, then the problems.
    y = 16;
    enTete(m.get(), QStringLiteral("enTeteEntrainement"), QStringLiteral("Entraînement"), xd, y, Vert);
    y += 40;
    for (int n = 1; n <= 3; ++n) {
        Node* e = m->addChild(entreeACercle(QStringLiteral("te%1").arg(n), QStringLiteral("Exercice"), 3,
                                            titreExercice, Ardoise2, Ardoise, {Vert, Bleu, Rouge}, true));
        e->setPos(cd, y + HauteurEntree / 2 + (n - 1) * pas);
    }
    y += 3 * pas + 14;
    enTete(m.get(), QStringLiteral("enTeteProblemes"), QStringLiteral("Problèmes"), xd, y, Bleu);
    legendeDifficulte(m.get(), xd + LargeurEntree, y);
    y += 40;
    // The outer tiles align with the column's edges: a step of (450 - 136) / 2 = 157 leaves 21
    // between tiles.
    const double pasTuile = (LargeurEntree - CoteTuile) / 2;
    for (int n = 1; n <= 6; ++n) {
        Node* e = m->addChild(tuileProbleme(n));
        // Rows of three, counted from 0: tile 5 gives row 1, column 1, so its centre is at x 10 +
        // 68 + 157 = 235, the middle of the column.
        const int ligne = (n - 1) / 3, colonne = (n - 1) % 3;
        e->setPos(xd + CoteTuile / 2 + colonne * pasTuile, y + CoteTuile / 2 + ligne * (CoteTuile + 12));
    }
    return m;
}

} // namespace art
