#pragma once
#include <QString>
#include <memory>

class Node;

// The six word problems' drawn assets: the contents `Tpb01`..`Tpb06` and the figures
// `fig01`..`fig06`.
//
// A content is a 1024 × 768 page centred on its origin: the title "Problème n" and the problem's name
// on the background, `btQuitter` in the top-right corner, a white card holding the statement
// (`enonce`, then the question `question`), and under the figure's place the tool switch
// `btSwitchMode` (look 1 offers the calculator, look 2 the keypad), `btZoom` and `btValider` (look 1
// inactive, look 2 active).
//
// A figure is drawn at its normal size with its reference point at its bottom-left corner: the
// illustration (an SVG of the art folder) with its letters and data, the shrink button `btMinimize`
// placed and sized for the enlarged figure, and for problems 2 and 5 the data panel `donnees`, also
// drawn for the enlarged figure. The illustration is opaque, so that once enlarged it hides the
// statement under it.
namespace art {

// The statement of problem n (1 to 6): its text and its question, both in French typography.
QString enonceProbleme(int n);
QString questionProbleme(int n);

std::unique_ptr<Node> tpb(int n, const QString& name = "exercice");
std::unique_ptr<Node> figureProbleme(int n, const QString& name = "figure");

} // namespace art
