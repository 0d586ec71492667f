#pragma once
// MathParser checks a typed arithmetic expression and compiles it into a stack program, then evaluates
// that program in degrees. Compiling never throws: the first problem found becomes the message of the
// result. Every step works on text and every loop is bounded by the length of the text it is given.
#include "parsers/CompiledObject.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

class MathParser {
  public:
    explicit MathParser(const QStringList& names = {});
    // For a caller whose names are not typed as texts: a name that is not a text is reported in the
    // parser's log and no parser is made.
    static std::optional<MathParser> create(const QVariantList& names);

    // Stores the declared variable names, lower-cased, in the order of the values doEval takes.
    void setVars(const QStringList& names);

    CompiledObject doCompile(const QString& text);
    // Runs a program compiled by this parser with one value per declared variable; any failure gives NaN.
    double doEval(const std::vector<PolishPair>& program, const std::vector<double>& values = {}) const;

    /*---- Steps of doCompile, in their order; each records its error with callError ----*/

    QString whiteSpaces(const QString& text) const;
    void checkLegal(const QString& text);
    void checkPars(const QString& text);
    void checkToks(const QString& text);
    QString conCaret(const QString& text);
    QString conUnary(const QString& text);
    // op is one of '/', '*', '-', '+'.
    QString conOper(const QString& text, QChar op);
    std::vector<PolishPair> makeStack(const QString& text);
    // Trial run of a program: functions of one argument as the sine in radians, of two as the sum,
    // variables as 1. Records an error unless exactly one number is left.
    void checkEval(const std::vector<PolishPair>& program);

    // The operand scanners of the operator at i: goRight gives the position just after its right
    // operand, goLeft the position where its left operand starts; -1 when the scan fails.
    int goRight(const QString& text, int i) const;
    int goLeft(const QString& text, int i) const;

    // Reads the token at pos into tokentype, tokenvalue and tokenlength. A character in no class is no
    // token: tokentype "" and tokenlength 1, so a walk over any text still moves on.
    void nextToken(const QString& text, int pos);

    void callError(const QString& text);

    /*---- State ----*/

    QStringList aVarNames;
    int iserror = 0;
    QString errorMes;
    QString tokentype;
    QString tokenvalue;
    int tokenlength = 0;

    static constexpr double pi = 3.141592653589793;
    static constexpr double e = 2.718281828459045;

    /*---- Character classes and function tables ----*/

    static const QString nums;
    static const QString lets;
    static const QString opers;
    static const QStringList f1Array;
    static const QStringList f2Array;
};
