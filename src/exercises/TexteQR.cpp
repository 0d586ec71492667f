/*
 * Assembles the result text of a run as fields in a fixed order. Exercise 3 reports its own
 * settings, while the other exercises use constant texts in the same places, so the field count
 * does not change.
 */
#include "exercises/TexteQR.h"
#include "exercises/Verdict.h"

namespace {

// Any number other than 1 or 2 gets the label of exercise 3.
QString exercice(int numExo) {
    switch (numExo) {
    case 1:
        return QString::fromUtf8("Identifier côtés");
    case 2:
        return QStringLiteral("Utiliser les formules");
    default:
        return QStringLiteral("Calculer");
    }
}

QString typesCalcul(const std::vector<int>& types) {
    const bool longueurs = !types.empty() && types[0] == 1;
    const bool angles = types.size() > 1 && types[1] == 1;
    if (longueurs && angles) return QStringLiteral("Longueurs/Angles");
    if (longueurs) return QStringLiteral("Longueurs");
    if (angles) return QStringLiteral("Angles");
    return QStringLiteral("Aucun");
}

} // namespace

QString texteQR(const ResultatQR& r) {
    const bool exo3 = r.numExo == 3;
    // Ratios are joined by commas inside their single field, for example "cos,tan"; an empty list
    // leaves an empty field with its separators.
    const QStringList champs{
        QStringLiteral("9"),
        r.nom,
        r.prenom,
        exercice(r.numExo),
        exo3 ? QString::number(r.nbQuestions) : QStringLiteral("10"),
        exo3 ? r.arrayChoixCodeQR.join(',') : QStringLiteral("Toutes"),
        exo3 ? typesCalcul(r.arrayTypeCalcul) : QStringLiteral("Aucun"),
        verdict::pourcentage(r.scoreFinal),
    };
    return champs.join(';');
}
