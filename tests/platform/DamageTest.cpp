// Repainting only what changed must give, pixel for pixel, the picture painted from nothing.
#include "platform/Damage.h"
#include "platform/Node.h"
#include "platform/Picture.h"
#include "platform/Render.h"
#include "platform/TextField.h"
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <optional>
#include <random>

namespace {

constexpr int W = 160, H = 120;

// Pictures drawn as the program's are: fills (some see-through), strokes of lines, polylines and
// curves, rounded rectangles, groups with their own transform and opacity; each has a named element.
const char* const Pictures[] = {
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="40" viewBox="0 0 60 40">
<rect x="0" y="0" width="60" height="40" fill="#FFFFFF"/>
<circle id="disque" cx="14" cy="12" r="9" fill="#B0C5E5" fill-opacity="0.45"/>
<rect x="30" y="4" width="24" height="30" rx="3" fill="#7E8DA4"/>
<line id="trait" x1="2" y1="36" x2="58" y2="20" stroke="#2A3B55" stroke-width="1.5"/>
</svg>)svg",
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="50" viewBox="0 0 100 100">
<g id="groupe" transform="rotate(20 50 50)" opacity="0.7">
<polygon points="10,90 50,10 90,90" fill="#E9573E" stroke="#222222" stroke-width="3"/>
<path d="M 10 50 C 30 0, 70 100, 90 50" fill="none" stroke="#3BAEDA" stroke-width="4" stroke-linecap="round"/>
</g>
<polyline id="ligne" points="5,5 30,20 55,8 95,40" fill="none" stroke="#000000" stroke-width="1" stroke-dasharray="4 2"/>
</svg>)svg",
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="70">
<ellipse id="ovale" cx="15" cy="35" rx="13" ry="30" fill="#4FB36B" stroke="#FFFFFF" stroke-width="2"/>
<line x1="15" y1="0" x2="15" y2="70" stroke="#555555" stroke-width="0.5"/>
</svg>)svg",
};
const char* const PictureElements[] = {"disque", "groupe", "ovale"};

// A random play of the tree: builds a few nodes, then changes them as screens do.
class Play {
  public:
    // With `card`: also an opaque card with a drop shadow, things drawn inside it, and changes that
    // favour them (its shadow is then made from its own drawing while they stay inside).
    explicit Play(unsigned seed, bool card = false) : rng_(seed), root_(std::make_unique<Node>("stage")) {
        for (int i = 0; i < 6; ++i)
            addRandom();
        if (card) {
            Node* carte = root_->add<Node>("carte");
            card_ = Ref<Node>(carte);
            card_->setPos(real(10, 40), real(10, 30));
            card_->graphics().beginFill(colour());
            card_->graphics().drawRoundRect(0, 0, real(70, 110), real(50, 80), real(0, 16));
            card_->graphics().endFill();
            card_->setDropShadow(DropShadow{colour(), real(0.2, 1), real(0, 8), real(0, 6), real(0, 360)});
            for (int i = 0; i < 4; ++i) {
                Node* c = pick(3) == 0 ? carte->add<TextField>() : carte->add<Node>();
                if (auto* t = dynamic_cast<TextField*>(c)) t->setAutoSize(AutoSize::Left);
                draw(c, 12);
                c->setPos(real(4, 30), real(4, 20));
            }
        }
    }
    Node* root() { return root_.get(); }

    // One random change of the tree.
    // One random change of the tree, or of the subtree `within` alone (its own node included).
    void change(Node* within = nullptr) {
        std::vector<Node*> all;
        collect(within ? within : root_.get(), all);
        Node* n = all[pick(all.size())];
        Node* carte = card_.get();
        if (carte && carte->numChildren() > 0 && pick(2) == 0) {
            // Inside the card: a small move (at times across its edge), a fade, a tint, a new drawing.
            Node* c = carte->childAt(static_cast<int>(pick(static_cast<size_t>(carte->numChildren()))));
            switch (pick(4)) {
            case 0:
                c->setPos(c->x() + real(-12, 12), c->y() + real(-12, 12));
                break;
            case 1:
                c->setAlpha(real(0.1, 1));
                break;
            case 2:
                c->setTint(colour(), real(0, 1));
                break;
            default:
                draw(c, 12);
                break;
            }
            return;
        }
        switch (pick(15)) {
        case 0:
            n->setPos(real(-20, W), real(-20, H));
            break;
        case 1:
            n->setX(n->x() + real(-8, 8));
            break;
        case 2:
            n->setScale(real(0.3, 2));
            n->setRotation(pick(3) == 0 ? 0 : real(-180, 180));
            break;
        case 3:
            n->setAlpha(pick(4) == 0 ? 0 : real(0.2, 1));
            break;
        case 4:
            n->setVisible(!n->visible());
            break;
        case 5:
            if (n->lookCount() > 1)
                n->setLook(1 + static_cast<int>(pick(static_cast<size_t>(n->lookCount()))));
            else if (n->numChildren() > 1) {
                // Gives the node looks: its children on one look or the other.
                for (int i = 0; i < n->numChildren(); ++i)
                    if (pick(3) != 0) n->setChildLooks(n->childAt(i), {1 + i % 2});
            }
            break;
        case 6:
            if (pick(2))
                n->setTint(colour(), real(0, 1));
            else
                n->removeTint();
            break;
        case 7:
            if (n != root_.get()) draw(n);
            break;
        case 8:
        case 9:
            addRandom(within);
            break;
        case 10:
            if (n != root_.get() && n != within) n->removeFromParent();
            break;
        case 11:
            if (n->parent())
                n->parent()->setChildIndex(
                    n, static_cast<int>(pick(static_cast<size_t>(n->parent()->numChildren()))));
            break;
        case 12: {
            // A mask taken anywhere else in the tree, or none.
            Node* m = all[pick(all.size())];
            if (pick(3) == 0 || m == n || m == root_.get() || m->contains(n) || n->contains(m))
                n->setMask(nullptr);
            else
                n->setMask(m);
            break;
        }
        case 13:
            if (pick(3) == 0)
                n->setDropShadow(std::nullopt);
            else
                n->setDropShadow(DropShadow{colour(), real(0.2, 1), real(0, 8), real(0, 6), real(0, 360)});
            break;
        case 14: {
            // Moves the node under another parent.
            Node* to = all[pick(all.size())];
            if (n != root_.get() && n != within && !n->contains(to))
                to->insertChild(n->parent()->takeChild(n), 0);
            break;
        }
        }
    }

