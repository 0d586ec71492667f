#pragma once
// `ortalis-probe compile`: compiles a text with a parser that declares no variables and prints the
// error status, the error message and the program, one a line.
#include <QString>
#include <QTextStream>

int probeCompile(const QString& expr, QTextStream& out);
