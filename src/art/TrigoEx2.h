#pragma once
#include <QString>
#include <memory>

class Node;

// Exercise 2, "choosing the formula": the skeleton of the exercise pages with, on the right of the
// grid's place, the statement `txt1`, what is asked `txt2` `txt3`, the ratio selector `selecteur1`,
// the feedback panel `correction` (looks 1 to 4 as in exercise 1), and the formula line: the ratio
// `txt4`, the angle `txt5`, an equals sign and a fraction whose numerator is the slot `cible1` and
// denominator the slot `cible2` (looks 1 empty, 2 right with `val1`, 3 wrong with the pupil's `val1`
// struck out and the right `val2`). The three labels `etiquette1`..`etiquette3` (text `val`) wait
// at their homes at x 425, and `correctLigneTrigo` (text `val`) names the right ratio.
namespace art {

constexpr double T2LargeurEtiquette = 68, T2HauteurEtiquette = 44;

std::unique_ptr<Node> trigoEx2(const QString& name = "exercice");

// A drag label of the exercise pages: a white tag with a slate outline and its text `val`, centred
// on its origin, taking the pointer as a whole.
std::unique_ptr<Node> etiquetteCote(const QString& name, double w, double h);

} // namespace art