    size_t pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }

  private:
    double real(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }
    Color colour() { return static_cast<Color>(std::uniform_int_distribution<unsigned>(0, 0xFFFFFF)(rng_)); }

    static void collect(Node* n, std::vector<Node*>& out) {
        out.push_back(n);
        for (const auto& c : n->children())
            collect(c.get(), out);
    }

    // A random drawing (or text, or picture) of about `size` units.
    void draw(Node* n, double size = 50) {
        const double u = size / 50;
        if (auto* svg = dynamic_cast<SvgNode*>(n)) {
            // Another picture, the whole of it or one element, at its own size or another.
            const size_t k = pick(std::size(Pictures));
            svg->loadData(QByteArray(Pictures[k]),
                          pick(3) == 0 ? QString::fromLatin1(PictureElements[k]) : QString());
            if (pick(2)) svg->setSize(real(4, 90), real(4, 90));
            return;
        }
        if (auto* t = dynamic_cast<TextField*>(n)) {
            t->setText(pick(2) ? QStringLiteral("Angle") : QStringLiteral("côté jg"));
            t->setSize(real(8, 30) * u);
            t->setColor(colour());
            return;
        }
        Graphics& g = n->graphics();
        g.clear();
        if (pick(2)) g.lineStyle(real(0.5, 5), colour(), real(0.3, 1));
        if (pick(4) != 0) g.beginFill(colour(), pick(3) == 0 ? real(0, 1) : 1.0);
        switch (pick(4)) {
        case 0:
            g.drawRect(real(-10, 40) * u, real(-10, 40) * u, real(1, 60) * u, real(1, 50) * u);
            break;
        case 1:
            g.drawCircle(real(-10, 40) * u, real(-10, 40) * u, real(1, 30) * u);
            break;
        case 2:
            g.drawRoundRect(real(-10, 40) * u, real(-10, 40) * u, real(4, 70) * u, real(4, 50) * u,
                            real(0, 12) * u);
            break;
        default:
            g.moveTo(real(-10, 50) * u, real(-10, 50) * u);
            g.lineTo(real(-10, 50) * u, real(-10, 50) * u);
            g.curveTo(real(-10, 50) * u, real(-10, 50) * u, real(-10, 50) * u, real(-10, 50) * u);
            break;
        }
        g.endFill();
    }

    void addRandom(Node* within = nullptr) {
        std::vector<Node*> all;
        collect(within ? within : root_.get(), all);
        Node* parent = all[pick(all.size())];
        if (dynamic_cast<TextField*>(parent) || dynamic_cast<SvgNode*>(parent))
            parent = within ? within : root_.get();
        Node* n;
        const size_t kind = pick(6);
        if (kind == 0) {
            auto* t = parent->add<TextField>();
            t->setAutoSize(AutoSize::Left);
            n = t;
        } else if (kind == 1) {
            n = parent->add<SvgNode>();
        } else {
            n = parent->add<Node>();
        }
        n->setPos(real(-10, W - 20), real(-10, H - 20));
        draw(n);
    }

    std::mt19937 rng_;
    std::unique_ptr<Node> root_;
    Ref<Node> card_; // the card, until a change removes it
};

// A play's random draws, made from its seed, so that a play is the same at every run.
struct Draws {
    explicit Draws(unsigned seed) : rng(seed) {}
    double real(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    Color colour() { return static_cast<Color>(std::uniform_int_distribution<unsigned>(0, 0xFFFFFF)(rng)); }
    std::function<int(int)> picker() {
        return [this](int n) { return pick(n); };
    }
    std::mt19937 rng;
};

// A backing picture kept from frame to frame, as the window's, repainted where the tree changed.
struct Backing {
    Backing(int w, int h, double dpr)
        : image(static_cast<int>(w * dpr), static_cast<int>(h * dpr), QImage::Format_ARGB32_Premultiplied),
          width(w), height(h), dpr(dpr) {
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::black); // anything not repainted shows
    }
    void frame(Node* root) {
        const QRegion region = DamageTracker::collect(root, width, height, dpr);
        QPainter p(&image);
        paintRegion(root, p, region, 0xFFFFFF, TargetPixels::Kept);
    }
    // A rectangle with edges on whole device pixels, chosen by `pick` (a number below its argument),
    // blanked and repainted alone, the tree unchanged.
    QRect repaintAlone(Node* root, const std::function<int(int)>& pick) {
        const int g = dpr == 1.5 ? 2 : 1;
        const int x = g * pick(width / g - 1), y = g * pick(height / g - 1);
        const QRect r(x, y, g * (1 + pick((width - x) / g)), g * (1 + pick((height - y) / g)));
        QPainter blank(&image);
        blank.fillRect(r, Qt::black);
        paintRegion(root, blank, QRegion(r), 0xFFFFFF);
        return r;
    }
    QImage image;
    int width, height;
    double dpr;
};

// Index of the first pixel where the backing differs from a paint from nothing, or -1.
long firstDifference(const Backing& b, Node* root) {
    const NoRenderCaches fresh;
    const RenderedImage full = renderTree(root, b.width, b.height, b.dpr, 0xFFFFFF);
    if (full.width != b.image.width() || full.height != b.image.height()) return 0;
    for (int y = 0; y < full.height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(b.image.constScanLine(y));
        for (int x = 0; x < full.width; ++x)
            if (row[x] != full.argb[static_cast<size_t>(y) * full.width + x])
                return static_cast<long>(y) * full.width + x;
    }
    return -1;
}

// The backing repainted where the tree changed, against a paint from nothing: on failure, the play,
// the frame and the first pixel that differs.
testing::AssertionResult frameMatches(Backing& b, Node* root, int seed, int f) {
    b.frame(root);
    const long at = firstDifference(b, root);
    if (at == -1) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "play " << seed << ", frame " << f << ", pixel ("
                                       << at % b.image.width() << ", " << at / b.image.width() << ")";
}

// A rectangle chosen by `pick` repainted alone (Backing::repaintAlone), against a paint from nothing:
// on failure, the play, the frame, the rectangle and the first pixel that differs.
testing::AssertionResult rectangleMatches(Backing& b, Node* root, const std::function<int(int)>& pick,
                                          int seed, int f) {
    const QRect r = b.repaintAlone(root, pick);
    const long at = firstDifference(b, root);
    if (at == -1) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "play " << seed << ", frame " << f << ", rect " << r.x() << "," << r.y() << " " << r.width()
           << "x" << r.height() << ", pixel (" << at % b.image.width() << ", " << at / b.image.width() << ")";
}

// The ratio of a play of its own: 1, 1.5 and 2 in turn.
double ratioOfPlay(int seed) {
    return seed % 3 == 0 ? 1.0 : (seed % 3 == 1 ? 1.5 : 2.0);
}

