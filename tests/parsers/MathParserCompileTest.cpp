// Compiling: the messages of every step, the programs of the rewriting, and the steps on their own for
// the rules that a whole compile never reaches.
#include "parsers/MathParser.h"
#include "parsers/Numbers.h"
#include "parsers/ParserLog.h"
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// One text and what compiling it must give: status 0 for success or 1 for an error, the exact
// message, and the program as formatProgram prints it, which is empty after an error.
struct CompileRow {
    QString text;
    int status;
    QString message;
    QString program;
};

void expectCompiles(MathParser& parser, const CompileRow& row) {
    const CompiledObject c = parser.doCompile(row.text);
    EXPECT_EQ(c.errorStatus, row.status) << row.text.toStdString();
    EXPECT_EQ(c.errorMes, row.message) << row.text.toStdString();
    EXPECT_EQ(formatProgram(c), row.program) << row.text.toStdString();
    // A failed compile must not hand back a partial program that a caller could evaluate.
    if (c.errorStatus == 1) {
        EXPECT_TRUE(c.PolishArray.empty()) << row.text.toStdString();
    }
    // The parser keeps the flag and the message of the last compile.
    EXPECT_EQ(parser.iserror, row.status) << row.text.toStdString();
    EXPECT_EQ(parser.errorMes, row.message) << row.text.toStdString();
}

TEST(MathParserCompileTest, EveryReachableMessage) {
    // The rows also fix which rule speaks first: "2-)" lacks an operand but reports its
    // parentheses. Unequal counts give no position; with equal counts the number is that of the
    // opening parenthesis nothing closes, counted from 1, so ")(" gives 2. A comma is read as a
    // decimal point, so "max(1,2)" has the single argument 1.2 and "1,2,3" is a malformed number.
    // Carets are numbered from the end because powers are worked from the right. "racine" is known
    // in lower case alone, while "COS" is accepted.
    const CompileRow table[] = {
        {"&", 1, "Syntax error. Unknown characters.", ""},
        {"2é", 1, "Syntax error. Unknown characters.", ""},
        {"2\t+1", 1, "Syntax error. Unknown characters.", ""},
        {"(", 1, "Syntax error. Mismatched parenthesis.", ""},
        {"(2))", 1, "Syntax error. Mismatched parenthesis.", ""},
        {")(", 1, "Syntax error. Mismatched parenthesis at position number 2", ""},
        {"(2)+)3(", 1, "Syntax error. Mismatched parenthesis at position number 7", ""},
        {"1---2", 1, "Syntax error. No need for so many minuses.", ""},
        {"cos60", 1, "Syntax error. '(' attendue : position 3.", ""},
        {"2+cos", 1, "Syntax error. '(' attendue : position 5.", ""},
        {"max2", 1, "Syntax error. '(' attendue : position 3.", ""},
        {"plus(1)", 1, "Syntax error. Fonction inconnue : position 4.", ""},
        {"pow(2)", 1, "Syntax error. Fonction inconnue : position 3.", ""},
        {"max(1,2)", 1, "Syntax error. Deux arguments attendus : position 0.", ""},
        {"2+min(1,2)", 1, "Syntax error. Deux arguments attendus : position 2.", ""},
        {"abc", 1, "Syntax error. Entrée inconue : position 0.", ""},
        {"2*x", 1, "Syntax error. Entrée inconue : position 2.", ""},
        {"Racine(4)", 1, "Syntax error. Entrée inconue : position 0.", ""},
        {"2(3)", 1, "Syntax error. Opérateur attendu : position  1.", ""},
        {"2pi", 1, "Syntax error. Opérateur attendu : position  1.", ""},
        {"pi2", 1, "Syntax error. Opérateur attendu : position  2.", ""},
        {"2cos(60)", 1, "Syntax error. Opérateur attendu : position  1.", ""},
        {"cos()", 1, "Syntax error. Entrée attendue : position 4.", ""},
        {"(*2)", 1, "Syntax error. Entrée attendue : position 1.", ""},
        {"(2)3", 1, "Syntax error. Entrée attendue : position 3.", ""},
        {"(2)cos(1)", 1, "Syntax error. Entrée attendue : position 3.", ""},
        {"2+", 1, "Syntax error. Entrée attendue : position 2.", ""},
        {"+2", 1, "Syntax error. Entrée attendue : position 1.", ""},
        {"2*/3", 1, "Syntax error. Entrée attendue : position 2.", ""},
        {"(+2)", 1, "Syntax error. Entrée attendue : position 1.", ""},
        {"^2", 1, "Syntax error. Entrée attendue : position 1.", ""},
        {"2-", 1, "Syntax error. Entrée attendue : position 2.", ""},
        {"2-)", 1, "Syntax error. Mismatched parenthesis.", ""},
        {"(2-)", 1, "Syntax error. Entrée attendue : position 3.", ""},
        {"2^--3", 1, "Syntax error. Error at ^ number 1 from the end.", ""},
        {"2^2^--3", 1, "Syntax error. Error at ^ number 1 from the end.", ""},
        {"2^--3^2", 1, "Syntax error. Error at ^ number 2 from the end.", ""},
        // A malformed number passes every rule and is caught by the trial run, with no reason given.
        {"1,2,3", 1, "Syntax error. ", ""},
        {".", 1, "Syntax error. ", ""},
        {"2..", 1, "Syntax error. ", ""},
        {"cos(1.2.3)+1", 1, "Syntax error. ", ""},
        // The trial run takes the sine of an infinity, which is not a number.
        {"cos(1" + QString(400, '0') + ")", 1, "Syntax error. ", ""},
        // Spaces go after "racine" has been looked for.
        {"rac ine(16)", 1, "Syntax error. Entrée inconue : position 0.", ""},
    };
    // One parser serves the whole table, so an error left over from one row would show up in the
    // next.
    MathParser parser;
    for (const CompileRow& row : table)
        expectCompiles(parser, row);
}

