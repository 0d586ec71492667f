// Fuzzes the expression engine: compiling, evaluating and the steps on their own, on any text and on
// texts assembled from the calculator's own pieces. A broken invariant traps.
//
// Build and run (instrumenting the parsers library too, so that its branches guide the fuzzer):
//   CXX=clang++ cmake -S . -B build-fuzz -DORTALIS_FUZZ=ON -DORTALIS_TESTS=OFF -DORTALIS_BENCH=OFF \
//     -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
//   cmake --build build-fuzz --target ParserFuzz
//   build-fuzz/fuzz/ParserFuzz -max_len=256 CORPUS_DIR
#include "parsers/MathParser.h"
#include "parsers/Numbers.h"
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

void require(bool condition) {
    if (!condition) __builtin_trap();
}

// The pieces a pupil can type, plus a few that no key types.
const char* const pieces[] = {
    "0",     "1",     "2",       "3",        "4",
    "5",     "6",     "7",       "8",        "9",
    ".",     ",",     "(",       ")",        "+",
    "-",     "*",     "/",       "^",        "×",
    "÷",     "²",     "racine(", "cos(",     "sin(",
    "tan(",  "acos(", "asin(",   "atan(",    "ln(",
    "sqrt(", "abs(",  "ceil(",   "floor(",   "round(",
    "max(",  "min(",  "plus(",   "pow(",     "pi",
    "e",     "x",     "Angle",   " ",        "\n",
    "&",     "é",     "E",       "Infinity", "000000000000000000000000000000",
    "---",   "))",    "((",
};
constexpr size_t pieceCount = sizeof pieces / sizeof pieces[0];

bool sameDouble(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

void checkCompiled(MathParser& parser, const CompiledObject& c) {
    require(c.errorStatus == 0 || c.errorStatus == 1);
    require(c.errorStatus == parser.iserror);
    if (c.errorStatus == 1) {
        require(c.PolishArray.empty());
        require(c.errorMes.startsWith(QStringLiteral("Syntax error. ")));
        require(c.errorMes == parser.errorMes);
        return;
    }
    require(c.errorMes.isEmpty());
    for (const PolishPair& pair : c.PolishArray) {
        if (pair.tag == u"f1")
            require(MathParser::f1Array.contains(pair.name));
        else if (pair.tag == u"f2")
            require(MathParser::f2Array.contains(pair.name));
        else if (pair.tag == u"v")
            require(parser.aVarNames.contains(pair.name) || pair.name == u"pi" || pair.name == u"e");
        else
            require(pair.tag == u"n" && !std::isnan(pair.number));
    }
    if (!c.PolishArray.empty()) {
        MathParser trial;
        trial.checkEval(c.PolishArray);
        require(trial.iserror == 0);
    }
    const double v = parser.doEval(c.PolishArray, {0.5, 60});
    (void)v;
    require(std::isnan(parser.doEval(c.PolishArray, {})));
    (void)formatProgram(c);
}

// The steps and scanners on arbitrary text: no crash, no read out of bounds, results in range.
void checkSteps(const QString& raw) {
    MathParser parser;
    const QString t = parser.whiteSpaces(raw);
    const int n = int(t.size());
    for (int i = -1; i <= n + 1; ++i) {
        const int l = parser.goLeft(t, i), r = parser.goRight(t, i);
        require(l == -1 || (l >= 0 && l < i));
        require(r == -1 || (r > i && r <= n));
    }
    parser.checkLegal(t);
    parser.checkPars(t);
    parser.checkToks(t);
    QString s = parser.conCaret(t);
    s = parser.conUnary(s);
    for (const QChar op : {QChar('/'), QChar('*'), QChar('-'), QChar('+'), QChar('^')})
        s = parser.conOper(s, op);
    const std::vector<PolishPair> program = parser.makeStack(s);
    (void)parser.doEval(program);
}

void checkNumbers(const QString& text) {
    const double x = textToNumber(text);
    if (std::isnan(x)) return;
    const QString written = numberToText(x);
    const double back = textToNumber(written);
    require(x == 0 ? back == 0 && !std::signbit(back) : sameDouble(back, x));
    (void)roundHalfUp(x, int(written.size() % 8));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 1024) return 0;
    QString text;
    if (data[0] & 1) {
        text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    } else {
        for (size_t i = 1; i < size; ++i)
            text += QString::fromUtf8(pieces[data[i] % pieceCount]);
    }

    // One parser for every input, as the calculator reuses none but a parser may compile many texts.
    static MathParser parser({"x", "Angle"});
    checkCompiled(parser, parser.doCompile(text));
    checkSteps(text);
    checkNumbers(text);
    return 0;
}
