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
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p, QRectF(0, 0, size, size));
    return image;
}

void applyDesktopIdentity() {
    QGuiApplication::setApplicationName(QStringLiteral("Ortalis"));
    QGuiApplication::setApplicationVersion(QStringLiteral(ORTALIS_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(ORTALIS_APP_ID));
    // Drawn at the sizes task bars and window switchers ask for, so none is scaled from another.
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        if (const QImage image = applicationIconImage(size); !image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    if (!icon.isNull()) QGuiApplication::setWindowIcon(icon);
}
