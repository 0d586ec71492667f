/*
 * Checks how the program decides whether a graphical session can be reached, and what it does when
 * none can. The first test calls the check in this process over a table of environments and
 * arguments, the second holds it against a private X server, and the third runs the real program
 * as a child and reads its exit code and output. The in-process tests change the environment of
 * the whole process, so a scoped object saves it first and restores it on leaving. Displays and
 * sockets are made or searched for on the spot, so the results do not depend on the caller's own
 * session.
 */
#include "platform/SessionGraphique.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Saving, setting, restoring and the child's environment all loop over this list. A case that sets
// a variable not listed here would have it silently ignored by fixe.
const char* const Variables[] = {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM"};

// Sets the display variables for one case and puts the caller's back afterwards.
class Environnement {
  public:
    Environnement() {
        // Only variables that are set get an entry, so a missing entry means unset and a variable
        // set to an empty value comes back as empty.
        for (const char* v : Variables)
            if (qEnvironmentVariableIsSet(v)) avant_[v] = qgetenv(v);
    }
    ~Environnement() {
        for (const char* v : Variables)
            if (auto i = avant_.find(v); i != avant_.end())
                qputenv(v, i->second);
            else
                qunsetenv(v);
    }
    // Each call replaces all four variables: one absent from the map is unset, so nothing leaks
    // from the previous case.
    void fixe(const std::map<std::string, std::string>& valeurs) {
        for (const char* v : Variables)
            if (auto i = valeurs.find(v); i != valeurs.end())
                qputenv(v, QByteArray::fromStdString(i->second));
            else
                qunsetenv(v);
    }

  private:
    std::map<std::string, QByteArray> avant_;
};

// A display number no X server of this machine listens on.
std::optional<std::string> affichageLibre() {
    // Both the socket and the lock file must be absent. If only X987 exists, the result is ":988";
    // if all thirteen numbers are taken, there is none.
    for (int n = 987; n < 1000; ++n)
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
            !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            return ":" + std::to_string(n);
    return std::nullopt;
}

// A Unix socket that listens, as a Wayland compositor's does.
struct SocketEcoute {
    int fd = -1;
    explicit SocketEcoute(const QString& chemin) {
        fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        const QByteArray c = QFile::encodeName(chemin);
        std::memcpy(a.sun_path, c.constData(), static_cast<size_t>(c.size()));
        // Nothing ever accepts: the kernel queues a connection on a listening socket, so a
        // client's connect succeeds all the same.
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 1) != 0) {
            ::close(fd);
            // Back to -1, which tells the test that listening failed and keeps the destructor from
            // closing the descriptor twice.
            fd = -1;
        }
    }
    ~SocketEcoute() {
        if (fd >= 0) ::close(fd);
    }
};

} // namespace

TEST(SessionGraphique, SeulesLesPlateformesJoignablesComptent) {
    const std::optional<std::string> libre = affichageLibre();
    ASSERT_TRUE(libre);
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const std::string runtime = dossier.path().toStdString();
    // Declared after the folder, so it is destroyed first; the socket file it leaves behind goes
    // with the folder.
    SocketEcoute compositeur(dossier.filePath(QStringLiteral("wayland-essai")));
    ASSERT_GE(compositeur.fd, 0);

    const struct Cas {
        const char* quoi;
        std::map<std::string, std::string> env;
        std::vector<std::string> arguments;
        bool attendu;
    } cas[] = {
        {"nothing set", {}, {}, false},
        {"an X display nobody serves", {{"DISPLAY", *libre}}, {}, false},
        {"xcb asked for, no display", {{"QT_QPA_PLATFORM", "xcb"}}, {}, false},
        {"Wayland without its runtime folder", {{"WAYLAND_DISPLAY", "wayland-essai"}}, {}, false},
        {"a Wayland socket nobody listens on",
         {{"QT_QPA_PLATFORM", "wayland"}, {"XDG_RUNTIME_DIR", runtime}, {"WAYLAND_DISPLAY", "wayland-0"}},
         {},
         false},
        {"a Wayland compositor listening",
         {{"XDG_RUNTIME_DIR", runtime}, {"WAYLAND_DISPLAY", "wayland-essai"}},
         {},
         true},
        {"Wayland asked for, its compositor listening",
         {{"QT_QPA_PLATFORM", "wayland"}, {"XDG_RUNTIME_DIR", runtime}, {"WAYLAND_DISPLAY", "wayland-essai"}},
         {},
         true},
        {"the offscreen platform", {{"QT_QPA_PLATFORM", "offscreen"}}, {}, true},
        {"a list whose second platform needs no display", {{"QT_QPA_PLATFORM", "xcb;offscreen"}}, {}, true},
        {"VNC with its options", {{"QT_QPA_PLATFORM", "vnc:size=800x600"}}, {}, true},
        {"offscreen on the command line", {}, {"-platform", "offscreen"}, true},
        {"the command line before the environment",
         {{"QT_QPA_PLATFORM", "offscreen"}},
         {"-platform", "xcb"},
         false},
    };
    Environnement env;
    for (const Cas& c : cas) {
        env.fixe(c.env);
        std::vector<std::string> args = {"ortalis"};
        args.insert(args.end(), c.arguments.begin(), c.arguments.end());
        // These pointers lead into the strings of args, which must not grow or change until the
        // call is over.
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        // The closing null is not counted in argc: with "-platform offscreen", argc is 3 and argv
        // holds 4 entries.
        argv.push_back(nullptr);
        EXPECT_EQ(sys::sessionGraphique(static_cast<int>(args.size()), argv.data()), c.attendu) << c.quoi;
    }
}

