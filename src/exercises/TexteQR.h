#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// What the result QR code of a training exercise says.
struct ResultatQR {
    int numExo = 0;                   // 1, 2 or 3
    QString nom;                      // the surname, already in capitals
    QString prenom;                   // the first name as typed
    int nbQuestions = 0;              // exercise 3's count
    QStringList arrayChoixCodeQR;     // exercise 3's ratios, "cos", "sin", "tan" in that order
    std::vector<int> arrayTypeCalcul; // exercise 3's kinds: lengths, angles
    double scoreFinal = 0;
};

// The QR text: eight fields joined by ";", with no separator at either end: "9", surname, first
// name, the exercise, the number of questions, the ratios, the kinds of calculation, the percentage.
// The names go in as typed, a ";" included.
QString texteQR(const ResultatQR& r);
