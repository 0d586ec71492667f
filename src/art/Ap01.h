#pragma once
#include <QString>
#include <memory>

class Node;

// Activity 1, "the cosine of an acute angle": five pages (looks) of one 1024 × 768 page centred on
// its origin. Pages 1 to 4 share the live figure `triangle`, the validate button and the
// true-or-false rows (`r1`–`r4` on pages 1 and 2, `r1`–`r3` on page 4); page 3 holds the table of
// cosines (`val1`–`val4`, also shown on page 4) and `btAjout`; page 5 is the summary. `btQuitter`
// is on every page. The statements, the instructions and the summary are drawn here.
namespace art {

std::unique_ptr<Node> ap01(const QString& name = "activite");

// The figure of a right triangle ABC (right-angled at B, A and B 400 units apart on y = 150) with D
// on [AB] and E on the ray from A through C: the point clips `ptA`–`ptE` (each centred on its
// point) and their letters `lettreA`–`lettreE` beside them, the measure fields `lAB`, `lAC`, `lAD`, `lAE`,
// `langle`, `lcos`, `lcos2`, the ray's letter `lety` and the right-angle mark `cd1` at D. Its own frame is
// the figure's; the behaviour draws the moving lines.
std::unique_ptr<Node> figureCosinus(const QString& name = "triangle");

} // namespace art
