/*
 * Runs the application on a Stage under the control of calling code, which plays the user and the
 * clock. Nodes are named by path; pointer and key calls turn into stage events at the node's
 * centre, and stage time moves on through advance(), frames() and the drags. The results are then
 * read back from the nodes, the recorded log and links, a rendered image or a text dump. The
 * constructor prepares the stage, but start() must run before app() can be used.
 */
#include "probe/Harness.h"
#include "app/Appli.h"
#include "parsers/ParserLog.h"
#include "platform/Random.h"
#include "platform/Stage.h"
#include "platform/System.h"
#include "platform/TextField.h"
#include "screens/TableEcrans.h"
#include <QTextStream>
#include <stdexcept>

// Recording, the parser log and the random seed live outside the object, so building another
// harness clears the records and reseeds for both. They are set before the stage and the
// application exist, so that nothing these do comes too early to be recorded.
Harness::Harness(int width, int height, std::uint64_t seed) : w_(width), h_(height) {
    sys::setRecording(true);
    sys::clearRecords();
    setParserLog(&sys::debugLog);
    rng::seed(seed);
    embeddedFontFamily();
    stage_ = std::make_unique<Stage>(width, height);
}

Harness::~Harness() {
    // The application holds a reference to the stage, so it must go first. The parser log is
    // detached last, which leaves it usable during the teardown.
    app_.reset();
    stage_.reset();
    setParserLog(nullptr);
}

void Harness::start() {
    // A second call does nothing. The screen factory is installed before demarrage() so that it is
    // in place if startup creates a screen.
    if (app_) return;
    app_ = std::make_unique<Appli>(*stage_);
    app_->fabriqueEcran = creeEcran;
    app_->demarrage();
}

Stage& Harness::stage() {
    return *stage_;
}
Appli& Harness::app() {
    if (!app_) throw std::logic_error("the application is not started");
    return *app_;
}
Node* Harness::root() {
    return stage_->root();
}
int Harness::screen() const {
    return app_ ? app_->ecranCourant() : 0;
}

Node* Harness::find(const QString& path) const {
    return stage_->root()->find(path);
}

// Unlike find(), throws when the path leads nowhere, so a mistyped path stops the caller with the
// path in the message.
Node* Harness::need(const QString& path) const {
    Node* n = find(path);
    if (!n) throw std::runtime_error(("no node at " + path).toStdString());
    return n;
}

/*---- Input ----*/

QPointF Harness::centre(const QString& path) const {
    const Node* n = need(path);
    const QRectF b = n->bounds(nullptr);
    // A node with zero width and height gives its origin instead. Otherwise it is the middle of
    // the bounding box: a 40 x 10 box at (10, 20) gives (30, 25).
    return b.isNull() ? n->localToGlobal(QPointF(0, 0)) : b.center();
}

void Harness::press(const QString& path) {
    const QPointF c = centre(path);
    pressAt(c.x(), c.y());
}
void Harness::release(const QString& path) {
    const QPointF c = centre(path);
    releaseAt(c.x(), c.y());
}
void Harness::click(const QString& path) {
    // Measured once, so the release lands where the press did even if the press moves the node.
    // Separate press() and release() calls each measure afresh.
    const QPointF c = centre(path);
    clickAt(c.x(), c.y());
}
void Harness::pressAt(double x, double y) {
    stage_->pointerMove(QPointF(x, y));
    stage_->pointerPress(QPointF(x, y));
}
void Harness::releaseAt(double x, double y) {
    stage_->pointerMove(QPointF(x, y));
    stage_->pointerRelease(QPointF(x, y));
}
// No frame passes between the press and the release.
void Harness::clickAt(double x, double y) {
    pressAt(x, y);
    releaseAt(x, y);
}
void Harness::moveTo(double x, double y) {
    stage_->pointerMove(QPointF(x, y));
}

void Harness::drag(const QString& path, double x, double y, int steps) {
    const QPointF c = centre(path);
    dragAt(c.x(), c.y(), x, y, steps);
}

// Takes one frame per step, evenly spaced: from (0, 0) to (100, 50) in 4 steps, the first move
// goes to (25, 12.5) and the last to the destination itself, where the release follows.
void Harness::dragAt(double fromX, double fromY, double x, double y, int steps) {
    pressAt(fromX, fromY);
    // Zero or negative counts become one step, which avoids dividing by zero and still reaches the
    // destination before the release.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        const double k = static_cast<double>(i) / steps;
        stage_->pointerMove(QPointF(fromX + (x - fromX) * k, fromY + (y - fromY) * k));
        stage_->advanceFrame();
    }
    stage_->pointerRelease(QPointF(x, y));
}

