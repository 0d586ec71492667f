#include "platform/StageWindow.h"
#include "platform/AccesQt.h"
#include "platform/Damage.h"
#include "platform/Render.h"
#include "platform/Stage.h"
#include <QBackingStore>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QTouchEvent>
#include <QWindow>
#include <algorithm>
#ifdef ORTALIS_HAS_XCB
#include <xcb/xcb.h>
#endif
#include <memory>
#include <thread>
#include <utility>
#include <vector>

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
// time the animation started, so the pace is 60 a second whatever the display's refresh. The window
// keeps its own backing picture, so that the first frame can be painted while the display maps the
// window and only shown when it is mapped.
class StageWindow : public QWindow {
  public:
    StageWindow(Stage& stage, FirstFrameReport firstFrame)
        : stage_(stage), firstFrame_(std::move(firstFrame)) {
        setSurfaceType(QSurface::RasterSurface);
        store_ = std::make_unique<QBackingStore>(this);
    }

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

    // Sizes the backing picture for the window and has its memory made ready on another thread while
    // the caller fills the stage: the system hands out the pages of a new picture on first touch, and
    // for a full screen that costs as much as painting it. `paintAhead` waits for it.
    void prepareBacking() {
        fitBacking();
        store_->beginPaint(QRect(QPoint(0, 0), size()));
        QPaintDevice* device = store_->paintDevice();
        if (device && device->devType() == QInternal::Image) {
            QImage* image = static_cast<QImage*>(device);
            // Two threads, each a half, one write a page; what is written is painted over before
            // anything is shown.
            uchar* bits = image->bits();
            const qsizetype bytes = image->sizeInBytes(), half = bytes / 2;
            for (const auto& [from, to] : {std::pair{qsizetype(0), half}, std::pair{half, bytes}})
                touching_.emplace_back([bits, from, to] {
                    for (qsizetype i = from; i < to; i += 4096)
                        bits[i] = 0;
                });
        }
        store_->endPaint();
    }

    // Paints the whole stage before the window is shown, so that the display's first expose only has
    // to show it.
    void paintAhead() {
        joinTouching();
        paintStale(QRect(QPoint(0, 0), size()));
    }

    ~StageWindow() override { joinTouching(); }

  protected:
    bool event(QEvent* e) override {
        switch (e->type()) {
        case QEvent::Leave:
            stage_.pointerLeave();
            settle();
            break;
        case QEvent::UpdateRequest:
            runDueFrames();
            requestRepaint();
            present(QRegion());
            settle();
            return true;
        case QEvent::Paint:
            // Sent after every expose (by the platform, or by Qt for it). The whole window is shown
            // again, the event's region not being in the same coordinates on every platform; where the
            // backing picture is up to date it is not repainted. Exposes that come together (two when
            // the window is first shown) are answered once.
            presentSoon();
            return true;
        default:
            break;
        }
        return QWindow::event(e);
    }

    void resizeEvent(QResizeEvent*) override {
        if (isExposed()) ask(QRect(QPoint(0, 0), size()));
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
        requestUpdate();
    }

    void joinTouching() {
        for (std::thread& t : touching_)
            t.join();
        touching_.clear();
    }

    // The backing picture at the window's size and pixel ratio; a new one holds nothing up to date.
    void fitBacking() {
        if (store_->size() != size() || upToDateRatio_ != devicePixelRatio()) {
            joinTouching();
            store_->resize(size());
            upToDate_ = QRegion();
            upToDateRatio_ = devicePixelRatio();
        }
    }

    // Repaints into the backing picture what changed since the last paint, what was asked for and not
    // yet painted, and whatever of `wanted` is not up to date; returns what it painted.
    QRegion paintStale(const QRegion& wanted) {
        fitBacking();
        const QRegion late = damage();
        stage_.clearDirty();
        const QRect all(QPoint(0, 0), size());
        const QRegion region = ((wanted - upToDate_) | asked_ | late) & all;
        asked_ = QRegion();
        if (region.isEmpty()) return region;
        joinTouching();
        store_->beginPaint(region);
        if (QPaintDevice* device = store_->paintDevice()) {
            // Once painted whole, the backing picture keeps what each paint leaves in it (a see-through
            // window's is cleared where it is to be painted).
            const bool opaque = device->devType() == QInternal::Image && !format().hasAlpha();
            const TargetPixels kept =
                opaque && (QRegion(all) - upToDate_).isEmpty() ? TargetPixels::Kept : TargetPixels::Unknown;
            QPainter p(device);
            paintRegion(stage_.root(), p, region, 0xFFFFFF, kept);
        }
        store_->endPaint();
        upToDate_ = (upToDate_ | region) & all;
        return region;
    }

    void presentSoon() {
        if (presentPosted_) return;
        presentPosted_ = true;
        QTimer::singleShot(0, this, [this] {
            presentPosted_ = false;
            present(QRect(QPoint(0, 0), size()));
        });
    }

    // Paints what is stale and shows it on the display with `wanted`; until the window is exposed
    // nothing is painted (what was asked for waits) and nothing shown.
    void present(const QRegion& wanted) {
        if (!isExposed()) return;
        const QRegion shown = paintStale(wanted) | wanted;
        if (shown.isEmpty()) return;
        store_->flush(shown);
        if (firstFrame_) {
            // Reported from the event loop, once this frame is shown, and only once.
            QTimer::singleShot(0, this, [this, report = std::move(firstFrame_)] {
                report(size(), (windowStates() & Qt::WindowFullScreen) != 0);
                QGuiApplication::quit();
            });
            firstFrame_ = {};
        }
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
    // The part of the backing picture that shows the stage as it is, and the pixel ratio it was
    // painted at; what was asked to be repainted and is not yet.
    QRegion upToDate_, asked_;
    double upToDateRatio_ = 0;
    std::unique_ptr<QBackingStore> store_;
    bool presentPosted_ = false;
    // Touch the pages of a new backing picture (see `prepareBacking`).
    std::vector<std::thread> touching_;
};

} // namespace

namespace {

// Sends the requests made so far (the window's mapping) to the display now: Qt sends them only when its
// event loop next waits, and the display would not start mapping the window before.
void sendRequests() {
#if defined(ORTALIS_HAS_XCB) && QT_CONFIG(xcb)
    if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        if (xcb_connection_t* c = x11->connection()) xcb_flush(c);
#endif
}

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
    sendRequests();
    if (prepare) {
        window.prepareBacking();
        // The display makes its copy of the backing picture while the stage is filled.
        sendRequests();
        prepare();
        window.paintAhead();
    }
    // Assistive technology reads the stage's tree through the window.
    AccesScene acces(stage, &window);
    window.settle();
    return QGuiApplication::exec();
}