TEST(MathParserCompileTest, ProgramsOfTheRewriting) {
    // A program is the rewritten text read from its end: "2*3+4" becomes plus(mul(2,3),4), hence
    // 4, 3, 2, mul, plus, and a second argument comes before the first. A sign is a subtraction
    // from 0, so "-2²" is minus(0,pow(2,2)), while "(-2)²" is pow(minus(0,2),2). "5+2-1" is
    // plus(5,minus(2,1)), still 6. Blank text succeeds with an empty program, and a number too
    // large for a double becomes Infinity without an error.
    const CompileRow table[] = {
        {"", 0, "", ""},
        {"    ", 0, "", ""},
        {"\n", 0, "", ""},
        {"2*3+4", 0, "", "n:4 n:3 n:2 f2:mul f2:plus"},
        // Powers group from the right and before signs.
        {"2^3^2", 0, "", "n:2 n:3 f2:pow n:2 f2:pow"},
        {"-2²", 0, "", "n:2 n:2 f2:pow n:0 f2:minus"},
        {"(-2)²", 0, "", "n:2 n:2 n:0 f2:minus f2:pow"},
        {"2^-1", 0, "", "n:1 n:0 f2:minus n:2 f2:pow"},
        {"3²²", 0, "", "n:2 n:2 f2:pow n:3 f2:pow"},
        {"cos(60)^2", 0, "", "n:2 n:60 f1:cos f2:pow"},
        // Each operator groups from the left; divisions before products, differences before sums.
        {"8/2/2", 0, "", "n:2 n:2 n:8 f2:div f2:div"},
        {"6*4/2", 0, "", "n:2 n:4 f2:div n:6 f2:mul"},
        {"5+2-1", 0, "", "n:1 n:2 f2:minus n:5 f2:plus"},
        {"5-2-1", 0, "", "n:1 n:2 n:5 f2:minus f2:minus"},
        {"1--2", 0, "", "n:2 n:0 f2:minus n:1 f2:minus"},
        {"--2", 0, "", "n:2 n:0 f2:minus n:0 f2:minus"},
        {"2*-3", 0, "", "n:3 n:0 f2:minus n:2 f2:mul"},
        {"-(2+3)", 0, "", "n:3 n:2 f2:plus n:0 f2:minus"},
        {"-cos(60)*2", 0, "", "n:2 n:60 f1:cos n:0 f2:minus f2:mul"},
        // The calculator's own signs, spaces, line feeds and capitals.
        {"racine(3²+4²)", 0, "", "n:2 n:4 f2:pow n:2 n:3 f2:pow f2:plus f1:sqrt"},
        {"racine(3²+4²)×cos(60)", 0, "", "n:60 f1:cos n:2 n:4 f2:pow n:2 n:3 f2:pow f2:plus f1:sqrt f2:mul"},
        {"10÷3", 0, "", "n:3 n:10 f2:div"},
        {"0,1 + 0,2", 0, "", "n:0.2 n:0.1 f2:plus"},
        {"1\n+\n2", 0, "", "n:2 n:1 f2:plus"},
        // Line feeds go before "racine" is looked for.
        {"raci\nne(16)", 0, "", "n:16 f1:sqrt"},
        {"COS( 60 )", 0, "", "n:60 f1:cos"},
        {"PI", 0, "", "v:pi"},
        {"2*e", 0, "", "v:e n:2 f2:mul"},
        {"2.", 0, "", "n:2"},
        {".5", 0, "", "n:0.5"},
        {"((((7))))", 0, "", "n:7"},
        {"1" + QString(400, '0'), 0, "", "n:Infinity"},
        {"round(acos(0,5))", 0, "", "n:0.5 f1:acos f1:round"},
    };
    MathParser parser;
    for (const CompileRow& row : table)
        expectCompiles(parser, row);
}

