#pragma once
#include <QString>

// Whether the window system Qt is about to open can be reached. Without one Qt aborts with a
// misleading message; the program checks first and leaves with its own.
namespace sys {

// The line the program prints, and its exit status, when there is no graphical session.
inline const QString MessageSansSession = QString::fromUtf8(
    "Ortalis a besoin d’une session graphique\u00A0: aucun écran n’a pu être ouvert. Pour passer les tests "
    "sans écran, lancez «\u00A0make test\u00A0».");
constexpr int StatutSansSession = 2;

// True when one of the platforms Qt would try (the `-platform` option, else QT_QPA_PLATFORM, else the
// session's own) can open its display: an X server that accepts a connection, a Wayland socket that
// answers, or a platform that needs no display (offscreen, VNC, frame buffer...).
// A reached X server keeps the check's connection until `finSessionGraphique`, called once Qt holds its
// own, so that the server never finds itself with no client in between (it would reset itself).
bool sessionGraphique(int argc, char** argv);
void finSessionGraphique();

} // namespace sys
