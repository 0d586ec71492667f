#pragma once
#include <QPointF>
#include <QString>
#include <memory>

class Node;

// Going further 1, the unit circle: eleven pages (looks) of one 1024 × 768 page centred on its
// origin. Every page carries the figure: `cercle` (placed at O, with the quarter circle of radius 400
// and the axes drawn about it), the point `point` (A, taken by its drawn shape), the mask `masque` of
// the figure's panel, the fields `angleTxt`, `cosTxt`, `sinTxt`, `tanTxt`, the letters `letA`,
// `letB`, `letT` and the right-angle marks `droitH`, `droitV` (each drawn from its bottom-left
// corner), and `btQuitter`; pages 1 to 10 carry `btValider`. The slot questions of pages 2, 6 and 8
// are the groups `questionPL1Q2`, `questionPL1Q6` and `questionPL1Q7`, each with its labels
// `etiquette1`… and targets `cible1`…; page 11 is the end page. The statements are drawn here.
namespace art {

// Where O stands on the page.
inline constexpr QPointF OrigineCercle{-395, 262};

std::unique_ptr<Node> plusLoin1(const QString& name = "activite");

} // namespace art
