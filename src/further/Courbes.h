#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class Graphics;

// The sine and cosine curves of screen 21, as numbers: where a marker goes under the pointer, what
// its readout says, and how the five answers are judged. One degree is 7 units across the graph, and
// a value v sits at (1 − v)·H from its top edge.
namespace courbes {

enum class Fonction { Cosinus, Sinus };

constexpr int Colonnes = 90, Lignes = 50;
constexpr double Cellule = 7;                  // one column per degree, one row per 0.02
constexpr double Largeur = Colonnes * Cellule; // 630: 0° to 90°
constexpr double Hauteur = Lignes * Cellule;   // 350: values 1 (top) to 0 (bottom)
// The band of the pointer's x where a dragged marker follows it: 1° to 89° once floored.
constexpr double BandeMin = 8, BandeMax = 623;
// Where the markers stand when the screen opens: M1 at 20° on the cosine, M2 at 70° on the sine.
constexpr double XDepartM1 = 140, XDepartM2 = 490;

// cos or sin of an angle given in degrees.
double valeur(Fonction f, double degres);
// The height of the curve at x in the graph's frame: (1 − f(x / 7 degrees))·H.
double yCourbe(Fonction f, double x);

// The new x of a dragged marker for a pointer at `pointeurX`: floor(pointeurX) inside the band
// 8 < x ≤ 623, nothing outside it (nor for a pointer that is not a number), where the marker stays.
std::optional<double> xSousPointeur(double pointeurX);
// The whole number of degrees a marker at x stands for: floor(x / 7).
int degres(double x);
// A value as a readout writes it: rounded half up to 4 decimals, no trailing zero, decimal comma.
QString valeurLue(double v);
// The readout of a marker at x on its curve: "M1(20 ; 0,9397)", the angle in whole degrees and the
// value of the function at that angle.
QString lecture(const QString& nom, Fonction f, double x);

/*---- The five answers ----*/

constexpr int NbChamps = 5;
// What each field must hold, as exact text.
extern const std::array<QString, NbChamps> Attendues;
// The keypad's limit on field 1 when the screen opens (6 once its button is pressed).
constexpr int LimiteOuverture = 5;

// One printed question: the value of f at `degres` (an angle given, a value asked) or the angle
// whose readout on f's curve shows f(degres) (a value given, an angle asked).
struct Question {
    Fonction f;
    int degres;
    bool angleDemande;
};
extern const std::array<Question, NbChamps> Questions;

// The validate button may take the answers: no field still shows "?".
bool pret(const QStringList& champs);
// Each field compared with its expected text (a missing field is wrong).
std::array<bool, NbChamps> juge(const QStringList& champs);
bool toutJuste(const std::array<bool, NbChamps>& verdicts);

/*---- Drawing ----*/

// A grid of `colonnes` × `lignes` cells of `largeur` × `hauteur` in a 0.5 px line of 0xFFECDB: the
// outer rectangle, then every second column and every second row outlined, which draws a line at
// every multiple of the cell's width and height.
void createGraphContainer(Graphics& g, int colonnes = 100, int lignes = 100, double largeur = 10,
                          double hauteur = 5);
// A curve through (7·k, yCourbe(f, 7·k)) for k = 0 … 90, in a 2 px line of its colour.
void traceCourbe(Graphics& g, Fonction f);
constexpr unsigned CouleurCosinus = 0x3BAEDA, CouleurSinus = 0x7CBB46, CouleurGrille = 0xFFECDB;

} // namespace courbes
