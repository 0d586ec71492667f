// Ortalis: opens the course full screen on Windows, or in a window filling the screen's free area
// elsewhere, and runs it until the window closes.
#include "app/Appli.h"
#include "parsers/ParserLog.h"
#include "platform/Random.h"
#include "platform/Render.h"
#include "platform/Stage.h"
#include "platform/StageWindow.h"
#include "platform/System.h"
#include "screens/TableEcrans.h"
#include <QGuiApplication>
#include <QScreen>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Ortalis"));
    embeddedFontFamily();
    setParserLog(&sys::debugLog);
    rng::seedFromTime();

    // The size is measured once, here; the stage never follows later changes.
    const bool fullScreen = Appli::pleinEcranInteractif();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = fullScreen && screen ? screen->size() : initialWindowSize();

    Stage stage(size.width(), size.height());
    Appli app(stage);
    app.fabriqueEcran = creeEcran;
    app.demarrage();
    return runStageWindow(stage, fullScreen);
}
