#pragma once
#include "platform/Geometry.h"
#include <QString>
#include <memory>
#include <vector>

class Node;

// The drawn parts of the curves screen ("Going further" 2): the page, the axes clip laid over the
// graph's grid and the two markers. The page is drawn for 1024 × 768 around its origin; the graph's
// frame has its origin at the grid's top-left corner, (−480, −280) of the page, one degree 7 units
// across and the values from 1 at the top (y 0) to 0 at the bottom (y 350).
namespace art {

// Where the graph's frame sits on the page.
constexpr double GrapheX = -452, GrapheY = -280;

// One printed question: the text before its answer field and the text after it (either may be
// empty), written on one line.
struct LigneQuestion {
    QString avant;
    QString apres;
    int caracteres; // the most characters its field holds, for the field's width
};

// "PlusLoin2": the title, the dark panel under the graph, the card of the instruction and of the
// five questions with their fields "val1"…"val5" (showing "?") inside their buttons "b1"…"b5" and
// frames "f1"…"f5" (look 1 at rest, look 2 the keypad's target, looks 3 and 4 judged right and wrong),
// "btValider", "btQuitter", the help on the fields and the keypad "aideSaisie" (its icon and words in
// "contenuAide") in the band under the keypad and, over it, the result panel "bilan" (look 1 success,
// look 2 try again, in the same band as the help), which lets the pointer through.
std::unique_ptr<Node> plusLoin2(const std::vector<LigneQuestion>& questions);

// "Axes": the axes of the graph, its graduations every 10° and every 0,2 with their labels, the
// legend of the two curves and the readouts "t1" and "t2" (empty), in the graph's frame.
std::unique_ptr<Node> axesCourbes();

// A marker: a dot with a halo, a wider touch zone and its name beside it (a child "nom" that the
// screen moves above or below the dot). `couleur` is its curve's colour, `couleurNom` its name's.
std::unique_ptr<Node> marqueurCourbe(const QString& name, const QString& nom, Color couleur,
                                     Color couleurNom);
// The name's place: below the dot near the top of the graph, above it elsewhere.
double yNomMarqueur(double yDuPoint);

} // namespace art
