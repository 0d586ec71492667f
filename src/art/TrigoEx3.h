#pragma once
#include <QString>
#include <memory>

class Node;
class TextField;

// Exercise 3, "computing lengths and angles": the skeleton of the exercise pages (the validate and
// next buttons under the grid's place) with the statement `txt1`, the task `txt2` followed by what
// is asked `txt3` and `txt6`, the rounding instruction `txt4`, the tool switch `btSwitchMode` (look 1
// while the keypad is shown, look 2 while the calculator is), and the answer panel `correction`
// (look 1 right, look 2 wrong) that holds the formula `txt1`..`txt5` and the worked solution
// `solution`. The solution has three looks (1 computes a numerator, 2 a denominator, 3 an angle) and
// its own fields `txt1`..`txt16`, one object each, shown on the looks that use them (look 1 uses 1 to
// 12, look 2 all 16, look 3 1 to 8).
namespace art {

std::unique_ptr<Node> trigoEx3(const QString& name = "exercice");

// The tool switch `btSwitchMode` of the pages that offer the keypad and the calculator: look 1
// offers the calculator, look 2 the keypad. Centred on its origin, 230 × 56.
std::unique_ptr<Node> boutonSwitch();

// Turns the solution to a look and lays its fields out for it, emptied: their texts, written next,
// keep the anchors of that look.
void lookSolutionT3(Node* solution, int look);

// Writes the pupil's answer `valeur` in the answer panel, on the line of the result whose last field
// is `fin`: "Ta réponse : 9,6" at the line's right end when it fits there, else the caption on the
// line above and the value under it, shrunk to 16 px at the least and then cut short.
void ecritTaReponse(Node* panneau, const TextField* fin, const QString& valeur);

} // namespace art
