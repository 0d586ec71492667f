#pragma once
#include "platform/Geometry.h"
#include "platform/Random.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

// Small operations that several screens share: random draws, lengths, sums, the comparison of a
// pupil's answer list with a solution, and the colours that grade a success rate.

// A random multiple of `step` between min and max (the two ends come up half as often as the inner
// values), different from `excluded`. A value of `excluded` off the grid excludes nothing. When no
// value other than `excluded` can come up, the draw gives up after a bounded number of tries and
// returns min on the grid rather than freezing the screen.
double alea(double min, double max, double step, double excluded);

// +1 or −1 at random, whatever the two elements: the comparison of a random shuffle.
template <class A, class B> int randomize(const A&, const B&) {
    return rng::uniform() > 0.5 ? 1 : -1;
}

// Shuffles a short list by sorting it with `randomize` as the comparison, with a sort that stays
// within the list whatever the comparison answers (a library sort may not, with a random one).
template <class T> void melange(QList<T>& liste) {
    for (qsizetype i = 1; i < liste.size(); ++i)
        for (qsizetype j = i; j > 0 && randomize(liste[j - 1], liste[j]) > 0; --j)
            liste.swapItemsAt(j - 1, j);
}

// Distance between two points, rounded half up to one decimal.
double getLongueur(double x1, double y1, double x2, double y2);
// Distance between two points.
double getLongueurNoRound(double x1, double y1, double x2, double y2);

// The sum of the elements, each partial sum truncated towards zero to a 32-bit integer (wrapping
// like an integer register; not-a-number and infinities count as 0).
int arraySomme(const std::vector<double>& liste);

// Same length and the same text at every index, compared exactly. A null text stands for an empty
// slot and equals nothing, not even another empty slot.
bool areEqual(const QStringList& a, const QStringList& b);

// Grading colours of a success rate: green from 0.8, blue from 0.6, purple from 0.4 (light for
// chooseColor, dark for chooseColor2), red below (and for a rate that is not a number).
Color chooseColor(double r);
Color chooseColor2(double r);
