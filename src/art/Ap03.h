#pragma once
#include <QString>
#include <memory>

class Node;

// Activity 3, "sine and tangent of an acute angle": six pages (looks) of one 1024 × 768 page centred
// on its origin. What belongs to one page only sits in that page's group `page1` … `page6`, shown on
// its look, so that names repeated from page to page (a figure `triangle`, buttons `bt01`…) stay
// apart:
// - page1: activity 1's figure `triangle` (art::figureCosinus) and a reminder of the three sides;
// - page2: a figure `triangle` of its own, with the lengths `lBC` and `lDE` in its measures and the six
//   ratio fields `l1`…`l6`, each written beside its two-state button `bt01`…`bt06` (look 1 not chosen,
//   look 2 chosen);
// - page3: the labels `etiquette1`…`etiquette6` (their texts drawn, in `val`) and the targets
//   `cible1`…`cible4` of the two fractions sin = cible1/cible2 and tan = cible3/cible4;
// - page4: the interlude, what the pupil has just learnt;
// - page5: the true-or-false rows `r1`…`r7` and their statements;
// - page6: the end of the activity.
// `btValider` (pages 1 to 5) and `btQuitter` (every page) are the page's own children.
namespace art {

std::unique_ptr<Node> ap03(const QString& name = "activite");

// The figure of page 2: activity 1's figure whose measures give the lengths BC and DE (`lBC`, `lDE`)
// instead of the two cosines, with the six ratio fields `l1`…`l6`.
std::unique_ptr<Node> figureSinus(const QString& name = "triangle");

} // namespace art
