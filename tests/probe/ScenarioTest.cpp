// The scenario player: passing runs, failed expectations and malformed lines with their numbers.
#include "probe/Scenario.h"
#include "probe/Harness.h"
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// The tests below pin down `code`: 0 when the whole scenario passes, 1 when an expectation or a
// node lookup fails, 2 when a line is malformed.
struct Outcome {
    int code;
    QString output;
};

// Runs the text under the name "t.scn", the prefix the tests look for in messages such as
// "t.scn:3:".
Outcome play(const QString& text) {
    QString out;
    QTextStream s(&out);
    Scenario sc(Scenario::Options{}, s);
    const int code = sc.runText(text, "t.scn");
    // QTextStream buffers its writes, so without this flush `out` could be copied before the
    // messages reach it.
    s.flush();
    return {code, out};
}

TEST(ScenarioTest, PassingScenarioReturnsZero) {
    const Outcome r = play("# a comment\n\nsize 800 600\nseed 3\nstart\nwait 0.5\nexpect screen "
                           "2\nmark\nexpect listeners marked\n");
    EXPECT_EQ(r.code, 0) << r.output.toStdString();
}

TEST(ScenarioTest, FirstFailedExpectationStopsWithItsLine) {
    const Outcome r = play("start\nexpect screen 2\nexpect screen 5\nexpect screen 7\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.output.startsWith("t.scn:3: expect screen 5")) << r.output.toStdString();
    EXPECT_FALSE(r.output.contains("screen 7"));
}

TEST(ScenarioTest, MissingNodeIsAFailureNotACrash) {
    const Outcome r = play("start\nclick nowhere/at/all\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.output.contains("t.scn:2:"));
    EXPECT_TRUE(r.output.contains("no node nowhere/at/all"));
}

TEST(ScenarioTest, MalformedLinesAreErrorsWithTheirNumber) {
    // Some rows are well formed but out of order: `size` after `start`, or `listeners marked` with
    // no earlier `mark`.
    const struct {
        const char* text;
        const char* where;
    } table[] = {
        {"start\nfly away\n", "t.scn:2:"},
        {"start\nwait soon\n", "t.scn:2:"},
        {"start\nexpect text a \"unclosed\n", "t.scn:2:"},
        {"start\nexpect visible stage maybe\n", "t.scn:2:"},
        {"start\nsize 10 10\n", "t.scn:2:"},
        {"size 0 10\n", "t.scn:1:"},
        {"start\nkey Hyper\n", "t.scn:2:"},
        {"start\nexpect listeners marked\n", "t.scn:2:"},
        {"start\nclick 1 2 3\n", "t.scn:2:"},
        {"start\nexpect\n", "t.scn:2:"},
    };
    for (const auto& row : table) {
        const Outcome r = play(row.text);
        EXPECT_EQ(r.code, 2) << row.text;
        EXPECT_TRUE(r.output.startsWith(row.where)) << row.text << " -> " << r.output.toStdString();
    }
}

TEST(ScenarioTest, QuotedWordsKeepSpacesAndEscapes) {
    // The harness has no text at the stage: the failure message shows both texts exactly.
    const Outcome r = play("start\nexpect log \"Non ! Il y a 2 erreurs.\\nsuite\"\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.output.contains("\"Non ! Il y a 2 erreurs.\\nsuite\"")) << r.output.toStdString();
}

} // namespace
