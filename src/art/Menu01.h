#pragma once
#include "platform/Geometry.h"
#include <QString>
#include <memory>

class Node;

// The main menu "Menu01": four sections (activities, training, problems, going further) with the
// entries btAP1–btAP4, te1–te3, tp1–tp6, btPlus1 and btPlus2, all direct children. Drawn 940 × 688
// with its reference point in the middle of its top edge; named "menu".
//
// Activity and exercise entries carry their four (three) labels as looks: the code shows look n on
// entry n. Their children "fond" and "cercle" are plain white shapes that the code tints. A problem
// entry has "fond", "icone" (six looks, at y −20.25), "texte" (six looks) and "indicateur" (three
// looks: one, two or three filled level dots). The going-further entries have a "fond" in
// CouleurPlus1 / CouleurPlus2. Every entry is drawn around its centre.
namespace art {

constexpr double MenuLargeur = 940, MenuHauteur = 710;
constexpr Color CouleurPlus1 = 0x7D5ABE, CouleurPlus2 = 0xA57EE8;

std::unique_ptr<Node> menu01();

// The entries' titles, n from 1 (shared with the screens that name themselves the same way).
QString titreActivite(int n);
QString titreExercice(int n);
QString titreProbleme(int n);
QString titrePlus(int n);

} // namespace art