// A play's backdrop: the stage, w × h, in `colour`, with a white card of corner `radius` inset by
// (dx, dy) when `radius` is set.
Node* addBackdrop(Node& root, int w, int h, Color colour, double dx = 0, double dy = 0, double radius = 0) {
    Node* fond = root.add<Node>("fond");
    fond->graphics().beginFill(colour);
    fond->graphics().drawRect(0, 0, w, h);
    fond->graphics().endFill();
    if (radius > 0) {
        fond->graphics().beginFill(0xFFFFFF);
        fond->graphics().drawRoundRect(dx, dy, w - 2 * dx, h - 2 * dy, radius);
        fond->graphics().endFill();
    }
    return fond;
}

// A panel as windows have: a light rounded card, with a drop shadow or not, at (x, H/2), then
// `changes` random changes within it (things drawn inside it).
Ref<Node> addPanel(Play& play, bool shadow, double x, int changes) {
    Ref<Node> panel(play.root()->add<Node>("panneau"));
    panel->graphics().beginFill(0xF4F6FA);
    panel->graphics().drawRoundRect(-40, -30, 80, 60, 8);
    panel->graphics().endFill();
    if (shadow) panel->setDropShadow(DropShadow{0x000000, 0.3, 6, 3, 90});
    panel->setPos(x, H / 2.0);
    for (int i = 0; i < changes; ++i)
        play.change(panel.get());
    return panel;
}

} // namespace

// Many random plays (drawings, texts and pictures), at device pixel ratios 1, 2 and 1.5: the first
// frame, painted as the window paints it, and every frame after it, repainted where the tree
// changed, equal the picture painted from nothing. One play in three has a shadowed card whose inside
// changes.
TEST(Damage, IncrementalRepaintEqualsAFullPaint) {
    constexpr int Plays = 2000, Frames = 5;
    for (int seed = 0; seed < Plays; ++seed) {
        const double dpr = seed % 10 == 0 ? 2.0 : (seed % 10 == 5 ? 1.5 : 1.0);
        Play play(static_cast<unsigned>(seed), seed % 3 == 2);
        Backing backing(W, H, dpr);
        backing.frame(play.root());
        ASSERT_EQ(firstDifference(backing, play.root()), -1) << "play " << seed << ", first frame";
        for (int f = 0; f < Frames; ++f) {
            const size_t changes = 1 + play.pick(4);
            for (size_t c = 0; c < changes; ++c)
                play.change();
            ASSERT_TRUE(frameMatches(backing, play.root(), seed, f));
        }
    }
}

// Plays where, for frames on end, only one subtree changes (a figure being dragged, whose underlay the
// repaint then keeps), with now and then a change elsewhere: every frame equals a paint from nothing.
TEST(Damage, SteadySubtreeRepaintEqualsAFullPaint) {
    constexpr int Plays = 600, Frames = 14;
    for (int seed = 0; seed < Plays; ++seed) {
        const double dpr = seed % 4 == 0 ? 2.0 : 1.0;
        Play play(static_cast<unsigned>(seed) + 100000);
        // The subtree that keeps changing: a container with a few nodes of its own.
        const Ref<Node> figure(play.root()->add<Node>("figure"));
        figure->setPos(static_cast<double>(play.pick(60)), static_cast<double>(play.pick(40)));
        for (int i = 0; i < 4; ++i)
            play.change(figure.get());
        Backing backing(W, H, dpr);
        backing.frame(play.root());
        for (int f = 0; f < Frames; ++f) {
            if (play.pick(6) == 0)
                play.change();
            else
                for (size_t c = 1 + play.pick(3); c > 0; --c)
                    play.change(figure.get()); // the whole tree once the figure is gone
            ASSERT_TRUE(frameMatches(backing, play.root(), seed, f));
        }
    }
}

// Plays where a translucent cover over the whole stage fades in over a steady scene, with a window
// over it that grows and changes (the underlay then covers the whole stage), and now and then a change
// under the cover, the cover hidden or shown again, or a node added over everything: every frame
// equals a paint from nothing.
TEST(Damage, ScreenWideCoverRepaintEqualsAFullPaint) {
    constexpr int Plays = 400, Frames = 16;
    for (int seed = 0; seed < Plays; ++seed) {
        const double dpr = seed % 4 == 0 ? 2.0 : (seed % 4 == 2 ? 1.5 : 1.0);
        Play play(static_cast<unsigned>(seed) + 200000);
        Backing backing(W, H, dpr);
        backing.frame(play.root());
        const Ref<Node> cover(play.root()->add<Node>("voile"));
        cover->graphics().beginFill(seed % 2 ? 0x000000 : 0x1A3350, 0.6);
        cover->graphics().drawRect(0, 0, W, H);
        cover->graphics().endFill();
        cover->setAlpha(0);
        const Ref<Node> window(play.root()->add<Node>("fenetre"));
        window->setPos(W / 2.0, H / 2.0);
        for (int i = 0; i < 4; ++i)
            play.change(window.get());
        for (int f = 0; f < Frames; ++f) {
            const size_t what = play.pick(12);
            if (what == 0 || !cover || !window) {
                play.change(); // anywhere, under the cover too
            } else if (what == 1) {
                cover->setVisible(!cover->visible());
            } else if (what == 2) {
                Node* over = play.root()->add<Node>("dessus");
                over->graphics().beginFill(0xE9573E);
                over->graphics().drawCircle(20, 20, 6);
                over->graphics().endFill();
            } else {
                cover->setAlpha(std::min(1.0, (f + 1) / 10.0));
                window->setScale(0.2 + f * 0.06);
                if (play.pick(2) == 0) play.change(window.get());
            }
            ASSERT_TRUE(frameMatches(backing, play.root(), seed, f));
        }
    }
}

// Plays where a panel painted through a picture of itself (made at its scale `ref`) grows or shrinks
// and fades, as a window popping in or out, at times turned or stretched, with changes inside it while
// it moves, changes elsewhere, frames at the picture's own scale (painted as vectors) and the picture
// turned off and on again: every frame equals a paint from nothing.
TEST(Damage, PicturePanelRepaintEqualsAFullPaint) {
    constexpr int Plays = 500, Frames = 16;
    for (int seed = 0; seed < Plays; ++seed) {
        const double dpr = seed % 3 == 0 ? 2.0 : (seed % 3 == 1 ? 1.5 : 1.0);
        Play play(static_cast<unsigned>(seed) + 300000, seed % 2 == 0);
        Backing backing(W, H, dpr);
        backing.frame(play.root());
        const Ref<Node> panel =
            addPanel(play, seed % 3 != 2, W / 2.0 + static_cast<double>(play.pick(9)) - 4, 5);
        const double ref = 0.6 + 0.1 * static_cast<double>(play.pick(6));
        panel->setPictureScale(ref);
        for (int f = 0; f < Frames; ++f) {
            if (!panel) {
                play.change();
            } else {
                const size_t what = play.pick(16);
                const double k = f + 1 == Frames || what == 0 ? 1.0 : 0.5 + 0.04 * f;
                panel->setScale(ref * k);
                panel->setAlpha(std::min(1.0, 0.2 + 0.06 * f));
                if (what == 1) panel->setScaleY(ref * k * 1.2); // stretched: scaled unevenly
                if (what == 2) panel->setRotation(static_cast<double>(play.pick(40)) - 20);
                if (what == 3) panel->setPictureScale(std::nullopt);
                if (what == 4) panel->setPictureScale(ref);
                if (what >= 5 && what < 10) play.change(panel.get());
                if (what >= 10 && what < 12) play.change();
            }
            ASSERT_TRUE(frameMatches(backing, play.root(), seed, f));
        }
    }
}

