/*
 * Converts between doubles and text without depending on the locale. Writing starts from the
 * shortest digits std::to_chars finds and lays them out by decimal exponent; the decimal comma
 * form and the program listing both build on that text. Reading trims blanks, checks the grammar
 * by hand, and only then lets std::from_chars compute the value, with a fallback for literals
 * beyond a double's range.
 */
#include "parsers/Numbers.h"
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

// The blanks and line ends that may surround a number.
bool isBlank(char16_t c) {
    switch (c) {
    case 0x0009:
    case 0x000A:
    case 0x000B:
    case 0x000C:
    case 0x000D:
    case 0x0020:
    case 0x00A0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
    case 0xFEFF:
        return true;
    }
    return c >= 0x2000 && c <= 0x200A;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Value of an unsigned decimal literal whose digits overflow or underflow a double: only the side it
// falls on matters, which the position of its first significant digit tells.
double outOfRange(const std::string& s) {
    // The literal is treated as 0.d × 10^magnitude, d starting at its first nonzero digit: "123"
    // gives 3, "0.001" gives -2. Adding the exponent then tells the side, so "1e400" gives 401 and
    // infinity, "0.001e-400" gives -402 and 0.
    const size_t ePos = s.find_first_of("eE");
    const std::string mantissa = s.substr(0, ePos);
    long long magnitude = 0;
    bool significant = false;
    const size_t point = mantissa.find('.');
    const size_t integerDigits = point == std::string::npos ? mantissa.size() : point;
    for (size_t i = 0; i < mantissa.size(); ++i) {
        if (mantissa[i] == '.' || mantissa[i] == '0') continue;
        magnitude = i < integerDigits ? static_cast<long long>(integerDigits - i)
                                      : -static_cast<long long>(i - integerDigits - 1);
        significant = true;
        break;
    }
    if (!significant) return 0;
    if (ePos != std::string::npos) {
        // Exponents far beyond any double saturate; the sign is all that is left to read.
        const std::string exponent = s.substr(ePos + 1);
        const bool negative = !exponent.empty() && exponent[0] == '-';
        long long e = 0;
        // The cap stops e from overflowing on a very long exponent; the sign and dot are skipped
        // because they are not digits.
        for (char c : exponent)
            if (isDigit(c) && e < 1'000'000) e = e * 10 + (c - '0');
        magnitude += negative ? -e : e;
    }
    return magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

} // namespace

QString texteVirgule(double x) {
    return numberToText(x).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString numberToText(double x) {
    if (std::isnan(x)) return QStringLiteral("NaN");
    if (std::isinf(x)) return x > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // Catches -0 as well, since it compares equal to 0, so no "-0" is written.
    if (x == 0) return QStringLiteral("0");

    char buffer[64];
    // The sign is left out here and put back at the end, so the layout below handles digits only.
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x), std::chars_format::scientific).ptr;
    const std::string s(buffer, end);
    const size_t ePos = s.find('e');
    std::string digits;
    for (size_t i = 0; i < ePos; ++i)
        if (s[i] != '.') digits += s[i];
    const int k = int(digits.size());
    const int n = std::atoi(s.c_str() + ePos + 1) + 1; // the value is 0.digits × 10^n

    std::string out;
    // Example: 1234.5 arrives as "1.2345e+03", so digits is "12345", k is 5 and n is 4, which
    // takes the second branch. 1500 has k 2 and n 4 and is padded with two zeros here; 0.00015 has
    // n -3 and gets three zeros after "0.".
    if (k <= n && n <= 21) {
        out = digits + std::string(size_t(n - k), '0');
    } else if (0 < n && n <= 21) {
        out = digits.substr(0, size_t(n)) + '.' + digits.substr(size_t(n));
    } else if (-6 < n && n <= 0) {
        out = "0." + std::string(size_t(-n), '0') + digits;
    } else {
        out = digits.substr(0, 1);
        if (k > 1) out += '.' + digits.substr(1);
        out += n - 1 >= 0 ? "e+" : "e-";
        out += std::to_string(std::abs(n - 1));
    }
    if (x < 0) out.insert(out.begin(), '-');
    return QString::fromStdString(out);
}

double textToNumber(const QString& text) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    qsizetype from = 0, to = text.size();
    while (from < to && isBlank(text[from].unicode()))
        ++from;
    while (to > from && isBlank(text[to - 1].unicode()))
        --to;
    if (from == to) return 0;

    std::string s;
    s.reserve(size_t(to - from));
    for (qsizetype i = from; i < to; ++i) {
        const char16_t c = text[i].unicode();
        // Must come before the narrowing cast, which could otherwise turn a foreign character into
        // a valid digit.
        if (c > 0x7F) return nan;
        s += char(c);
    }
    bool negative = false;
    size_t i = 0;
    // s has at least one character here, because blank text has already returned.
    if (s[0] == '+' || s[0] == '-') {
        negative = s[0] == '-';
        ++i;
    }
    const std::string body = s.substr(i);
    if (body == "Infinity")
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();

    // digits [. digits] or . digits, then an optional exponent: checked here, so that the reader below
    // never accepts a form of its own ("inf", "nan", hexadecimal).
    size_t j = 0;
    size_t mantissaDigits = 0;
    while (j < body.size() && isDigit(body[j]))
        ++j, ++mantissaDigits;
    if (j < body.size() && body[j] == '.') {
        ++j;
        while (j < body.size() && isDigit(body[j]))
            ++j, ++mantissaDigits;
    }
    // Accepts "5." and ".5" but refuses a lone "." or a bare sign.
    if (mantissaDigits == 0) return nan;
    if (j < body.size() && (body[j] == 'e' || body[j] == 'E')) {
        ++j;
        if (j < body.size() && (body[j] == '+' || body[j] == '-')) ++j;
        size_t exponentDigits = 0;
        while (j < body.size() && isDigit(body[j]))
            ++j, ++exponentDigits;
        if (exponentDigits == 0) return nan;
    }
    if (j != body.size()) return nan;

    // The reader takes no "+" in the exponent.
    std::string literal;
    literal.reserve(body.size());
    // After the checks above, a plus can only stand in the exponent, so "1e+5" becomes "1e5".
    for (size_t c = 0; c < body.size(); ++c)
        if (!(body[c] == '+' && c > 0)) literal += body[c];

    double value = 0;
    const auto result =
        std::from_chars(literal.data(), literal.data() + literal.size(), value, std::chars_format::general);
    // std::from_chars leaves value untouched when out of range, so the result has to come from the
    // literal itself.
    if (result.ec == std::errc::result_out_of_range)
        value = outOfRange(literal);
    else if (result.ec != std::errc() || result.ptr != literal.data() + literal.size())
        return nan;
    return negative ? -value : value;
}

double roundHalfUp(double x, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Halves go towards positive infinity, not away from zero: 2.5 gives 3, -2.5 gives -2.
    return std::floor(x * scale + 0.5) / scale;
}

QString formatProgram(const CompiledObject& compiled) {
    QString out;
    for (const PolishPair& pair : compiled.PolishArray) {
        if (!out.isEmpty()) out += QChar(' ');
        out += pair.tag + QChar(':');
        // Only "n" pairs carry their payload in number; the others are written by name.
        if (pair.tag == u"n")
            out += std::isnan(pair.number) ? QStringLiteral("nan") : numberToText(pair.number);
        else
            out += pair.name;
    }
    return out;
}
