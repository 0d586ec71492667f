#pragma once
#include <QString>

// French typography for the texts we write: "~" in a text stands for a no-break space (before ":",
// ";", "!", "?", inside « »), and a fraction written inline such as "AB/AC" is glued so that no line
// breaks at its slash.
namespace art {

inline QString fr(const char* utf8) {
    return QString::fromUtf8(utf8)
        .replace(QLatin1Char('~'), QChar(0x00A0))
        .replace(QStringLiteral("/"), QStringLiteral("\u2060/\u2060"));
}

} // namespace art
