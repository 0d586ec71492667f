/*
 * Compiles a typed formula into a program for a value stack and runs it. doCompile normalises the
 * text, checks it, then rewrites its operators as nested function calls, so that makeStack only
 * has to read the tokens and reverse them; doEval later runs the program with a value for each
 * variable. The steps share iserror and errorMes, which doCompile tests after each one, and
 * nextToken leaves its result in tokentype, tokenvalue and tokenlength, valid until its next call.
 * The variable names must be set before compiling, and doEval expects its values in the same
 * order.
 */
#include "parsers/MathParser.h"
#include "parsers/Numbers.h"
#include "parsers/ParserLog.h"
#include <QLatin1StringView>
#include <algorithm>
#include <cmath>
#include <limits>

// The point counts as a digit, so 12.5 is read as one run.
const QString MathParser::nums = QStringLiteral("0123456789.");
const QString MathParser::lets = QStringLiteral("abcdefghijklmnopqrstuwvxzy");
const QString MathParser::opers = QStringLiteral("^*+-/(),");
// applyF1 picks its case by the position in this list, so the list and that switch must change
// together. Names must be lower-case letters only, as nextToken matches them against a run of
// letters from lower-cased text.
const QStringList MathParser::f1Array = {"sin",  "cos",  "tan",  "ln",   "sqrt",  "abs",
                                         "acos", "asin", "atan", "ceil", "floor", "round"};
// Positions are the case numbers of applyF2. The last five are the names the rewriting puts in
// place of operators; checkToks refuses them in typed text.
const QStringList MathParser::f2Array = {"max", "min", "plus", "minus", "mul", "div", "pow"};

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

bool isNum(QChar c) {
    return MathParser::nums.contains(c);
}
bool isLet(QChar c) {
    return MathParser::lets.contains(c);
}
bool isOper(QChar c) {
    return MathParser::opers.contains(c);
}
bool oneOf(QChar c, QLatin1StringView set) {
    return set.contains(c);
}

QString at(qsizetype position) {
    return QString::number(position);
}

// Position of the ")" that closes the "(" at open, or -1 when the text ends first.
qsizetype matchRight(const QString& text, qsizetype open) {
    // The scan starts on the "(" itself, so depth is 1 after the first step and returns to 0 only
    // at its partner: in "(a(b))" from 0 the answer is 5, not 4.
    int depth = 0;
    for (qsizetype j = open; j < text.size(); ++j) {
        if (text[j] == '(')
            ++depth;
        else if (text[j] == ')' && --depth == 0)
            return j;
    }
    return -1;
}

// Position of the "(" that opens the ")" at close, or -1 when the text starts first.
qsizetype matchLeft(const QString& text, qsizetype close) {
    int depth = 0;
    for (qsizetype j = close; j >= 0; --j) {
        if (text[j] == ')')
            ++depth;
        else if (text[j] == '(' && --depth == 0)
            return j;
    }
    return -1;
}

// Whether a "," stands between the "(" at open and its matching ")", at any depth.
bool commaInside(const QString& text, qsizetype open) {
    int depth = 0;
    for (qsizetype j = open; j < text.size(); ++j) {
        const QChar c = text[j];
        if (c == ',') return true;
        if (c == '(')
            ++depth;
        else if (c == ')' && --depth == 0)
            return false;
    }
    return false;
}

// Nearest integer, a half going towards +infinity. x - floor(x) is exact except for x in (-0.5, 0),
// where it may round up to 0.5 and still gives the right integer; so values just below a half and
// integers above 2^52 come out right. Zeros keep the sign of x, as with ceil.
double roundToInteger(double x) {
    const double down = std::floor(x);
    // For -2.5, down is -3 and the difference 0.5, so the result is -2; 2.5 gives 3. A NaN or an
    // infinity fails the test and comes back as it is.
    const double r = (x - down >= 0.5) ? down + 1 : down;
    return r == 0 ? std::copysign(0.0, x) : r;
}

