// Compiling and evaluating a typical calculator line.
#include "parsers/MathParser.h"
#include <benchmark/benchmark.h>

namespace {

const QString line = QStringLiteral("racine(3²+4²)×cos(60)");

void compileLine(benchmark::State& state) {
    MathParser parser;
    for (auto _ : state)
        benchmark::DoNotOptimize(parser.doCompile(line));
}
BENCHMARK(compileLine);

void evaluateLine(benchmark::State& state) {
    MathParser parser;
    const CompiledObject compiled = parser.doCompile(line);
    for (auto _ : state)
        benchmark::DoNotOptimize(parser.doEval(compiled.PolishArray));
}
BENCHMARK(evaluateLine);

// What the calculator does on EXE: a new parser, a compile and an evaluation.
void computeLine(benchmark::State& state) {
    for (auto _ : state) {
        MathParser parser;
        const CompiledObject compiled = parser.doCompile(line);
        benchmark::DoNotOptimize(parser.doEval(compiled.PolishArray));
    }
}
BENCHMARK(computeLine);

// The longest line the calculator lets a pupil type.
void compileLongLine(benchmark::State& state) {
    const QString longLine = QStringLiteral("acos(racine(3²+4²)÷(2,5×4)-1+2×3÷4^2^1)");
    MathParser parser;
    for (auto _ : state)
        benchmark::DoNotOptimize(parser.doCompile(longLine));
}
BENCHMARK(compileLongLine);

} // namespace