// Plays where a cover over the whole stage and a panel over it appear at once, as the shell's windows
// do (the pixels under them are then taken from the backing picture as it is): over a screen that
// changed the frame before, while something under them still moves, appearing and going again within
// two frames, the panel first painted transparent then growing, the cover painted first and the
// panel coming later (a large panel, whose picture is then blended straight from the pixels kept
// under it), or a window whose inside alone moves after it appeared (the pixels kept under the
// cover then take the cover and the window's own drawing). At ratios 1, 2 and 1.5, every frame
// equals a paint from nothing.
TEST(Damage, CoverAndPanelAppearingRepaintEqualsAFullPaint) {
    enum class Kind {
        OverAChangingScreen,
        WhileBehindMoves,
        AppearAndVanish,
        TransparentFirst,
        PanelLater,
        ChangingInside
    };
    constexpr Kind Kinds[] = {Kind::OverAChangingScreen, Kind::WhileBehindMoves, Kind::AppearAndVanish,
                              Kind::TransparentFirst,    Kind::PanelLater,       Kind::ChangingInside};
    constexpr int Plays = 300, Frames = 12, Appear = 3;
    for (int seed = 0; seed < Plays; ++seed) {
        const Kind kind = Kinds[seed % std::size(Kinds)];
        const double dpr = seed % 4 == 0 ? 2.0 : (seed % 4 == 2 ? 1.5 : 1.0);
        Play play(static_cast<unsigned>(seed) + 800000, seed % 3 == 0);
        // Under the cover: a figure that moves on every frame while something behind moves.
        const Ref<Node> figure(play.root()->add<Node>("figure"));
        figure->graphics().beginFill(0x4FB36B);
        figure->graphics().drawCircle(0, 0, 9);
        figure->graphics().endFill();
        figure->setPos(30, 30);
        Backing backing(W, H, dpr);
        backing.frame(play.root());
        Ref<Node> cover, panel, moving;
        // A window drawn as vectors whose inside moves on every frame (not the window itself).
        const auto addWindow = [&] {
            Node* w = play.root()->add<Node>("fenetre");
            w->graphics().beginFill(0xF4F6FA, play.pick(2) ? 1.0 : 0.7);
            w->graphics().drawRoundRect(15, 10, 130, 100, 8);
            w->graphics().endFill();
            for (int i = static_cast<int>(play.pick(3)); i > 0; --i)
                play.change(w);
            Node* inside = w->add<Node>("dedans");
            inside->graphics().beginFill(0x3BAEDA, play.pick(2) ? 1.0 : 0.5);
            inside->graphics().drawRect(0, 0, 100, 80);
            inside->graphics().endFill();
            inside->setPos(25, 20);
            if (play.pick(2)) w->add<Node>("apres")->graphics().drawCircle(120, 90, 6);
            moving = Ref<Node>(inside);
        };
        // A panel appearing alone over the cover grows over most of the stage.
        const bool large = kind == Kind::TransparentFirst || kind == Kind::PanelLater;
        const double ref = (large ? 2.2 : 1.2) + 0.1 * static_cast<double>(play.pick(4));
        const auto addCover = [&] {
            cover = Ref<Node>(play.root()->add<Node>("voile"));
            cover->graphics().beginFill(seed % 2 ? 0x000000 : 0x1A3350, 0.6);
            cover->graphics().drawRect(0, 0, W, H);
            cover->graphics().endFill();
        };
        const auto addPicturePanel = [&](double alpha) {
            panel = addPanel(play, seed % 2 == 0, W / 2.0, static_cast<int>(play.pick(4)));
            panel->setPictureScale(ref);
            panel->setScale(ref / 2);
            panel->setAlpha(alpha);
        };
        for (int f = 0; f < Frames; ++f) {
            if (f < Appear || (kind == Kind::OverAChangingScreen && f == Appear)) play.change();
            if (kind == Kind::WhileBehindMoves && figure) figure->setX(figure->x() + 3);
            if (f == Appear) {
                addCover();
                if (kind == Kind::ChangingInside)
                    addWindow();
                else if (kind != Kind::PanelLater)
                    addPicturePanel(kind == Kind::TransparentFirst ? 0.0 : 0.3);
                if (kind == Kind::TransparentFirst && play.pick(2) == 0) cover->setAlpha(0);
            } else if (f == Appear + 1 && kind == Kind::AppearAndVanish) {
                switch (play.pick(3)) {
                case 0:
                    if (panel) panel->removeFromParent();
                    break;
                case 1:
                    if (cover) cover->setVisible(false);
                    break;
                default:
                    if (panel) panel->removeFromParent();
                    if (cover) cover->removeFromParent();
                    break;
                }
            } else if (f == Appear + 2 && kind == Kind::PanelLater) {
                addPicturePanel(0.0);
            } else if (f > Appear) {
                if (cover) cover->setAlpha(1);
                if (moving) moving->setX(moving->x() + (play.pick(4) == 0 ? -2 : 1));
                if (panel) {
                    const double k = std::min(1.0, 0.5 + 0.1 * (f - Appear));
                    panel->setScale(ref * k);
                    panel->setAlpha(std::min(1.0, 0.3 + 0.15 * (f - Appear)));
                    if (k == 1.0) panel->setPictureScale(std::nullopt);
                    if (play.pick(4) == 0) play.change(panel.get());
                }
            }
            ASSERT_TRUE(frameMatches(backing, play.root(), seed, f));
        }
    }
}

