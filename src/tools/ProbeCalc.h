#pragma once
#include <QString>

class QTextStream;

// `ortalis-probe calc EXPR`: builds a calculator on a headless stage, puts EXPR on its display,
// presses EXE and prints the display on one line, a line feed written as "\n". Returns 0.
int probeCalc(const QString& expr, QTextStream& out);
