/*
 * Compiles with a fresh parser and returns 0 whatever happens, so only the printed status tells of
 * failure.
 */
#include "parsers/ProbeCompile.h"
#include "parsers/MathParser.h"
#include "parsers/Numbers.h"

int probeCompile(const QString& expr, QTextStream& out) {
    MathParser parser;
    const CompiledObject compiled = parser.doCompile(expr);
    out << compiled.errorStatus << '\n' << compiled.errorMes << '\n' << formatProgram(compiled) << '\n';
    out.flush();
    return 0;
}