// The first change in paint order is followed while nothing painted before it changes: a cover and a
// window over it keep it; a change over them leaves it; a change under it, or a change of the cover's
// parent, starts again from that change.
TEST(Damage, FrontOfChangesFollowsWhatIsPaintedFirst) {
    Node root("stage");
    Node* fond = root.add<Node>("fond");
    fond->graphics().beginFill(0x3BAEDA);
    fond->graphics().drawRect(0, 0, 400, 300);
    Node* cover = root.add<Node>("voile");
    cover->graphics().beginFill(0x000000, 0.5);
    cover->graphics().drawRect(0, 0, 400, 300);
    Node* window = root.add<Node>("fenetre");
    window->graphics().beginFill(0xFFFFFF);
    window->graphics().drawRect(100, 100, 200, 100);
    DamageTracker::collect(&root, 400, 300, 1.0);
    int runs = 0;
    unsigned given = 0, before = 0;
    const struct {
        std::function<void()> change;
        const Node* front;
        int runs;
        bool givenUp;
    } steps[] = {
        {[&] {
             cover->setAlpha(0.2);
             window->setScale(0.5);
         },
         cover, 1, true},
        {[&] {
             cover->setAlpha(0.4);
             window->setScale(0.7);
         },
         cover, 2, false},
        {[&] { window->setScale(0.9); }, cover, 3, false},
        {[&] { cover->setAlpha(0.6); }, cover, 4, false},
        {[&] {
             fond->setX(2);
             cover->setAlpha(0.8);
         },
         fond, 1, true},
        {[&] { window->setX(4); }, fond, 2, false},
        {[&] { cover->setAlpha(1); }, fond, 3, false},
        {[&] { root.setAlpha(0.9); }, &root, 1, true},
    };
    DamageTracker::frontOfChanges(runs, before);
    for (size_t i = 0; i < std::size(steps); ++i) {
        steps[i].change();
        DamageTracker::collect(&root, 400, 300, 1.0);
        EXPECT_EQ(DamageTracker::frontOfChanges(runs, given), steps[i].front) << i;
        EXPECT_EQ(runs, steps[i].runs) << i;
        EXPECT_EQ(given != before, steps[i].givenUp) << i;
        before = given;
    }
}

// A frame where nothing changed repaints nothing; one small change repaints around it alone.
TEST(Damage, RepaintsOnlyAroundWhatChanged) {
    Node root("stage");
    Node* big = root.add<Node>("fond");
    big->graphics().beginFill(0x3BAEDA);
    big->graphics().drawRect(0, 0, 400, 300);
    Node* dot = root.add<Node>("point");
    dot->graphics().beginFill(0xE9573E);
    dot->graphics().drawCircle(0, 0, 5);
    dot->setPos(100, 100);
    EXPECT_EQ(DamageTracker::collect(&root, 400, 300, 1.0), QRegion(0, 0, 400, 300)); // first frame: all
    EXPECT_TRUE(DamageTracker::collect(&root, 400, 300, 1.0).isEmpty());
    dot->setPos(200, 150);
    const QRect moved = DamageTracker::collect(&root, 400, 300, 1.0).boundingRect();
    EXPECT_TRUE(moved.contains(QRect(95, 95, 10, 10)));
    EXPECT_TRUE(moved.contains(QRect(195, 145, 10, 10)));
    EXPECT_LE(moved.width() * moved.height(), 120 * 70);
    // A hidden subtree's changes repaint nothing.
    dot->setVisible(false);
    DamageTracker::collect(&root, 400, 300, 1.0);
    dot->setPos(10, 10);
    EXPECT_TRUE(DamageTracker::collect(&root, 400, 300, 1.0).isEmpty());
    // A change that no node can tell repaints everything.
    Node::markDirty();
    EXPECT_EQ(DamageTracker::collect(&root, 400, 300, 1.0), QRegion(0, 0, 400, 300));
}

// A change inside an opaque card repaints around it alone while the card's shadow, made from the card's
// own drawing, stays as it is; once the change reaches past the card, the shadow is repainted whole.
TEST(Damage, AChangeInsideAShadowedCardLeavesItsShadow) {
    Node root("stage");
    Node* card = root.add<Node>("carte");
    card->graphics().beginFill(0xFFFFFF);
    card->graphics().drawRoundRect(0, 0, 300, 200, 16);
    card->graphics().endFill();
    card->setPos(50, 40);
    card->setDropShadow(DropShadow{0x000000, 0.2, 8, 4, 90});
    Node* dot = card->add<Node>("point");
    dot->graphics().beginFill(0xE9573E);
    dot->graphics().drawCircle(0, 0, 5);
    dot->setPos(100, 100);
    Backing backing(400, 300, 1.0);
    backing.frame(&root);
    const struct {
        QPointF to;
        bool shadowRepainted;
    } steps[] = {{{150, 120}, false},
                 {{280, 180}, false},
                 {{320, 100}, true},
                 {{200, 100}, true},
                 {{210, 110}, false}};
    for (const auto& s : steps) {
        dot->setPos(s.to.x(), s.to.y());
        const QRegion region = DamageTracker::collect(&root, 400, 300, 1.0);
        QPainter p(&backing.image);
        paintRegion(&root, p, region, 0xFFFFFF, TargetPixels::Kept);
        p.end();
        const QRect b = region.boundingRect();
        EXPECT_EQ(b.contains(QRect(40, 30, 320, 220)), s.shadowRepainted) << s.to.x() << ", " << s.to.y();
        if (!s.shadowRepainted) {
            int area = 0; // where the dot was and where it is: two squares of some 20 pixels
            for (const QRect& r : region)
                area += r.width() * r.height();
            EXPECT_LE(area, 2 * 24 * 24) << s.to.x() << ", " << s.to.y();
        }
        EXPECT_EQ(firstDifference(backing, &root), -1) << s.to.x() << ", " << s.to.y();
    }
}

