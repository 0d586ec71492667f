#pragma once
#include <QImage>
#include <QList>
#include <future>

// Work of the start-up done on threads of their own, started before the display is reached: while the
// main thread waits for the display and then builds the window, the platform plugin Qt will load is
// loaded, the icon drawn, the system's font configuration read, and then the session bus connected
// to. Each result is waited for just before it is needed; what is not there (no fontconfig, another
// platform) is simply not done.
class StartupWarmup {
  public:
    // `argc`, `argv`: the command line, which may name the platform.
    StartupWarmup(int argc, char** argv);
    ~StartupWarmup();
    StartupWarmup(const StartupWarmup&) = delete;
    StartupWarmup& operator=(const StartupWarmup&) = delete;

    // Before the application object is made: the platform plugin is loaded (its constructors run
    // here, not while Qt sets up), and no image is being drawn as Qt starts.
    void waitForPlatform();
    // The icon drawn at the sizes `applyDesktopIdentity` gives the desktop.
    QList<QImage> icons();
    // Once the application object is made: the session bus that Qt's accessibility and desktop
    // services ask for at the event loop's start is connected to on a thread, while the main thread
    // fills and paints the window (without a bus, finding out takes milliseconds).
    void connectSessionBus();
    // Before the first font is loaded, so that the main thread never reads the configuration a second
    // time while the thread still reads it.
    void waitForFonts();
    // When the program leaves before opening its window: what was read for it is let go, so that
    // nothing is left behind at exit.
    void abandon();

  private:
    std::future<void> platform_, fonts_, bus_;
    std::future<QList<QImage>> icons_;
};
