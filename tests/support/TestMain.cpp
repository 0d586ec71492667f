// Test entry point: a Qt application object on the offscreen platform, so fonts and painting work
// without a display. A required drawn part found missing during a test fails that test, by name.
#include "platform/System.h"
#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    sys::setMissingPartHook(
        [](const QString& path) { ADD_FAILURE() << "Partie manquante : " << path.toStdString(); });
    return RUN_ALL_TESTS();
}
