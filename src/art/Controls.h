#pragma once
#include "platform/Geometry.h"
#include "platform/TextField.h"
#include <QString>
#include <memory>

class Node;
class Graphics;

// The shared look of Ortalis: the palette, text helper, cards and the standard buttons, drawn once
// and reused by every asset.
namespace art {

namespace couleur {
constexpr Color Vert = 0x7CBB46, VertClair = 0xA0D468;
constexpr Color Bleu = 0x3BAEDA, BleuClair = 0x4FC0EC;
constexpr Color Rouge = 0xE9573E, RougeClair = 0xFB6E53;
constexpr Color Violet = 0x7D5ABE, VioletClair = 0xA57EE8;
constexpr Color Ardoise = 0x454E5D, Ardoise2 = 0x65748B, Ardoise3 = 0x7E8DA4;
constexpr Color BleuPale = 0xB0C5E5, Creme = 0xFFECDB, Blanc = 0xFFFFFF;
// Deeper shades of the green and the blue for the faces of buttons with a white label, which the
// palette's own green and blue are too light to carry (white on them reads below 3 : 1).
constexpr Color VertFonce = 0x4E8A2A, BleuFonce = 0x2A88B8;
// The face of an inactive button: pale grey, unlike any choice or option.
constexpr Color GrisInactif = 0xE4E8EE;
} // namespace couleur

// Contrast ratio of two colours (1 to 21), from their relative luminance.
double contraste(Color a, Color b);
// The colour to write on a fill: white where it reads at 4.5 : 1 or better, else whichever of white
// and dark slate reads better.
Color encreSur(Color fond);
// Asks `bouton` for the ink that reads on its fill.
constexpr Color EncreAuto = 0x01000000;

// Adds a text field to `parent`. width 0: auto-sized to the text (anchored by `align`: left edge at x,
// centre at x or right edge at x); width > 0: a box of that width at (x, y) with word wrap and the
// given alignment. Not selectable, not editable, transparent to the pointer.
TextField* texte(Node* parent, const QString& name, const QString& text, double size, Color color, double x,
                 double y, double width = 0, TextAlign align = TextAlign::Left);

// A text field auto-sized to its text with its box centred on (cx, cy).
TextField* texteCentre(Node* parent, const QString& name, const QString& text, double size, Color color,
                       double cx, double cy);

// Vector marks drawn into a drawing, centred on (cx, cy), about s wide: a tick, a cross (bars of the
// given thickness) and a right-pointing arrow.
void coche(Graphics& g, double cx, double cy, double s, Color c);
void croix(Graphics& g, double cx, double cy, double s, double epaisseur, Color c, double degres = 45);
// A plus sign: the cross upright.
inline void plus(Graphics& g, double cx, double cy, double s, double epaisseur, Color c) {
    croix(g, cx, cy, s, epaisseur, c, 0);
}
void fleche(Graphics& g, double cx, double cy, double s, Color c);
// The mark of a right angle at (x, y) between the directions left and up, `cote` units a side.
void angleDroit(Graphics& g, double x, double y, double cote, double epaisseur = 2, Color c = couleur::Rouge);
// A translucent angle mark: the circular sector at `centre` from the direction of +x upwards
// (anticlockwise on screen) to `radians`, filled without outline, as a polygon of `pas` + 2 points.
void secteur(Graphics& g, QPointF centre, double rayon, double radians, Color c, double opacite,
             int pas = 36);

// A window card around its origin: white, w × h, with a title band of height `bande` in `couleur`
// across its top and a soft shadow.
void fenetre(Node* n, double w, double h, double bande, Color couleur);

// The one look of every window and panel: a white card with a coloured title band holding an icon
// and a title, texts and buttons of the same sizes. The windows are drawn at their size on the
// screen (at 1024 × 768), so that these sizes are the ones seen.
namespace fenetreType {
constexpr double Bande = 60, TailleTitre = 28, TailleTexte = 22, TailleAide = 19;
constexpr double LargeurBouton = 200, HauteurBouton = 50, Marge = 24;
} // namespace fenetreType
enum class Icone { Aucune, Coche, Croix, Question, Proche, Ordre, Info, CodeQR };
// Draws the icon, white, centred on (cx, cy), about s across.
void icone(Graphics& g, Icone i, double cx, double cy, double s);
// Draws a window of w × h with its top-left corner at (x, y) into `n`: card, band in `couleur`, icon
// and title (named `nomTitre`, in the ink that reads on the band). Returns the title.
TextField* fenetreModele(Node* n, double x, double y, double w, double h, Color couleur, Icone ic,
                         const QString& titre, const QString& nomTitre = QStringLiteral("intitule"));
// A button of the windows: the standard size, its label in the ink that reads on its face.
std::unique_ptr<Node> boutonFenetre(const QString& name, const QString& label, Color fill,
                                    double largeur = fenetreType::LargeurBouton);

// Draws a rounded card into `n`'s drawing (with a soft shadow under it when `ombre`).
void carte(Node* n, const QRectF& r, Color fill = couleur::Blanc, double radius = 14, bool ombre = true);

// A cream box `w` wide from (x, y) in `parent`, as high as its content: a small title, its text and
// `place` units of room under the text for what the caller adds there (a formula). Deaf to the
// pointer.
Node* encadre(Node* parent, const QString& name, const QString& titre, const QString& corps, double x,
              double y, double w, double place = 0);

// A text along the segment [pq], centred on its middle and `ecart` units from it on the side of the
// left-hand normal (above a segment drawn from left to right).
TextField* texteLeLong(Node* parent, const QString& name, const QString& text, double size, Color color,
                       QPointF p, QPointF q, double ecart);

// The look of a point the pupil drags, drawn centred on the origin of `poignee`: a translucent halo
// round a cross, inside a transparent disc of radius `rayonToucher` that a finger catches. A press
// inside the discs of two such points goes to the nearer one.
void pointMobile(Node* poignee, Color couleur, Color croix, double rayonToucher);
// The cross that marks a point, 10 units across, centred on the origin.
void croixDePoint(Graphics& g, Color c);

// A button: a rounded rectangle of w × h centred on its origin, with a centred label (by default in
// the ink that reads on the fill); takes the pointer as a whole.
std::unique_ptr<Node> bouton(const QString& name, const QString& label, double w, double h, Color fill,
                             Color textColor = EncreAuto, double textSize = 24);

// "btValider": look 1 inactive (pale), look 2 active (green, "Valider" with a tick). Centred on its
// origin, about 180 × 56.
std::unique_ptr<Node> boutonValider(const QString& name = "btValider");
// "btQuitter": a round red button with a white cross inside a white ring, so that it stands out on
// red and orange backgrounds too; about 60 across, centred on its origin.
std::unique_ptr<Node> boutonQuitter(const QString& name = "btQuitter");
// "btFermer" of the panels: a round slate button with a white cross, about 56 across, centred on its
// origin.
std::unique_ptr<Node> boutonFermer(const QString& name = "btFermer");
// "btSuite": blue, "Suivant" with an arrow, centred on its origin.
std::unique_ptr<Node> boutonSuite(const QString& name = "btSuite", const QString& label = "Suivant");

// A full-screen background drawn at 1024 × 768 from (0, 0): a flat colour with a few large
// translucent shapes. The loaders stretch it to the screen.
std::unique_ptr<Node> fond(const QString& name, Color base);

} // namespace art
