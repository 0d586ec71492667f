// ortalis-icone: draws the scalable icon at each size asked, for installing; run at build time.
//   ortalis-icone ICON.svg OUT_FOLDER FILE_NAME SIZE...   writes OUT_FOLDER/SIZExSIZE/FILE_NAME
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    // Qt is told of one argument only, so it takes none of the others as its own options; the tool
    // reads them from argv itself.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    const QStringList args = [&] {
        QStringList a;
        for (int i = 0; i < argc; ++i)
            a << QString::fromLocal8Bit(argv[i]);
        return a;
    }();
    // The program, icon, folder, file name and at least one size make five.
    if (args.size() < 5) {
        std::fputs("usage: ortalis-icone ICON.svg OUT_FOLDER FILE_NAME SIZE...\n", stderr);
        return 2;
    }
    QSvgRenderer svg(args[1]);
    if (!svg.isValid()) {
        std::fprintf(stderr, "ortalis-icone: cannot read %s\n", argv[1]);
        return 1;
    }
    // Sizes are handled in order, so those before a bad one are already written when the program
    // stops with status 2.
    for (int i = 4; i < args.size(); ++i) {
        bool ok = false;
        const int size = args[i].toInt(&ok);
        if (!ok || size <= 0 || size > 4096) {
            std::fprintf(stderr, "ortalis-icone: bad size %s\n", argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            // The enclosing block destroys the painter, which ends the painting, before the image
            // is saved.
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            svg.render(&p, QRectF(0, 0, size, size));
        }
        // Both %2 marks take the same size: 48 gives OUT_FOLDER/48x48.
        const QString folder = QStringLiteral("%1/%2x%2").arg(args[2]).arg(size);
        if (!QDir().mkpath(folder) || !image.save(folder + QLatin1Char('/') + args[3], "PNG")) {
            std::fprintf(stderr, "ortalis-icone: cannot write in %s\n", folder.toLocal8Bit().constData());
            return 1;
        }
    }
    return 0;
}
