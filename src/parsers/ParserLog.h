#pragma once
// Where the expression engine writes its diagnostic lines. It writes on the standard error until the
// application routes the lines to its debug log.
#include <QString>

using ParserLogSink = void (*)(const QString& line);

// A null sink restores the standard error.
void setParserLog(ParserLogSink sink);
void parserLog(const QString& line);