// Each press of the square key squares what precedes it: a run of squares is one power of a power of
// two, and a digit typed right after a square is a missing operator, not a longer exponent.
TEST(MathParserCompileTest, SquaresSquareWhatPrecedesThem) {
    // Stands for "no value" in the rows whose compile fails.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // In "2²²²" the first square gives the exponent 2 and the two others double it twice, so it is
    // 2 to the power 8, stored as pow(2,pow(2,3)). The sign stays outside, which makes "-2²²²"
    // -256. Error positions count each text with its squares written out: "3²4" is "3^24", where
    // the 4 stands at 3, and "1+3²²²4" is "1+3^2^34", where it stands at 7.
    const struct {
        CompileRow row;
        double value;
    } table[] = {
        {{"3²", 0, "", "n:2 n:3 f2:pow"}, 9},
        {{"3²²", 0, "", "n:2 n:2 f2:pow n:3 f2:pow"}, 81},
        {{"2²²²", 0, "", "n:3 n:2 f2:pow n:2 f2:pow"}, 256},
        {{"-2²²²", 0, "", "n:3 n:2 f2:pow n:2 f2:pow n:0 f2:minus"}, -256},
        {{"(1+2)²²²", 0, "", "n:3 n:2 f2:pow n:2 n:1 f2:plus f2:pow"}, 6561},
        {{"0,5²²²", 0, "", "n:3 n:2 f2:pow n:0.5 f2:pow"}, 0.00390625},
        {{"2² ²\n²", 0, "", "n:3 n:2 f2:pow n:2 f2:pow"}, 256},
        {{"3²+4²", 0, "", "n:2 n:4 f2:pow n:2 n:3 f2:pow f2:plus"}, 25},
        {{"3²4", 1, "Syntax error. Opérateur attendu : position  3.", ""}, nan},
        {{"3² 4", 1, "Syntax error. Opérateur attendu : position  3.", ""}, nan},
        {{"3²,5", 1, "Syntax error. Opérateur attendu : position  3.", ""}, nan},
        {{"1+3²²²4", 1, "Syntax error. Opérateur attendu : position  7.", ""}, nan},
        // The rules on the text itself come first.
        {{"3²4+", 1, "Syntax error. Entrée attendue : position 5.", ""}, nan},
        {{"3²(4)", 1, "Syntax error. Opérateur attendu : position  3.", ""}, nan},
    };
    MathParser parser;
    for (const auto& [row, value] : table) {
        expectCompiles(parser, row);
        // Compiled again because expectCompiles keeps its result to itself. After an error the
        // program is empty, and evaluating an empty program must give NaN.
        const double v = parser.doEval(parser.doCompile(row.text).PolishArray);
        // NaN is not equal even to itself, so EXPECT_EQ could not check those rows.
        if (std::isnan(value))
            EXPECT_TRUE(std::isnan(v)) << row.text.toStdString();
        else
            EXPECT_EQ(v, value) << row.text.toStdString();
    }
}

