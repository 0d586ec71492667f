#pragma once
#include "exercises/QuestionTrigo.h"
#include "exercises/TriangleRectangle.h"
#include "parsers/Numbers.h"
#include <QString>
#include <QStringList>

// The texts of exercise 3's answer panel for a question: the formula with the side names, then the
// worked solution in one of three looks (1 the asked side is the numerator of the ratio, 2 it is the
// denominator, 3 the angle is asked). Numbers keep their decimal point in look 3 and take a decimal
// comma in looks 1 and 2.
struct SolutionT3 {
    QStringList panneau; // txt1 to txt5 of the panel at 0 to 4
    int look = 1;
    QStringList solution; // txt1 to txt16 of the look at 0 to 15 (empty when the look has no such field)
    // Which fields of the panel and of the solution show the angle's name (to get a hat), from 1.
    std::vector<int> anglesPanneau, anglesSolution;
};

SolutionT3 solutionT3(const TriangleRectangle& t, const QuestionTrigo& q, const ReponseT3& reponse);
