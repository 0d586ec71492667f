#pragma once
#include <QString>
#include <memory>

class Node;

// Activity 4, "tan x = sin x / cos x": seven pages (looks) of one 1024 × 768 page centred on its
// origin. Page 1 offers the two ways on (`bt02` this activity's questions, `bt01` activity 5);
// page 2 is question 1 (`q1`, see art::questionCosSin); page 3 the multiple choice `q2/question2`;
// page 4 the product of two fractions (`q3`: labels `etiquette1`–`etiquette4`, slots `cible1`–`cible4`);
// page 5 the four toggles `b1`–`b4`; page 6 the toggles `b2` and `b3` again with the ratio's name
// (`q5`: labels `etiquette1`–`etiquette3`, slot `cible1`); page 7 the summary. `btQuitter` is on every
// page, `btValider` on pages 2 to 6.
namespace art {

std::unique_ptr<Node> ap04(const QString& name = "activite");

} // namespace art
