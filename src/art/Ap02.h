#pragma once
#include <QPointF>
#include <QString>
#include <memory>

class Node;

// Activity 2, "comparing ratios": five pages (looks) of one 1024 × 768 page centred on its origin,
// on the figure of two nested right triangles ADE inside ABC. Each page's own parts sit in a group
// named after it (`q1` … `q4`, `fin`), so that the two pages' `t1` or `cible1` never meet:
// - `q1`: the multiple-choice clip `question1` (four choices, the third the right one);
// - `q2`: labels `etiquette1`–`etiquette8` (text `val`) and targets `cible1`–`cible6`, three
//   fractions side by side (targets 1 to 3 the numerators, 4 to 6 the denominators);
// - `q3`: the pupil's ratios `t1`–`t6` (numerators over denominators) with their highlights
//   `sel1`–`sel3` (look 1 plain, 2 highlighted), labels `prod1`–`prod4` and targets `cible1`–`cible4`
//   of the line cible1 × cible2 = cible3 × cible4, `prod1` lying on `cible1`;
// - `q4`: the pupil's equality `t1` × `t2` = `t3` × `t4`, the fields `f1`–`f4` in the statements,
//   and the toggles `b1`–`b8` (look 1 « = », look 2 « ≠ »);
// - `fin`: what the pupil has learnt.
// The figure `figure` shows on pages 1 to 3, `btValider` on pages 1 to 4, `btQuitter` on all.
namespace art {

std::unique_ptr<Node> ap02(const QString& name = "activite");

// The points of the figure, in the page's frame: ABC right-angled at B, D on [AB], E on [AC] with
// (DE) perpendicular to (AB), hence parallel to (BC).
struct PointsAp02 {
    QPointF A, B, C, D, E;
};
PointsAp02 pointsAp02();

} // namespace art
