#pragma once
// The one place where numbers become texts and texts become numbers, with the rules every screen
// shows and reads them by.
#include "parsers/CompiledObject.h"
#include <QString>

// Shortest text that reads back as the same double: plain notation when 1e-6 <= |x| < 1e21, exponent
// form outside ("1e-7", "1.5e+21"); "NaN", "Infinity", "-Infinity"; -0 gives "0".
QString numberToText(double x);
// The same text with a decimal comma (8,5), as most screens show numbers.
QString texteVirgule(double x);

// Reads a decimal number: blanks around it are ignored, an empty or blank text reads 0, a leading sign,
// a fractional part, an exponent and "Infinity" are accepted; anything else reads NaN.
double textToNumber(const QString& text);

// floor(x * 10^decimals + 0.5) / 10^decimals.
double roundHalfUp(double x, int decimals = 0);

// A compiled program as space-separated tag:payload pairs in order ("n:4 n:3 n:2 f2:mul f2:plus"),
// numbers in their shortest text and "nan" for not-a-number.
QString formatProgram(const CompiledObject& compiled);