TEST(MathParserCompileTest, DeclaredVariablesAreLowerCasedAndRead) {
    MathParser parser({"X", "Angle"});
    // The names are stored in lower case, and the text is lowered as well, so "ANGLE" finds
    // "angle". Their order is kept, since values are later given by position.
    EXPECT_EQ(parser.aVarNames, QStringList({"x", "angle"}));
    const CompileRow table[] = {
        {"x*ANGLE", 0, "", "v:angle v:x f2:mul"},
        {"cos(angle)", 0, "", "v:angle f1:cos"},
        {"y", 1, "Syntax error. Entrée inconue : position 0.", ""},
        {"2x", 1, "Syntax error. Opérateur attendu : position  1.", ""},
    };
    for (const CompileRow& row : table)
        expectCompiles(parser, row);
}

// Kept at namespace level because collectLine is a plain function and cannot capture a local list.
QStringList logged;
void collectLine(const QString& line) {
    logged.append(line);
}

// Names that are not all texts make no parser and leave one line in the log.
TEST(MathParserCompileTest, ParserFromLooselyTypedNames) {
    const QString line =
        "All variables must be entered as strings into MathParser constructor. Don't forget quotation marks.";
    // The type itself counts, not whether a value could be turned into text: QVariant can convert
    // 3, a byte array or a one-entry list to a string, yet these are refused. One bad name among
    // good ones refuses the whole list, and an empty list makes a parser without variables.
    const struct {
        QVariantList names;
        bool created;
        QStringList declared;
    } table[] = {
        {{}, true, {}},
        {{"X", QString("Angle")}, true, {"x", "angle"}},
        {{"x", 3}, false, {}},
        {{2.5}, false, {}},
        {{QVariant()}, false, {}},
        {{QByteArray("x")}, false, {}},
        {{QStringList{"x"}}, false, {}},
    };
    setParserLog(collectLine);
    for (const auto& row : table) {
        // Each row must account for its own lines: none when a parser is made, exactly one when it
        // is not.
        logged.clear();
        const std::optional<MathParser> parser = MathParser::create(row.names);
        EXPECT_EQ(parser.has_value(), row.created) << row.names.size() << " names";
        EXPECT_EQ(logged, row.created ? QStringList() : QStringList{line}) << row.names.size() << " names";
        if (parser) {
            EXPECT_EQ(parser->aVarNames, row.declared);
        }
    }
    // Takes the collector out, so that later parsers no longer write into the list.
    setParserLog(nullptr);

    std::optional<MathParser> parser = MathParser::create({"X"});
    // The parser is dereferenced next, so the test ends here if there is none.
    ASSERT_TRUE(parser.has_value());
    const CompiledObject c = parser->doCompile("2*x");
    EXPECT_EQ(formatProgram(c), "v:x n:2 f2:mul");
    // The 4 is the value of the first declared name, x, so the result is 2 * 4.
    EXPECT_EQ(parser->doEval(c.PolishArray, {4}), 8);
}

// Errors and successes alternate on one parser. The third call must replace the cleared message
// with its own, and the last shows that even an empty text resets the flag.
TEST(MathParserCompileTest, EachCompileStartsClean) {
    MathParser parser;
    expectCompiles(parser, {"&", 1, "Syntax error. Unknown characters.", ""});
    expectCompiles(parser, {"2", 0, "", "n:2"});
    expectCompiles(parser, {"2+", 1, "Syntax error. Entrée attendue : position 2.", ""});
    expectCompiles(parser, {"", 0, "", ""});
}

// Long texts still compile in bounded time, to the right program.
TEST(MathParserCompileTest, LongChainsAndDeepNesting) {
    MathParser parser;
    QString powers = "1";
    QString differences = "1";
    QString nested = "2";
    QString signs = "3";
    // Each pass adds one level to all four texts: a caret, a subtraction, a pair of parentheses
    // and a sign before a parenthesis.
    for (int i = 0; i < 200; ++i) {
        powers += "^1";
        differences += "-1";
        nested = "(" + nested + ")";
        signs = "-(" + signs + ")";
    }
    // The values show the grouping as well as survival. 1 minus 200 ones is -199 only when grouped
    // from the left; from the right it would be 1. An even number of signs, 200, gives back 3. In
    // the last row the nested 2 times 30 is 60 degrees, whose cosine in doubles is
    // 0.5000000000000001.
    const struct {
        QString text;
        double value;
    } table[] = {
        {powers, 1},
        {differences, -199},
        {nested, 2},
        {signs, 3},
        {"cos(" + nested + "*30)", 0.5000000000000001},
    };
    for (const auto& row : table) {
        const CompiledObject c = parser.doCompile(row.text);
        // Ends the test with the parser's message, as there would be no program to evaluate.
        ASSERT_EQ(c.errorStatus, 0) << c.errorMes.toStdString();
        EXPECT_EQ(parser.doEval(c.PolishArray), row.value);
    }
}