// Smaller and larger of two values; NaN wins, and -0 counts as smaller than +0.
double smaller(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return notANumber;
    // Only zeros can be equal and still differ, so the sign bit settles 0 against -0; for other
    // equal values either answer is the same.
    if (a == b) return std::signbit(a) ? a : b;
    return a < b ? a : b;
}

double larger(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return notANumber;
    if (a == b) return std::signbit(a) ? b : a;
    return a > b ? a : b;
}

constexpr double degreesPerRadian = 180 / MathParser::pi;

// Functions of one argument, by their index in f1Array, in degrees for the trigonometric ones: the
// angle is multiplied by pi before it is divided by 180, which fixes the last digit of results such as
// cos 60.
double applyF1(qsizetype function, double x) {
    // No domain is checked here: the maths library decides, so the square root of -1 gives NaN and
    // the logarithm of 0 minus infinity.
    switch (function) {
    case 0:
        return std::sin((x * MathParser::pi) / 180);
    case 1:
        return std::cos((x * MathParser::pi) / 180);
    case 2:
        return std::tan((x * MathParser::pi) / 180);
    case 3:
        return std::log(x);
    case 4:
        return std::sqrt(x);
    case 5:
        return std::fabs(x);
    case 6:
        return std::acos(x) * degreesPerRadian;
    case 7:
        return std::asin(x) * degreesPerRadian;
    case 8:
        return std::atan(x) * degreesPerRadian;
    case 9:
        return std::ceil(x);
    case 10:
        return std::floor(x);
    case 11:
        return roundToInteger(x);
    }
    return notANumber;
}

// Functions of two arguments, by their index in f2Array; a is the first argument.
double applyF2(qsizetype function, double a, double b) {
    switch (function) {
    case 0:
        return larger(a, b);
    case 1:
        return smaller(a, b);
    case 2:
        return a + b;
    case 3:
        return a - b;
    case 4:
        return a * b;
    case 5:
        return a / b;
    // Not-a-number in, not-a-number out: the C library's pow would give 1 for 1^NaN and NaN^0.
    case 6:
        return std::isnan(a) || std::isnan(b) ? notANumber : std::pow(a, b);
    }
    return notANumber;
}

// Each "²" squares what stands before it, so a run of k squares raises to the power 2^k: "^2" for one,
// "^2^k" for more (powers group from the right, so "x^2^2^2" would be x^16 where x²²² is x^8). A digit
// right after the run would glue to the exponent ("3²4" reading 3^24): gluedAt receives the position
// of the first such digit in the rewritten text, or -1.
QString rewriteSquares(const QString& text, qsizetype& gluedAt) {
    gluedAt = -1;
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] != QChar(0x00B2)) {
            out += text[i++];
            continue;
        }
        qsizetype k = 0;
        while (i < text.size() && text[i] == QChar(0x00B2))
            ++i, ++k;
        // 3²² becomes 3^2^2, read from the right as 3^4 = 81, the square of 9.
        out += k == 1 ? QStringLiteral("^2") : QStringLiteral("^2^") + QString::number(k);
        if (gluedAt < 0 && i < text.size() && isNum(text[i])) gluedAt = out.size();
    }
    return out;
}

} // namespace

/*---- Construction ----*/

MathParser::MathParser(const QStringList& names) {
    if (!names.isEmpty()) setVars(names);
}

std::optional<MathParser> MathParser::create(const QVariantList& names) {
    QStringList texts;
    for (const QVariant& name : names) {
        // One entry that is not a string, such as the number 3, refuses the whole list: dropping
        // it would shift the values that doEval matches to names by position.
        if (name.typeId() != QMetaType::QString) {
            parserLog(QStringLiteral("All variables must be entered as strings into MathParser constructor. "
                                     "Don't forget quotation marks."));
            return std::nullopt;
        }
        texts.append(name.toString());
    }
    return MathParser(texts);
}

void MathParser::setVars(const QStringList& names) {
    // Names are lower-cased like the formula, so X and x are one variable; when both are given,
    // the lookup finds the first. Only names made of the letters a to z can match, since a token
    // stops at a digit.
    aVarNames.clear();
    for (const QString& name : names)
        aVarNames.append(name.toLower());
}

