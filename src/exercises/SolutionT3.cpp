/*
 * Fills the numbered text fields of exercise 3's answer panel and worked solution. The ratio's two
 * sides supply the names, then the quantity asked selects one of three looks, each with its own
 * field numbering. The answer is passed in rather than recomputed, so it must come from the same
 * triangle and question.
 */
#include "exercises/SolutionT3.h"
#include "parsers/Numbers.h"
#include <cmath>

SolutionT3 solutionT3(const TriangleRectangle& t, const QuestionTrigo& q, const ReponseT3& reponse) {
    SolutionT3 s;
    const QString r = q.rapport;
    const Cote num = numerateur(r), den = denominateur(r);
    const QString nomNum = t.nom(num, Crochets::Non), nomDen = t.nom(den, Crochets::Non);
    const QString angle = t.nomAngle();
    s.panneau = {QStringLiteral("Dans le triangle ") + t.lettresTriees() + QStringLiteral(", rectangle en ") +
                     t.lettre(2) + QStringLiteral(", on a :"),
                 r, angle, nomNum, nomDen};
    s.anglesPanneau = {3};
    // Sized before any field is written, because champ assigns by index; fields a look does not
    // use stay empty.
    s.solution = QStringList(16, QString());
    // Takes the field number counted from 1, as in the look, and shifts it to the list index.
    auto champ = [&s](int i, const QString& texte) { s.solution[i - 1] = texte; };

    const std::optional<Cote> demande = coteDemande(q);
    if (!demande) {
        s.look = 3;
        const double lNum = t.longueur(num), lDen = t.longueur(den);
        for (int i : {1, 3, 7})
            champ(i, angle);
        champ(2, r);
        champ(4, numberToText(lNum));
        champ(5, numberToText(lDen));
        // Shows the quotient to four decimals: 6 ÷ 8.8 gives 0.6818. The final angle comes from
        // reponse, not from this rounded text.
        champ(6, numberToText(roundHalfUp(lNum / lDen * 10000) / 10000));
        champ(8, numberToText(reponse.valeur) + QString::fromUtf8("°"));
        s.anglesSolution = {1, 3, 7};
        return s;
    }

    const QString cote = t.nom(*demande, Crochets::Non);
    const QString angleEtudie = QStringLiteral("(") + QString::number(t.angle1()) + QString::fromUtf8("°)");
    champ(1, QStringLiteral("Calcul de ") + cote + QStringLiteral(" :"));
    champ(2, nomNum);
    champ(3, nomDen);
    champ(4, r);
    champ(5, angle);
    // Only field 5 holds the angle's name; the later angle fields hold its measure in degrees and
    // are left out.
    s.anglesSolution = {5};
    if (*demande == num) {
        s.look = 1;
        champ(6, nomNum);
        champ(7, texteVirgule(t.longueur(den)));
        champ(8, r);
        champ(9, angleEtudie);
        champ(10, nomNum);
        champ(11, texteVirgule(reponse.valeur));
        champ(12, QStringLiteral(" u.l."));
        return s;
    }
    // The asked side is the denominator, so the solution needs extra fields to isolate it before
    // dividing the known length by the ratio's value.
    s.look = 2;
    const QString connue = texteVirgule(t.longueur(num));
    champ(6, connue);
    champ(11, connue);
    for (int i : {7, 10, 14})
        champ(i, nomDen);
    for (int i : {8, 12})
        champ(i, r);
    for (int i : {9, 13})
        champ(i, angleEtudie);
    champ(15, texteVirgule(reponse.valeur));
    champ(16, QStringLiteral(" u.l."));
    return s;
}
