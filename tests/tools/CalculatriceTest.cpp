// The calculator: typing rules and limits, second mode, the back key's whole entries, EXE through the
// expression engine and the text of its results, key colours and light-ups, and the probe.
#include "Scene.h"
#include "platform/TextField.h"
#include "tools/OutilsReponse.h"
#include "tools/ProbeCalc.h"
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// The line feed counts as one character, which makes the text exactly 40 long. The tests of the
// length limit rely on that.
const QString Erreur = QStringLiteral("Erreur de syntaxe\nou erreur de calcul...");

// Each test gets a new scene and calculator. Members are destroyed in reverse order, so outils
// goes while the scene still exists. The calc pointer is set once in SetUp and is not reset by a
// removal, so tests that remove the tool read the state through outils afterwards.
struct CalculatriceTest : ::testing::Test {
    Scene scene;
    OutilsReponse outils;
    Calculatrice* calc = nullptr;

    void SetUp() override { calc = outils.addCalculatrice(scene.hote); }
    QString affichage() const { return calc->texte(); }
    void presse(const QString& touche) { scene.press("calculatrice/" + touche); }
    // The key toggles, so the current mode is read first; pressing it blindly would leave the
    // wrong mode whenever the wanted one was already on.
    void seconde(bool voulue) {
        if (calc->seconde() != voulue) presse("btSeconde");
    }

    // Types an expression the way a pupil does, key by key, switching the second mode as needed.
    void tape(const QString& expression) {
        // The position in this string gives the key number: "(" is bt10, "+" is bt12 and "," is
        // bt16. Reordering it would press other keys.
        static const QString operations = QStringLiteral("()+-×÷,");
        // Each name includes its opening bracket because a single key types both, and the index
        // then moves past the whole entry.
        static const QStringList fonctions{"acos(", "asin(", "atan(", "cos(", "sin(", "tan(", "racine("};
        for (qsizetype i = 0; i < expression.size();) {
            const QStringView reste = QStringView(expression).mid(i);
            bool fait = false;
            for (const QString& f : fonctions) {
                if (!reste.startsWith(f)) continue;
                if (f == "racine(") {
                    seconde(true);
                    presse("btCarre");
                } else {
                    seconde(f.startsWith('a'));
                    // Dropping the bracket and any leading "a" leaves the base name: "atan(" gives
                    // "tan", index 2, hence bt19. The direct and inverse functions share a key,
                    // and the mode set just before tells them apart.
                    const int k = QStringList{"cos", "sin", "tan"}.indexOf(f.right(4).left(3));
                    presse(QStringLiteral("bt%1").arg(17 + k));
                }
                i += f.size();
                fait = true;
                break;
            }
            if (fait) continue;
            const QChar c = expression.at(i++);
            if (c == QChar(0x00B2)) {
                // In second mode the same key would type "racine(" instead of the square.
                seconde(false);
                presse("btCarre");
            } else if (c.isDigit()) {
                presse(QStringLiteral("bt%1").arg(c.digitValue()));
            } else {
                // A failed ASSERT returns from this helper only; the calling test goes on with a
                // partly typed expression.
                ASSERT_GE(operations.indexOf(c), 0) << "no key for " << QString(c).toStdString();
                presse(QStringLiteral("bt%1").arg(10 + operations.indexOf(c)));
            }
        }
    }
    // Clearing first keeps the previous result or error out of the new expression. The mode left
    // by an earlier call does not matter, since tape sets it before each key that depends on it.
    QString calcule(const QString& expression) {
        presse("btAC");
        tape(expression);
        presse("btEXE");
        return affichage();
    }
};

// A text of n characters that no rule treats specially.
QString longueur(int n) {
    return QString(n, QChar('1'));
}

} // namespace

