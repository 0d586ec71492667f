/*
 * Draws the embedded SVG icon at several pixel sizes and gives the application its name, version,
 * desktop entry and window icon; `applyDesktopIdentity` draws the sizes itself when it is handed
 * no images.
 */
#include "platform/DesktopIdentity.h"
#include "OrtalisVersion.h"
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

QImage applicationIconImage(int size) {
    QSvgRenderer svg(QStringLiteral(":/icone/" ORTALIS_APP_ID ".svg"));
    if (!svg.isValid() || size <= 0) return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before the icon is blended onto it.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p, QRectF(0, 0, size, size));
    return image;
}

QList<int> desktopIconSizes() {
    return {16, 22, 24, 32, 48, 64, 128, 256};
}

void applyDesktopIdentity(const QList<QImage>& icons) {
    QGuiApplication::setApplicationName(QStringLiteral("Ortalis"));
    QGuiApplication::setApplicationVersion(QStringLiteral(ORTALIS_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(ORTALIS_APP_ID));
    QList<QImage> images = icons;
    if (images.isEmpty())
        for (const int size : desktopIconSizes())
            images << applicationIconImage(size);
    QIcon icon;
    // Sizes that could not be drawn are left out; if none remains, the window icon stays as it
    // was.
    for (const QImage& image : images)
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    if (!icon.isNull()) QGuiApplication::setWindowIcon(icon);
}
