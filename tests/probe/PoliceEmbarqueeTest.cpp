// The embedded font is cut at build time to the characters the program can show: every character of
// every text must still be in it, or it would be drawn from another font (or as a box). The texts are
// gathered three ways: the string and character literals of the sources (comments left out), the
// texts of every screen as the probe sees them on entering it (numbers, names and messages put
// together at run time), and what a pupil can type into a field.
#include "app/Appli.h"
#include "app/NumerosEcrans.h"
#include "platform/Node.h"
#include "platform/TextField.h"
#include "probe/Harness.h"
#include <QDirIterator>
#include <QFile>
#include <QRawFont>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// Where each character was found first: a file and line, or a screen and a node.
using Origines = std::map<char32_t, QString>;

void ajoute(Origines& o, const QString& texte, const QString& ou) {
    for (const char32_t c : texte.toUcs4())
        o.emplace(c, ou);
}

/*---- The literals of the sources ----*/

// Reads the escape at `s[i]` (just after the backslash) and returns the character it stands for.
char32_t echappement(const QString& s, qsizetype& i) {
    const QChar e = s.at(i++);
    const auto hex = [&](int maxi) {
        char32_t v = 0;
        for (int n = 0; n < maxi && i < s.size() && isxdigit(s.at(i).toLatin1()); ++n, ++i)
            v = v * 16 + static_cast<char32_t>(QString(s.at(i)).toUInt(nullptr, 16));
        return v;
    };
    switch (e.unicode()) {
    case 'n':
        return '\n';
    case 't':
        return '\t';
    case 'r':
        return '\r';
    case 'u':
        return hex(4);
    case 'U':
        return hex(8);
    case 'x':
        return hex(8);
    default:
        if (e.isDigit()) { // octal, up to three digits
            char32_t v = static_cast<char32_t>(e.digitValue());
            for (int n = 0; n < 2 && i < s.size() && s.at(i) >= u'0' && s.at(i) <= u'7'; ++n, ++i)
                v = v * 8 + static_cast<char32_t>(s.at(i).digitValue());
            return v;
        }
        return e.unicode();
    }
}

// Every string and character literal of one source file, comments left out.
void litteraux(const QString& fichier, Origines& o) {
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << fichier.toStdString();
    const QString s = QString::fromUtf8(f.readAll());
    int ligne = 1;
    for (qsizetype i = 0; i < s.size();) {
        const QChar c = s.at(i);
        if (c == u'\n') {
            ++ligne;
            ++i;
        } else if (s.mid(i, 2) == QLatin1String("//")) {
            while (i < s.size() && s.at(i) != u'\n')
                ++i;
        } else if (s.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype fin = s.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype j = fin < 0 ? s.size() : fin + 2;
            ligne += static_cast<int>(s.mid(i, j - i).count(u'\n'));
            i = j;
        } else if (c == u'R' && s.mid(i + 1, 1) == QLatin1String("\"")) {
            // A raw string: R"delimiter( ... )delimiter".
            const qsizetype ouvre = s.indexOf(u'(', i + 2);
            if (ouvre < 0) break;
            const QString fin = u')' + s.mid(i + 2, ouvre - i - 2) + u'"';
            const qsizetype ferme = s.indexOf(fin, ouvre + 1);
            if (ferme < 0) break;
            const QString corps = s.mid(ouvre + 1, ferme - ouvre - 1);
            ajoute(o, corps, QStringLiteral("%1:%2").arg(fichier).arg(ligne));
            ligne += static_cast<int>(corps.count(u'\n'));
            i = ferme + fin.size();
        } else if (c == u'"' || (c == u'\'' && (i == 0 || !s.at(i - 1).isDigit()))) {
            // A string, or a character (a quote after a digit separates digits: 1'000).
            const QChar fin = c;
            QString corps;
            for (++i; i < s.size() && s.at(i) != fin && s.at(i) != u'\n';) {
                if (s.at(i) == u'\\') {
                    ++i;
                    if (i < s.size())
                        corps += QString::fromUcs4(std::u32string(1, echappement(s, i)).c_str(), 1);
                } else
                    corps += s.at(i++);
            }
            ++i;
            ajoute(o, corps, QStringLiteral("%1:%2").arg(fichier).arg(ligne));
        } else
            ++i;
    }
}

/*---- The screens ----*/

void textesDe(const Node* n, const QString& ecran, Origines& o) {
    if (const auto* t = dynamic_cast<const TextField*>(n))
        ajoute(o, t->text(), QStringLiteral("%1, %2").arg(ecran, n->name()));
    for (const auto& c : n->children())
        textesDe(c.get(), ecran, o);
}

/*---- The check ----*/

// Characters that Carlito itself lacks: drawn from the system's fallback font, as they always were.
const std::set<char32_t> HorsDeCarlito = {U'∈'};

