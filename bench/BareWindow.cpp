// The yardstick of the start-up benchmark: a bare Qt window of the given size drawing one line of text,
// that quits once its first frame is painted, as `ortalis --controle` does.
// Usage: BareWindow WIDTHxHEIGHT
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QTimer>

namespace {

class BareWindow : public QRasterWindow {
  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(QRect(QPoint(0, 0), size()), Qt::white);
        QFont f;
        f.setPixelSize(32);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QRect(QPoint(0, 0), size()), Qt::AlignCenter, QStringLiteral("Ortalis"));
        if (!painted_) {
            painted_ = true;
            QTimer::singleShot(0, qApp, &QGuiApplication::quit);
        }
    }

  private:
    bool painted_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QSize size(1024, 768);
    if (argc > 1) {
        const QStringList wh = QString::fromLocal8Bit(argv[1]).split(QLatin1Char('x'));
        if (wh.size() == 2 && wh[0].toInt() > 0 && wh[1].toInt() > 0)
            size = QSize(wh[0].toInt(), wh[1].toInt());
    }
    BareWindow w;
    w.resize(size);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        w.setFramePosition(screen->availableGeometry().topLeft());
    w.show();
    return QGuiApplication::exec();
}
