// Numbers as texts and back, half-up rounding, and the text form of a program.
#include "parsers/Numbers.h"
#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {

// Checks the conversions between doubles and text, the rounding to a number of decimals and the
// printed form of a program. Fixed tables pin the exact spelling and the edge cases, then random
// doubles are written by numberToText and read by textToNumber to show that the pair loses nothing
// but the sign of zero. Results that are doubles are compared by bits, since an ordinary
// comparison would take -0 for 0 and reject NaN.
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

bool sameDouble(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The rows on either side of a limit fix where exponents begin: 1e20 is written in full and 1e21
// is not, 1e-6 is written as a decimal and 1e-7 is not. The last row's literal is 2^53 + 1, which
// no double holds, so it is already ...992 before the call.
TEST(NumbersTest, NumberToText) {
    const struct {
        double x;
        const char* text;
    } table[] = {
        {0, "0"},
        {-0.0, "0"},
        {nan, "NaN"},
        {inf, "Infinity"},
        {-inf, "-Infinity"},
        {1, "1"},
        {-1, "-1"},
        {0.5000000000000001, "0.5000000000000001"},
        {0.1 + 0.2, "0.30000000000000004"},
        {10.0 / 3, "3.3333333333333335"},
        {6.123233995736766e-17, "6.123233995736766e-17"},
        {1.633123935319537e16, "16331239353195370"},
        {123.456, "123.456"},
        {-0.001, "-0.001"},
        {1e-6, "0.000001"},
        {1.5e-6, "0.0000015"},
        {1e-7, "1e-7"},
        {-1.25e-7, "-1.25e-7"},
        {1e20, "100000000000000000000"},
        {123456789012345680000.0, "123456789012345680000"},
        {1e21, "1e+21"},
        {1.5e21, "1.5e+21"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {5e-324, "5e-324"},
        {9007199254740993.0, "9007199254740992"},
    };
    for (const auto& row : table)
        EXPECT_EQ(numberToText(row.x), row.text) << row.text;
}

// The texts the screens show: a decimal comma, the rest as above.
TEST(NumbersTest, TexteVirgule) {
    const struct {
        double x;
        const char* text;
    } table[] = {{4.12, "4,12"},           {-0.5, "-0,5"}, {3, "3"},
                 {0.0000015, "0,0000015"}, {1e-7, "1e-7"}, {std::nan(""), "NaN"}};
    for (const auto& row : table)
        EXPECT_EQ(texteVirgule(row.x), QString::fromUtf8(row.text)) << row.text;
}

// Blank text reads as 0, but text that is not a number reads as NaN. The decimal mark must be a
// point, so what texteVirgule writes with a comma cannot be read back here. Values too large
// become infinite and values too small become 0, while a zero mantissa stays 0 however large its
// exponent.
TEST(NumbersTest, TextToNumber) {
    const struct {
        QString text;
        double x;
    } table[] = {
        {"", 0},
        {"   ", 0},
        {"\t\n\r", 0},
        {QString(QChar(0x00A0)) + "2" + QChar(0x3000), 2},
        {" 12 ", 12},
        {"12.5", 12.5},
        {"-12.5", -12.5},
        {"+3", 3},
        {"2.", 2},
        {".5", 0.5},
        {"-.5", -0.5},
        {"1e3", 1000},
        {"1E+3", 1000},
        {"2.5e-3", 0.0025},
        {"0.1", 0.1},
        {"-0", -0.0},
        {"Infinity", inf},
        {"+Infinity", inf},
        {"-Infinity", -inf},
        {"1e400", inf},
        {"-1e400", -inf},
        {"1e-400", 0},
        {"0.000e99999999999999999999", 0},
        {"4.9e-324", 5e-324},
        {"1" + QString(400, '0'), inf},
        {"0." + QString(400, '0') + "1", 0},
        {".", nan},
        {"-", nan},
        {"+", nan},
        {"1.2.3", nan},
        {"1,5", nan},
        {"1e", nan},
        {"e5", nan},
        {"1e+", nan},
        {"0x10", nan},
        {"inf", nan},
        {"nan", nan},
        {"NaN", nan},
        {"infinity", nan},
        {"--1", nan},
        {"1 2", nan},
        {"12abc", nan},
        {"١٢", nan},
    };
    for (const auto& row : table) {
        const double x = textToNumber(row.text);
        EXPECT_TRUE(sameDouble(x, row.x)) << row.text.toStdString() << " read " << x;
    }
}

// Every double written and read back is the same double (zeros come back as +0).
TEST(NumbersTest, WrittenNumbersReadBackExactly) {
    // The fixed seed gives the same doubles on every run, so a failure can be reproduced.
    std::mt19937_64 random(20260101);
    for (int i = 0; i < 20000; ++i) {
        // Raw bits reach every sign and exponent, subnormals included, where a uniform range would
        // hardly ever give tiny values. About one draw in 2048 has the exponent of NaN and
        // infinity, some ten in this loop, hence the NaN branch.
        const double x = std::bit_cast<double>(random());
        const QString text = numberToText(x);
        const double back = textToNumber(text);
        if (std::isnan(x)) {
            EXPECT_TRUE(std::isnan(back));
        } else if (x == 0) {
            EXPECT_TRUE(sameDouble(back, 0.0));
        } else {
            ASSERT_TRUE(sameDouble(back, x)) << text.toStdString();
        }
    }
}

// The rows agree with floor(x × 10^d + 0.5) / 10^d: -1.25 at one decimal gives -12.5 + 0.5 = -12,
// then -1.2. This is not the parser's "round", which gives 0 for 0.49999999999999994 where this
// gives 1, so neither can replace the other.
TEST(NumbersTest, RoundHalfUp) {
    const struct {
        double x;
        int decimals;
        double value;
    } table[] = {
        {2.5, 0, 3},
        {-2.5, 0, -2},
        {2.4, 0, 2},
        {-2.6, 0, -3},
        {1.25, 1, 1.3},
        {-1.25, 1, -1.2},
        {3.14159, 2, 3.14},
        {3.14159, 3, 3.142},
        {1.005, 2, 1}, // 1.005 is below 1.005 in binary
        {12345.6789, 0, 12346},
        {0.49999999999999994, 0, 1}, // x + 0.5 rounds up to 1: the formula's own result
        {60.00000000000001, 1, 60},
    };
    for (const auto& row : table) {
        EXPECT_TRUE(sameDouble(roundHalfUp(row.x, row.decimals), row.value))
            << row.x << " at " << row.decimals;
    }
    // Without a second argument the rounding is to a whole number.
    EXPECT_TRUE(sameDouble(roundHalfUp(7.5), 8));
}

TEST(NumbersTest, FormatProgram) {
    // An "n" pair prints its number, with NaN in lower case unlike numberToText; other pairs print
    // their name and drop the number, even under a tag the evaluator refuses. In the second row
    // operands stand in reverse: mul takes 2 and 3, then plus takes 6 and 4.
    const struct {
        std::vector<PolishPair> program;
        const char* text;
    } table[] = {
        {{}, ""},
        {{{"n", 4, {}}, {"n", 3, {}}, {"n", 2, {}}, {"f2", 0, "mul"}, {"f2", 0, "plus"}},
         "n:4 n:3 n:2 f2:mul f2:plus"},
        {{{"n", 0.5, {}}, {"f1", 0, "acos"}}, "n:0.5 f1:acos"},
        {{{"v", 0, "pi"}, {"n", nan, {}}, {"n", inf, {}}, {"n", 1e-7, {}}}, "v:pi n:nan n:Infinity n:1e-7"},
        {{{"oper", 0, "-"}}, "oper:-"},
    };
    for (const auto& row : table)
        EXPECT_EQ(formatProgram({row.program, {}, 0}), row.text) << row.text;
}

} // namespace