void MathParser::callError(const QString& text) {
    // Each call replaces the previous message, so the checks return at once after it and the first
    // error is the one reported.
    iserror = 1;
    errorMes = QStringLiteral("Syntax error. ") + text;
}

/*---- Compiling ----*/

CompiledObject MathParser::doCompile(const QString& input) {
    iserror = 0;
    errorMes.clear();

    QString text = input;
    // A typed comma is a decimal sign: 2,5 becomes 2.5. This comes before the rewriting, whose own
    // commas separate arguments and must stay.
    text.replace(QChar(','), QChar('.'));
    text.replace(QChar(0x00D7), QChar('*'));
    text.replace(QChar(0x00F7), QChar('/'));
    text.remove(QChar('\n'));
    text.replace(QStringLiteral("racine"), QStringLiteral("sqrt"));
    text = whiteSpaces(text);
    // Squares are rewritten once spaces and line feeds are gone, so that a digit typed after one is
    // seen wherever it stands; neither lower-casing nor the replacements above touch "²".
    qsizetype gluedAt = -1;
    text = rewriteSquares(text, gluedAt);

    CompiledObject result;
    // Empty input is not an error: the program is empty with status 0, and doEval answers NaN for
    // it.
    if (text.isEmpty()) return result;

    const auto failed = [this]() { return iserror == 1; };
    const auto failure = [this]() {
        CompiledObject f;
        f.errorMes = errorMes;
        f.errorStatus = 1;
        return f;
    };

    // Legal characters come first, then parentheses, then the order of tokens. All three checks
    // must precede the rewriting, which counts on operands standing on both sides of an operator
    // and adds function names that checkToks would refuse.
    checkLegal(text);
    if (failed()) return failure();
    checkPars(text);
    if (failed()) return failure();
    checkToks(text);
    if (failed()) return failure();
    if (gluedAt >= 0) {
        callError(QStringLiteral("Opérateur attendu : position  ") + at(gluedAt) + QStringLiteral("."));
        return failure();
    }
    // Powers go before signs, so -3^2 becomes minus(0,pow(3,2)), which is -9, and 2^-1 becomes
    // pow(2,-1), whose sign conUnary then rewrites.
    text = conCaret(text);
    if (failed()) return failure();
    text = conUnary(text);
    if (failed()) return failure();
    // Division must go before multiplication, and subtraction before addition. 8/2*4 becomes
    // mul(div(8,2),4) = 16, where the other order would give 8/(2*4) = 1; likewise 8-2+3 gives 9
    // and not 3.
    for (const QChar op : {QChar('/'), QChar('*'), QChar('-'), QChar('+')}) {
        text = conOper(text, op);
        if (failed()) return failure();
    }
    std::vector<PolishPair> program = makeStack(text);
    if (failed()) return failure();

    result.PolishArray = std::move(program);
    return result;
}

QString MathParser::whiteSpaces(const QString& text) const {
    QString t = text.toLower();
    t.remove(QChar(' '));
    return t;
}

void MathParser::checkLegal(const QString& text) {
    for (const QChar c : text) {
        // A tab or an accented letter is caught here; spaces, line feeds, "×", "÷" and "²" have
        // been replaced or removed before.
        if (!isNum(c) && !isLet(c) && !isOper(c)) {
            callError(QStringLiteral("Unknown characters."));
            return;
        }
    }
}

void MathParser::checkPars(const QString& text) {
    if (text.count(QChar('(')) != text.count(QChar(')'))) {
        callError(QStringLiteral("Mismatched parenthesis."));
        return;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Equal counts are not enough: ")(" has one of each, but its "(" at index 1 finds no
        // partner and is reported as position 2.
        if (text[i] == '(' && matchRight(text, i) < 0) {
            callError(QStringLiteral("Mismatched parenthesis at position number ") + at(i + 1));
            return;
        }
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == ')' && matchLeft(text, i) < 0) {
            callError(QStringLiteral("Mismatched parenthesis at position number ") + at(i + 1));
            return;
        }
    }
}

