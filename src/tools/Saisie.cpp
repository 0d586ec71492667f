/*
 * Both button functions rest on the one readiness test, so the button's state and the click agree.
 */
#include "tools/Saisie.h"
#include "parsers/Numbers.h"
#include "tools/BoutonValider.h"
#include <cmath>

bool saisiePrete(const QString& texte) {
    const QString t = QString(texte).replace(',', '.');
    const double v = textToNumber(t);
    // The last test is separate from the number test: "12," becomes "12." and is refused even if
    // that reads as 12.
    return !std::isnan(v) && v != 0 && !t.endsWith('.');
}

std::optional<QString> saisieAJuger(const QString& texte, BoutonValider& valider) {
    if (saisiePrete(texte)) return texte;
    valider.desactive();
    return std::nullopt;
}

bool checkSaisie(const QString& texte, BoutonValider& valider, const std::function<void()>& jugement) {
    const bool prete = saisiePrete(texte);
    valider.regle(prete, jugement);
    return prete;
}
