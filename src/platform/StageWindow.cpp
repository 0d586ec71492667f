#include "platform/StageWindow.h"
#include "platform/AccesQt.h"
#include "platform/Damage.h"
#include "platform/Render.h"
#include "platform/Stage.h"
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QTimer>
#include <QTouchEvent>
#include <algorithm>

namespace {

/*---- Keys ----*/

Key toKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Backspace:
        return Key::Backspace;
    case Qt::Key_Delete:
        return Key::Delete;
    case Qt::Key_Left:
        return Key::Left;
    case Qt::Key_Right:
        return Key::Right;
    case Qt::Key_Home:
        return Key::Home;
    case Qt::Key_End:
        return Key::End;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key::Enter;
    case Qt::Key_Tab:
        return Key::Tab;
    case Qt::Key_Backtab:
        return Key::BackTab;
    case Qt::Key_Escape:
        return Key::Escape;
    case Qt::Key_Up:
        return Key::Up;
    case Qt::Key_Down:
        return Key::Down;
    default:
        return Key::None;
    }
}

// A dead key (when no input method composes it) becomes its combining accent; the text field puts
// it on the next letter.
char16_t combiningMark(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Dead_Grave:
        return 0x0300;
    case Qt::Key_Dead_Acute:
        return 0x0301;
    case Qt::Key_Dead_Circumflex:
        return 0x0302;
    case Qt::Key_Dead_Tilde:
        return 0x0303;
    case Qt::Key_Dead_Macron:
        return 0x0304;
    case Qt::Key_Dead_Breve:
        return 0x0306;
    case Qt::Key_Dead_Abovedot:
        return 0x0307;
    case Qt::Key_Dead_Diaeresis:
        return 0x0308;
    case Qt::Key_Dead_Abovering:
        return 0x030A;
    case Qt::Key_Dead_Doubleacute:
        return 0x030B;
    case Qt::Key_Dead_Caron:
        return 0x030C;
    case Qt::Key_Dead_Cedilla:
        return 0x0327;
    case Qt::Key_Dead_Ogonek:
        return 0x0328;
    default:
        return 0;
    }
}

/*---- The window ----*/

// Shows the stage and feeds it input. Frames run only while the stage animates, counted from the
// time the animation started, so the pace is 60 a second whatever the display's refresh.
class StageWindow : public QRasterWindow {
  public:
    StageWindow(Stage& stage, FirstFrameReport firstFrame)
        : stage_(stage), firstFrame_(std::move(firstFrame)) {}

    // Called once shown, and after every input event: repaint if needed, keep frames coming if needed.
    void settle() {
        requestRepaint();
        if (!stage_.animating()) {
            if (running_) releaseScreenUnderlay();
            running_ = false;
            return;
        }
        if (!running_) {
            running_ = true;
            framesRun_ = 0;
            clock_.start();
        }
        requestUpdate();
    }

  protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::Leave) {
            stage_.pointerLeave();
            settle();
        }
        if (e->type() != QEvent::UpdateRequest) return QRasterWindow::event(e);
        runDueFrames();
        requestRepaint();
        const bool done = QRasterWindow::event(e); // paints what update() marked
        settle();
        return done;
    }

    void paintEvent(QPaintEvent* e) override {
        // What changed since the last paint, and what was asked for and not yet painted. Qt also asks
        // for the whole window on every expose (twice when it is first shown): where the backing
        // picture is already up to date it is only shown again, not repainted.
        const QRegion late = damage();
        stage_.clearDirty();
        if (upToDateSize_ != size() || upToDateRatio_ != devicePixelRatio()) {
            upToDate_ = QRegion();
            upToDateSize_ = size();
            upToDateRatio_ = devicePixelRatio();
        }
        const QRegion region = (e->region() - upToDate_) | asked_ | late;
        asked_ = QRegion();
        if (!region.isEmpty()) {
            QPainter p(this);
            paintRegion(stage_.root(), p, region, 0xFFFFFF);
            upToDate_ = (upToDate_ | region) & QRect(QPoint(0, 0), size());
        }
        // Painted, but outside what this paint shows: shown with the next one.
        if (const QRegion rest = region - e->region(); !rest.isEmpty()) ask(rest);
        if (firstFrame_) {
            // Reported from the event loop, once this paint is over, and only once.
            QTimer::singleShot(0, this, [this, report = std::move(firstFrame_)] {
                report(size(), (windowStates() & Qt::WindowFullScreen) != 0);
                QGuiApplication::quit();
            });
            firstFrame_ = {};
        }
    }

    void mousePressEvent(QMouseEvent* e) override {
        if (!fromMouse(e) || e->button() != Qt::LeftButton) return;
        stage_.pointerPress(e->position());
        settle();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (!fromMouse(e) || e->button() != Qt::LeftButton) return;
        stage_.pointerRelease(e->position());
        settle();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!fromMouse(e)) return;
        stage_.pointerMove(e->position());
        settle();
    }

    void touchEvent(QTouchEvent* e) override {
        // The stage follows the first finger only; it is told about every finger and picks.
        for (const QEventPoint& pt : e->points()) {
            const int id = pt.id();
            switch (e->type() == QEvent::TouchCancel ? QEventPoint::Released : pt.state()) {
            case QEventPoint::Pressed:
                stage_.touchBegin(id, pt.position());
                break;
            case QEventPoint::Updated:
                stage_.touchMove(id, pt.position());
                break;
            case QEventPoint::Released:
                stage_.touchEnd(id, pt.position());
                break;
            default:
                break;
            }
        }
        e->accept();
        settle();
    }

    void keyPressEvent(QKeyEvent* e) override {
        KeyEvent k;
        k.key = toKey(e->key());
        if (const char16_t mark = combiningMark(e->key())) {
            k.text = QString(QChar(mark));
            k.dead = true;
        } else if (k.key == Key::None)
            k.text = e->text();
        // Keys that type nothing, or only a control character (Ctrl with a letter), are not passed on.
        if (k.key == Key::None && (k.text.isEmpty() || k.text.at(0).category() == QChar::Other_Control))
            return;
        stage_.keyInput(k);
        settle();
    }

  private:
    QRegion damage() { return DamageTracker::collect(stage_.root(), width(), height(), devicePixelRatio()); }
    // Asks for a paint of what changed, if anything did.
    void requestRepaint() {
        if (!stage_.dirty()) return;
        if (const QRegion d = damage(); !d.isEmpty()) ask(d);
        stage_.clearDirty();
    }
    void ask(const QRegion& r) {
        asked_ |= r;
        update(r);
    }

    // Mouse events that Qt or the system made up from a touch are left out: the touch itself counts.
    static bool fromMouse(const QMouseEvent* e) {
        return !e->device() || e->device()->type() != QInputDevice::DeviceType::TouchScreen;
    }

    void runDueFrames() {
        if (!running_) return;
        static constexpr long long MaxFramesPerTick = 4;
        const long long due = clock_.elapsed() * Clock::Fps / 1000;
        const long long n = std::min(due - framesRun_, MaxFramesPerTick);
        for (long long i = 0; i < n && stage_.animating(); ++i)
            stage_.advanceFrame();
        framesRun_ += std::max(0LL, n);
        // A machine far behind catches up over a few ticks, then lets the rest go.
        framesRun_ = std::max(framesRun_, due - MaxFramesPerTick);
    }

    Stage& stage_;
    FirstFrameReport firstFrame_;
    QElapsedTimer clock_;
    long long framesRun_ = 0;
    bool running_ = false;
    // The part of the backing picture that shows the stage as it is, and the size and pixel ratio it
    // was painted at; what was asked to be repainted and is not yet.
    QRegion upToDate_, asked_;
    QSize upToDateSize_;
    double upToDateRatio_ = 0;
};

} // namespace

QSize initialWindowSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize(1024, 768);
}

int runStageWindow(Stage& stage, bool fullScreen, FirstFrameReport firstFrame) {
    return runStageWindow(stage, fullScreen, std::move(firstFrame), {});
}

int runStageWindow(Stage& stage, bool fullScreen, FirstFrameReport firstFrame,
                   const std::function<void()>& prepare) {
    StageWindow window(stage, std::move(firstFrame));
    window.setTitle(QStringLiteral("Ortalis"));
    if (fullScreen) {
        window.showFullScreen();
    } else {
        window.resize(static_cast<int>(stage.width()), static_cast<int>(stage.height()));
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            window.setFramePosition(screen->availableGeometry().topLeft());
        window.show();
    }
    if (prepare) prepare();
    // Assistive technology reads the stage's tree through the window.
    AccesScene acces(stage, &window);
    window.settle();
    return QGuiApplication::exec();
}