void MathParser::nextToken(const QString& text, int pos) {
    const qsizetype n = text.size();
    tokentype.clear();
    tokenvalue.clear();
    tokenlength = 1;
    // A position outside the text gives an empty type and length 0, which is why the loops step by
    // at least 1.
    if (pos < 0 || pos >= n) {
        tokenlength = 0;
        return;
    }
    const QChar c = text[pos];
    qsizetype end = pos + 1;
    // The longest run of letters is one name, so xy is the variable xy, not x times y, and sinx is
    // not a call of sin.
    if (isLet(c)) {
        while (end < n && isLet(text[end]))
            ++end;
        tokenvalue = text.mid(pos, end - pos);
        if (f1Array.contains(tokenvalue))
            tokentype = QStringLiteral("f1");
        else if (f2Array.contains(tokenvalue))
            tokentype = QStringLiteral("f2");
        else
            tokentype = QStringLiteral("v");
    } else if (isNum(c)) {
        while (end < n && isNum(text[end]))
            ++end;
        tokenvalue = text.mid(pos, end - pos);
        tokentype = QStringLiteral("n");
    } else if (isOper(c)) {
        tokenvalue = QString(c);
        tokentype = QStringLiteral("oper");
    } else {
        tokenvalue = QString(c);
    }
    tokenlength = int(end - pos);
}

void MathParser::checkToks(const QString& text) {
    if (text.contains(QStringLiteral("---"))) {
        callError(QStringLiteral("No need for so many minuses."));
        return;
    }
    const qsizetype n = text.size();
    const QString operatorExpected = QStringLiteral("Opérateur attendu : position ");
    const QString operatorExpected2 = QStringLiteral("Opérateur attendu : position  ");
    const QString entryExpected = QStringLiteral("Entrée attendue : position ");
    const QString entryExpectedTight = QStringLiteral("Entrée attendue : position");
    const QString parenExpected = QStringLiteral("'(' attendue : position ");

    for (qsizetype p = 0; p < n; p += std::max(tokenlength, 1)) {
        nextToken(text, int(p));
        const qsizetype q = p + tokenlength, b = p - 1;
        const bool hasPrev = p > 0, hasNext = q < n;
        const QChar prev = hasPrev ? text[b] : QChar(), next = hasNext ? text[q] : QChar();
        const auto fail = [this](const QString& start, qsizetype position) {
            callError(start + at(position) + QStringLiteral("."));
        };

        if (tokentype == u"f1") {
            if (!hasNext || next != '(') return fail(parenExpected, q);
            if (hasPrev && !isOper(prev)) return fail(operatorExpected, b);
            // isOper also accepts ")", so it needs its own test: (2)sin(x) is refused, as a
            // product is not implied.
            if (hasPrev && prev == ')') return fail(operatorExpected, b);
        } else if (tokentype == u"f2") {
            if (tokenvalue != u"max" && tokenvalue != u"min")
                return fail(QStringLiteral("Fonction inconnue : position "), q);
            if (!hasNext || next != '(') return fail(parenExpected, q);
            if (!commaInside(text, q)) return fail(QStringLiteral("Deux arguments attendus : position "), p);
            if (hasPrev && !isOper(prev)) return fail(operatorExpected2, b);
            if (hasPrev && prev == ')') return fail(operatorExpected2, b);
        } else if (tokentype == u"v" || tokentype == u"n") {
            if (tokentype == u"v" && !aVarNames.contains(tokenvalue) && tokenvalue != u"pi" &&
                tokenvalue != u"e")
                return fail(QStringLiteral("Entrée inconue : position "), p);
            if (hasPrev && !isOper(prev)) return fail(operatorExpected2, b);
            if (hasPrev && prev == ')') return fail(operatorExpected2, b);
            // A number or name must be followed by an operator or the end: 2x is refused here, and
            // 2(3) by the next test, because "(" passes isOper.
            if (hasNext && !isOper(next)) return fail(operatorExpected2, q);
            if (hasNext && next == '(') return fail(operatorExpected2, q);
        } else if (tokentype == u"oper") {
            const QChar c = text[p];
            if (c == '(') {
                // A minus is left out of the set because it may open a group as a sign, as in
                // (-3); the other operators and "()" are refused.
                if (hasNext && oneOf(next, QLatin1StringView("^*,)+/"))) return fail(entryExpected, q);
            } else if (c == ')') {
                if (hasNext && !oneOf(next, QLatin1StringView("^*+-,/)"))) return fail(entryExpected, q);
                if (hasPrev && oneOf(prev, QLatin1StringView("^*+-,/("))) return fail(entryExpectedTight, q);
            } else if (c == ',') {
                if (p == 0 || p == n - 1) return fail(QStringLiteral("Erreur virgule : position "), p);
                if (hasNext && oneOf(next, QLatin1StringView("^*+,/)"))) return fail(entryExpectedTight, q);
                if (hasPrev && oneOf(prev, QLatin1StringView("^*+-,/("))) return fail(entryExpected, q);
            } else {
                if (!hasNext || oneOf(next, QLatin1StringView("+*^/),"))) return fail(entryExpected, q);
                // Only a minus can do without a left operand. The set omits "-" because 2-*3 has
                // already failed at the minus, whose next character is "*".
                if (c != '-' && (!hasPrev || oneOf(prev, QLatin1StringView("+*^/(,"))))
                    return fail(entryExpected, q);
            }
        }
    }
}

