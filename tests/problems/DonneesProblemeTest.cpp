#include "problems/DonneesProbleme.h"
#include "art/Problemes.h"
#include "parsers/MathParser.h"
#include "parsers/Numbers.h"
#include "tools/ClavierNum.h"
#include <cmath>
#include <gtest/gtest.h>

namespace {

int code(int probleme, const char* affichage) {
    return donneesProbleme(probleme).reponses.code(QString::fromUtf8(affichage));
}

} // namespace

// Every edge of the answers tables, as typed on the keypad (decimal comma).
TEST(DonneesProbleme, BandesDesReponses) {
    const struct {
        int probleme;
        const char* saisie;
        int code;
    } cas[] = {
        // Problem 1: only the text "13" itself is right.
        {1, "13", 1},
        {1, "13,0", 2},
        {1, "013", 2},
        {1, "13,04", 2},
        {1, "12,5", 2},
        {1, "12", 2},
        {1, "14", 2},
        {1, "14,1", 0},
        {1, "11,9", 0},
        // Problem 2: right from 40050 to 40100, code 3 around them.
        {2, "40050", 1},
        {2, "40100", 1},
        {2, "40065", 1},
        {2, "40100,01", 3},
        {2, "40049,9", 3},
        {2, "39700", 3},
        {2, "40500", 3},
        {2, "40500,1", 0},
        {2, "39699,9", 0},
        {2, "40000", 3},
        // Problems 3 and 4: close only below the right value.
        {3, "39", 1},
        {3, "39,0", 1},
        {3, "38,6", 2},
        {3, "38", 2},
        {3, "39,2", 0},
        {3, "37,9", 0},
        {4, "87", 1},
        {4, "86,5", 2},
        {4, "86", 2},
        {4, "87,5", 0},
        {4, "85,9", 0},
        // Problem 5: nine digits.
        {5, "108000000", 1},
        {5, "107000000", 2},
        {5, "107999999", 2},
        {5, "108000001", 0},
        {5, "106999999", 0},
        {5, "108", 0},
        // Problem 6: close on both sides.
        {6, "22,5", 1},
        {6, "22", 2},
        {6, "22,4", 2},
        {6, "23", 2},
        {6, "23,1", 0},
        {6, "21,9", 0},
        // What is no number is wrong everywhere.
        {1, "?", 0},
        {2, "1,2,3", 0},
        {6, "Erreur de syntaxe\nou erreur de calcul...", 0},
    };
    for (const auto& c : cas)
        EXPECT_EQ(code(c.probleme, c.saisie), c.code) << "problème " << c.probleme << " : " << c.saisie;
    EXPECT_EQ(QStringLiteral("108000000").size(), ClavierNum::Limite);
}

// Each statement leads to its right answer: the computation written beside it, made with the
// program's own expression engine (in degrees) from the numbers the statement gives, rounded as its
// question asks, is judged right; the unrounded value is at least close.
TEST(DonneesProbleme, LesEnoncesMenentALaReponse) {
    const struct {
        int probleme;
        const char* calcul;
        int decimales;
        const char* arrondi;
        std::vector<const char*> nombres;
        double attendu;
    } cas[] = {
        {1, "13.5*sin(75)", 0, "arrondie au mètre", {"13,5~m", "75°"}, 13},
        {2, "840*360/atan(0.53/4)", 0, "arrondi au kilomètre", {"840~km", "4~m", "53~cm"}, 40065},
        {3, "atan(0.8/1)", 0, "arrondie au degré", {"BC~=~0,8~m", "AB~=~1~m"}, 39},
        {4, "50*tan(60)", 0, "arrondie au mètre", {"PO~=~50~m", "60°"}, 87},
        {5, "150*1000000*sin(46)", -6, "arrondie au million de km", {"150~millions de km", "46°"}, 108000000},
        {6, "18/cos(37)", 1, "arrondie au dixième de mètre", {"JH~=~18~m", "37°"}, 22.5},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.probleme);
        const QString enonce = art::enonceProbleme(c.probleme);
        const QString question = art::questionProbleme(c.probleme);
        for (const char* nombre : c.nombres)
            EXPECT_TRUE(enonce.contains(QString::fromUtf8(nombre).replace('~', QChar(0x00A0)))) << nombre;
        EXPECT_TRUE(question.contains(QString::fromUtf8(c.arrondi).replace('~', QChar(0x00A0))));

        MathParser parser;
        const CompiledObject programme = parser.doCompile(QString::fromLatin1(c.calcul));
        ASSERT_EQ(programme.errorStatus, 0) << programme.errorMes.toStdString();
        const double brut = parser.doEval(programme.PolishArray);
        const double arrondi = roundHalfUp(brut, c.decimales);
        EXPECT_DOUBLE_EQ(arrondi, c.attendu);
        const QString saisie = numberToText(arrondi).replace('.', ',');
        EXPECT_EQ(donneesProbleme(c.probleme).reponses.code(saisie), 1) << saisie.toStdString();
        EXPECT_LE(saisie.size(), ClavierNum::Limite);
        EXPECT_NE(donneesProbleme(c.probleme).reponses.code(numberToText(brut).replace('.', ',')), 0);
    }
}

// The statements keep French typography: no straight apostrophe, a no-break space before the
// high signs and inside no guillemet left open, and no break between a number and its unit.
TEST(DonneesProbleme, TypographieDesEnonces) {
    for (int n = 1; n <= 6; ++n) {
        for (const QString& t : {art::enonceProbleme(n), art::questionProbleme(n)}) {
            SCOPED_TRACE(t.toStdString());
            EXPECT_FALSE(t.isEmpty());
            EXPECT_FALSE(t.contains('\''));
            for (int i = 0; i < t.size(); ++i) {
                if (QStringLiteral(":;!?").contains(t[i])) {
                    // A colon inside "J.-C." never occurs; every high sign follows a no-break space.
                    ASSERT_GT(i, 0);
                    EXPECT_EQ(t[i - 1], QChar(0x00A0)) << i;
                }
                if (t[i].isDigit() && i + 2 < t.size() && t[i + 1] == ' ' &&
                    QStringLiteral("mck").contains(t[i + 2]))
                    ADD_FAILURE() << "unité séparée de son nombre à " << i;
            }
        }
    }
}
