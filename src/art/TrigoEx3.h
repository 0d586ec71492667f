#pragma once
#include <QString>
#include <memory>

class Node;

// Exercise 3, "computing lengths and angles": the skeleton of the exercise pages (the validate and
// next buttons under the grid's place) with the statement `txt1`, the task `txt2` followed by what
// is asked `txt3` and `txt6`, the rounding instruction `txt4`, the tool switch `btSwitchMode` (look 1
// while the keypad is shown, look 2 while the calculator is), and the answer panel `correction`
// (look 1 right, look 2 wrong) that holds the formula `txt1`..`txt5` and the worked solution
// `solution`. The solution has three looks, each drawn in its own group `look1`..`look3` with its
// fields `txt1`..: look 1 computes a numerator, look 2 a denominator, look 3 an angle.
namespace art {

std::unique_ptr<Node> trigoEx3(const QString& name = "exercice");

} // namespace art
