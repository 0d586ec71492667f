#pragma once
// The result of compiling an expression: a program for a value stack, or an error message.
#include <QString>
#include <vector>

// One entry of a program: a kind tag and its payload. The tag is "n" (payload `number`), "v" (payload
// `name`: a variable or constant), "f1" or "f2" (payload `name`: a function of one or two arguments,
// as named in MathParser's tables). A trial program may also hold the tag of an operator left over by
// the rewriting ("oper"), which no evaluation accepts.
struct PolishPair {
    QString tag;
    double number = 0;
    QString name;

    bool operator==(const PolishPair&) const = default;
};

// When `errorStatus` is 1, `PolishArray` is empty and `errorMes` holds "Syntax error. " and the
// reason; otherwise `errorMes` is empty.
struct CompiledObject {
    std::vector<PolishPair> PolishArray;
    QString errorMes;
    int errorStatus = 0;
};