/*---- The steps on their own ----*/

// Messages that a whole compile cannot reach, since an earlier step or rule fails first; the steps
// still apply them to whatever text they are given.
TEST(MathParserCompileTest, StepMessagesOutOfAWholeCompile) {
    // Names the parser method a row calls. The character op matters for Oper alone; the other rows
    // carry a blank.
    enum class Step { Toks, Caret, Unary, Oper };
    // An empty message means that the step accepts the text. The Oper messages number the operator
    // among those of its kind, so the second plus of "1+2+(" is number 2. Unary gives an index
    // instead: in "minus(0,2)+-*3" the first ten characters are the rewritten sign, the plus is at
    // 10 and the faulty minus at 11.
    const struct {
        Step step;
        QString text;
        QChar op;
        QString message;
    } table[] = {
        // Commas survive only outside doCompile.
        {Step::Toks, ",2", ' ', "Syntax error. Erreur virgule : position 0."},
        {Step::Toks, "2,", ' ', "Syntax error. Erreur virgule : position 1."},
        {Step::Toks, "1,*2", ' ', "Syntax error. Entrée attendue : position2."},
        {Step::Toks, "1,2", ' ', ""},
        {Step::Toks, "max(1,2)", ' ', ""},
        {Step::Toks, "2+max(1,(2))", ' ', ""},
        // A function after a character of no class: the only way its "before" rules fail.
        {Step::Toks, "&cos(1)", ' ', "Syntax error. Opérateur attendu : position 0."},
        {Step::Toks, "&max(1,2)", ' ', "Syntax error. Opérateur attendu : position  0."},
        {Step::Caret, "^2", ' ', "Syntax error. Error at the first ^."},
        {Step::Caret, "2^", ' ', "Syntax error. Error at the last ^."},
        {Step::Unary, "2-", ' ', "Syntax error. Error at the last minus."},
        {Step::Unary, "2*-*3", ' ', "Syntax error. Error at position 2"},
        {Step::Unary, "2+-(3", ' ', "Syntax error. Error at position 2"},
        // The position is in the text as rewritten so far: "minus(0,2)+-*3".
        {Step::Unary, "-2+-*3", ' ', "Syntax error. Error at position 11"},
        {Step::Oper, "*2", '*', "Syntax error. Error at the first *"},
        {Step::Oper, "2/", '/', "Syntax error. Error at the last /."},
        {Step::Oper, "(*2", '*', "Syntax error. Error at  *  number 1."},
        {Step::Oper, "1+2+(", '+', "Syntax error. Error at  +  number 2."},
    };
    for (const auto& row : table) {
        // A new parser for each row, so the flag and message read below can come from this step
        // alone.
        MathParser parser;
        switch (row.step) {
        case Step::Toks:
            parser.checkToks(row.text);
            break;
        case Step::Caret:
            parser.conCaret(row.text);
            break;
        case Step::Unary:
            parser.conUnary(row.text);
            break;
        case Step::Oper:
            parser.conOper(row.text, row.op);
            break;
        }
        // The text a step returns is ignored here; its outcome is read from the parser's own
        // fields.
        EXPECT_EQ(parser.errorMes, row.message) << row.text.toStdString();
        EXPECT_EQ(parser.iserror, row.message.isEmpty() ? 0 : 1) << row.text.toStdString();
    }
}