// The results keep the noise of double arithmetic on angles in degrees, so cos(90) is tiny but not
// 0 and tan(90) is huge but finite. Division by zero shows an infinity, while the root of a
// negative number is an error. Plain notation holds down to 0,000001; 3,3333333333333335e-7 is
// below that and takes an exponent, as does a result of 1e21 or more.
TEST_F(CalculatriceTest, ResultsAsTheEngineGivesThemToTheLastDigit) {
    const struct {
        QString expression, affichage;
    } cas[] = {
        {"cos(60)", "0,5000000000000001"},
        {"acos(0,5)", "60,00000000000001"},
        {"2×cos(60)", "1,0000000000000002"},
        {"cos(90)", "6,123233995736766e-17"},
        {"tan(90)", "16331239353195370"},
        {"10÷3", "3,3333333333333335"},
        {"1÷0", "Infinity"},
        {"-1÷0", "-Infinity"},
        {"racine(-1)", Erreur},
        {"3²+4²", "25"},
        {"racine(3²+4²)", "5"},
        {"0,1+0,2", "0,30000000000000004"},
        {"cos(", Erreur},
        {"0", "0"},
        {"5-5", "0"},
        {"2-5", "-3"},
        {"1÷3000000", "3,3333333333333335e-7"},
        {"1÷1000000", "0,000001"},
        {"99999999999×99999999999", "9,9999999998e+21"},
        {"1,5×10000000000", "15000000000"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(calcule(c.expression), c.affichage) << c.expression.toStdString();
}

TEST_F(CalculatriceTest, FirstKeyReplacesTheZeroButSquareAppendsToIt) {
    EXPECT_EQ(affichage(), "0");
    presse("bt7");
    EXPECT_EQ(affichage(), "7");
    presse("btAC");
    presse("btCarre");
    EXPECT_EQ(affichage(), "0²");
    presse("btAC");
    seconde(true);
    presse("btCarre");
    EXPECT_EQ(affichage(), "racine(");
    // The second mode stays on after a key, so the same key types another root. This one is
    // appended, because the display is no longer the lone zero.
    presse("btCarre");
    EXPECT_EQ(affichage(), "racine(racine(");
}

// A computed "0" is treated like the initial zero, so 8 replaces it instead of giving "08". Any
// other result stays as the start of the next expression.
TEST_F(CalculatriceTest, AResultOfZeroIsReplacedByTheNextKeyOthersAreTypedOn) {
    EXPECT_EQ(calcule("5-5"), "0");
    presse("bt8");
    EXPECT_EQ(affichage(), "8");
    EXPECT_EQ(calcule("cos(60)"), "0,5000000000000001");
    presse("bt12");
    presse("bt1");
    EXPECT_EQ(affichage(), "0,5000000000000001+1");
}

// These displays are short enough for "+1" to be typed after them, so the error comes from EXE:
// the engine does not accept the "e" or the word Infinity as input.
TEST_F(CalculatriceTest, ResultsInExponentFormOrInfinityCannotBeReused) {
    for (const QString& e :
         {QStringLiteral("cos(90)"), QStringLiteral("1÷0"), QStringLiteral("99999999999×99999999999")}) {
        calcule(e);
        presse("bt12");
        presse("bt1");
        presse("btEXE");
        EXPECT_EQ(affichage(), Erreur) << e.toStdString();
    }
}

// Single-character keys work while the display has fewer than 40 characters. The function keys
// work up to 42 and add their whole name, so "cos(" takes 42 to 46, and at 43 nothing is typed.
TEST_F(CalculatriceTest, LengthLimits) {
    const struct {
        int avant;
        QString touche;
        int apres;
    } cas[] = {
        {39, "bt5", 40},     {40, "bt5", 40},     {39, "bt12", 40}, {40, "bt12", 40}, {40, "bt16", 40},
        {39, "btCarre", 40}, {40, "btCarre", 40}, {42, "bt17", 46}, {43, "bt17", 43},
    };
    for (const auto& c : cas) {
        calc->setAffichage(longueur(c.avant));
        presse(c.touche);
        EXPECT_EQ(affichage().size(), c.apres) << c.avant << " " << c.touche.toStdString();
    }
    // The longest display: a function in second mode on 42 characters.
    calc->setAffichage(longueur(42));
    seconde(true);
    presse("bt18");
    EXPECT_EQ(affichage(), longueur(42) + "asin(");
    // Still in second mode, this key would add "racine(", but 47 characters are past its limit and
    // the display stays as it is.
    presse("btCarre");
    EXPECT_EQ(affichage().size(), 47);
}

TEST_F(CalculatriceTest, ErrorTextBlocksTypingButNotFunctionKeys) {
    EXPECT_EQ(calcule("racine(-1)"), Erreur);
    // At 40 characters the error text is already at the limit of the ordinary keys, which is why
    // they leave it unchanged, while the function keys may still add to it up to 42.
    EXPECT_EQ(Erreur.size(), 40);
    for (const char* t : {"bt3", "bt10", "bt12", "bt14", "bt16", "btCarre"}) {
        presse(QString::fromLatin1(t));
        EXPECT_EQ(affichage(), Erreur) << t;
    }
    seconde(true);
    presse("btCarre");
    EXPECT_EQ(affichage(), Erreur);
    // Accepted at 40 characters, "atan(" is then taken off as one entry by the first back press;
    // the second removes a single character of the message itself.
    presse("bt19");
    EXPECT_EQ(affichage(), Erreur + "atan(");
    presse("btBack");
    EXPECT_EQ(affichage(), Erreur);
    presse("btBack");
    EXPECT_EQ(affichage(), Erreur.left(39));
    presse("btAC");
    EXPECT_EQ(affichage(), "0");
}

// The longest name has to win: taking only "cos(" off "12+acos(" would leave "12+a". A bracket
// that follows no function name goes alone, a finished "cos(60)" loses just its last character,
// and a display that would become empty shows "0".
TEST_F(CalculatriceTest, BackRemovesTheLastEntryAsAWhole) {
    const struct {
        QString avant, apres;
    } cas[] = {
        {"7", "0"},          {"0", "0"},       {"12", "1"},           {"2×(", "2×"}, {"12+acos(", "12+"},
        {"12+asin(", "12+"}, {"atan(", "0"},   {"12+cos(", "12+"},    {"sin(", "0"}, {"3×tan(", "3×"},
        {"2+racine(", "2+"}, {"racine(", "0"}, {"cos(60)", "cos(60"}, {"3²", "3"},   {"((", "("},
    };
    for (const auto& c : cas) {
        calc->setAffichage(c.avant);
        presse("btBack");
        EXPECT_EQ(affichage(), c.apres) << c.avant.toStdString();
    }
}

// Here the text comes from real key presses, and back is pressed once with the second mode on and
// once with it off. Both must restore "12+", so the removal does not depend on the mode.
TEST_F(CalculatriceTest, BackAfterAFunctionKeyReturnsToTheTextBefore) {
    tape("12+");
    seconde(true);
    presse("bt17");
    EXPECT_EQ(affichage(), "12+acos(");
    presse("btBack");
    EXPECT_EQ(affichage(), "12+");
    seconde(false);
    presse("bt17");
    EXPECT_EQ(affichage(), "12+cos(");
    presse("btBack");
    EXPECT_EQ(affichage(), "12+");
}

// Toggling the mode must leave the typed "12" alone, and the second press has to restore the
// labels and the look of the square key.
TEST_F(CalculatriceTest, SecondModeSwitchesLabelsAndTheSquareKeyOnly) {
    tape("12");
    presse("btSeconde");
    EXPECT_EQ(scene.hote->findAs<TextField>("calculatrice/bt17/val")->text(), "acos");
    EXPECT_EQ(scene.hote->findAs<TextField>("calculatrice/bt18/val")->text(), "asin");
    EXPECT_EQ(scene.hote->findAs<TextField>("calculatrice/bt19/val")->text(), "atan");
    EXPECT_EQ(scene.n("calculatrice/btCarre")->look(), 2);
    EXPECT_EQ(affichage(), "12");
    presse("btSeconde");
    EXPECT_EQ(scene.hote->findAs<TextField>("calculatrice/bt17/val")->text(), "cos");
    EXPECT_EQ(scene.n("calculatrice/btCarre")->look(), 1);
    EXPECT_EQ(affichage(), "12");
}

TEST_F(CalculatriceTest, KeyColoursAtBuild) {
    // Applied to black, a full tint returns its own colour, so the helper reads the tint without
    // painting the key.
    auto couleur = [&](const QString& p) {
        return scene.n("calculatrice/" + p)->colorTransform().apply(0x000000);
    };
    for (int i = 10; i <= 16; ++i) {
        EXPECT_EQ(couleur(QStringLiteral("bt%1/fond").arg(i)), 0xA0D468u) << i;
        EXPECT_EQ(couleur(QStringLiteral("bt%1/val").arg(i)), 0xFFFFFFu) << i;
    }
    for (int i = 17; i <= 19; ++i) {
        EXPECT_EQ(couleur(QStringLiteral("bt%1/fond").arg(i)), 0x4FC0ECu) << i;
        EXPECT_EQ(scene.hote->findAs<TextField>(QStringLiteral("calculatrice/bt%1/val").arg(i))->size(), 25);
    }
    EXPECT_EQ(couleur("btAC/fond"), 0xFB6E53u);
    EXPECT_EQ(couleur("btEXE/fond"), 0xA57EE8u);
    EXPECT_EQ(scene.hote->findAs<TextField>("calculatrice/btAC/val")->text(), "AC");
    EXPECT_EQ(scene.hote->findAs<TextField>("calculatrice/btEXE/val")->text(), "EXE");
}

TEST_F(CalculatriceTest, LightUpsGoBackToTheRestingColours) {
    const struct {
        QString touche;
        Color allume, repos;
    } cas[] = {{"bt12", 0x7CBB46, 0xA0D468},
               {"bt17", 0x3BAEDA, 0x4FC0EC},
               {"btCarre", 0x3BAEDA, 0x4FC0EC},
               {"btBack", 0xA57EE8, 0xFB6E53},
               {"btAC", 0xA57EE8, 0xFB6E53}};
    for (const auto& c : cas) {
        // A short display keeps the key clear of the length limits, which would otherwise leave it
        // unlit, and gives back something to remove.
        calc->setAffichage("1");
        Node* fond = scene.n("calculatrice/" + c.touche + "/fond");
        presse(c.touche);
        bool vu = false;
        // The full lit colour is reached only at the peak of the animation, so the colour is
        // sampled after every frame; a single check later could fall in the fade.
        for (int i = 0; i < 9; ++i) {
            scene.stage->advanceFrame();
            vu = vu || fond->colorTransform().apply(0x000000) == c.allume;
        }
        EXPECT_TRUE(vu) << c.touche.toStdString();
        // The whole light-up lasts 0.4 s, so this wait takes it past its end whatever the frames
        // above have used.
        scene.advance(0.5);
        EXPECT_EQ(fond->colorTransform().apply(0x000000), c.repos) << c.touche.toStdString();
    }
    // A digit's tints are removed; the mode and compute keys do not light up.
    presse("bt4");
    scene.advance(0.6);
    EXPECT_TRUE(scene.n("calculatrice/bt4/fond")->colorTransform().identity());
    // Digits have no resting tint, so once the light-up is over their transform is the identity.
    // The count is taken after that wait, so a tween started by the next two keys would show as a
    // difference.
    const int tweens = scene.stage->tweenCount();
    presse("btSeconde");
    presse("btEXE");
    EXPECT_EQ(scene.stage->tweenCount(), tweens);
}

// Each case starts at a length where its key is refused: 40 for the ordinary keys, 43 and 45 for
// the functions. An unchanged tween count proves that no light-up was started.
TEST_F(CalculatriceTest, AKeyThatTypesNothingStaysUnlitButBackAndClearAlwaysLightUp) {
    const struct {
        int avant;
        QString touche;
    } cas[] = {{40, "bt5"}, {40, "bt12"}, {40, "bt16"}, {40, "btCarre"}, {43, "bt17"}, {45, "bt19"}};
    for (const auto& c : cas) {
        // Waiting lets earlier animations finish, so the count starts from a settled stage.
        scene.advance(1);
        calc->setAffichage(longueur(c.avant));
        const int tweens = scene.stage->tweenCount();
        presse(c.touche);
        EXPECT_EQ(affichage().size(), c.avant) << c.touche.toStdString();
        EXPECT_EQ(scene.stage->tweenCount(), tweens) << c.touche.toStdString();
    }
    // Back and clear on the empty display "0" still light up.
    for (const char* t : {"btBack", "btAC"}) {
        scene.advance(1);
        calc->setAffichage("0");
        presse(QString::fromLatin1(t));
        // A tenth of a second is the moment of the full lit colour, before the fade begins.
        scene.stage->advance(0.1);
        EXPECT_EQ(scene.n(QStringLiteral("calculatrice/%1/fond").arg(t))->colorTransform().apply(0x000000),
                  0xA57EE8u)
            << t;
        EXPECT_EQ(affichage(), "0") << t;
    }
}

TEST_F(CalculatriceTest, LightUpTakesATenthThenThreeTenthsToTheRestingColours) {
    Node* fond = scene.n("calculatrice/bt12/fond");
    calc->setAffichage("1");
    presse("bt12");
    scene.stage->advance(0.1);
    EXPECT_EQ(fond->colorTransform().apply(0x000000), 0x7CBB46u);
    // 0.25 s after the press, the fade is half done (0.15 of 0.3 s), so the colour must differ
    // from both ends. The next step reaches 0.4 s, the end.
    scene.stage->advance(0.15);
    const Color milieu = fond->colorTransform().apply(0x000000);
    EXPECT_NE(milieu, 0x7CBB46u);
    EXPECT_NE(milieu, 0xA0D468u);
    scene.stage->advance(0.15);
    EXPECT_EQ(fond->colorTransform().apply(0x000000), 0xA0D468u);
    // White must give the same colour as black, which proves that the resting tint is full and
    // lets nothing of the original colour through.
    EXPECT_EQ(fond->colorTransform().apply(0xFFFFFF), 0xA0D468u);
}

TEST_F(CalculatriceTest, PlacedAndRemovedWithItsHandlers) {
    // The bounds are measured in the coordinates of the host, so they check both the position and
    // the scale given to the calculator when it is added.
    const QRectF b = calc->noeud()->bounds(scene.hote);
    EXPECT_NEAR(b.center().x(), 305, 0.01);
    EXPECT_NEAR(b.center().y(), 12, 0.01);
    EXPECT_NEAR(b.width(), 350, 0.01);
    EXPECT_NEAR(b.height(), 498, 0.01);
    outils.removeCalculatrice(scene.hote);
    EXPECT_EQ(scene.n("calculatrice"), nullptr);
    EXPECT_EQ(outils.calculatrice, nullptr);
    // No live listener may remain on the stage: the handlers of the keys have to go together with
    // the node.
    EXPECT_EQ(scene.stage->liveCount(), 0);
}

TEST(Calculatrice, HostGoneFirstLeavesNothingToCrash) {
    Scene scene;
    // Held by pointer so that the tools can be destroyed after the host is removed but before the
    // scene, an order the fixture cannot produce.
    auto outils = std::make_unique<OutilsReponse>();
    outils->addCalculatrice(scene.hote);
    scene.press("calculatrice/bt7");
    scene.hote->removeFromParent();
    // With its host gone, the tool must report an empty text instead of reading nodes that no
    // longer exist.
    EXPECT_EQ(outils->affichage(), "");
    outils.reset();
    // The press on bt7 started a light-up; letting time pass checks that nothing still tries to
    // animate the removed key.
    scene.advance(1);
    EXPECT_EQ(scene.stage->liveCount(), 0);
}

// The host calls one accessor whichever tool is in place. After the swap it must read the number
// pad, whose initial text is "?", and not the "12" typed before.
TEST_F(CalculatriceTest, HostReadsTheToolInUse) {
    tape("12");
    EXPECT_FALSE(outils.hasClavier);
    EXPECT_EQ(outils.affichage(), "12");
    outils.removeCalculatrice();
    outils.addClavierNum(scene.hote);
    EXPECT_EQ(outils.affichage(), "?");
}

// The line feed inside the error text is printed as a backslash and an "n", so each result takes
// one output line. The return value is 0 even for an error. "-2²" gives -4 because the square
// binds tighter than the sign.
TEST(ProbeCalc, PrintsTheDisplayWithLineFeedsEscaped) {
    embeddedFontFamily();
    const struct {
        QString expression, sortie;
    } cas[] = {{"10÷3", "3,3333333333333335\n"},
               {"cos(", "Erreur de syntaxe\\nou erreur de calcul...\n"},
               {"", "Erreur de syntaxe\\nou erreur de calcul...\n"},
               {"-2²", "-4\n"}};
    for (const auto& c : cas) {
        QString s;
        QTextStream out(&s);
        EXPECT_EQ(probeCalc(c.expression, out), 0);
        EXPECT_EQ(s, c.sortie) << c.expression.toStdString();
        // The probe must leave no stage behind, or the next case would not start from the same
        // state.
        EXPECT_FALSE(Stage::exists());
    }
}