// The characters missing from the embedded font, each named with its code and where it was found.
QStringList manquants(const Origines& o) {
    QFile f(QStringLiteral(":/fonts/OrtalisTexte-Bold.ttf"));
    if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("the embedded font cannot be read")};
    const QRawFont police(f.readAll(), 32);
    if (!police.isValid()) return {QStringLiteral("the embedded font is not a font")};
    QStringList absents;
    for (const auto& [c, ou] : o) {
        // Line breaks and tabs are laid out, not drawn; joiners and soft hyphens are never drawn.
        if (QChar::category(c) == QChar::Other_Control || QChar::category(c) == QChar::Other_Format ||
            HorsDeCarlito.count(c))
            continue;
        if (!police.supportsCharacter(c))
            absents << QStringLiteral("U+%1 « %2 » (%3)")
                           .arg(QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, u'0'))
                           .arg(QString::fromUcs4(&c, 1), ou);
    }
    return absents;
}

TEST(PoliceEmbarquee, HoldsEveryCharacterOfTheSourcesLiterals) {
    Origines o;
    QDirIterator it(QStringLiteral(ORTALIS_SOURCES), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    int fichiers = 0;
    while (it.hasNext()) {
        litteraux(it.next(), o);
        ++fichiers;
    }
    ASSERT_GT(fichiers, 50);
    // The literals hold the course's French: its accents and its typography.
    for (const char32_t c : {U'é', U'\u00A0', U'«', U'’'})
        EXPECT_TRUE(o.count(c)) << "U+" << std::hex << static_cast<unsigned>(c);
    {
        const QStringList m = manquants(o);
        EXPECT_TRUE(m.isEmpty()) << m.join(u'\n').toStdString();
    }
}

TEST(PoliceEmbarquee, HoldsEveryCharacterOfTheScreensTexts) {
    Origines o;
    for (const auto& d : ecran::table) {
        if (d.numero == ecran::Demarrage) continue;
        for (unsigned graine = 1; graine <= 3; ++graine) {
            Harness h(1024, 768, graine);
            h.start();
            if (d.numero != ecran::Menu) h.app().afficheEcran(d.numero);
            h.advance(1);
            textesDe(h.root(), QStringLiteral("screen %1").arg(static_cast<int>(d.numero)), o);
        }
    }
    ASSERT_GT(o.size(), 60u);
    {
        const QStringList m = manquants(o);
        EXPECT_TRUE(m.isEmpty()) << m.join(u'\n').toStdString();
    }
}

TEST(PoliceEmbarquee, HoldsWhatAPupilCanType) {
    // Every printable character of Latin-1 and Latin Extended-A (names in the report's fields), and
    // every letter that a dead key's accent and a Latin letter compose into.
    Origines o;
    for (char32_t c = 0x20; c <= 0x17F; ++c)
        if (c < 0x7F || c >= 0xA0) o.emplace(c, QStringLiteral("typed"));
    const QString lettres = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    for (const char16_t accent :
         {0x300, 0x301, 0x302, 0x303, 0x304, 0x306, 0x307, 0x308, 0x30A, 0x30B, 0x30C, 0x327, 0x328})
        for (const QChar l : lettres) {
            const QString compose = (QString(l) + QChar(accent)).normalized(QString::NormalizationForm_C);
            // A letter that takes no such accent keeps it apart, and the field drops the accent.
            if (compose.size() == 1)
                ajoute(o, compose, QStringLiteral("dead key U+%1").arg(int(accent), 4, 16));
        }
    ASSERT_GT(o.size(), 300u);
    {
        const QStringList m = manquants(o);
        EXPECT_TRUE(m.isEmpty()) << m.join(u'\n').toStdString();
    }
}

TEST(PoliceEmbarquee, LacksOnlyWhatCarlitoLacks) {
    // The characters left to the fallback font are in no Carlito: the system's font lacks them too.
    QFile f(QStringLiteral(ORTALIS_CARLITO));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << ORTALIS_CARLITO;
    const QRawFont carlito(f.readAll(), 32);
    ASSERT_TRUE(carlito.isValid());
    EXPECT_TRUE(carlito.supportsCharacter(U'é'));
    for (const char32_t c : HorsDeCarlito)
        EXPECT_FALSE(carlito.supportsCharacter(c)) << "U+" << std::hex << static_cast<unsigned>(c);
}

TEST(PoliceEmbarquee, NamesAMissingCharacter) {
    // The check itself: a character the font was cut without is reported with its code and origin.
    Origines o;
    ajoute(o, QStringLiteral("Ж"), QStringLiteral("here"));
    const QStringList m = manquants(o);
    ASSERT_EQ(m.size(), 1);
    EXPECT_TRUE(m.first().contains(QStringLiteral("U+0416"))) << m.first().toStdString();
    EXPECT_TRUE(m.first().contains(QStringLiteral("here"))) << m.first().toStdString();
}

} // namespace
