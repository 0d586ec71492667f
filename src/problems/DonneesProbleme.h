#pragma once
#include "platform/Tween.h"
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

// The six word problems as data: what differs from one problem to another (its figure's sizes and
// places, its data panel, its clipping, the calculator's size, the enlarging curve and the answers
// that are right or close). One screen class reads them.

// One line of a problem's answers table: values from `min` to `max` (`max` itself included or not)
// give `code`.
struct BandeReponse {
    enum class Borne { Incluse, Exclue };
    int code;
    double min, max;
    Borne borneMax = Borne::Incluse;
};

// A problem's answers: the text that alone is right, when the problem judges the text itself (tested
// before any reading), then the bands in the order of the columns, so that a value that meets an
// earlier line never gets a later code. Anything else gives code 0.
struct ReponsesProbleme {
    QString texteJuste;
    std::vector<BandeReponse> bandes;

    // The code of a display text: `texteJuste` itself gives 1; otherwise the text with every comma
    // turned into a point, read as a number (NaN fits no band).
    int code(const QString& affichage) const;
};

struct DonneesProbleme {
    int numero;
    // The figure at rest, at (−452, 256) in the content, and enlarged (moved to `placeAgrandie` when
    // given, else kept at its place).
    QSizeF taille, tailleAgrandie;
    std::optional<QPointF> placeAgrandie;
    bool donnees; // the figure has a data panel, shown only while it is enlarged
    bool decoupe; // the figure is seen only through the problem's area
    bool calculatriceRedimensionnee;
    Ease easeAgrandir;
    ReponsesProbleme reponses;
};

// Problem n, 1 to 6 (out of range: problem 1).
const DonneesProbleme& donneesProbleme(int n);