// A figure being dragged, as the activities draw theirs: long slanted segments across the stage, thick
// and thin, opaque and see-through, polylines, curves, arcs and a pie redrawn on every frame, a disc
// and a label moving, now and then the whole figure turned or scaled, or a change under it. At device
// pixel ratios 1, 1.5 and 2, every frame equals a paint from nothing.
TEST(Damage, LongStrokesRedrawnRepaintEqualsAFullPaint) {
    constexpr int Plays = 150, Frames = 12, SW = 320, SH = 240;
    for (int seed = 0; seed < Plays; ++seed) {
        Draws draws(static_cast<unsigned>(seed) + 300000);
        const double dpr = ratioOfPlay(seed);
        Node root("stage");
        Node* fond = addBackdrop(root, SW, SH, 0xDDE6F0, 12, 10, 10);
        Node* figure = root.add<Node>("figure");
        figure->setPos(draws.real(-20, 20), draws.real(-20, 20));
        Node* dessin = figure->add<Node>("dessin");
        Node* point = figure->add<Node>("point");
        point->graphics().beginFill(0xE9573E, draws.pick(2) ? 1.0 : 0.3);
        point->graphics().drawCircle(0, 0, draws.real(2, 9));
        point->graphics().endFill();
        point->graphics().lineStyle(draws.real(0.5, 3), 0x222222);
        point->graphics().drawCircle(0, 0, draws.real(3, 12));
        auto* lettre = figure->add<TextField>("lettre");
        lettre->setAutoSize(AutoSize::Left);
        lettre->setText(QStringLiteral("C"));
        lettre->setSize(draws.real(10, 24));
        // The moving point and the fixed ones the strokes join.
        const QPointF a(draws.real(0, SW), draws.real(0, SH)), b(draws.real(0, SW), draws.real(0, SH));
        QPointF c(draws.real(0, SW), draws.real(0, SH));
        const int strokes = 2 + draws.pick(4);
        std::vector<int> kinds;
        for (int i = 0; i < strokes; ++i)
            kinds.push_back(draws.pick(5));
        const auto redraw = [&] {
            Graphics& g = dessin->graphics();
            g.clear();
            for (int i = 0; i < strokes; ++i) {
                const double w = draws.pick(3) == 0 ? draws.real(0.3, 1.2) : draws.real(1.5, 7);
                const double alpha = draws.pick(3) == 0 ? draws.real(0.2, 0.9) : 1.0;
                const Color colour = static_cast<Color>(0x203040 + 0x101010 * i);
                g.lineStyle(w, colour, alpha);
                switch (kinds[static_cast<size_t>(i)]) {
                case 0: // a segment through C, well past it
                    g.moveTo(a.x(), a.y());
                    g.lineTo(a.x() + 1.6 * (c.x() - a.x()), a.y() + 1.6 * (c.y() - a.y()));
                    break;
                case 1: // a polyline
                    g.moveTo(a.x(), a.y());
                    g.lineTo(c.x(), c.y());
                    g.lineTo(b.x(), b.y());
                    break;
                case 2: // a curve
                    g.moveTo(a.x(), a.y());
                    g.curveTo(c.x(), c.y(), b.x(), b.y());
                    break;
                case 3: // an arc, or a see-through pie with an edge
                    if (draws.pick(2)) g.beginFill(0x7D5ABE, 0.3);
                    g.drawPie(a.x(), a.y(), std::hypot(c.x() - a.x(), c.y() - a.y()) / 2, draws.real(0, 360),
                              draws.real(-120, 120));
                    g.endFill();
                    break;
                default: // the segment's perpendicular at C, drawn long
                    g.moveTo(c.x() - (c.y() - a.y()), c.y() + (c.x() - a.x()));
                    g.lineTo(c.x() + (c.y() - a.y()), c.y() - (c.x() - a.x()));
                    break;
                }
            }
            point->setPos(c.x(), c.y());
            lettre->setPos(c.x() + 8, c.y() - 20);
        };
        redraw();
        Backing backing(SW, SH, dpr);
        backing.frame(&root);
        for (int f = 0; f < Frames; ++f) {
            c += QPointF(draws.real(-14, 14), draws.real(-14, 14));
            redraw();
            const int what = draws.pick(10);
            if (what == 0) figure->setRotation(draws.real(-30, 30));
            if (what == 1) figure->setScale(draws.real(0.6, 1.4));
            if (what == 2) fond->setAlpha(draws.real(0.5, 1));
            if (what == 3) lettre->setText(draws.pick(2) ? QStringLiteral("E") : QStringLiteral("AC = 4,5"));
            ASSERT_TRUE(frameMatches(backing, &root, seed, f));
        }
    }
}

// Any rectangle of the screen repainted alone, the tree unchanged, gives back the pixels of a full
// paint: what a node paints never depends on the clip it is painted under (a panel seen through a
// picture of itself, shadows, texts, pictures), at ratios 1, 1.5 and 2.
TEST(Damage, AnyRectangleRepaintedAloneEqualsAFullPaint) {
    constexpr int Plays = 300, Frames = 10;
    for (int seed = 0; seed < Plays; ++seed) {
        const double dpr = seed % 3 == 0 ? 2.0 : (seed % 3 == 1 ? 1.5 : 1.0);
        Play play(static_cast<unsigned>(seed) + 700000, seed % 2 == 0);
        Backing backing(W, H, dpr);
        backing.frame(play.root());
        const Ref<Node> panel = addPanel(play, true, W / 2.0, 4);
        panel->setPictureScale(0.9);
        for (int f = 0; f < Frames; ++f) {
            if (panel) {
                panel->setScale(0.9 * (0.5 + 0.05 * f));
                panel->setAlpha(std::min(1.0, 0.2 + 0.08 * f));
            }
            if (play.pick(3) == 0) play.change();
            backing.frame(play.root());
            // Edges on whole device pixels, as the repaint's rectangles have them (even at a ratio of 1.5).
            ASSERT_TRUE(rectangleMatches(
                backing, play.root(),
                [&](int n) { return static_cast<int>(play.pick(static_cast<size_t>(n))); }, seed, f));
        }
    }
}

