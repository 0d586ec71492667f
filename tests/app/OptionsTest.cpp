// The command line: what each line opens, or the answer it gets, and the French of the answers.
#include "app/Options.h"
#include <gtest/gtest.h>

// QString shown as text in failure messages.
static void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

using options::Affichage;
using options::Analyse;
using Issue = options::Analyse::Issue;

namespace {

// Named because a no-break space cannot be told from an ordinary one in the source, while the
// expected messages depend on the difference.
const QString nbsp = QStringLiteral("\u00A0");

// A command line begins with the program's own name, so it is put in front here and the tables
// list just what the user types after it.
Analyse lis(const QStringList& args) {
    return options::analyse(QStringList{QStringLiteral("ortalis")} + args);
}

// French typography of a text shown to the user: a no-break space before « : ; ! ? » and inside the
// quotation marks, the typographic apostrophe, one line feed at the end, lines of 80 characters at most.
void verifieTypographie(const QString& t) {
    SCOPED_TRACE(t.toStdString());
    // With the next check, this asks for exactly one line feed at the end: a text without any
    // fails here, a text with a blank last line fails there.
    EXPECT_TRUE(t.endsWith(QLatin1Char('\n')));
    EXPECT_FALSE(t.endsWith(QStringLiteral("\n\n")));
    EXPECT_FALSE(t.contains(QLatin1Char('\'')));
    EXPECT_FALSE(t.contains(QStringLiteral("  ;")));
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        // The closing quotation mark is treated like the punctuation marks, as it too needs the
        // space before it. A colon followed by a slash is let through, so that a web address is
        // not taken for punctuation, and so is a colon that ends the text.
        if (c == QLatin1Char(';') || c == QLatin1Char('!') || c == QLatin1Char('?') || c == QChar(0xBB) ||
            (c == QLatin1Char(':') && i + 1 < t.size() && t.at(i + 1) != QLatin1Char('/'))) {
            // The index is tested first: a mark at the very start has nothing before it, so it
            // fails the check instead of reading outside the string.
            EXPECT_TRUE(i > 0 && t.at(i - 1) == QChar(0xA0)) << "before " << int(c.unicode()) << " at " << i;
        }
        if (c == QChar(0xAB)) {
            EXPECT_TRUE(i + 1 < t.size() && t.at(i + 1) == QChar(0xA0)) << "after « at " << i;
        }
    }
    // The split leaves an empty piece after the last line feed, which passes. Lengths count
    // characters, not bytes, so accented letters weigh the same as the others.
    for (const QString& ligne : t.split(QLatin1Char('\n')))
        EXPECT_LE(ligne.size(), 80) << ligne.toStdString();
}

} // namespace