/*---- Operand scanners ----*/

int MathParser::goRight(const QString& text, int i) const {
    // Returns the index just after the operand that follows position i, or -1 when there is none.
    // One leading minus belongs to the operand, and a function name takes its parentheses with it:
    // in 2^-sin(x)+1, from the "^" at 1, the answer is 9, the place of the "+".
    const qsizetype n = text.size();
    if (i < 0 || i >= n) return -1;
    qsizetype j = i + 1;
    if (j < n && text[j] == '-') {
        ++j;
        if (j >= n) return -1;
    }
    if (j >= n) return -1;
    const QChar c = text[j];
    if (isNum(c)) {
        while (j < n && isNum(text[j]))
            ++j;
        return int(j);
    }
    if (isLet(c)) {
        while (j < n && isLet(text[j]))
            ++j;
        if (j < n && text[j] == '(') {
            const qsizetype close = matchRight(text, j);
            return close < 0 ? -1 : int(close + 1);
        }
        return int(j);
    }
    if (c == '(') {
        const qsizetype close = matchRight(text, j);
        return close < 0 ? -1 : int(close + 1);
    }
    return -1;
}

// Returns the index where the operand that ends just before position i starts, or -1 when there is
// none. A sign is not part of it, so in -3^2 only the 3 is raised. A closing parenthesis brings
// the function name before its group too: in 1+sin(x)^2, from the "^" at 8, the answer is 2, the
// place of the "s".
int MathParser::goLeft(const QString& text, int i) const {
    const qsizetype n = text.size();
    if (i <= 0 || i > n) return -1;
    qsizetype j = i - 1;
    const QChar c = text[j];
    if (isNum(c)) {
        while (j > 0 && isNum(text[j - 1]))
            --j;
        return int(j);
    }
    if (isLet(c)) {
        while (j > 0 && isLet(text[j - 1]))
            --j;
        return int(j);
    }
    if (c == ')') {
        if (j == 0) return -1;
        const qsizetype open = matchLeft(text, j);
        if (open < 0) return -1;
        const qsizetype k = open - 1;
        if (k >= 0 && isNum(text[k])) return -1;
        if (k == 0 && text[k] != '-' && text[k] != '(') return -1;
        if (k > 0 && isLet(text[k])) {
            qsizetype start = k;
            while (start > 0 && isLet(text[start - 1]))
                --start;
            return int(start);
        }
        return int(open);
    }
    return -1;
}

/*---- Rewriting ----*/