// Small markers and short labels (painted from images of them) moving by fractions of a pixel every
// frame: rings and discs, see-through and opaque, crosses and right-angle marks of straight lines,
// curved shapes, measures and names over a background or not, some under a masked parent whose mask
// moves too, at times faded, drawn or written again or tinted. At ratios 1, 1.5 and 2, every frame
// equals a paint from nothing, and so does any rectangle repainted alone.
TEST(Damage, SmallShapesAndShortTextsMovingByFractionsRepaintEqualsAFullPaint) {
    constexpr int Plays = 240, Frames = 12, Markers = 7;
    for (int seed = 0; seed < Plays; ++seed) {
        Draws draws(static_cast<unsigned>(seed) + 900000);
        const double dpr = ratioOfPlay(seed);
        Node root("stage");
        addBackdrop(root, W, H, 0xDDE6F0, 8, 6, 8);
        Node* open = root.add<Node>("figure");
        Node* masked = root.add<Node>("masque");
        Node* mask = root.add<Node>("forme");
        mask->graphics().beginFill(0x000000);
        // Curved edges only: Qt clips a repaint's rectangle by a mask with level or upright edges at a
        // fraction of a pixel on whole pixels (the mask's antialiasing is lost), not as a full paint.
        if (draws.pick(2))
            mask->graphics().drawCircle(0, 0, draws.real(15, 40));
        else
            mask->graphics().drawEllipse(-30, -20, draws.real(30, 70), draws.real(20, 50));
        mask->graphics().endFill();
        mask->setPos(draws.real(40, W - 40), draws.real(30, H - 30));
        masked->setMask(mask);
        const auto draw = [&](Node* n) {
            Graphics& g = n->graphics();
            g.clear();
            const double size = draws.real(1.5, 14);
            const double alpha = draws.pick(2) ? 1.0 : draws.real(0.2, 0.9);
            const Color colour = draws.colour();
            switch (draws.pick(5)) {
            case 0: // a ring
                g.lineStyle(draws.real(0.5, 3), colour, alpha);
                g.drawCircle(0, 0, size);
                break;
            case 1: // a disc
                g.beginFill(colour, alpha);
                g.drawCircle(0, 0, size);
                g.endFill();
                break;
            case 2: // a cross
                g.lineStyle(draws.real(0.5, 2.5), colour, alpha);
                g.moveTo(-size / 2, -size / 2);
                g.lineTo(size / 2, size / 2);
                g.moveTo(-size / 2, size / 2);
                g.lineTo(size / 2, -size / 2);
                break;
            case 3: // a right-angle mark
                g.lineStyle(draws.real(0.5, 2), colour, alpha);
                g.moveTo(0, -size);
                g.lineTo(size, -size);
                g.lineTo(size, 0);
                break;
            default: // a curved shape with an edge
                if (draws.pick(2)) g.lineStyle(draws.real(0.5, 2), 0x222222, alpha);
                g.beginFill(colour, alpha);
                g.moveTo(-size, size / 2);
                g.lineTo(size, size / 2);
                g.curveTo(size, -size, -size / 3, -size / 2);
                g.endFill();
                break;
            }
        };
        std::vector<Node*> markers;
        for (int i = 0; i < Markers; ++i) {
            Node* m = (i % 3 == 2 ? masked : open)->add<Node>("marque");
            draw(m);
            m->setPos(draws.real(10, W - 10), draws.real(10, H - 10));
            markers.push_back(m);
        }
        // Faded, a field over a background or in a border is painted straight, its text faded over
        // them (and Qt then paints it in part a level off from the whole): those are never faded here.
        Node* labels = root.add<Node>("etiquettes");
        const QString texts[] = {QStringLiteral("C"), QStringLiteral("AB = "), QStringLiteral("4,565"),
                                 QStringLiteral("angle BÂC"), QStringLiteral("28,8°")};
        for (int i = 0; i < 3; ++i) {
            auto* t = (i == 1 ? masked : labels)->add<TextField>("etiquette");
            t->setAutoSize(AutoSize::Left);
            t->setSize(draws.real(8, 22));
            t->setText(texts[draws.pick(5)]);
            t->setColor(draws.colour());
            // Not under the mask: Qt cuts a mask's clip to a repaint's rectangle on whole pixels where
            // it meets a level edge of what it clips.
            if (i != 1 && draws.pick(2)) t->setBackground(true, 0xFFF4E0);
            if (i != 1 && draws.pick(3) == 0) t->setBorder(true, 0x7E8DA4);
            t->setPos(draws.real(0, W - 30), draws.real(0, H - 20));
            markers.push_back(t);
        }
        Backing backing(W, H, dpr);
        backing.frame(&root);
        for (int f = 0; f < Frames; ++f) {
            for (Node* m : markers) {
                if (draws.pick(3) == 0) continue;
                m->setPos(m->x() + draws.real(-2.5, 2.5), m->y() + draws.real(-2.5, 2.5));
                switch (draws.pick(10)) {
                case 0:
                    if (auto* t = dynamic_cast<TextField*>(m); !t || !(t->hasBackground() || t->hasBorder()))
                        m->setAlpha(draws.real(0.1, 1));
                    break;
                case 1:
                    if (auto* t = dynamic_cast<TextField*>(m))
                        t->setText(texts[draws.pick(5)]);
                    else
                        draw(m);
                    break;
                case 2:
                    m->setTint(0x7D5ABE, draws.real(0, 1));
                    break;
                case 3:
                    // Texts are scaled, not turned: Qt paints a turned text too large for an image of
                    // it a level off when in part.
                    if (!dynamic_cast<TextField*>(m)) m->setRotation(draws.real(-90, 90));
                    m->setScale(draws.real(0.5, 2.5));
                    break;
                default:
                    break;
                }
            }
            if (draws.pick(4) == 0)
                mask->setPos(mask->x() + draws.real(-3, 3), mask->y() + draws.real(-3, 3));
            if (draws.pick(6) == 0) open->setAlpha(draws.real(0.4, 1));
            ASSERT_TRUE(frameMatches(backing, &root, seed, f));
            // A rectangle repainted alone, edges on whole device pixels.
            ASSERT_TRUE(rectangleMatches(backing, &root, draws.picker(), seed, f));
        }
    }
}

// A large see-through disc under a rounded mask, as a card's glow: growing from inside the mask to past
// its corners, moving, fading, over a card with a text, the mask moving at times and the card turned
// or scaled. At ratios 1, 1.5 and 2, every frame equals a paint from nothing, and so does any
// rectangle repainted alone.
TEST(Damage, LargeSeeThroughFillsUnderAMaskRepaintEqualsAFullPaint) {
    constexpr int Plays = 90, Frames = 10;
    for (int seed = 0; seed < Plays; ++seed) {
        Draws draws(static_cast<unsigned>(seed) + 950000);
        const double dpr = ratioOfPlay(seed);
        Node root("stage");
        addBackdrop(root, W, H, 0xDDE6F0);
        Node* card = root.add<Node>("carte");
        card->setPos(draws.real(10, 40), draws.real(10, 30));
        if (draws.pick(3) == 0) card->setRotation(draws.real(-20, 20));
        if (draws.pick(3) == 0) card->setScale(draws.real(0.8, 1.4));
        const double w = draws.real(70, 110), h = draws.real(50, 80), radius = draws.real(4, 16);
        card->graphics().beginFill(0x4E8A2E);
        card->graphics().drawRoundRect(0, 0, w, h, radius);
        card->graphics().endFill();
        Node* mask = card->add<Node>("masque");
        mask->graphics().beginFill(0xFFFFFF);
        mask->graphics().drawRoundRect(0, 0, w, h, radius);
        mask->graphics().endFill();
        Node* glow = card->add<Node>("effet");
        glow->graphics().beginFill(0xFFFFFF, draws.pick(2) ? 1.0 : 0.6);
        if (draws.pick(3) == 0)
            glow->graphics().drawRoundRect(-20, -14, 40, 28, 6);
        else
            glow->graphics().drawCircle(0, 0, 20);
        glow->graphics().endFill();
        glow->setPos(draws.real(10, w - 10), draws.real(10, h - 10));
        glow->setAlpha(0.3);
        // Wider than 128 device pixels from the start: smaller fills are clipped by the mask as they
        // are, and Qt cuts a mask's clip to a repaint's rectangle on whole pixels at its level edges.
        glow->setScale(70 / (20 * dpr));
        glow->setMask(mask);
        auto* text = card->add<TextField>("nom");
        text->setText(QStringLiteral("Équations"));
        text->setSize(16);
        text->setColor(0xFFFFFF);
        text->setPos(draws.real(4, 20), draws.real(10, 30));
        Backing backing(W, H, dpr);
        backing.frame(&root);
        for (int f = 0; f < Frames; ++f) {
            glow->setScale(std::min(glow->scaleX() * draws.real(1.1, 1.5), 2 * w / 20));
            glow->setAlpha(std::min(0.6, glow->alpha() + 0.03));
            if (draws.pick(3) == 0)
                glow->setPos(glow->x() + draws.real(-6, 6), glow->y() + draws.real(-6, 6));
            if (draws.pick(4) == 0)
                mask->setPos(mask->x() + draws.real(-3, 3), mask->y() + draws.real(-3, 3));
            ASSERT_TRUE(frameMatches(backing, &root, seed, f));
            ASSERT_TRUE(rectangleMatches(backing, &root, draws.picker(), seed, f));
        }
    }
}

