#pragma once
#include <QString>
#include <memory>

class Node;

// Activity 5, "cos² x + sin² x = 1": eight pages (looks) of one 1024 × 768 page centred on its
// origin. Page 1 is question 1 (`q1`, see art::questionCosSin); pages 2, 4 and 6 hold the
// multiple-choice clips `q2/question2`, `q4/question2`, `q6/question2` (three choices each); page 3
// the sum of the squares (`q3`: labels `etiquette1`–`etiquette4`, numerators `cible1` and `cible2`
// over `cible3` and `cible4`); page 5 Pythagoras' equality (`q5`: labels `etiquette1`–`etiquette3`
// over the slots `cible1` + `cible2` = `cible3`); page 7 the conclusion; page 8 the summary.
// `btQuitter` is on every page, `btValider` on pages 1 to 7.
namespace art {

std::unique_ptr<Node> ap05(const QString& name = "activite");

} // namespace art