QString MathParser::conCaret(const QString& text) {
    if (!text.contains(QChar('^'))) return text;
    if (text.startsWith(QChar('^'))) {
        callError(QStringLiteral("Error at the first ^."));
        return text;
    }
    if (text.endsWith(QChar('^'))) {
        callError(QStringLiteral("Error at the last ^."));
        return text;
    }
    const qsizetype start = text.size();
    QString t = text;
    // The last "^" first, so that powers group from the right.
    for (qsizetype k = 1; k <= 6 * start; ++k) {
        // 2^3^2 first becomes 2^pow(3,2), then pow(2,pow(3,2)) = 2^9 = 512.
        const qsizetype i = t.lastIndexOf(QChar('^'));
        if (i <= 0) break;
        const int l = goLeft(t, int(i)), r = goRight(t, int(i));
        if (l < 0 || r < 0) {
            callError(QStringLiteral("Error at ^ number ") + at(k) + QStringLiteral(" from the end."));
            return t;
        }
        t = t.left(l) + QStringLiteral("pow(") + t.mid(l, i - l) + QChar(',') + t.mid(i + 1, r - i - 1) +
            QChar(')') + t.mid(r);
        // Each turn adds five characters, as from 2^3 to pow(2,3); the cap stops a text that keeps
        // growing.
        if (t.size() > 7 * start) {
            callError(QStringLiteral("Oooops!"));
            return t;
        }
    }
    return t;
}

QString MathParser::conUnary(const QString& text) {
    if (!text.contains(QChar('-'))) return text;
    if (text.endsWith(QChar('-'))) {
        callError(QStringLiteral("Error at the last minus."));
        return text;
    }
    const qsizetype start = text.size();
    QString t = text;
    // The text grows as signs are rewritten; the growth cap bounds the walk.
    for (qsizetype p = 0; p < t.size(); ++p) {
        // A minus at the start or after one of these characters is a sign; any other is a
        // subtraction, left for conOper.
        if (t[p] == '-' && (p == 0 || oneOf(t[p - 1], QLatin1StringView("+-,(/*^")))) {
            const int r = goRight(t, int(p));
            if (r < 0) {
                callError(QStringLiteral("Error at position ") + at(p));
                return t;
            }
            // p stays on the start of the new call, so the walk goes on into the operand: --3
            // becomes minus(0,-3), and the second sign is met later, giving minus(0,minus(0,3)).
            t = t.left(p) + QStringLiteral("minus(0,") + t.mid(p + 1, r - p - 1) + QChar(')') + t.mid(r);
        }
        if (t.size() > 9 * start) {
            callError(QStringLiteral("Ooops!"));
            return t;
        }
    }
    return t;
}

QString MathParser::conOper(const QString& text, QChar op) {
    QString name;
    if (op == '/')
        name = QStringLiteral("div");
    else if (op == '*')
        name = QStringLiteral("mul");
    else if (op == '-')
        name = QStringLiteral("minus");
    else if (op == '+')
        name = QStringLiteral("plus");
    else
        return text;

    if (!text.contains(op)) return text;
    if (op != '-' && text.startsWith(op)) {
        callError(QStringLiteral("Error at the first ") + op);
        return text;
    }
    if (text.endsWith(op)) {
        callError(QStringLiteral("Error at the last ") + op + QChar('.'));
        return text;
    }
    const qsizetype start = text.size();
    QString t = text;
    // The first op first, so that each operator groups from the left.
    for (qsizetype k = 1; k <= 6 * start; ++k) {
        // 8-3-2 becomes minus(8,3)-2, then minus(minus(8,3),2) = 3; taking the last one first
        // would give 8-(3-2) = 7.
        const qsizetype i = t.indexOf(op);
        if (i <= 0) break;
        const int l = goLeft(t, int(i)), r = goRight(t, int(i));
        if (l < 0 || r < 0) {
            callError(QStringLiteral("Error at  ") + op + QStringLiteral("  number ") + at(k) + QChar('.'));
            return t;
        }
        // A group in parentheses moves as one operand and keeps its own operators, which later
        // turns or later calls rewrite: (1+2)*3 becomes mul((1+2),3), then mul((plus(1,2)),3).
        t = t.left(l) + name + QChar('(') + t.mid(l, i - l) + QChar(',') + t.mid(i + 1, r - i - 1) +
            QChar(')') + t.mid(r);
        if (t.size() > 7 * start) {
            callError(QStringLiteral("Oooops!"));
            return t;
        }
    }
    return t;
}

