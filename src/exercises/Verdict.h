#pragma once
#include <QString>

// The end-of-exercise verdict: the final score of a run and the sentence it earns.
namespace verdict {

// The final score as a fraction rounded half up to the hundredth: round(100 × score ÷ (points a
// question × questions asked)) ÷ 100. 0 when no question was asked.
double scoreFinal(int score, int numQuestion, int pointsParQuestion);

// The whole percentage of a final score followed by "%" (0.57 gives "57%").
QString pourcentage(double scoreFinal);

// The verdict of a final score: below 0.4 insufficient, to below 0.6 fragile (both offer to redo the
// exercise), to below 0.8 satisfactory, from 0.8 very satisfactory.
struct Verdict {
    QString bilan;
    bool recommencer = false;
};
Verdict pour(double scoreFinal);

} // namespace verdict
