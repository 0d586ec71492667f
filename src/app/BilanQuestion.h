#pragma once
#include <QString>
#include <functional>
#include <map>

// The question feedback window's data: the step that each continuation code runs after a right
// answer (a code missing from the table runs nothing), and the wrong-answer line of each screen.
using SuitesBilan = std::map<int, std::function<void()>>;

enum class LigneErreur {
    CompteLesErreurs, // "Non ! Il y a 1 erreur." / "Non ! Il y a 3 erreurs."
    EssaieEncore,     // "Non, essaie encore !" whatever the count
};

// The wrong-answer line written in the window's `rep` for `numErreur` errors (1 or more).
QString ligneErreur(LigneErreur style, int numErreur);
