#pragma once
#include "exercises/TriangleRectangle.h"
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// One question of exercises 2 and 3: the ratio ("cos", "sin" or "tan"), the kind (1: a length is
// asked, 2: the studied angle is asked) and the quantity asked ("adj", "opp", "hyp" or "angle").
struct QuestionTrigo {
    QString rapport;
    int type = 1;
    QString demande;

    bool operator==(const QuestionTrigo&) const = default;
    bool angleDemande() const { return type == 2; }
};

// The sides of a ratio: "cos" is adjacent over hypotenuse, "sin" opposite over hypotenuse, "tan"
// opposite over adjacent.
Cote numerateur(const QString& rapport);
Cote denominateur(const QString& rapport);
// The side a length question asks for ("adj", "opp", "hyp"); none for "angle".
std::optional<Cote> coteDemande(const QuestionTrigo& q);
// The sides whose lengths the figure shows: both sides of the ratio when the angle is asked
// (denominator first), otherwise the side of the ratio that is not asked.
std::vector<Cote> cotesConnus(const QuestionTrigo& q);

// Exercise 2's expected answer: [ratio, numerator name, denominator name], names without brackets.
// It depends on the ratio alone.
QStringList reponseT2(const TriangleRectangle& t, const QString& rapport);

// Exercise 3's expected answer: the quantity asked and its value, rounded half up to the tenth for a
// length (computed from the one length shown and `angle1`) and to the degree for the angle (from
// the two rounded lengths shown).
struct ReponseT3 {
    QString demande;
    double valeur = 0;
};
ReponseT3 reponseT3(const TriangleRectangle& t, const QuestionTrigo& q);