// The text after each rewriting step; an empty column means the step leaves the text as it was.
TEST(MathParserCompileTest, RewritingStepsOnText) {
    // The columns follow the order of the steps, which settles the priorities. In "6*4/2" the
    // division goes first and leaves "6*div(4,2)", so the product then takes the finished call as
    // one operand: mul(6,div(4,2)). In "2^-1*3" the caret takes the sign along as part of its
    // operand, and the unary step then rewrites it inside the call.
    const struct {
        QString text;
        QString steps[6]; // conCaret, conUnary, then conOper for '/', '*', '-', '+'
    } table[] = {
        {"2^3^2", {"pow(2,pow(3,2))", "", "", "", "", ""}},
        {"-2^2", {"-pow(2,2)", "minus(0,pow(2,2))", "", "", "", ""}},
        {"1--2", {"", "1-minus(0,2)", "", "", "minus(1,minus(0,2))", ""}},
        {"8/2/2", {"", "", "div(div(8,2),2)", "", "", ""}},
        {"6*4/2", {"", "", "6*div(4,2)", "mul(6,div(4,2))", "", ""}},
        {"5+2-1", {"", "", "", "", "5+minus(2,1)", "plus(5,minus(2,1))"}},
        {"cos(1)^2", {"pow(cos(1),2)", "", "", "", "", ""}},
        {"-(1)/2", {"", "minus(0,(1))/2", "div(minus(0,(1)),2)", "", "", ""}},
        {"2^-1*3", {"pow(2,-1)*3", "pow(2,minus(0,1))*3", "", "mul(pow(2,minus(0,1)),3)", "", ""}},
    };
    // Signs are rewritten before this list is used, so a minus still in the text when '-' comes up
    // is a subtraction.
    const QChar ops[] = {'/', '*', '-', '+'};
    for (const auto& row : table) {
        MathParser parser;
        // Both run on from step to step: t is the output of the last step, and expected keeps its
        // value until a filled column replaces it.
        QString t = row.text, expected = row.text;
        for (int step = 0; step < 6; ++step) {
            if (step == 0)
                t = parser.conCaret(t);
            else if (step == 1)
                t = parser.conUnary(t);
            else
                t = parser.conOper(t, ops[step - 2]);
            if (!row.steps[step].isEmpty()) expected = row.steps[step];
            EXPECT_EQ(t, expected) << row.text.toStdString() << " step " << step;
        }
        EXPECT_EQ(parser.iserror, 0) << row.text.toStdString();
    }
}

TEST(MathParserCompileTest, OperandScanners) {
    // left is the index where the operand before i starts and right the index just past the
    // operand after it, both -1 when there is none. In "1+cos(60)*2" with i at 9 they are 2 and
    // 11: the function's name belongs to its operand. A sign may open the right operand, as in
    // "2*-3", but stays out of the left one, as in "-(1)*3". An unclosed or unopened parenthesis
    // gives -1, and so does an index outside the text.
    const struct {
        QString text;
        int i;
        int left, right;
    } table[] = {
        {"12.5*3", 4, 0, 6},  {"2*-3", 1, 0, 4},    {"2*-", 1, 0, -1},        {"2*", 1, 0, -1},
        {"2**3", 2, -1, 4},   {"pi*e", 2, 0, 4},    {"2*cos(60)+1", 1, 0, 9}, {"2*cos(60+1", 1, 0, -1},
        {"2*(1+2)", 1, 0, 7}, {"2*(1+2", 1, 0, -1}, {"cos(60)*2", 7, 0, 9},   {"1+cos(60)*2", 9, 2, 11},
        {"(1+2)*3", 5, 0, 7}, {")*3", 1, -1, 3},    {"1+2)*3", 4, -1, 6},     {"2(1)*3", 4, -1, 6},
        {"-(1)*3", 4, 1, 6},  {"+(1)*3", 4, -1, 6}, {"((1))*3", 5, 0, 7},     {"*", 0, -1, -1},
        {"2*", 5, -1, -1},    {"2*", -1, -1, -1},
    };
    // The scanners are called on a const parser: they report failure through -1 and cannot set its
    // error flag.
    const MathParser parser;
    for (const auto& row : table) {
        EXPECT_EQ(parser.goLeft(row.text, row.i), row.left) << row.text.toStdString() << " at " << row.i;
        EXPECT_EQ(parser.goRight(row.text, row.i), row.right) << row.text.toStdString() << " at " << row.i;
    }
}

