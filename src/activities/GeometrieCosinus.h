#pragma once
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

// The computations of the cosine figure: a right triangle ABC, right-angled at B, with D on [AB] and
// E on the ray [AC) right above D. Positions are in the figure's own units (y downwards, 100 units
// make one unit of length). Nothing here touches the display; the live figure draws what this gives.
namespace geometrieCosinus {

// D stays at least this far right of A.
inline constexpr double ecartMinD = 30;
// The heights between which C moves on the perpendicular to (AB) at B.
inline constexpr double yHautC = -250, yBasC = 120;

// Where D may be: from 30 units right of A to B, at A's height (a rectangle of height 0).
QRectF zoneD(QPointF a, QPointF b);
// Where C may be: on the vertical through B, from y −250 to y 120 (a rectangle of width 0).
QRectF zoneC(QPointF b);

double distance(QPointF p, QPointF q);

// Everything the figure shows, for given positions of A, B, C and D.
struct Mesures {
    double AB = 0, AC = 0, AD = 0, AE = 0;
    double angleAlpha = 0; // the angle at A, radians
    QPointF E;
};
// AB and AC are measured, the angle at A is arccos(AB / AC), E is above D on the ray from A through
// C (AE = AC × AD / AB). A degenerate triangle (AB or AC zero) gives a zero angle instead of NaN.
Mesures mesure(QPointF a, QPointF b, QPointF c, QPointF d);

// A length in figure units as the figure writes it: L / 100 rounded half up to three decimals,
// shortest form, decimal comma ("4,12", "4,1", "4").
QString texteLongueur(double l);
// An angle in degrees rounded half up to one decimal, followed by "°" ("35,6°", "45°").
QString texteAngle(double degres);
// A ratio rounded half up to three decimals ("0,866").
QString texteRapport(double r);

double enDegres(double radians);

// The polygon of the angle mark at `centre`: the centre, then the points at 0°, 1°, … up to the
// whole part of `degres`, counted upwards (anticlockwise on screen) from the direction of +x.
std::vector<QPointF> secteurAngle(QPointF centre, double degres, double rayon = 40);

// The radius of the angle mark at A for an angle in degrees: 40 units from 15° up; below, longer, so
// that the mark keeps the width it has at 15° where it meets the ray (140 units at 4.3°, inside the
// triangle since AB is 400 long), and at most 160.
double rayonAngle(double degres);

// What keeps the marks at D apart at the extreme positions. The right-angle mark at D (14 units) stays
// inside ADE while its corner is 4 units under the ray or more, else it goes under [AB], on the side
// of (DE) that D's letter leaves free. D's letter, under [AB], stays left of (DE) unless D is within 60
// units of A, where it would meet A's letter. B is then always far: the mark leaves ADE only while D
// is within 254 units of A, the angle at A being 4.3° at least.
bool equerreSousAB(double AD, double DE);
bool lettreDADroite(double AD);

// The angle at A in whole degrees, rounded half up.
int angleArrondi(double radians);

// The table of cosines: the four angles it asks for, the height at which C gives each of them when
// A and B are 400 units apart at y = 150, and the text of the cosine rounded to three decimals.
struct LigneTableau {
    int degres;
    double hauteurC;
    QString cosinus;
};
const std::vector<LigneTableau>& tableauCosinus();
// The cell (1 to 4) of an angle of the table, or 0 when the table does not ask for it.
int caseTableau(int degres);
// The snap height of C for an angle of the table.
std::optional<double> hauteurAimantee(int degres);

} // namespace geometrieCosinus
