#pragma once
#include <QLineF>
#include <QPointF>
#include <vector>

class Graphics;

// The dashed-line rule shared by the grid lines and the dashed segments: whole periods of a dash and
// a gap from the start, then one last dash, full or cut at the end point. Dashes are separate
// strokes, so the result never depends on a pen's dash pattern.
namespace pointilles {

// The dashes from a to b: n = floor(L / (dash + gap)) full periods, then a full dash if more than a
// dash remains, else the remainder. Empty for a non-positive dash or a line of length 0.
std::vector<QLineF> tirets(QPointF a, QPointF b, double tiret, double espace);

// Adds the dashes to a drawing as move/line pairs, in the line style already set on it.
void dessine(Graphics& g, QPointF a, QPointF b, double tiret, double espace);

} // namespace pointilles
