/*
 * Converts points into a rounded fraction, then into a percentage text or a verdict. Both start
 * from the same rounded score, so they agree.
 */
#include "exercises/Verdict.h"
#include "parsers/Numbers.h"

namespace verdict {

double scoreFinal(int score, int numQuestion, int pointsParQuestion) {
    if (numQuestion <= 0 || pointsParQuestion <= 0) return 0;
    // 4 points out of 7 give 57.14, then 57, then 0.57.
    return roundHalfUp(100.0 * score / (static_cast<double>(pointsParQuestion) * numQuestion)) / 100;
}

QString pourcentage(double scoreFinal) {
    // Rounding is needed before the cast: 100 × 0.57 falls just under 57 in floating point and
    // would be cut to 56.
    return QString::number(static_cast<long long>(roundHalfUp(100 * scoreFinal))) + '%';
}

Verdict pour(double scoreFinal) {
    // Thresholds apply to the rounded score: 119 points out of 200 is 59.5%, stored as 0.6, which
    // counts as satisfactory.
    if (scoreFinal < 0.4)
        return {QString::fromUtf8("Le niveau de maîtrise de la compétence est insuffisant...\n"
                                  "Il est nécessaire de s'entraîner encore."),
                true};
    if (scoreFinal < 0.6)
        return {QString::fromUtf8("Le niveau de maîtrise de la compétence est fragile...\n"
                                  "Il vaut mieux recommencer l'exercice."),
                true};
    if (scoreFinal < 0.8)
        return {QString::fromUtf8("Le niveau de maîtrise de la compétence est satisfaisant !"), false};
    return {QString::fromUtf8("Le niveau de maîtrise de la compétence est très satisfaisant, bravo !"),
            false};
}

} // namespace verdict