/*---- Program ----*/

std::vector<PolishPair> MathParser::makeStack(const QString& text) {
    std::vector<PolishPair> program;
    for (qsizetype p = 0; p < text.size(); p += std::max(tokenlength, 1)) {
        nextToken(text, int(p));
        // The order of the calls now carries the grouping, so parentheses and commas add nothing
        // to the program.
        if (tokentype == u"oper" && (tokenvalue == u"(" || tokenvalue == u")" || tokenvalue == u","))
            continue;
        PolishPair pair;
        pair.tag = tokentype;
        if (tokentype == u"n")
            pair.number = textToNumber(tokenvalue);
        else
            pair.name = tokenvalue;
        program.push_back(pair);
    }
    // The text has each function before its arguments; reversed, the arguments come first and the
    // first one ends on top of the stack. minus(5,3) gives 3, 5, minus, so doEval pops a = 5, then
    // b = 3.
    std::reverse(program.begin(), program.end());
    checkEval(program);
    return program;
}

void MathParser::checkEval(const std::vector<PolishPair>& program) {
    // A trial run to check the argument counts: variables are worth 1, each f1 acts as sin and
    // each f2 as +, so a division by zero or a logarithm of 0 does not make a well-formed formula
    // fail.
    std::vector<double> stack;
    stack.reserve(program.size());
    for (const PolishPair& pair : program) {
        if (pair.tag == u"n") {
            stack.push_back(pair.number);
        } else if (pair.tag == u"v") {
            stack.push_back(1);
        } else if (pair.tag == u"f1") {
            if (stack.empty())
                return callError(QStringLiteral("Check number of arguments in your functions."));
            stack.back() = std::sin(stack.back());
        } else if (pair.tag == u"f2") {
            if (stack.size() < 2)
                return callError(QStringLiteral("Check number of arguments in your functions."));
            const double a = stack.back();
            stack.pop_back();
            stack.back() = a + stack.back();
        } else {
            return callError(QStringLiteral("Can't evaluate."));
        }
    }
    // A program must leave exactly one value, and not NaN; otherwise the message is "Syntax error.
    // " with no reason after it.
    if (stack.size() != 1 || std::isnan(stack.front())) callError(QString());
}

/*---- Evaluating ----*/

double MathParser::doEval(const std::vector<PolishPair>& program, const std::vector<double>& values) const {
    // There must be one value per declared name, in the order of setVars, even for names the
    // formula does not use.
    if (values.size() != size_t(aVarNames.size())) return notANumber;
    std::vector<double> stack;
    stack.reserve(program.size());
    const auto pop = [&stack]() {
        // NaN on an empty stack lets a program with too few values go on without reading outside
        // the stack.
        if (stack.empty()) return notANumber;
        const double v = stack.back();
        stack.pop_back();
        return v;
    };
    for (const PolishPair& pair : program) {
        if (pair.tag == u"n") {
            stack.push_back(pair.number);
        } else if (pair.tag == u"v") {
            // The constants are tested first, so a variable declared as e or pi never receives its
            // value.
            if (pair.name == u"e") {
                stack.push_back(e);
            } else if (pair.name == u"pi") {
                stack.push_back(pi);
            } else {
                // A name this parser did not declare (a program from another parser) has no value.
                const qsizetype index = aVarNames.indexOf(pair.name);
                if (index < 0) return notANumber;
                stack.push_back(values[size_t(index)]);
            }
        } else if (pair.tag == u"f1") {
            const qsizetype function = f1Array.indexOf(pair.name);
            if (function < 0) return notANumber;
            const double x = pop();
            stack.push_back(applyF1(function, x));
        } else if (pair.tag == u"f2") {
            const qsizetype function = f2Array.indexOf(pair.name);
            if (function < 0) return notANumber;
            const double a = pop();
            const double b = pop();
            stack.push_back(applyF2(function, a, b));
        } else {
            return notANumber;
        }
    }
    return stack.empty() ? notANumber : stack.front();
}