TEST(MathParserCompileTest, Tokens) {
    // A name is read whole before it is classified, so "cosx" is a variable and not cos followed
    // by x, and "plus" is a function even without a parenthesis. A number takes in all its digits
    // and points, so "12.5.3" is one token here. An unknown character has no type but a length of
    // 1; only the end of the text gives length 0.
    const struct {
        QString text;
        int pos;
        QString type, value;
        int length;
    } table[] = {
        {"cos(1)", 0, "f1", "cos", 3}, {"2+max(", 2, "f2", "max", 3}, {"plus", 0, "f2", "plus", 4},
        {"cosx", 0, "v", "cosx", 4},   {"2*pi", 2, "v", "pi", 2},     {"12.5.3+1", 0, "n", "12.5.3", 6},
        {"1+2", 1, "oper", "+", 1},    {"1&2", 1, "", "&", 1},        {"12", 2, "", "", 0},
    };
    MathParser parser;
    for (const auto& row : table) {
        // The token comes back through three fields of the parser, which the next call overwrites.
        parser.nextToken(row.text, row.pos);
        EXPECT_EQ(parser.tokentype, row.type) << row.text.toStdString();
        EXPECT_EQ(parser.tokenvalue, row.value) << row.text.toStdString();
        EXPECT_EQ(parser.tokenlength, row.length) << row.text.toStdString();
    }
}

TEST(MathParserCompileTest, TrialRun) {
    // Short builders for program entries: a number carries its value and no name, a function its
    // name and a value that is not used.
    const auto n = [](double v) { return PolishPair{"n", v, {}}; };
    const auto f = [](const char* tag, const char* name) { return PolishPair{tag, 0, name}; };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A program passes when it leaves exactly one result that is not NaN; infinity is allowed, and
    // a variable needs no value from the caller. Too few operands and an entry that cannot be run
    // each have a message. An empty program, two results left over or a NaN give the bare prefix
    // with no reason.
    const struct {
        std::vector<PolishPair> program;
        int iserror;
        QString message;
    } table[] = {
        {{n(1)}, 0, ""},
        {{n(std::numeric_limits<double>::infinity())}, 0, ""},
        {{PolishPair{"v", 0, "x"}, f("f1", "cos")}, 0, ""},
        {{n(2), n(1), f("f2", "pow")}, 0, ""},
        {{f("f1", "cos")}, 1, "Syntax error. Check number of arguments in your functions."},
        {{n(1), f("f2", "plus")}, 1, "Syntax error. Check number of arguments in your functions."},
        {{n(1), PolishPair{"oper", 0, "+"}}, 1, "Syntax error. Can't evaluate."},
        {{}, 1, "Syntax error. "},
        {{n(1), n(2)}, 1, "Syntax error. "},
        {{n(nan), f("f1", "sin")}, 1, "Syntax error. "},
    };
    for (const auto& row : table) {
        MathParser parser;
        parser.checkEval(row.program);
        // formatProgram takes a compiled object, so the bare program is wrapped in one for the
        // failure text.
        EXPECT_EQ(parser.iserror, row.iserror) << formatProgram({row.program, {}, 0}).toStdString();
        EXPECT_EQ(parser.errorMes, row.message) << formatProgram({row.program, {}, 0}).toStdString();
    }
}

// An operator that the rewriting left in place cannot be evaluated.
TEST(MathParserCompileTest, LeftoverOperatorFailsTheTrial) {
    MathParser parser;
    // The signs have not been through conUnary, so the first minus has nothing on its left.
    // conOper then returns the text as it was and reports no error itself.
    const QString t = parser.conOper("-2-3", '-');
    EXPECT_EQ(t, "-2-3");
    EXPECT_EQ(parser.iserror, 0);
    // makeStack includes the trial run, which is where the leftover operator is noticed.
    const std::vector<PolishPair> program = parser.makeStack(t);
    EXPECT_EQ(parser.errorMes, "Syntax error. Can't evaluate.");
    // The entries are the text's tokens from the last to the first, with each minus still tagged
    // as an operator and not as a function.
    EXPECT_EQ(formatProgram({program, {}, 0}), "n:3 oper:- n:2 oper:-");
}

TEST(MathParserCompileTest, ParenthesisChecks) {
    // Unequal counts are reported without a position. In "(()))(()" there are four of each, and
    // the sixth character is the opening parenthesis that finds no partner to its right. An empty
    // text passes.
    const struct {
        QString text;
        QString message;
    } table[] = {
        {"(()())", ""},
        {"", ""},
        {"((", "Syntax error. Mismatched parenthesis."},
        {"())(", "Syntax error. Mismatched parenthesis at position number 4"},
        {"(()))(()", "Syntax error. Mismatched parenthesis at position number 6"},
    };
    for (const auto& row : table) {
        MathParser parser;
        parser.checkPars(row.text);
        EXPECT_EQ(parser.errorMes, row.message) << row.text.toStdString();
    }
}

} // namespace
