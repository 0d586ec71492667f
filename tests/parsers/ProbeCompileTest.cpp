// The compile probe prints the status, the message and the program, one a line.
#include "parsers/ProbeCompile.h"
#include <gtest/gtest.h>

namespace {

TEST(ProbeCompileTest, ThreeLines) {
    const struct {
        QString expr;
        QString output;
    } table[] = {
        {"2*3+4", "0\n\nn:4 n:3 n:2 f2:mul f2:plus\n"},
        {"", "0\n\n\n"},
        {"-2", "0\n\nn:2 n:0 f2:minus\n"},
        {"2(3)", "1\nSyntax error. Opérateur attendu : position  1.\n\n"},
        {"1,2,3", "1\nSyntax error. \n\n"},
    };
    for (const auto& row : table) {
        QString output;
        QTextStream out(&output);
        EXPECT_EQ(probeCompile(row.expr, out), 0);
        EXPECT_EQ(output, row.output) << row.expr.toStdString();
    }
}

} // namespace
