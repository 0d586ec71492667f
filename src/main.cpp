// Ortalis: opens the course full screen on Windows, or in a window filling the screen's free area
// elsewhere (unless the command line asks otherwise), and runs it until the window closes.
#include "app/Appli.h"
#include "app/Options.h"
#include "parsers/ParserLog.h"
#include "platform/DesktopIdentity.h"
#include "platform/Random.h"
#include "platform/Render.h"
#include "platform/SessionGraphique.h"
#include "platform/Stage.h"
#include "platform/StageWindow.h"
#include "platform/StartupWarmup.h"
#include "platform/System.h"
#include "screens/TableEcrans.h"
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv) {
    // Help, version and a wrong command line are answered before anything needs a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const options::Analyse ligne = options::analyse(arguments);
    if (ligne.issue != options::Analyse::Issue::Lancer) return options::repond(ligne);
    const options::Lancement& lancement = ligne.lancement;

    // Done while the display is reached and the window built.
    StartupWarmup warmup(argc, argv);
    if (!sys::sessionGraphique(argc, argv)) {
        warmup.abandon();
        std::fprintf(stderr, "%s\n", sys::MessageSansSession.toUtf8().constData());
        return sys::StatutSansSession;
    }
    warmup.waitForPlatform();
    QGuiApplication application(argc, argv);
    sys::finSessionGraphique();
    warmup.connectSessionBus();
    applyDesktopIdentity(warmup.icons());
    setParserLog(&sys::debugLog);
    rng::seedFromTime();

    // The size is measured once, here; the stage never follows later changes.
    const bool fullScreen = options::pleinEcran(lancement, Appli::pleinEcranInteractif());
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = fullScreen && screen         ? screen->size()
                       : lancement.taille.isValid() ? lancement.taille
                                                    : initialWindowSize();

    Stage stage(size.width(), size.height());
    Appli app(stage);
    app.fabriqueEcran = creeEcran;
    // The font and the menu are made while the display maps the window.
    const auto prepare = [&app, &warmup] {
        warmup.waitForFonts();
        embeddedFontFamily();
        app.demarrage();
    };
    if (!lancement.controle) return runStageWindow(stage, fullScreen, {}, prepare);
    // The start-up check: fails unless the first frame shows the menu on a window of the stage's size.
    bool auMenu = false;
    const int code = runStageWindow(
        stage, fullScreen,
        [&](QSize fenetre, bool plein) {
            std::fputs(
                options::rapportControle(app.ecranCourant(), fenetre, size, plein).toUtf8().constData(),
                stdout);
            auMenu = app.ecranCourant() == 2 && fenetre == size;
        },
        prepare);
    return code != 0 ? code : auMenu ? 0 : 1;
}
