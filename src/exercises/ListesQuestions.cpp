/*
 * Builds the question lists of exercises 2 and 3 as plain values, before any triangle exists.
 * Exercise 2 draws at random from a fixed pool. Exercise 3 computes its list: the flags become
 * ratio names, each position receives a ratio, and quantite turns ratio and position into a
 * question. Quantities follow the positions of the ordered list, so the shuffle has to come after
 * that step.
 */
#include "exercises/ListesQuestions.h"
#include "platform/Random.h"
#include "tools/Aides.h"
#include <algorithm>
#include <cmath>

namespace listes {

namespace {

// Must not exceed the pool's twelve entries: a draw from an emptied list has no valid index.
constexpr int NbQuestionsT2 = 10;

// A flag counts only when it equals 1; a position past the end of the vector reads as not chosen.
bool choisi(const std::vector<int>& drapeaux, size_t i) {
    return i < drapeaux.size() && drapeaux[i] == 1;
}

// The quantity asked at position i for a ratio, by the kinds chosen.
QuestionTrigo quantite(const QString& rapport, int i, bool longueurs, bool angles) {
    // A ratio other than "cos" or "tan" is handled as a sine: opposite over hypotenuse.
    const bool cos = rapport == QLatin1String("cos"), tan = rapport == QLatin1String("tan");
    const QString premier = cos ? QStringLiteral("adj") : QStringLiteral("opp");
    const QString second = tan ? QStringLiteral("adj") : QStringLiteral("hyp");
    if (longueurs && angles) {
        // For "cos", positions 0, 1 and 2 ask adj, hyp and angle, and position 3 starts again at
        // adj.
        switch (i % 3) {
        case 0:
            return {rapport, 1, premier};
        case 1:
            return {rapport, 1, second};
        default:
            return {rapport, 2, QStringLiteral("angle")};
        }
    }
    if (angles) return {rapport, 2, QStringLiteral("angle")};
    return {rapport, 1, i % 2 == 0 ? premier : second};
}

} // namespace

QList<QuestionTrigo> poolT2() {
    return {
        {"cos", 1, "adj"}, {"cos", 1, "hyp"}, {"cos", 2, "angle"}, {"cos", 1, "hyp"},
        {"sin", 1, "opp"}, {"sin", 1, "hyp"}, {"sin", 2, "angle"}, {"sin", 1, "opp"},
        {"tan", 1, "opp"}, {"tan", 1, "adj"}, {"tan", 2, "angle"}, {"tan", 2, "angle"},
    };
}

QList<QuestionTrigo> choixFormulesT2() {
    QList<QuestionTrigo> restantes = poolT2();
    QList<QuestionTrigo> liste;
    for (int k = 0; k < NbQuestionsT2; ++k) {
        const auto i =
            static_cast<qsizetype>(std::floor(rng::uniform() * static_cast<double>(restantes.size())));
        // Taking the entry out prevents a second draw of it, yet a question can still appear twice
        // because the pool itself repeats some, such as "cos" with "hyp".
        liste.append(restantes.takeAt(std::clamp<qsizetype>(i, 0, restantes.size() - 1)));
    }
    return liste;
}

QStringList rapportsChoisis(const std::vector<int>& arrayFormules) {
    QStringList r;
    const char* noms[] = {"cos", "sin", "tan"};
    for (size_t i = 0; i < 3; ++i)
        if (choisi(arrayFormules, i)) r.append(QString::fromLatin1(noms[i]));
    return r;
}

QList<QuestionTrigo> questionsT3(int nbQuestions, const QStringList& rapports,
                                 const std::vector<int>& arrayTypeCalcul) {
    const bool longueurs = choisi(arrayTypeCalcul, 0), angles = choisi(arrayTypeCalcul, 1);
    QList<QuestionTrigo> liste;
    if (rapports.isEmpty() || (!longueurs && !angles) || nbQuestions <= 0) return liste;

    const int n = nbQuestions;
    QStringList parPosition;
    if (rapports.size() == 1) {
        for (int i = 0; i < n; ++i)
            parPosition.append(rapports[0]);
    } else if (rapports.size() == 2) {
        // With 5 questions, half is 2: two of the first ratio, two of the second, then one drawn
        // at random.
        const int moitie = n / 2;
        for (int i = 0; i < moitie; ++i)
            parPosition.append(rapports[0]);
        for (int i = 0; i < moitie; ++i)
            parPosition.append(rapports[1]);
        if (n % 2 == 1)
            parPosition.append(rapports[std::min(1, static_cast<int>(std::floor(rng::uniform() * 2)))]);
    } else {
        // The counts offered are multiples of 3; a count that is not still gets one ratio per
        // position, the remainder going to the last ratio.
        const int tiers = n / 3;
        // With 7 questions, tiers is 2 and the ratios get 2, 2 and 3 positions. With 2 questions
        // tiers is 0, and the inner max avoids dividing by zero.
        for (int i = 0; i < n; ++i)
            parPosition.append(rapports[std::min(2, i / std::max(1, tiers))]);
    }
    for (int i = 0; i < n; ++i)
        liste.append(quantite(parPosition[i], i, longueurs, angles));
    return liste;
}

QList<QuestionTrigo> choixFormulesT3(int nbQuestions, const QStringList& rapports,
                                     const std::vector<int>& arrayTypeCalcul) {
    QList<QuestionTrigo> liste = questionsT3(nbQuestions, rapports, arrayTypeCalcul);
    melange(liste);
    return liste;
}

} // namespace listes
