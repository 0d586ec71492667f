/*
 * Turns the argument list into an Analyse, either settings to launch with or a finished French
 * text to print. `analyse` registers the program's and Qt's options with one parser, turns parse
 * failures into messages, then answers help and version, checks which options go together and
 * fills the Lancement. `pleinEcran` later settles the window mode and `repond` prints the text and
 * gives the exit status. The texts meant for the console go through `coupe` for wrapping, and
 * nothing is kept between calls apart from constants.
 */
#include "app/Options.h"
#include "OrtalisVersion.h"
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QRegularExpression>
#include <cstdio>

namespace options {

namespace {

// French typography: a no-break space before the colon and the semicolon, and inside « ».
const QString nbsp = QStringLiteral("\u00A0");
// The no-break spaces also keep each mark attached to the text beside it, since `coupe` splits at
// ordinary spaces only.
QString cite(const QString& s) {
    return QStringLiteral("«") + nbsp + s + nbsp + QStringLiteral("»");
}

// Built from `nbsp` at start-up. Globals of one source file are initialized in the order they are
// defined, so this must stay below it.
const QString lienAide =
    QStringLiteral("Pour la liste des options") + nbsp + QStringLiteral(": ortalis --help\n");

// `texte` cut into lines of at most 80 characters at spaces, each line after the first set in by
// `retrait` spaces.
QString coupe(const QString& texte, int debut, int retrait) {
    // `debut` is the column where the caller's line already stands, so `colonne > debut` means a
    // word has been written since. A word at column 75 stays if it has 4 characters (75 + 1 + 4 =
    // 80) and wraps if it has 5. A word longer than a whole line is never cut and overruns.
    static constexpr int Largeur = 80;
    QString t;
    int colonne = debut;
    for (const QString& mot : texte.split(QLatin1Char(' '))) {
        if (colonne > debut && colonne + 1 + mot.size() > Largeur) {
            // Callers pass equal values for `debut` and `retrait`; with a `retrait` above `debut`
            // the first word of a new line would get a space in front.
            t += QLatin1Char('\n') + QString(retrait, QLatin1Char(' '));
            colonne = retrait;
        } else if (colonne > debut) {
            t += QLatin1Char(' ');
            ++colonne;
        }
        t += mot;
        colonne += static_cast<int>(mot.size());
    }
    return t;
}

/*---- The options ----*/

// Qt's own options, taken out of the command line by the application object (with the value of those
// that have one). They are known here, so that they are not refused, and hidden from the help.
const QStringList optionsQtAvecValeur = {QStringLiteral("platform"),
                                         QStringLiteral("platformpluginpath"),
                                         QStringLiteral("platformtheme"),
                                         QStringLiteral("plugin"),
                                         QStringLiteral("qwindowgeometry"),
                                         QStringLiteral("geometry"),
                                         QStringLiteral("qwindowtitle"),
                                         QStringLiteral("title"),
                                         QStringLiteral("qwindowicon"),
                                         QStringLiteral("icon"),
                                         QStringLiteral("session"),
                                         QStringLiteral("display"),
                                         QStringLiteral("name"),
                                         QStringLiteral("visual"),
                                         QStringLiteral("qmljsdebugger")};
// These take no value, so the word after one of them is read as a separate argument. Moving a name
// between the two lists changes both the parsing and the error message chosen for it.
const QStringList optionsQtSansValeur = {QStringLiteral("reverse"), QStringLiteral("testability"),
                                         QStringLiteral("nograb"), QStringLiteral("dograb")};

// The same objects serve to register the options, to query the parser and to write the help, so
// names and descriptions can't drift apart. A new option must also be added to the parser's list
// in `analyse` and to the loop in `texteAide`.
struct Options {
    QCommandLineOption aide{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Affiche cette aide, puis quitte.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Affiche la version d’Ortalis, puis quitte.")};
    QCommandLineOption fenetre{
        QStringLiteral("fenetre"),
        QStringLiteral("Ouvre Ortalis dans une fenêtre qui occupe l’espace libre de l’écran.")};
    QCommandLineOption pleinEcran{QStringLiteral("plein-ecran"),
                                  QStringLiteral("Ouvre Ortalis en plein écran.")};
    // The value name given last is what makes this option require a value; it is also shown after
    // the option in the help.
    QCommandLineOption taille{
        QStringLiteral("taille"),
        QStringLiteral("Ouvre une fenêtre de L pixels de large sur H de haut, par exemple "
                       "1280x1024\u00A0; chaque côté va de %1 à %2 pixels.")
            .arg(TailleMin)
            .arg(TailleMax),
        QStringLiteral("LxH")};
    QCommandLineOption controle{QStringLiteral("controle"),
                                QStringLiteral("Démarre jusqu’au menu, écrit ce qui est affiché, puis quitte "
                                               "(pour vérifier une installation).")};
};

// The help, written from the options' own descriptions.
QString texteAide(const Options& o) {
    QString t =
        QStringLiteral("Utilisation") + nbsp + QStringLiteral(": ortalis [options]\n") +
        coupe(QStringLiteral("La trigonométrie dans le triangle rectangle, en activités, exercices et "
                             "problèmes, pour la fin du collège."),
              0, 0) +
        QStringLiteral("\n\nOptions") + nbsp + QStringLiteral(":\n");
    // The order of this list is the order of the help.
    for (const QCommandLineOption* opt :
         {&o.aide, &o.version, &o.fenetre, &o.pleinEcran, &o.taille, &o.controle}) {
        QStringList noms;
        for (const QString& n : opt->names())
            noms << (n.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + n;
        QString gauche = noms.join(QStringLiteral(", "));
        if (!opt->valueName().isEmpty()) gauche += QLatin1Char(' ') + opt->valueName();
        static constexpr int Retrait = 20;
        // Two leading spaces, 17 padded characters and one space make the 20 columns at which the
        // description starts, which is why `coupe` is told 20 for both the start and the indent.
        // Thus `--taille LxH`, 12 characters, gets 5 of padding. `leftJustified` doesn't truncate,
        // so a left part above 17 would push its description out of line.
        t += QStringLiteral("  ") + gauche.leftJustified(Retrait - 3) + QLatin1Char(' ') +
             coupe(opt->description(), Retrait, Retrait) + QLatin1Char('\n');
    }
    t += QLatin1Char('\n') +
         coupe(
             QStringLiteral("Sans option, Ortalis s’ouvre en plein écran sous Windows et, ailleurs, dans une "
                            "fenêtre qui occupe l’espace libre de l’écran."),
             0, 0) +
         QLatin1Char('\n') +
         coupe(QStringLiteral("Les options de Qt (-platform, -reverse, -qwindowtitle…) restent acceptées."),
               0, 0) +
         QLatin1Char('\n');
    return t;
}

QString texteVersion() {
    // The version macro is joined to its neighbours by literal concatenation, so it must expand to
    // a string literal.
    return QStringLiteral("Ortalis " ORTALIS_VERSION "\n") + QStringLiteral("Licence") + nbsp +
           QStringLiteral(": GNU GPL, version 3 ou ultérieure <https://gnu.org/licenses/gpl.html>.\n"
                          "Ce programme est un logiciel libre, fourni sans aucune garantie.\n");
}

// Wraps the message alone and puts the pointer to the help on a line of its own. The result is a
// new Analyse, so launch settings already read by the caller are dropped.
Analyse erreur(const QString& message) {
    Analyse a;
    a.issue = Analyse::Issue::Erreur;
    a.texte = coupe(message, 0, 0) + QLatin1Char('\n') + lienAide;
    return a;
}

// The option a parse error names, as typed, which Qt's parser quotes in its message.
QString optionEnCause(const QString& messageQt) {
    // Takes the first quoted text, and gives an empty string when the message quotes nothing.
    static const QRegularExpression entreApostrophes(QStringLiteral("'([^']*)'"));
    const QRegularExpressionMatch m = entreApostrophes.match(messageQt);
    return m.hasMatch() ? m.captured(1) : QString();
}

QString sansTirets(QString nom) {
    while (nom.startsWith(QLatin1Char('-')))
        nom.remove(0, 1);
    return nom;
}

// Gives one dash to a one-letter name and two to a longer one: `h` becomes `-h`, `taille` becomes
// `--taille`. A name already typed with dashes, such as `-platform`, is left alone.
QString avecTirets(const QString& nom) {
    if (nom.startsWith(QLatin1Char('-'))) return nom;
    return (nom.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + nom;
}

} // namespace

/*---- Reading ----*/

QSize lisTaille(const QString& texte) {
    // Five digits at most keep `toInt` far from overflow; the anchors refuse signs, spaces and
    // units around the size.
    static const QRegularExpression forme(QStringLiteral("^([0-9]{1,5})[xX×]([0-9]{1,5})$"));
    const QRegularExpressionMatch m = forme.match(texte);
    if (!m.hasMatch()) return {};
    const int l = m.captured(1).toInt(), h = m.captured(2).toInt();
    // A default QSize is -1 by -1, hence invalid, which is what the caller tests. `1280x1024`
    // passes, while `399x600` matches the pattern but fails on its width.
    if (l < TailleMin || l > TailleMax || h < TailleMin || h > TailleMax) return {};
    return {l, h};
}

Analyse analyse(const QStringList& arguments) {
    Options o;
    QCommandLineParser parser;
    // Qt's options are words after a single dash (-platform); ours read the same with one or two.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({o.aide, o.version, o.fenetre, o.pleinEcran, o.taille, o.controle});
    for (const QString& nom : optionsQtAvecValeur) {
        // Naming a value makes the parser consume the following word. Without it, `offscreen` in
        // `-platform offscreen` would count as a stray argument and be refused below.
        QCommandLineOption qt(nom, QString(), QStringLiteral("valeur"));
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }
    for (const QString& nom : optionsQtSansValeur) {
        QCommandLineOption qt(nom);
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }

    QStringList args = arguments;
    // The parser takes the first string as the program's name, so an empty list needs one in
    // front.
    if (args.isEmpty()) args << QStringLiteral("ortalis");
    // `parse` reports failure and returns, where `process` would print Qt's own message and exit.
    if (!parser.parse(args)) {
        const QStringList inconnues = parser.unknownOptionNames();
        // Unknown names are reported together and come before any missing or unexpected value.
        if (!inconnues.isEmpty()) {
            QStringList noms;
            for (const QString& n : inconnues)
                noms << avecTirets(n);
            return erreur(
                (noms.size() == 1 ? QStringLiteral("Option inconnue") : QStringLiteral("Options inconnues")) +
                nbsp + QStringLiteral(": ") + noms.join(QStringLiteral(", ")) + QLatin1Char('.'));
        }
        // Otherwise a value is missing after an option that needs one, or given to one that takes none.
        const QString tape = optionEnCause(parser.errorText()), nom = sansTirets(tape);
        if (nom == QStringLiteral("taille"))
            return erreur(
                QStringLiteral("L’option --taille attend une taille, par exemple --taille 1280x1024."));
        // `--taille` was dealt with above, so among the remaining options only Qt's listed ones
        // need a value; any other name reaching this point is a switch that was given one.
        const bool attendUneValeur = optionsQtAvecValeur.contains(nom);
        return erreur(QStringLiteral("L’option ") + avecTirets(tape) +
                      (attendUneValeur ? QStringLiteral(" attend une valeur.")
                                       : QStringLiteral(" ne prend pas de valeur.")));
    }
    if (!parser.positionalArguments().isEmpty())
        return erreur(QStringLiteral("Argument inattendu") + nbsp + QStringLiteral(": ") +
                      cite(parser.positionalArguments().constFirst()) +
                      QStringLiteral(" (Ortalis n’ouvre aucun fichier)."));

    Analyse a;
    // Help wins over version, and both win over the conflict checks: `--help --fenetre
    // --plein-ecran` prints the help. An unknown option or a stray argument has already been
    // refused by then, even beside `--help`.
    if (parser.isSet(o.aide)) {
        a.issue = Analyse::Issue::Aide;
        a.texte = texteAide(o);
        return a;
    }
    if (parser.isSet(o.version)) {
        a.issue = Analyse::Issue::Version;
        a.texte = texteVersion();
        return a;
    }
    if (parser.isSet(o.fenetre) && parser.isSet(o.pleinEcran))
        return erreur(QStringLiteral("Les options --fenetre et --plein-ecran s’excluent") + nbsp +
                      QStringLiteral(": choisissez l’une ou l’autre."));
    // `--fenetre` may accompany a size, since both ask for a window; only full screen contradicts
    // it.
    if (parser.isSet(o.taille)) {
        if (parser.isSet(o.pleinEcran))
            return erreur(QStringLiteral("L’option --taille ouvre une fenêtre") + nbsp +
                          QStringLiteral(": elle ne va pas avec --plein-ecran."));
        // If the option is repeated, Qt returns the last value given.
        const QString valeur = parser.value(o.taille);
        a.lancement.taille = lisTaille(valeur);
        if (!a.lancement.taille.isValid())
            return erreur(
                QStringLiteral("Taille incorrecte") + nbsp + QStringLiteral(": ") + cite(valeur) + nbsp +
                QStringLiteral("; écrivez la largeur et la hauteur en pixels, par exemple 1280x1024, "
                               "chacune de %1 à %2.")
                    .arg(TailleMin)
                    .arg(TailleMax));
    }
    // A size alone is enough to ask for a window. `Regle` remains only when none of the three
    // options is present, so the start-up rule decides in that case alone.
    a.lancement.affichage = parser.isSet(o.pleinEcran)                          ? Affichage::PleinEcran
                            : parser.isSet(o.fenetre) || parser.isSet(o.taille) ? Affichage::Fenetre
                                                                                : Affichage::Regle;
    a.lancement.controle = parser.isSet(o.controle);
    return a;
}

bool pleinEcran(const Lancement& lancement, bool regle) {
    switch (lancement.affichage) {
    case Affichage::Fenetre:
        return false;
    case Affichage::PleinEcran:
        return true;
    case Affichage::Regle:
        break;
    }
    // Reached only for `Regle`; an explicit choice ignores the rule's answer.
    return regle;
}

/*---- Answers ----*/

int repond(const Analyse& analyse) {
    const bool erreur = analyse.issue == Analyse::Issue::Erreur;
    std::FILE* sortie = erreur ? stderr : stdout;
    // The text is written as UTF-8 whatever the console's encoding. The temporary byte array lives
    // until the end of this statement, long enough for `fputs`.
    std::fputs(analyse.texte.toUtf8().constData(), sortie);
    std::fflush(sortie);
    return erreur ? 2 : 0;
}

QString rapportControle(int ecran, QSize fenetre, QSize scene, bool pleinEcran) {
    // 2 is `ecran::Menu`; another number means the start-up stopped elsewhere, and the report
    // names that screen.
    const QString vu = ecran == 2 ? QStringLiteral("menu affiché")
                                  : QStringLiteral("écran %1 affiché, pas le menu").arg(ecran);
    QString t =
        QStringLiteral("Ortalis " ORTALIS_VERSION) + nbsp + QStringLiteral(": ") + vu +
        (pleinEcran ? QStringLiteral(", en plein écran de ") : QStringLiteral(", dans une fenêtre de ")) +
        QStringLiteral("%1x%2 pixels").arg(fenetre.width()).arg(fenetre.height());
    // With both sizes at 1280x1024 the report gives the window alone; a 1000x800 window over that
    // same scene adds the scene's size.
    if (fenetre != scene)
        t += nbsp + QStringLiteral("; la scène en mesure %1x%2").arg(scene.width()).arg(scene.height());
    // The full stop is added before wrapping so that it counts towards the line's width.
    return coupe(t + QLatin1Char('.'), 0, 0) + QLatin1Char('\n');
}

} // namespace options