TEST(Options, LignesQuiOuvrentLeProgramme) {
    struct Cas {
        QStringList args;
        Affichage affichage;
        QSize taille;
        bool controle;
    };
    // An empty size stands for none given: a default QSize is -1 by -1, which cannot be confused
    // with a size that was read. The rows also fix what a size may look like: x, X or × between
    // the sides, after a space or an equals sign, with 400 and 8192 both accepted.
    const Cas cas[] = {
        {{}, Affichage::Regle, {}, false},
        {{"--fenetre"}, Affichage::Fenetre, {}, false},
        {{"-fenetre"}, Affichage::Fenetre, {}, false},
        {{"--plein-ecran"}, Affichage::PleinEcran, {}, false},
        // A size opens a window, whatever the start-up rule says.
        {{"--taille", "1280x1024"}, Affichage::Fenetre, {1280, 1024}, false},
        {{"--taille=1024X768"}, Affichage::Fenetre, {1024, 768}, false},
        {{"--taille", "1920×1080", "--fenetre"}, Affichage::Fenetre, {1920, 1080}, false},
        {{"--taille", "400x400"}, Affichage::Fenetre, {400, 400}, false},
        {{"--taille", "8192x8192"}, Affichage::Fenetre, {8192, 8192}, false},
        // The last size given counts.
        {{"--taille", "800x600", "--taille", "1280x1024"}, Affichage::Fenetre, {1280, 1024}, false},
        {{"--controle"}, Affichage::Regle, {}, true},
        {{"--controle", "--plein-ecran"}, Affichage::PleinEcran, {}, true},
        // Qt's own options pass, with their values, wherever they stand.
        {{"-platform", "offscreen", "--fenetre"}, Affichage::Fenetre, {}, false},
        {{"--platform", "xcb", "-reverse", "-qwindowtitle", "Salle 12", "--taille", "1280x1024"},
         Affichage::Fenetre,
         {1280, 1024},
         false},
        {{"-display", ":1", "-name", "ortalis", "-nograb", "-session", "abc", "-qmljsdebugger=port:1234"},
         Affichage::Regle,
         {},
         false},
        {{"-platformtheme",
          "gtk3",
          "-plugin",
          "evdevtouch",
          "-qwindowgeometry",
          "800x600+0+0",
          "-geometry",
          "800x600",
          "-title",
          "t",
          "-qwindowicon",
          "i.png",
          "-icon",
          "i.png",
          "-visual",
          "1",
          "-dograb",
          "-testability",
          "-platformpluginpath",
          "/tmp"},
         Affichage::Regle,
         {},
         false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Analyse a = lis(c.args);
        // The answer's text is shown on failure because it says why the line was refused. As this
        // is an assertion, a failing row ends the test and the rows after it are not run.
        ASSERT_EQ(a.issue, Issue::Lancer) << a.texte.toStdString();
        EXPECT_EQ(a.lancement.affichage, c.affichage);
        EXPECT_EQ(a.lancement.taille, c.taille);
        EXPECT_EQ(a.lancement.controle, c.controle);
        // A line that opens the program has nothing to tell the user, so the text must stay empty.
        EXPECT_TRUE(a.texte.isEmpty());
    }
}

TEST(Options, LignesRefuseesAvecLeurMessage) {
    // The same last line closes each error message, after the sentence that explains the fault.
    const QString aide =
        QStringLiteral("Pour la liste des options") + nbsp + QStringLiteral(": ortalis --help\n");
    struct Cas {
        QStringList args;
        QString message; // the first line
    };
    const QString taille =
        QStringLiteral("; écrivez la largeur et la hauteur en pixels, par exemple 1280x1024, "
                       "chacune de 400 à 8192.");
    // The text is quoted exactly as typed: a leading space stays inside the quotation marks, and
    // an empty size gives two no-break spaces between them. A wrong form and a side out of bounds
    // share this one message, which states both the form and the bounds.
    auto tailleIncorrecte = [&](const QString& t) {
        return QStringLiteral("Taille incorrecte") + nbsp + QStringLiteral(": «") + nbsp + t + nbsp +
               QStringLiteral("»") + nbsp + taille;
    };
    // Points the rows settle: option names are case-sensitive; several unknown options are
    // gathered in one plural message that leaves out the known ones; after a bare -- even
    // --fenetre is a plain argument. The bounds are tried just outside, at 399 and 8193, and with
    // 99999999999, too large for a 32-bit integer, which must be refused like the rest.
    const Cas cas[] = {
        {{"--bidule"}, "Option inconnue" + nbsp + ": --bidule."},
        {{"-x"}, "Option inconnue" + nbsp + ": -x."},
        {{"--Fenetre"}, "Option inconnue" + nbsp + ": --Fenetre."},
        {{"--bidule", "--truc", "--fenetre"}, "Options inconnues" + nbsp + ": --bidule, --truc."},
        // An unknown option is reported before help or version is answered.
        {{"--help", "--bidule"}, "Option inconnue" + nbsp + ": --bidule."},
        {{"--taille"}, "L’option --taille attend une taille, par exemple --taille 1280x1024."},
        {{"--fenetre=oui"}, "L’option --fenetre ne prend pas de valeur."},
        {{"--version=2"}, "L’option --version ne prend pas de valeur."},
        {{"-platform"}, "L’option -platform attend une valeur."},
        {{"fichier.txt"},
         "Argument inattendu" + nbsp + ": «" + nbsp + "fichier.txt" + nbsp +
             "» (Ortalis n’ouvre aucun fichier)."},
        {{"--", "--fenetre"},
         "Argument inattendu" + nbsp + ": «" + nbsp + "--fenetre" + nbsp +
             "» (Ortalis n’ouvre aucun fichier)."},
        {{"--fenetre", "--plein-ecran"},
         "Les options --fenetre et --plein-ecran s’excluent" + nbsp + ": choisissez l’une ou l’autre."},
        {{"--plein-ecran", "--taille", "1280x1024"},
         "L’option --taille ouvre une fenêtre" + nbsp + ": elle ne va pas avec --plein-ecran."},
        // Sizes: the form, then the bounds of each side.
        {{"--taille", "12x"}, tailleIncorrecte("12x")},
        {{"--taille", "x768"}, tailleIncorrecte("x768")},
        {{"--taille", "1280"}, tailleIncorrecte("1280")},
        {{"--taille", "1280x1024x2"}, tailleIncorrecte("1280x1024x2")},
        {{"--taille", "1280*1024"}, tailleIncorrecte("1280*1024")},
        {{"--taille", " 1280x1024"}, tailleIncorrecte(" 1280x1024")},
        {{"--taille", "+1280x1024"}, tailleIncorrecte("+1280x1024")},
        {{"--taille", "-1280x1024"}, tailleIncorrecte("-1280x1024")},
        {{"--taille", "1280.5x1024"}, tailleIncorrecte("1280.5x1024")},
        {{"--taille", "399x768"}, tailleIncorrecte("399x768")},
        {{"--taille", "1024x399"}, tailleIncorrecte("1024x399")},
        {{"--taille", "8193x1024"}, tailleIncorrecte("8193x1024")},
        {{"--taille", "0x0"}, tailleIncorrecte("0x0")},
        {{"--taille", "99999999999x1024"}, tailleIncorrecte("99999999999x1024")},
        {{"--taille", ""}, tailleIncorrecte("")},
        // The next option is read as the size, as the parser reads every value.
        {{"--taille", "--fenetre"}, tailleIncorrecte("--fenetre")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Analyse a = lis(c.args);
        ASSERT_EQ(a.issue, Issue::Erreur);
        // The message, cut into lines where it is long, then the way to the help.
        ASSERT_TRUE(a.texte.endsWith(QLatin1Char('\n') + aide)) << a.texte.toStdString();
        // The help line and the line feed before it are cut off, then the remaining line feeds
        // become spaces. The expected messages can thus be written on one line, and where the text
        // is wrapped does not matter as long as a line feed replaces a single ordinary space.
        EXPECT_EQ(a.texte.chopped(aide.size() + 1).replace(QLatin1Char('\n'), QLatin1Char(' ')), c.message);
        verifieTypographie(a.texte);
    }
}

TEST(Options, AideEtVersion) {
    // The last line shows that help wins over the other requests, even with --fenetre before it
    // and --version after it.
    for (const QStringList& args :
         {QStringList{"--help"}, {"-h"}, {"-help"}, {"--fenetre", "--help", "--version"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Analyse a = lis(args);
        ASSERT_EQ(a.issue, Issue::Aide);
        EXPECT_TRUE(a.texte.startsWith("Utilisation" + nbsp + ": ortalis [options]\n"));
        // Every option of the program is listed, with its value's form; Qt's options are not.
        for (const char* nom : {"\n  -h, --help ", "\n  -v, --version ", "\n  --fenetre ",
                                "\n  --plein-ecran ", "\n  --taille LxH ", "\n  --controle "})
            EXPECT_TRUE(a.texte.contains(QString::fromUtf8(nom))) << nom;
        // The parser accepts Qt's options so that they can pass through, but they are not the
        // program's own and must not appear in its help.
        EXPECT_FALSE(a.texte.contains(QStringLiteral("--platform")));
        EXPECT_FALSE(a.texte.contains(QStringLiteral("valeur")));
        verifieTypographie(a.texte);
    }
    // Asking for the version also wins over options that would open a window: the valid size in
    // the last line changes nothing.
    for (const QStringList& args :
         {QStringList{"--version"}, {"-v"}, {"--version", "--taille", "1280x1024"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Analyse a = lis(args);
        ASSERT_EQ(a.issue, Issue::Version);
        // Just the start of the number is checked, so the test holds from one release to the next
        // as long as the version begins with 0. or 1.
        EXPECT_TRUE(a.texte.startsWith(QStringLiteral("Ortalis 0.")) ||
                    a.texte.startsWith(QStringLiteral("Ortalis 1")));
        EXPECT_TRUE(a.texte.contains(QStringLiteral("GPL, version 3 ou ultérieure")));
        verifieTypographie(a.texte);
    }
    // Help comes first when both are asked.
    EXPECT_EQ(lis({"--version", "--help"}).issue, Issue::Aide);
}

TEST(Options, PleinEcranSelonLaRegleOuLaDemande) {
    // A fresh Lancement follows the start-up rule, whose verdict is the second argument: the
    // result is then that verdict unchanged. An explicit choice overrides it, which is why each
    // one below is tried against the opposite verdict.
    options::Lancement l;
    EXPECT_TRUE(options::pleinEcran(l, true));
    EXPECT_FALSE(options::pleinEcran(l, false));
    l.affichage = Affichage::Fenetre;
    EXPECT_FALSE(options::pleinEcran(l, true));
    l.affichage = Affichage::PleinEcran;
    EXPECT_TRUE(options::pleinEcran(l, false));
}

TEST(Options, RapportDuControle) {
    struct Cas {
        int ecran;
        QSize fenetre, scene;
        bool plein;
        QString apresVersion; // what follows "Ortalis x.y"
    };
    // Screen 2 is the menu; another number, such as 5, must be reported as not being it. The
    // scene's size is mentioned just when it differs from the window's, as in the last row, where
    // the longer sentence is also wrapped before the 80th character.
    const Cas cas[] = {
        {2, {1280, 1024}, {1280, 1024}, false, ": menu affiché, dans une fenêtre de 1280x1024 pixels."},
        {2, {1920, 1080}, {1920, 1080}, true, ": menu affiché, en plein écran de 1920x1080 pixels."},
        {5,
         {1024, 768},
         {1024, 768},
         false,
         ": écran 5 affiché, pas le menu, dans une fenêtre de 1024x768 pixels."},
        {2,
         {500, 500},
         {1280, 1024},
         false,
         ": menu affiché, dans une fenêtre de 500x500 pixels" + nbsp + "; la scène en\nmesure 1280x1024."},
    };
    for (const Cas& c : cas) {
        const QString t = options::rapportControle(c.ecran, c.fenetre, c.scene, c.plein);
        EXPECT_TRUE(t.startsWith(QStringLiteral("Ortalis ")));
        // The cut is made at the first no-break space, the one before the colon, which removes the
        // name and the version number. Going on to the last piece keeps any later no-break space,
        // such as the one before the semicolon in the last row.
        EXPECT_EQ(t.section(nbsp, 1, -1), c.apresVersion + QLatin1Char('\n'));
        verifieTypographie(t);
    }
}
