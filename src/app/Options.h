#pragma once
#include <QSize>
#include <QString>
#include <QStringList>

// The program's command line, read before any window or display is needed: its own options (help,
// version, window or full screen, window size, start-up check), Qt's own options let through for
// the application object to take, and anything else refused with a French message.
namespace options {

// How the window opens: by the start-up rule (full screen on Windows only), or as asked.
enum class Affichage { Regle, Fenetre, PleinEcran };

// What the program is asked to open.
struct Lancement {
    Affichage affichage = Affichage::Regle;
    // The window's size in pixels; invalid when not given (the screen's free area is used).
    QSize taille;
    // Start to the menu, write what is shown, then quit: a check of an installation.
    bool controle = false;
};

// The outcome of reading a command line: open the program, or answer at once with a text.
struct Analyse {
    enum class Issue { Lancer, Aide, Version, Erreur };
    Issue issue = Issue::Lancer;
    Lancement lancement;
    // The help, the version, or the error's message ending with the way to the help; one line feed at
    // the end.
    QString texte;
};

// The sides a window may be given, in pixels.
inline constexpr int TailleMin = 400, TailleMax = 8192;

// Reads the arguments, the program's name first, as main() receives them.
Analyse analyse(const QStringList& arguments);
// "LxH" (x, X or ×) with each side within the bounds; an invalid size otherwise.
QSize lisTaille(const QString& texte);
// Whether the window goes full screen, given the start-up rule's answer.
bool pleinEcran(const Lancement& lancement, bool regle);
// Writes the answer of a command line that opens nothing (help and version on the standard output,
// errors on the error output) and returns the exit status: 0, or 2 for an error.
int repond(const Analyse& analyse);
// The line the start-up check writes: the screen shown, how the window opened, and the stage's size
// when the window is not of that size (Qt's -qwindowgeometry may have changed it).
QString rapportControle(int ecran, QSize fenetre, QSize scene, bool pleinEcran);

} // namespace options