// Sends one event per UTF-16 unit, so a character outside the basic plane arrives as two.
void Harness::type(const QString& text) {
    for (const QChar ch : text)
        stage_->keyInput(KeyEvent{Key::None, QString(ch)});
}

void Harness::key(Key k) {
    stage_->keyInput(KeyEvent{k, {}});
}

/*---- Time ----*/

void Harness::advance(double seconds) {
    stage_->advance(seconds);
}
void Harness::frames(int n) {
    for (int i = 0; i < n; ++i)
        stage_->advanceFrame();
}

/*---- Reading ----*/

QString Harness::text(const QString& path) const {
    auto* t = dynamic_cast<TextField*>(need(path));
    // A node that is not a text field gives an empty string, while a missing one throws in need().
    return t ? t->text() : QString();
}

int Harness::look(const QString& path) const {
    return need(path)->look();
}

bool Harness::visible(const QString& path) const {
    return need(path)->shown();
}

// Tells whether a press at the node's centre would reach something that listens. A hidden node, or
// one covered there by an unrelated node, gives false.
bool Harness::enabled(const QString& path) const {
    Node* n = need(path);
    if (!n->shown()) return false;
    const QPointF c = centre(path);
    Node* t = stage_->hitTarget(c);
    // The press must land on the node (or inside it, or on an ancestor that takes input as a whole),
    // and something on the way up to the node must listen.
    if (!n->contains(t) && !t->contains(n)) return false;
    auto listens = [](const Node* k) {
        return k->hasListeners(PointerType::Press) || k->hasListeners(PointerType::Click) ||
               k->hasListeners(PointerType::Release);
    };
    // An ancestor took the press, so only its own listeners count; the walk below would start
    // above n and never meet it.
    if (t->contains(n) && t != n) return listens(t);
    // Climbs from the node hit up to n and no further: a button counts when its silent label is
    // hit, but a listener on the button's parent alone does not.
    for (const Node* k = t; k; k = k->parent()) {
        if (listens(k)) return true;
        if (k == n) break;
    }
    return false;
}

const QStringList& Harness::log() const {
    return sys::recordedLog();
}
bool Harness::logged(const QString& line) const {
    // Matches a whole line exactly, not a part of one.
    return sys::recordedLog().contains(line);
}
const QStringList& Harness::links() const {
    return sys::recordedLinks();
}
QString Harness::lastLink() const {
    return links().isEmpty() ? QString() : links().back();
}
int Harness::listeners() const {
    return stage_->liveCount();
}

RenderedImage Harness::shot() const {
    return renderTree(stage_->root(), w_, h_);
}
bool Harness::shot(const QString& pngPath) const {
    return shot().savePng(pngPath);
}

namespace {
// Writes one line per node, children indented two spaces deeper, hidden ones included. Line feeds
// in a text are escaped so that they do not split its line. The box is in the same global
// coordinates that centre() uses.
void dumpNode(const Node* n, int depth, QTextStream& out) {
    const QRectF b = n->bounds(nullptr);
    out << QString(depth * 2, ' ') << (n->name().isEmpty() ? "(unnamed)" : n->name());
    if (n->lookCount() > 1) out << " look=" << n->look() << "/" << n->lookCount();
    if (!n->visible()) out << " hidden";
    if (!n->onCurrentLook()) out << " off-look";
    if (auto* t = dynamic_cast<const TextField*>(n))
        out << " text=\"" << QString(t->text()).replace("\n", "\\n") << "\"";
    out << QString(" [%1, %2, %3 x %4]")
               .arg(b.x(), 0, 'f', 2)
               .arg(b.y(), 0, 'f', 2)
               .arg(b.width(), 0, 'f', 2)
               .arg(b.height(), 0, 'f', 2);
    out << "\n";
    for (const auto& c : n->children())
        dumpNode(c.get(), depth + 1, out);
}
} // namespace

QString Harness::dump(const QString& path) const {
    QString s;
    QTextStream out(&s);
    // An empty path or "stage" means the root; another path must exist or need() throws.
    const Node* n = path.isEmpty() || path == "stage" ? stage_->root() : need(path);
    dumpNode(n, 0, out);
    return s;
}
