#include "art/Problemes.h"
#include "art/Controls.h"
#include "art/Menu01.h"
#include "art/TrigoEx1.h"
#include "art/TrigoEx3.h"
#include "platform/Node.h"
#include "platform/Picture.h"
#include "platform/TextField.h"
#include <array>
#include <vector>

using namespace art::couleur;

namespace art {

/*---- The statements ----*/

namespace {

// "~" stands for a no-break space (see fr). Each statement's numbers lead to the value the screen
// expects, with the rounding its question asks; the computation is written beside it.
struct Enonce {
    const char* texte;
    const char* question;
};

const std::array<Enonce, 6> Enonces = {{
    // ABC is right-angled at C, AB = 13,5 m, angle BAC = 75°:
    // BC = 13,5 × sin(75°) ≈ 13,04, so 13 m to the metre.
    {"Pour atteindre une fenêtre, des pompiers appuient une échelle de 13,5~m contre la façade "
     "verticale d’un immeuble. Pour qu’elle ne glisse pas, l’échelle doit faire avec le sol "
     "horizontal un angle de~75°.",
     "À quelle hauteur BC le haut de l’échelle touche-t-il la façade~? Donne cette hauteur arrondie "
     "au mètre."},
    // tan α = 0,53 ÷ 4, so α = arctan(0,53 ÷ 4) ≈ 7,5477°; the whole turn of 360° is
    // 840 × 360 ÷ α ≈ 40 065 km (the real length of the equator is 40 075 km).
    {"Vers 240 av. J.-C., Ératosthène sait qu’à Syène, le jour du solstice d’été à midi, les rayons "
     "du Soleil sont verticaux~: ils éclairent le fond des puits. Au même moment, à Alexandrie, "
     "à 840~km au nord, un bâton vertical de 4~m a une ombre de 53~cm. Les rayons étant parallèles, "
     "l’angle α au centre O de la Terre est égal à l’angle que font les rayons avec le bâton.",
     "Calcule α, puis le tour de la Terre arrondi au kilomètre (l’arc de 840~km correspond à "
     "l’angle α)."},
    // ABC is right-angled at B, BC = 0,8 m, AB = 1 m: tan A = 0,8 ÷ 1, so A = arctan(0,8) ≈ 38,66°,
    // 39° to the degree.
    {"Au skatepark, Inès s’élance sur une rampe. Vue de côté, la rampe a la forme d’un triangle ABC "
     "rectangle en B~: elle s’élève de BC~=~0,8~m sur une longueur au sol AB~=~1~m.",
     "Quel angle la rampe fait-elle avec le sol~? Donne la mesure de l’angle en A, arrondie au degré."},
    // SPO is right-angled at P, PO = 50 m, angle SOP = 60°: SP = 50 × tan(60°) ≈ 86,60, so 87 m.
    {"Pour connaître la hauteur d’une tour sans y monter, Hugo mesure son ombre un jour de soleil~: "
     "elle s’étend sur PO~=~50~m. À ce moment, les rayons du Soleil font un angle de 60° avec le "
     "sol horizontal.",
     "Quelle est la hauteur SP de la tour~? Donne-la arrondie au mètre."},
    // STV is right-angled at V, ST = 150 000 000 km, angle STV = 46°:
    // SV = 150 000 000 × sin(46°) ≈ 107 900 970 km, so 108 000 000 km to the million (the
    // mean distance of Venus to the Sun is 108,2 million km).
    {"Vue de la Terre, Vénus n’est jamais loin du Soleil~: l’angle entre les directions du Soleil "
     "et de Vénus vaut au plus 46° environ. Quand cet angle est le plus grand, la droite (TV) est "
     "tangente à l’orbite de Vénus, supposée circulaire~: le triangle STV est rectangle en V. La "
     "Terre T est à 150~millions de km du Soleil S.",
     "Calcule la distance SV arrondie au million de km. Écris-la en km, avec tous ses chiffres."},
    // JHK is right-angled at H, JH = 18 m, angle HJK = 37°: JK = 18 ÷ cos(37°) ≈ 22,54, so 22,5 m
    // to the tenth.
    {"Jade fait voler son cerf-volant K. Le fil [JK], bien tendu, fait un angle de 37° avec "
     "l’horizontale. Son frère Tom se place juste sous le cerf-volant et compte ses pas~: le point "
     "H, sous K et à la hauteur de la main J de Jade, est à JH~=~18~m d’elle.",
     "Quelle longueur de fil Jade a-t-elle déroulée~? Donne la longueur JK arrondie au dixième de "
     "mètre."},
}};

} // namespace

QString enonceProbleme(int n) {
    return n >= 1 && n <= 6 ? fr(Enonces[n - 1].texte) : QString();
}
QString questionProbleme(int n) {
    return n >= 1 && n <= 6 ? fr(Enonces[n - 1].question) : QString();
}

/*---- The contents ----*/

namespace {

// The card holds the problem's area (x −452…452, y −284…256: the statement over the figure on the
// left, the answer tool on the right) and under it the row of buttons, all inside the safe area.
constexpr double TailleEnonce = 21;
constexpr double XEnonce = -452, LargeurEnonce = 560, YEnonce = -284;
constexpr double YBoutons = 314;

// A paragraph of the statement: wrapped in the statement's width, its box as high as its lines.
TextField* paragraphe(Node* page, const QString& name, const QString& text, Color c, double y) {
    TextField* t = texte(page, name, text, TailleEnonce, c, XEnonce, y, LargeurEnonce);
    t->setLeading(2);
    t->setBoxSize(LargeurEnonce, t->textHeight() + 2 * TextField::Gutter);
    return t;
}

// "btZoom": a slate button with a magnifier and "Agrandir".
std::unique_ptr<Node> boutonZoom() {
    auto b = bouton(QStringLiteral("btZoom"), QString(), 160, 56, Ardoise2);
    TextField* t =
        texteCentre(b.get(), QStringLiteral("texte"), QStringLiteral("Agrandir"), 22, Blanc, 14, 0);
    Graphics& g = b->graphics();
    const double cx = t->x() - 20, cy = -3;
    g.lineStyle(3, Blanc);
    g.drawCircle(cx, cy, 8);
    g.moveTo(cx + 6, cy + 6);
    g.lineTo(cx + 12, cy + 12);
    g.moveTo(cx - 4, cy), g.lineTo(cx + 4, cy);
    g.moveTo(cx, cy - 4), g.lineTo(cx, cy + 4);
    return b;
}

} // namespace

std::unique_ptr<Node> tpb(int n, const QString& name) {
    auto p = std::make_unique<Node>(name);
    Node* page = p.get();
    // The number and the name of the problem on one line, as the activities' titles stand.
    texte(page, QStringLiteral("intitule"),
          QString::fromUtf8("Problème %1 – %2").arg(n).arg(titreProbleme(n)), 32, Blanc, -456, -356);
    page->addChild(boutonQuitter())->setPos(436, -336);

    Node* c = page->add<Node>(QStringLiteral("carte"));
    carte(c, QRectF(-470, -300, 940, 664), Blanc, 16);
    c->setMouseEnabled(false);

    TextField* e = paragraphe(page, QStringLiteral("enonce"), enonceProbleme(n), Ardoise, YEnonce);
    paragraphe(page, QStringLiteral("question"), questionProbleme(n), Violet, e->y() + e->height() + 4);

    // The tool switch and the zoom under the figure, "Valider" at the bottom right under the tool,
    // where every screen has it.
    Node* s = page->addChild(boutonSwitch());
    s->setPos(-452 + 115, YBoutons);
    page->addChild(boutonZoom())->setPos(-452 + 230 + 16 + 80, YBoutons);
    page->addChild(boutonValider())->setPos(452 - 90, YBoutons);
    return p;
}

/*---- The figures ----*/

namespace {

// A text on the illustration, centred on (x, y) in the drawing's frame (top-left origin).
struct Legende {
    const char* texte;
    double x, y;
    Color couleur = Ardoise;
    double taille = 18;
};

struct DessinFigure {
    double largeur, hauteur;
    std::vector<Legende> legendes;
    // btMinimize: centre and radius in the drawing's frame, chosen so that the enlarged button is
    // about 50 units across and lies inside the part of the enlarged figure that shows.
    double xMin, yMin, rMin;
    // donnees (problems 2 and 5 only): its box in the drawing's frame, its text size (about 20 px
    // once enlarged) and its lines; the other figures leave them out.
    QRectF boiteDonnees{};
    double tailleDonnees = 0;
    std::vector<const char*> donnees{};
};

// Letters in a deeper blue than the palette's, which reads at 2.5 : 1 on white, at least 19 px once
// the figure rests at 560 units wide.
constexpr Color Lettre = 0x1F7FA8;

const std::array<DessinFigure, 6> Dessins = {{
    // 1: enlarged 540 / 337,3 times and moved; the part from x 36 to 600 shows.
    {600,
     337.3,
     {{"A", 330, 314, Lettre, 21},
      {"B", 384, 40, Lettre, 21},
      {"C", 426, 316, Lettre, 21},
      {"13,5~m", 326, 160},
      {"75°", 390, 280},
      {"?", 432, 172, Ardoise, 24}},
     578,
     26,
     16.5,
     {},
     0,
     {}},
    // 2: enlarged 1400 / 600 times; the part from x 0 to 387 and y 39 to 270 shows.
    {600,
     270,
     {{"O", 316, 250, Ardoise, 21},
      {"S", 288, 90, Lettre, 21},
      {"A", 244, 97, Lettre, 21},
      {"Syène", 330, 86},
      {"Alexandrie", 152, 92},
      {"840~km", 250, 72, Violet},
      {"α", 289, 214},
      {"α", 212, 114},
      {"À Alexandrie", 515, 22},
      {"4~m", 486, 150},
      {"53~cm", 519, 243},
      {"α", 514, 124}},
     372,
     62,
     10,
     QRectF(8, 192, 140, 68),
     8.4,
     {"Syène – Alexandrie~: 840~km", "Hauteur du bâton~: 4~m", "Longueur de l’ombre~: 53~cm"}},
    // 3: enlarged 540 / 337,3 times and moved; the part from x 20 to 584 shows.
    {600,
     337.3,
     {{"A", 136, 306, Lettre, 21},
      {"B", 464, 306, Lettre, 21},
      {"C", 450, 36, Lettre, 21},
      {"1~m", 300, 318},
      {"0,8~m", 494, 172},
      {"?", 218, 270, Ardoise, 22}},
     560,
     26,
     16.5,
     {},
     0,
     {}},
    // 4: enlarged to 1450 × 822,6 and moved; the part from x 205 to 579 and y 7 to 227 shows.
    {600,
     335.7,
     {{"S", 316, 16, Lettre, 21},
      {"P", 288, 218, Lettre, 21},
      {"O", 424, 218, Lettre, 21},
      {"50~m", 355, 218},
      {"60°", 375, 192},
      {"?", 234, 110, Ardoise, 22}},
     558,
     30,
     10,
     {},
     0,
     {}},
    // 5: enlarged 1300 / 600 times and moved; the part from x 76 to 493 and y 16 to 265 shows.
    {600,
     270,
     {{"S", 116, 150, Lettre, 21},
      {"T", 405, 132, Lettre, 21},
      {"V", 258, 28, Lettre, 21},
      {"Soleil", 150, 186},
      {"Terre", 442, 152},
      {"Vénus", 306, 30},
      {"150~millions de km", 246, 166},
      {"46°", 339, 127},
      {"?", 196, 80, Ardoise, 22}},
     474,
     42,
     11.5,
     QRectF(362, 190, 124, 70),
     9.2,
     {"ST = 150~millions de km", "Plus grande", "élongation~: 46°"}},
    // 6: enlarged 540 / 356 times; the part from x 0 to 596 shows.
    {630,
     356,
     {{"J", 104, 306, Lettre, 22},
      {"H", 386, 306, Lettre, 22},
      {"K", 384, 58, Lettre, 22},
      {"18~m", 250, 304, Ardoise, 19},
      {"37°", 172, 276, Ardoise, 19},
      {"?", 238, 166, Ardoise, 24}},
     568,
     40,
     16,
     {},
     0,
     {}},
}};

// The shrink button: a round slate button with two arrows pointing inwards.
std::unique_ptr<Node> boutonMinimize(double r) {
    auto b = std::make_unique<Node>(QStringLiteral("btMinimize"));
    Graphics& g = b->graphics();
    g.noLine();
    g.beginFill(0x000000, 0.12);
    g.drawCircle(0, r * 0.08, r);
    g.beginFill(Ardoise2);
    g.drawCircle(0, 0, r);
    g.endFill();
    const double a = r * 0.5, e = r * 0.12;
    g.lineStyle(r * 0.13, Blanc);
    // Two corners pointing at the centre: one from the top right, one from the bottom left.
    g.moveTo(a, -a), g.lineTo(e, -e);
    g.moveTo(e, -a * 0.85), g.lineTo(e, -e), g.lineTo(a * 0.85, -e);
    g.moveTo(-a, a), g.lineTo(-e, e);
    g.moveTo(-e, a * 0.85), g.lineTo(-e, e), g.lineTo(-a * 0.85, e);
    b->setMouseChildren(false);
    return b;
}

std::unique_ptr<Node> panneauDonnees(const DessinFigure& d) {
    auto p = std::make_unique<Node>(QStringLiteral("donnees"));
    const QRectF r = d.boiteDonnees;
    const double t = d.tailleDonnees;
    Graphics& g = p->graphics();
    g.noLine();
    g.beginFill(0x000000, 0.1);
    g.drawRoundRect(r.x(), r.y() + t * 0.3, r.width(), r.height(), t * 1.2);
    g.beginFill(Creme);
    g.drawRoundRect(r.x(), r.y(), r.width(), r.height(), t * 1.2);
    g.endFill();
    TextField* titre = texte(p.get(), QStringLiteral("titre"), QString::fromUtf8("Données"), t, Rouge,
                             r.x() + t * 0.8, r.y() + t * 0.5);
    double y = titre->y() + titre->height();
    for (const char* ligne : d.donnees) {
        TextField* l = texte(p.get(), QStringLiteral("ligne"), fr(ligne), t, Ardoise, r.x() + t * 0.8, y);
        y += l->height() - t * 0.15;
    }
    p->setMouseEnabled(false);
    p->setMouseChildren(false);
    return p;
}

} // namespace

std::unique_ptr<Node> figureProbleme(int n, const QString& name) {
    auto f = std::make_unique<Node>(name);
    if (n < 1 || n > 6) return f;
    const DessinFigure& d = Dessins[static_cast<size_t>(n - 1)];
    // Everything is drawn in the drawing's frame (top-left origin), lifted so that the figure's
    // reference point is its bottom-left corner.
    Node* scene = f->add<Node>(QStringLiteral("scene"));
    scene->setY(-d.hauteur);
    auto* svg = scene->add<SvgNode>(QStringLiteral("dessin"));
    svg->load(QStringLiteral(":/art/fig%1.svg").arg(n, 2, 10, QLatin1Char('0')));
    svg->setSize(d.largeur, d.hauteur);
    for (const Legende& l : d.legendes)
        texteCentre(scene, QStringLiteral("legende"), fr(l.texte), l.taille, l.couleur, l.x, l.y);

    Node* m = f->addChild(boutonMinimize(d.rMin));
    m->setPos(d.xMin, d.yMin - d.hauteur);
    if (!d.donnees.empty()) f->addChild(panneauDonnees(d))->setY(-d.hauteur);
    return f;
}

} // namespace art
