#include "platform/SessionGraphique.h"
#include <QByteArray>
#include <QList>
#include <cstring>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#ifdef ORTALIS_HAS_XCB
#include <xcb/xcb.h>
#endif
#endif

namespace {

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)

#ifdef ORTALIS_HAS_XCB
// The check's connection, kept open until Qt has its own: an X server left with no client resets itself
// (all its state made again), and Qt's connection would then wait for that.
struct Sonde {
    xcb_connection_t* c = nullptr;
    void ferme() {
        if (c) xcb_disconnect(c);
        c = nullptr;
    }
    ~Sonde() { ferme(); }
};
Sonde g_sonde;
#endif

bool serveurX() {
#ifdef ORTALIS_HAS_XCB
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return false;
    g_sonde.ferme();
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const bool ok = c && xcb_connection_has_error(c) == 0;
    if (ok)
        g_sonde.c = c;
    else if (c)
        xcb_disconnect(c);
    return ok;
#else
    // Without the X client library, a set DISPLAY is taken on trust.
    return !qEnvironmentVariableIsEmpty("DISPLAY");
#endif
}

bool socketWayland() {
    QByteArray nom = qgetenv("WAYLAND_DISPLAY");
    if (nom.isEmpty()) nom = "wayland-0";
    if (!nom.startsWith('/')) {
        const QByteArray dossier = qgetenv("XDG_RUNTIME_DIR");
        if (dossier.isEmpty()) return false;
        nom = dossier + '/' + nom;
    }
    sockaddr_un adresse{};
    if (static_cast<size_t>(nom.size()) >= sizeof adresse.sun_path) return false;
    adresse.sun_family = AF_UNIX;
    std::memcpy(adresse.sun_path, nom.constData(), static_cast<size_t>(nom.size()));
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) return false;
    const bool ok = ::connect(s, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0;
    ::close(s);
    return ok;
}

bool plateformeOuvrable(const QByteArray& nom) {
    // A name may carry options after a colon ("xcb:foo", "vnc:size=800x600").
    const qsizetype deuxPoints = nom.indexOf(':');
    const QByteArray base = (deuxPoints < 0 ? nom : nom.left(deuxPoints)).trimmed();
    if (base == "xcb") return serveurX();
    if (base.startsWith("wayland")) return socketWayland();
    return !base.isEmpty();
}

#endif

} // namespace

namespace sys {

bool sessionGraphique(int argc, char** argv) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // The same order as Qt's: the command line, then the environment, then the session.
    QByteArray plateformes;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            plateformes = argv[i + 1];
    if (plateformes.isEmpty()) plateformes = qgetenv("QT_QPA_PLATFORM");
    if (plateformes.isEmpty()) return serveurX() || socketWayland();
    for (const QByteArray& nom : plateformes.split(';'))
        if (plateformeOuvrable(nom)) return true;
    return false;
#else
    (void)argc;
    (void)argv;
    return true;
#endif
}

void finSessionGraphique() {
#ifdef ORTALIS_HAS_XCB
    g_sonde.ferme();
#endif
}

} // namespace sys
