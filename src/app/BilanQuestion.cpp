/*
 * Picks the wrong-answer sentence: a fixed retry line, or the error count with its own singular
 * form.
 */
#include "app/BilanQuestion.h"

QString ligneErreur(LigneErreur style, int numErreur) {
    if (style == LigneErreur::EssaieEncore) return QStringLiteral("Non, essaie encore !");
    if (numErreur == 1) return QStringLiteral("Non ! Il y a 1 erreur.");
    return QStringLiteral("Non ! Il y a ") + QString::number(numErreur) + QStringLiteral(" erreurs.");
}
