/*
 * Passes each line to one shared sink, standard error by default; an empty newSink restores it,
 * keeping sink callable.
 */
#include "parsers/ParserLog.h"
#include <cstdio>

namespace {

void toStandardError(const QString& line) {
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    std::fflush(stderr);
}

ParserLogSink sink = toStandardError;

} // namespace

void setParserLog(ParserLogSink newSink) {
    sink = newSink ? newSink : toStandardError;
}

void parserLog(const QString& line) {
    sink(line);
}
