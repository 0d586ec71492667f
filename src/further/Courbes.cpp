/*
 * Turns positions on the graph into angles, values and readouts, judges the five answers and draws
 * the grid and curves. A pointer's x goes through xSousPointeur to become a marker's x; yCourbe
 * then gives the marker's height at that exact x, while lecture first cuts x down to a whole
 * degree. Nothing here keeps state, and the answers are compared as text, not as numbers.
 */
#include "further/Courbes.h"
#include "parsers/Numbers.h"
#include "platform/Graphics.h"
#include <cmath>
#include <numbers>

namespace courbes {

// The values and angles below are read on the readouts: cos 77° = 0,22495… shows 0,225 (its fourth
// decimal is a 0, dropped), sin 36° = 0,58778… shows 0,5878; 0,3584 is shown by cos 69° alone
// (cos 68° 0,3746, cos 70° 0,342), 0,3907 by sin 23° alone (sin 22° 0,3746, sin 24° 0,4067), 0,1908
// by cos 79° alone (cos 78° 0,2079, cos 80° 0,1736). The tests read every whole degree to check it.
const std::array<QString, NbChamps> Attendues = {QStringLiteral("0,225"), QStringLiteral("0,5878"),
                                                 QStringLiteral("69"), QStringLiteral("23"),
                                                 QStringLiteral("79")};
// Entry i goes with Attendues[i], so both tables must change together: with true the expected text
// is the angle itself, with false the readout at that angle.
const std::array<Question, NbChamps> Questions = {{
    {Fonction::Cosinus, 77, false},
    {Fonction::Sinus, 36, false},
    {Fonction::Cosinus, 69, true},
    {Fonction::Sinus, 23, true},
    {Fonction::Cosinus, 79, true},
}};

double valeur(Fonction f, double degres) {
    const double r = degres * std::numbers::pi / 180;
    return f == Fonction::Cosinus ? std::cos(r) : std::sin(r);
}

double yCourbe(Fonction f, double x) {
    return (1 - valeur(f, x / Cellule)) * Hauteur;
}

std::optional<double> xSousPointeur(double pointeurX) {
    // The test is written as a negation so that NaN, which fails both comparisons, is turned away
    // too.
    if (!(pointeurX > BandeMin && pointeurX <= BandeMax)) return std::nullopt;
    return std::floor(pointeurX);
}

int degres(double x) {
    // For example x = 146 gives 146 / 7 = 20.86, so 20.
    return static_cast<int>(std::floor(x / Cellule));
}

QString valeurLue(double v) {
    return texteVirgule(roundHalfUp(v, 4));
}

QString lecture(const QString& nom, Fonction f, double x) {
    const int d = degres(x);
    return nom + "(" + QString::number(d) + " ; " + valeurLue(valeur(f, d)) + ")";
}

bool pret(const QStringList& champs) {
    if (champs.size() < NbChamps) return false;
    for (const QString& c : champs)
        if (c == QStringLiteral("?")) return false;
    return true;
}

std::array<bool, NbChamps> juge(const QStringList& champs) {
    std::array<bool, NbChamps> v{};
    // The size test comes first, so a short list is not read past its end.
    for (int i = 0; i < NbChamps; ++i)
        v[i] = i < champs.size() && champs[i] == Attendues[i];
    return v;
}

bool toutJuste(const std::array<bool, NbChamps>& verdicts) {
    for (bool b : verdicts)
        if (!b) return false;
    return true;
}

void createGraphContainer(Graphics& g, int colonnes, int lignes, double largeur, double hauteur) {
    g.lineStyle(0.5, CouleurGrille);
    g.drawRect(0, 0, colonnes * largeur, lignes * hauteur);
    for (int i = 0; i < colonnes; i += 2)
        g.drawRect(i * largeur, 0, largeur, lignes * hauteur);
    for (int j = 0; j < lignes; j += 2)
        g.drawRect(0, j * hauteur, colonnes * largeur, hauteur);
}

void traceCourbe(Graphics& g, Fonction f) {
    g.lineStyle(2, f == Fonction::Cosinus ? CouleurCosinus : CouleurSinus);
    // The pen starts where k = 0 falls: cos 0° = 1 is the top edge, sin 0° = 0 the bottom one.
    g.moveTo(0, f == Fonction::Cosinus ? 0 : Hauteur);
    for (int k = 0; k <= Colonnes; ++k)
        g.lineTo(Cellule * k, yCourbe(f, Cellule * k));
}

} // namespace courbes
