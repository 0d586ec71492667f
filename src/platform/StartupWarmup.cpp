#include "platform/StartupWarmup.h"
#include "platform/DesktopIdentity.h"
#include <QByteArray>
#include <QDBusConnection>
#include <QFile>
#include <QLibraryInfo>
#include <cstring>
#ifdef ORTALIS_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <dlfcn.h>
#endif

namespace {

// The file of the X platform plugin when Qt will open that platform (asked for, or the session's with
// an X display), else an empty name.
QByteArray pluginX(int argc, char** argv) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            platform = argv[i + 1];
    const bool x = platform.isEmpty() ? !qEnvironmentVariableIsEmpty("DISPLAY") : platform == "xcb";
    if (!x) return {};
    return QFile::encodeName(QLibraryInfo::path(QLibraryInfo::PluginsPath)) + "/platforms/libqxcb.so";
#else
    (void)argc;
    (void)argv;
    return {};
#endif
}

} // namespace

StartupWarmup::StartupWarmup(int argc, char** argv) {
    // Loaded again by Qt, the plugin is then found loaded: about 3 ms of linking off the main thread.
    platform_ = std::async(std::launch::async, [plugin = pluginX(argc, argv)] {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
        if (!plugin.isEmpty()) dlopen(plugin.constData(), RTLD_NOW);
#else
        (void)plugin;
#endif
    });
    icons_ = std::async(std::launch::async, [] {
        QList<QImage> images;
        for (const int size : desktopIconSizes())
            images << applicationIconImage(size);
        return images;
    });
    // Qt's font database starts by the same call, which then finds the configuration and the caches
    // already loaded: about 5 ms off the way to the first frame.
    fonts_ = std::async(std::launch::async, [] {
#ifdef ORTALIS_HAS_FONTCONFIG
        FcInit();
#endif
    });
}

StartupWarmup::~StartupWarmup() {
    if (bus_.valid()) bus_.wait();
    waitForPlatform();
    waitForFonts();
    if (icons_.valid()) icons_.wait();
}

void StartupWarmup::waitForPlatform() {
    if (platform_.valid()) platform_.get();
    if (icons_.valid()) icons_.wait();
}

QList<QImage> StartupWarmup::icons() {
    return icons_.valid() ? icons_.get() : QList<QImage>();
}

void StartupWarmup::connectSessionBus() {
    bus_ = std::async(std::launch::async, [] { (void)QDBusConnection::sessionBus(); });
}

void StartupWarmup::waitForFonts() {
    if (fonts_.valid()) fonts_.get();
}

void StartupWarmup::abandon() {
    waitForPlatform();
    waitForFonts();
    icons();
#ifdef ORTALIS_HAS_FONTCONFIG
    FcFini();
#endif
}
