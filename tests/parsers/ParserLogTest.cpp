// The parser's diagnostic lines go where the application routes them.
#include "parsers/ParserLog.h"
#include <QStringList>
#include <gtest/gtest.h>

namespace {

QStringList received;
void collect(const QString& line) {
    received.append(line);
}

TEST(ParserLogTest, RoutedLinesReachTheSink) {
    received.clear();
    setParserLog(collect);
    parserLog("première ligne");
    parserLog("seconde ligne");
    setParserLog(nullptr);
    parserLog("vers la sortie d'erreur");
    EXPECT_EQ(received, QStringList({"première ligne", "seconde ligne"}));
}

} // namespace
