// Time to render a screen-like tree of about 500 nodes (cards, shapes and texts) at 1920 × 1080.
#include "platform/Node.h"
#include "platform/Render.h"
#include "platform/Strokes.h"
#include "platform/TextField.h"
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// The renderer needs the application object for fonts; benchmarks run headless. The object is never
// destroyed: at exit, Qt's own statics may already be gone.
void ensureApplication() {
    static int argc = 1;
    static char name[] = "RenderBench";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(argc, argv);
    embeddedFontFamily();
}

int countNodes(const Node* n) {
    int c = 1;
    for (const auto& child : n->children())
        c += countNodes(child.get());
    return c;
}

// 60 cards of 8 nodes each (a rounded card, a circle, a polygon, two lines, a title, a wrapped
// caption, an empty container), a background and the root: 482 nodes.
std::unique_ptr<Node> buildTree() {
    auto root = std::make_unique<Node>("scene");
    Node* bg = root->add<Node>("fond");
    bg->graphics().beginFill(0x3BAEDA);
    bg->graphics().drawRect(0, 0, 1920, 1080);
    bg->graphics().endFill();
    for (int i = 0; i < 60; ++i) {
        Node* card = root->add<Node>(QStringLiteral("carte%1").arg(i));
        card->setPos(20 + (i % 10) * 190, 20 + (i / 10) * 175);
        card->graphics().beginFill(0xFFFFFF);
        card->graphics().drawRoundRect(0, 0, 180, 165, 14);
        card->graphics().endFill();
        Node* dot = card->add<Node>("point");
        dot->graphics().lineStyle(2, 0x65748B);
        dot->graphics().beginFill(0x7CBB46, 0.5);
        dot->graphics().drawCircle(30, 40, 18);
        dot->graphics().endFill();
        Node* tri = card->add<Node>("triangle");
        tri->graphics().lineStyle(3, 0x65748B);
        tri->graphics().beginFill(0xFFECDB);
        tri->graphics().drawPolygon({{70, 60}, {160, 60}, {70, 20}});
        tri->graphics().endFill();
        tri->setRotation(i * 6);
        for (int k = 0; k < 2; ++k) {
            Node* mark = card->add<Node>(QStringLiteral("marque%1").arg(k));
            mark->graphics().lineStyle(2, 0xE9573E);
            mark->graphics().moveTo(10 + k * 80, 150);
            mark->graphics().lineTo(90 + k * 80, 150);
        }
        auto* title = card->add<TextField>("titre");
        title->setSize(22);
        title->setColor(0x454E5D);
        title->setAutoSize(AutoSize::Left);
        title->setText(QStringLiteral("Hypoténuse %1").arg(i));
        title->setPos(10, 70);
        auto* caption = card->add<TextField>("legende");
        caption->setSize(16);
        caption->setColor(0x65748B);
        caption->setWordWrap(true);
        caption->setBoxSize(160, 20);
        caption->setAutoSize(AutoSize::Left);
        caption->setText(QStringLiteral("côté adjacent à l'angle, arrondi au dixième"));
        caption->setPos(10, 98);
        card->add<Node>("vide");
    }
    return root;
}

// One frame as the window paints it: the tree painted over a white backing image. Argument: the
// device pixel ratio in hundredths.
void BM_PaintFrame(benchmark::State& state) {
    ensureApplication();
    const std::unique_ptr<Node> tree = buildTree();
    const double dpr = state.range(0) / 100.0;
    QImage backing(static_cast<int>(1920 * dpr), static_cast<int>(1080 * dpr),
                   QImage::Format_ARGB32_Premultiplied);
    backing.setDevicePixelRatio(dpr);
    for (auto _ : state) {
        backing.fill(Qt::white);
        QPainter p(&backing);
        paintTree(tree.get(), p);
    }
    state.SetLabel(QStringLiteral("%1 nodes").arg(countNodes(tree.get())).toStdString());
}
BENCHMARK(BM_PaintFrame)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// A screenshot: the same frame rendered into a fresh picture and copied out.
void BM_RenderTree(benchmark::State& state) {
    ensureApplication();
    const std::unique_ptr<Node> tree = buildTree();
    for (auto _ : state) {
        RenderedImage img = renderTree(tree.get(), 1920, 1080);
        benchmark::DoNotOptimize(img.argb.data());
    }
}
BENCHMARK(BM_RenderTree)->Unit(benchmark::kMillisecond);

} // namespace

// Straight strokes as activity 1's figure draws them at 3840 × 2160 (device pixels), painted into an
// opaque picture: 0 its long slanted side (890 × 496, 5.9 wide), 1 an upright line 979 tall, 2 a cross
// marker 25 × 25, 3 a thin see-through grid line, 4 a curve drawn as 90 short segments. Beside it the
// same strokes filled as their outline through Qt's rasterizer, the way they are painted otherwise.
struct StrokeCase {
    std::vector<QLineF> segments;
    double width;
    double opacity;
};
StrokeCase strokeCase(int which) {
    switch (which) {
    case 0:
        return {{QLineF(1100.3, 1410.6, 1990.8, 914.2)}, 5.9, 1};
    case 1:
        return {{QLineF(1620.5, 420.2, 1620.5, 1399.7)}, 5.9, 1};
    case 2:
        return {{QLineF(1160.2, 980.4, 1185.1, 1005.3), QLineF(1160.2, 1005.3, 1185.1, 980.4)}, 5.9, 1};
    case 3:
        return {{QLineF(300.5, 200.5, 3500.5, 200.5)}, 0.7, 0.6};
    default: {
        StrokeCase c{{}, 5.6, 1};
        for (int k = 0; k < 90; ++k)
            c.segments.emplace_back(600 + 25 * k, 1500 - 900 * std::sin(k * M_PI / 180), 600 + 25 * (k + 1),
                                    1500 - 900 * std::sin((k + 1) * M_PI / 180));
        return c;
    }
    }
}

void BM_StraightStroke(benchmark::State& state) {
    ensureApplication();
    const StrokeCase c = strokeCase(static_cast<int>(state.range(0)));
    QImage target(3840, 2160, QImage::Format_RGB32);
    target.fill(Qt::white);
    for (auto _ : state)
        paintSegments(target, target.rect(), c.segments, c.width, QColor(0x65748B), c.opacity);
}
BENCHMARK(BM_StraightStroke)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

void BM_StraightStrokeThroughQt(benchmark::State& state) {
    ensureApplication();
    const StrokeCase c = strokeCase(static_cast<int>(state.range(0)));
    QPainterPath path;
    for (const QLineF& l : c.segments) {
        if (path.isEmpty() || path.currentPosition() != l.p1()) path.moveTo(l.p1());
        path.lineTo(l.p2());
    }
    QPainterPathStroker st;
    st.setWidth(c.width);
    st.setCapStyle(Qt::RoundCap);
    st.setJoinStyle(Qt::RoundJoin);
    const QPainterPath outline = st.createStroke(path);
    QImage target(3840, 2160, QImage::Format_RGB32);
    target.fill(Qt::white);
    QPainter p(&target);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(c.opacity);
    for (auto _ : state)
        p.fillPath(outline, QColor(0x65748B));
}
BENCHMARK(BM_StraightStrokeThroughQt)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
