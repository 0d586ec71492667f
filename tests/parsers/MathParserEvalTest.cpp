// Evaluating: degree conversions to the last digit, special values, the order of arguments, variables,
// and programs that cannot be run.
#include "parsers/MathParser.h"
#include "parsers/Numbers.h"
#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Runs MathParser over typed formulas and hand-built programs and compares each result bit for bit
// with a fixed value. Typed text goes through doCompile, and the resulting PolishArray goes to
// doEval. Hand-built programs skip the compiler and reach doEval directly, which allows operands,
// tags and functions that text cannot give. NaN is the answer expected from programs that cannot
// run, so the tables mix it with ordinary values and need a comparison that accepts NaN.
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The same double to the last bit (so -0 differs from 0), or both NaN.
bool sameDouble(double a, double b) {
    // NaN has many bit patterns and its sign or payload may vary, so NaNs are matched as a class
    // before the bits are compared.
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

std::string show(double v) {
    // numberToText writes -0 as "0", so without the suffix a failure between the two zeros would
    // print the same text for both.
    return numberToText(v).toStdString() + (std::signbit(v) && v == 0 ? " (-0)" : "");
}

// errorStatus is not looked at here: a text that fails to compile leaves an empty program and
// comes back as NaN.
double evaluate(const QString& text) {
    MathParser parser;
    const CompiledObject c = parser.doCompile(text);
    return parser.doEval(c.PolishArray, {});
}

// A number keeps its value in the second field and no name; the function pairs below do the
// reverse, with a 0 that stands for nothing.
PolishPair n(double v) {
    return {"n", v, {}};
}
PolishPair f1(const char* name) {
    return {"f1", 0, name};
}
PolishPair f2(const char* name) {
    return {"f2", 0, name};
}

// Some rows pin the grouping: 2^3^2 is 2^9 = 512, from the right, while 8/2/2 is 4/2 = 2, from the
// left. The power binds tighter than a leading minus, so -2² is -(2²) = -4.
TEST(MathParserEvalTest, TypedExpressions) {
    const struct {
        QString text;
        double value;
    } table[] = {
        // Degrees: multiplied by pi first, divided by 180 after; inverses times 180/pi.
        {"cos(60)", 0.5000000000000001},
        {"sin(30)", 0.49999999999999994},
        {"tan(45)", 0.9999999999999999},
        {"acos(0,5)", 60.00000000000001},
        {"asin(0,5)", 30.000000000000004},
        {"atan(1)", 45},
        {"cos(90)", 6.123233995736766e-17},
        {"tan(90)", 1.633123935319537e16},
        {"sin(-90)", -1},
        {"2×cos(60)", 1.0000000000000002},
        {"racine(3²+4²)", 5},
        {"racine(3²+4²)×cos(60)", 2.5000000000000004},
        {"3²+4²", 25},
        // Operators and their grouping.
        {"2^3^2", 512},
        {"-2²", -4},
        {"(-2)²", 4},
        {"2^-1", 0.5},
        {"1--2", 3},
        {"10÷3", 3.3333333333333335},
        {"0,1+0,2", 0.30000000000000004},
        {"8/2/2", 2},
        {"2*3+4", 10},
        {"5-2-1", 2},
        {"1-2+3", 2},
        {"2*-3", -6},
        {"-(2+3)*2", -10},
        // Special values.
        {"1÷0", inf},
        {"-1÷0", -inf},
        {"0÷0", nan},
        {"racine(-1)", nan},
        {"acos(2)", nan},
        {"asin(-1,5)", nan},
        {"ln(-1)", nan},
        {"ln(0)", -inf},
        // Not-a-number spreads through powers too, whatever the C library says of 1^NaN and NaN^0.
        {"1^(0÷0)", nan},
        {"(0÷0)^0", nan},
        {"2^(1÷0)", inf},
        {"ln(e)", 1},
        {"pi", MathParser::pi},
        {"1" + QString(400, '0'), inf},
        {"1" + QString(400, '0') + "-1" + QString(400, '0'), nan},
        {"cos(1" + QString(400, '0') + ")", nan},
        // Empty programs: of an empty text and of a failed compile.
        {"", nan},
        {"2+", nan},
        {"abs(-3)", 3},
        {"ceil(1,2)", 2},
        {"floor(-1,2)", -2},
        {"round(2,5)", 3},
        {"round(-2,5)", -2},
    };
    for (const auto& row : table) {
        const double v = evaluate(row.text);
        EXPECT_TRUE(sameDouble(v, row.value)) << row.text.toStdString() << " gave " << show(v);
    }
}

// Halves go towards +infinity, exactly, for every double.
TEST(MathParserEvalTest, RoundToNearestInteger) {
    // The largest double under 0.5. Adding 0.5 to it rounds to 1, so a plain floor(x + 0.5) would
    // give 1 where 0 is expected.
    const double belowHalf = std::nextafter(0.5, 0.0);
    // Doubles are 1 apart here, so adding 0.5 is a tie that goes to the even neighbour, 2^52 + 2,
    // one too many.
    const double big = 4503599627370497.0; // 2^52 + 1: x + 0.5 is not representable
    const struct {
        double x, value;
    } table[] = {
        {2.5, 3},
        {-2.5, -2},
        {0.5, 1},
        {1.5, 2},
        {-1.5, -1},
        {belowHalf, 0},
        {-belowHalf, -0.0},
        {-0.5, -0.0},
        {-0.2, -0.0},
        {0.0, 0.0},
        {-0.0, -0.0},
        {big, big},
        {-big, -big},
        {9007199254740993.0, 9007199254740993.0},
        {1e300, 1e300},
        {std::nextafter(3.5, 0.0), 3},
        {-3.5000000000000004, -4},
        {inf, inf},
        {-inf, -inf},
        {nan, nan},
    };
    const MathParser parser;
    for (const auto& row : table) {
        // Built by hand because typed text cannot carry every operand: a leading minus compiles to
        // 0 minus the number, and 0 - 0 is +0, never -0.
        const double v = parser.doEval({n(row.x), f1("round")});
        EXPECT_TRUE(sameDouble(v, row.value)) << show(row.x) << " gave " << show(v);
    }
}

// Programs built by hand: the first argument is the value pushed last, and the functions that no
// typed text can reach (max and min) still work.
TEST(MathParserEvalTest, FunctionsOfTwoArguments) {
    const struct {
        const char* name;
        double first, second, value;
    } table[] = {
        {"minus", 2, 3, -1},  {"div", 1, 4, 0.25},      {"pow", 2, 10, 1024},     {"pow", -8, 1.0 / 3, nan},
        {"pow", 0, 0, 1},     {"mul", 0, inf, nan},     {"plus", inf, -inf, nan}, {"max", 1, 2, 2},
        {"max", 2, 1, 2},     {"min", 1, 2, 1},         {"min", 2, 1, 1},         {"max", nan, 1, nan},
        {"min", 1, nan, nan}, {"min", 0.0, -0.0, -0.0}, {"max", -0.0, 0.0, 0.0},
    };
    const MathParser parser;
    for (const auto& row : table) {
        // The second argument goes in first so that the first ends on top. For the "minus" row the
        // program is 3, 2, minus, giving 2 - 3 = -1; pushed the other way it would give 1.
        const double v = parser.doEval({n(row.second), n(row.first), f2(row.name)});
        EXPECT_TRUE(sameDouble(v, row.value)) << row.name << " gave " << show(v);
    }
}

TEST(MathParserEvalTest, ProgramsThatCannotRun) {
    // An unknown tag must end the run, not be skipped: skipping "x" in 1, x, 2 would leave 1 at
    // the bottom, and the last row shows that the bottom value is the result.
    const struct {
        const char* what;
        std::vector<PolishPair> program;
        double value;
    } table[] = {
        {"empty", {}, nan},
        {"unknown tag", {n(1), PolishPair{"oper", 0, "+"}}, nan},
        {"unknown tag after a value", {n(1), PolishPair{"x", 0, {}}, n(2)}, nan},
        {"unknown function", {n(1), f1("exp")}, nan},
        {"unknown function of two", {n(1), n(2), f2("atan2")}, nan},
        {"undeclared variable", {PolishPair{"v", 0, "x"}}, nan},
        {"function on an empty stack", {f1("cos")}, nan},
        {"two arguments missing", {f2("plus")}, nan},
        {"one value too many: the bottom one", {n(7), n(8)}, 7},
    };
    const MathParser parser;
    for (const auto& row : table) {
        const double v = parser.doEval(row.program);
        EXPECT_TRUE(sameDouble(v, row.value)) << row.what << " gave " << show(v);
    }
}

TEST(MathParserEvalTest, VariablesTakeTheirValuesInOrder) {
    // The names differ in case from those in the formula below, so this also checks that variables
    // are found whatever their case.
    MathParser parser({"A", "b"});
    const CompiledObject c = parser.doCompile("a-B*2+pi-e");
    // Every row reuses this one program, so a failed compile stops the test here instead of
    // failing row after row.
    ASSERT_EQ(c.errorStatus, 0) << c.errorMes.toStdString();
    // Values go to names by position: {10, 1} gives 10 - 1×2 + (pi - e). The brackets follow the
    // parser's own grouping; adding pi and then subtracting e could differ in the last bit. Too
    // many values give NaN just as too few do.
    const struct {
        std::vector<double> values;
        double value;
    } table[] = {
        {{10, 1}, 10 - 1 * 2 + (MathParser::pi - MathParser::e)},
        {{0, -1}, 0 - -1 * 2 + (MathParser::pi - MathParser::e)},
        {{}, nan},
        {{1}, nan},
        {{1, 2, 3}, nan},
    };
    for (const auto& row : table) {
        const double v = parser.doEval(c.PolishArray, row.values);
        EXPECT_TRUE(sameDouble(v, row.value)) << row.values.size() << " values gave " << show(v);
    }
}

} // namespace
