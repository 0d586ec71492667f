#pragma once
#include "exercises/QuestionTrigo.h"
#include <QList>
#include <QStringList>
#include <vector>

// The question lists of exercises 2 and 3.
namespace listes {

// The twelve entries exercise 2 draws its questions from.
QList<QuestionTrigo> poolT2();

// Exercise 2's ten questions: drawn from the pool without replacement, each draw taking the index
// ⌊random × remaining count⌋ in what is left. Two pool entries are left out of every run.
QList<QuestionTrigo> choixFormulesT2();

// The ratios chosen by exercise 3's flags (cosine, sine, tangent), in that order.
QStringList rapportsChoisis(const std::vector<int>& arrayFormules);

// Exercise 3's list before the shuffle: each position gets a ratio (all of them one ratio; with two,
// the first half and the second half, an odd last position either at random; with three, a third
// each), then a quantity by its ratio, the kinds chosen and its position counted from 0. Empty when
// no ratio or no kind is chosen.
QList<QuestionTrigo> questionsT3(int nbQuestions, const QStringList& rapports,
                                 const std::vector<int>& arrayTypeCalcul);

// The same list shuffled with `randomize`: question k uses entry k − 1.
QList<QuestionTrigo> choixFormulesT3(int nbQuestions, const QStringList& rapports,
                                     const std::vector<int>& arrayTypeCalcul);

} // namespace listes