// Straight strokes of every kind, as the figures draw them: long lines past the stage's edges and short
// ones (crosses, ticks, pieces shorter than a pixel), thick and thin, opaque and see-through, at any
// angle, polylines and closed outlines over fills, in nodes turned, scaled alike or stretched (then
// painted another way), some masked, some inside a panel painted through a picture of itself. At
// ratios 1, 1.5 and 2, every frame repainted where the tree changed, and any rectangle repainted
// alone, equal a paint from nothing.
TEST(Damage, StraightStrokesRepaintEqualsAFullPaint) {
    constexpr int Plays = 240, Frames = 8, SW = 200, SH = 150;
    for (int seed = 0; seed < Plays; ++seed) {
        Draws draws(static_cast<unsigned>(seed) + 900000);
        const double dpr = ratioOfPlay(seed);
        Node root("stage");
        addBackdrop(root, SW, SH, 0xEEF2F8);
        Node* panel = root.add<Node>("panneau");
        panel->setPos(SW / 2.0, SH / 2.0);
        if (seed % 4 == 0) panel->setPictureScale(0.8);
        std::vector<Node*> nodes;
        const auto draw = [&](Node* n) {
            Graphics& g = n->graphics();
            g.clear();
            const double w = draws.pick(3) == 0 ? draws.real(0.1, 1.2) : draws.real(1.2, 9);
            g.lineStyle(w, static_cast<Color>(0x102030 * (1 + draws.pick(6))),
                        draws.pick(2) ? 1.0 : draws.real(0.15, 0.9));
            switch (draws.pick(6)) {
            case 0: { // a long line, at times past the stage
                const double a = draws.real(0, 2 * M_PI), r = draws.real(20, 260);
                g.moveTo(-r * std::cos(a), -r * std::sin(a));
                g.lineTo(r * std::cos(a), r * std::sin(a));
                break;
            }
            case 1: { // a cross
                const double s = draws.real(1, 8);
                g.moveTo(-s, -s);
                g.lineTo(s, s);
                g.moveTo(-s, s);
                g.lineTo(s, -s);
                break;
            }
            case 2: // pieces shorter than a pixel, and a tick
                g.moveTo(0, 0);
                g.lineTo(draws.real(-0.8, 0.8), draws.real(-0.8, 0.8));
                g.moveTo(draws.real(-10, 10), draws.real(-10, 10));
                g.lineTo(draws.real(-10, 10), draws.real(-10, 10));
                break;
            case 3: { // a polyline, sharp turns included
                g.moveTo(draws.real(-40, 40), draws.real(-40, 40));
                for (int i = draws.pick(6); i >= 0; --i)
                    g.lineTo(draws.real(-40, 40), draws.real(-40, 40));
                break;
            }
            case 4: // an outline over a fill, see-through or not
                g.beginFill(0xE9573E, draws.pick(2) ? 1.0 : 0.4);
                if (draws.pick(2))
                    g.drawRect(draws.real(-30, 0), draws.real(-30, 0), draws.real(1, 40), draws.real(1, 40));
                else
                    g.drawPolygon({QPointF(draws.real(-30, 30), draws.real(-30, 30)),
                                   QPointF(draws.real(-30, 30), draws.real(-30, 30)),
                                   QPointF(draws.real(-30, 30), draws.real(-30, 30))});
                g.endFill();
                break;
            default: // a right angle's mark
                g.moveTo(0, -draws.real(3, 9));
                g.lineTo(draws.real(3, 9), -draws.real(3, 9));
                g.lineTo(draws.real(3, 9), 0);
                break;
            }
        };
        const auto place = [&](Node* n) {
            n->setPos(draws.real(-20, SW + 20), draws.real(-20, SH + 20));
            n->setRotation(draws.pick(3) == 0 ? 0 : draws.real(-180, 180));
            n->setScale(draws.real(0.3, 2.5));
            if (draws.pick(6) == 0) n->setScaleY(n->scaleX() * draws.real(0.5, 2)); // stretched
        };
        for (int i = 0; i < 8; ++i) {
            Node* n = (i % 3 == 2 ? panel : &root)->add<Node>("trait");
            if (n->parent() == panel)
                n->setPos(draws.real(-40, 40), draws.real(-30, 30));
            else
                place(n);
            draw(n);
            nodes.push_back(n);
        }
        if (seed % 5 == 1) nodes[0]->setMask(nodes[1]);
        Backing backing(SW, SH, dpr);
        backing.frame(&root);
        for (int f = 0; f < Frames; ++f) {
            for (int c = 1 + draws.pick(3); c > 0; --c) {
                Node* n = nodes[static_cast<size_t>(draws.pick(static_cast<int>(nodes.size())))];
                switch (draws.pick(5)) {
                case 0:
                    draw(n);
                    break;
                case 1:
                    n->setAlpha(draws.pick(4) == 0 ? 1.0 : draws.real(0.1, 1));
                    break;
                case 2:
                    if (n->parent() == panel)
                        n->setPos(draws.real(-40, 40), draws.real(-30, 30));
                    else
                        place(n);
                    break;
                case 3:
                    panel->setScale(draws.real(0.5, 1.2));
                    panel->setRotation(draws.pick(2) ? 0 : draws.real(-30, 30));
                    break;
                default:
                    n->setX(n->x() + draws.real(-6, 6));
                    break;
                }
            }
            ASSERT_TRUE(frameMatches(backing, &root, seed, f));
            ASSERT_TRUE(rectangleMatches(backing, &root, draws.picker(), seed, f));
        }
    }
}