// On a private X server, which resets itself (dropping what its clients left on it) whenever its last
// client leaves: the check holds its connection until Qt has its own, so that a property another client
// put on the root window is still there; after finSessionGraphique the program's X state is Qt's alone.
TEST(SessionGraphique, LeServeurXGardeSonEtatJusquAQt) {
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        GTEST_SKIP() << "needs Xvfb and xprop";
    QProcess serveur;
    // With -displayfd the server picks a free display number itself and writes it to descriptor 1,
    // its standard output.
    serveur.start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("320x240x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp")});
    ASSERT_TRUE(serveur.waitForStarted());
    // The server writes its display number once it accepts clients.
    QByteArray numero;
    // The number may arrive in pieces, so reading goes on until the newline; a wait that times out
    // or a server that exits ends the loop too.
    while (!numero.contains('\n') && serveur.waitForReadyRead(20000))
        numero += serveur.readAllStandardOutput();
    ASSERT_FALSE(numero.trimmed().isEmpty()) << "Xvfb did not start";
    const QString affichage = QStringLiteral(":") + QString::fromLatin1(numero.trimmed());
    // Each call is a client of its own that connects, does its work and leaves.
    const auto xprop = [&](const QStringList& arguments) {
        QProcess p;
        p.start(QStringLiteral("xprop"),
                QStringList{QStringLiteral("-display"), affichage, QStringLiteral("-root")} + arguments);
        EXPECT_TRUE(p.waitForFinished(20000));
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    {
        Environnement env;
        env.fixe({{"DISPLAY", affichage.toStdString()}});
        char nom[] = "ortalis";
        char* argv[] = {nom, nullptr};
        ASSERT_TRUE(sys::sessionGraphique(1, argv));
        // This client leaves before the next one reads. Without a connection held by the check,
        // its departure would reset the server and the property would be gone.
        xprop({QStringLiteral("-format"), QStringLiteral("_ORTALIS_ESSAI"), QStringLiteral("8s"),
               QStringLiteral("-set"), QStringLiteral("_ORTALIS_ESSAI"), QStringLiteral("garde")});
        EXPECT_TRUE(xprop({QStringLiteral("_ORTALIS_ESSAI")}).contains(QStringLiteral("garde")))
            << "the server reset between the check and Qt";
        // Called while the server is still running, as it is killed only after this block.
        sys::finSessionGraphique();
    }
    serveur.kill();
    serveur.waitForFinished();
}

// The program itself, with no display: status 2 and one French line, before Qt can abort.
TEST(SessionGraphique, LeProgrammeSansAffichageSortAvecSonMessage) {
    const std::optional<std::string> libre = affichageLibre();
    ASSERT_TRUE(libre);
    // The empty string stands for DISPLAY left unset; the other value names a display that no
    // server answers.
    for (const std::string& display : {std::string(), *libre}) {
        QProcess programme;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* v : Variables)
            env.remove(QString::fromLatin1(v));
        if (!display.empty()) env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(display));
        programme.setProcessEnvironment(env);
        programme.start(QStringLiteral(ORTALIS_PROGRAMME), {});
        ASSERT_TRUE(programme.waitForFinished(60000)) << "DISPLAY=" << display;
        // An abort would show here as a crash; the exit code below means something only after a
        // normal exit.
        EXPECT_EQ(programme.exitStatus(), QProcess::NormalExit) << "DISPLAY=" << display;
        EXPECT_EQ(programme.exitCode(), sys::StatutSansSession) << "DISPLAY=" << display;
        // The whole of standard error is compared, so one extra line from Qt would fail the test.
        EXPECT_EQ(QString::fromUtf8(programme.readAllStandardError()), sys::MessageSansSession + '\n')
            << "DISPLAY=" << display;
        EXPECT_TRUE(programme.readAllStandardOutput().isEmpty());
    }
}
