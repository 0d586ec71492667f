#include "tools/Saisie.h"
#include "parsers/Numbers.h"
#include "platform/Node.h"
#include <cmath>

bool saisiePrete(const QString& texte) {
    const QString t = QString(texte).replace(',', '.');
    const double v = textToNumber(t);
    return !std::isnan(v) && v != 0 && !t.endsWith('.');
}

bool checkSaisie(const QString& texte, Node* btValider) {
    const bool prete = saisiePrete(texte);
    if (btValider) {
        btValider->setLook(prete ? 2 : 1);
        btValider->setMouseEnabled(prete);
    }
    return prete;
}
