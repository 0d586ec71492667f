/*
 * Turns a question into sides of the triangle and into the expected answer. The ratio gives its
 * numerator and denominator, coteDemande tells a length question from an angle question, and the
 * other functions combine these. Answers are computed from the rounded figures a pupil can read,
 * not from the exact geometry.
 */
#include "exercises/QuestionTrigo.h"
#include "parsers/Numbers.h"
#include <cmath>
#include <numbers>

namespace {
constexpr double VersRadians = std::numbers::pi / 180;
constexpr double VersDegres = 180 / std::numbers::pi;
} // namespace

Cote numerateur(const QString& rapport) {
    return rapport == QLatin1String("cos") ? Cote::Adjacent : Cote::Oppose;
}

Cote denominateur(const QString& rapport) {
    return rapport == QLatin1String("tan") ? Cote::Adjacent : Cote::Hypotenuse;
}

std::optional<Cote> coteDemande(const QuestionTrigo& q) {
    if (q.demande == QLatin1String("adj")) return Cote::Adjacent;
    if (q.demande == QLatin1String("opp")) return Cote::Oppose;
    if (q.demande == QLatin1String("hyp")) return Cote::Hypotenuse;
    return std::nullopt;
}

std::vector<Cote> cotesConnus(const QuestionTrigo& q) {
    const Cote num = numerateur(q.rapport), den = denominateur(q.rapport);
    const std::optional<Cote> demande = coteDemande(q);
    // The absence of a side means the angle is asked; the question's type field is not consulted
    // here.
    if (!demande) return {den, num};
    return {*demande == num ? den : num};
}

QStringList reponseT2(const TriangleRectangle& t, const QString& rapport) {
    return {rapport, t.nom(numerateur(rapport), Crochets::Non), t.nom(denominateur(rapport), Crochets::Non)};
}

ReponseT3 reponseT3(const TriangleRectangle& t, const QuestionTrigo& q) {
    const double num = t.longueur(numerateur(q.rapport));
    const double den = t.longueur(denominateur(q.rapport));
    const std::optional<Cote> demande = coteDemande(q);
    // Both lengths are already rounded to the tenth, so the angle is the one found from the
    // displayed figures.
    if (!demande) {
        double a = 0;
        if (q.rapport == QLatin1String("cos"))
            a = std::acos(num / den);
        else if (q.rapport == QLatin1String("sin"))
            a = std::asin(num / den);
        else
            a = std::atan(num / den);
        return {QStringLiteral("angle"), roundHalfUp(a * VersDegres)};
    }
    // Uses the whole-degree angle. With legs 6 (adjacent) and 6.5, angle1 is 47, so a "tan"
    // question asking "opp" expects 6 × tan 47° ≈ 6.43, hence 6.4 and not the drawn 6.5.
    const double angle = t.angle1() * VersRadians;
    const double f = q.rapport == QLatin1String("cos")   ? std::cos(angle)
                     : q.rapport == QLatin1String("sin") ? std::sin(angle)
                                                         : std::tan(angle);
    // The side asked is the numerator (known length × f) or the denominator (known length ÷ f).
    const double valeur = *demande == numerateur(q.rapport) ? den * f : num / f;
    return {q.demande, roundHalfUp(valeur * 10) / 10};
}
