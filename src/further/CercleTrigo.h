#pragma once
#include <QLineF>
#include <QPointF>
#include <QString>
#include <optional>
#include <vector>

// The computations of the unit-circle figure: a quarter circle of radius 400 page units about O (400
// units are one unit of length), a point A on it at a whole angle, its projections on the axes, the
// tangent at I and the texts of cos x, sin x and tan x. Angles follow the page's orientation, y
// downwards: the first quadrant runs from 0 (A right of O) to −90 (A straight above O); the angle x
// shown to the pupil is the opposite, 0° to 90°. Nothing here touches the display.
namespace cercleTrigo {

// The radius of the circle in page units.
inline constexpr double distance = 400;
// The angle mark's radius, the gap between `sinTxt` and the vertical axis, the drop of `letB` at
// high angles, the highest `tanTxt` goes above O and its distance right of O.
inline constexpr double rayonAngle = 40, ecartSinus = 5, baisseLettreB = 14, hauteurMaxTangente = 150,
                        decalageTangente = 410;
// The dashes of the projections.
inline constexpr double longueurTiret = 6, longueurEspace = 6;

// The angle in degrees of the point (x, y) seen from `centre`: the two-argument arc tangent of
// (y − centre.y, x − centre.x).
double returnAngle(QPointF centre, double x, double y);

// The whole angle A takes for a pointer at `a` degrees: a rounded to a whole number, halves towards
// +∞ (−44.5 gives −44), when −90 ≤ a ≤ 0; none outside the first quadrant.
std::optional<int> angleSaisi(double a);

// A on the circle at `a` degrees: the radian measure and the offsets of A from O (400 × cos,
// 400 × sin, and 400 × tan for T on the tangent at I).
struct Position {
    double rad = 0, cos = 0, sin = 0, tan = 0;
    QPointF A;
};
Position position(QPointF O, int a);

// A value as the figure writes it: rounded half up to four decimals, in its shortest form with a
// decimal point ("0.7071", "0.5", "1", "0").
QString texteValeur(double v);
// The text of tan x: its value, or "infinie" at 90°.
QString texteTangente(int x);

// The dashed line from p1 to p2: one dash at the start of every whole period of dash + gap, then a
// last dash of the dash length or of what remains when that is shorter (none when nothing remains).
std::vector<QLineF> pointilles(QPointF p1, QPointF p2, double tiret = longueurTiret,
                               double espace = longueurEspace);

// The angle mark: O, then the points at 0°, 1°, … up to x degrees upwards from the horizontal axis,
// at radius 40; empty when x is 89.5 or more (no mark at the right angle).
std::vector<QPointF> secteurAngle(QPointF O, int x, double rayon = rayonAngle);

// What the figure shows at angle x with the display flags: where the marks and letters go (none when
// hidden) and the texts of the values. Sizes are those of the drawn marks and letters.
struct Drapeaux {
    bool valeurs = false;    // affichevaleursTrigo
    bool tangente = false;   // afficheTangenteTrigo
    bool pointilles = false; // affichePointilleTrigo
    bool triangle = true;    // afficheTriangleTrigo
};
struct Tailles {
    double largeurDroitH = 14, hauteurDroitH = 14, hauteurLettreT = 28;
};
struct Placements {
    int x = 0;                     // the angle shown, 0 to 90
    QPointF O, A, H, T;            // H = (A.x, O.y), T = (O.x + 400, O.y + tan)
    QPointF pied;                  // the foot of A on the vertical axis, (O.x, A.y)
    std::optional<double> droitHX; // at y = O.y
    std::optional<double> droitVY; // at x = O.x
    double letBY = 0;              // at x = A.x
    std::optional<double> letTY;
    QString angle, cosTexte, sinTexte, tanTexte;
    // The vertical centre of `tanTxt` (shown only when its text is not empty).
    double tanCentreY = 0;
};
Placements placements(QPointF O, int x, const Drapeaux& d, const Tailles& t = {});

// The end of the tangent's drawn segment: T, kept within `portee` units of I so that the line stays
// finite at 90° (it is cut by the figure's mask long before).
QPointF extremiteTangente(const Placements& p, double portee = 4000);
// The end of the drawn [AT]: T while it lies within `portee` units of I, else the point of (OA) at
// that height, so that the segment stays on the line (OA) and finite at 90°.
QPointF extremiteRayon(const Placements& p, double portee = 4000);

} // namespace cercleTrigo
