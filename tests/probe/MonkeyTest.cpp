// A pupil who taps, drags and types anywhere, at random, for a long while: the program must neither
// crash nor leave a registration behind once everything is gone. Run under the sanitizers too, this
// catches use-after-free and leaks on paths that no scripted test takes.
#include "app/Appli.h"
#include "app/NumerosEcrans.h"
#include "platform/Node.h"
#include "platform/Stage.h"
#include "probe/Harness.h"
#include <QSize>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <vector>

namespace {

// Every screen but start-up, from the screen table.
const std::set<int> ScreensThatExist = [] {
    std::set<int> s;
    for (const auto& d : ecran::table)
        if (d.numero != ecran::Demarrage) s.insert(d.numero);
    return s;
}();

// The shown nodes that listen to presses or clicks: what a pupil would aim at.
void targets(Node* n, std::vector<Node*>& out) {
    if (!n->shown()) return;
    if (n->hasListeners(PointerType::Click) || n->hasListeners(PointerType::Press)) out.push_back(n);
    for (const auto& c : n->children())
        targets(c.get(), out);
}

// Returns the screens the walk went through.
std::set<int> wander(int w, int h, unsigned seed, int actions) {
    std::mt19937 gen(seed);
    auto uni = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gen); };
    const QString keys = QStringLiteral("0123456789,.+-×÷²()abcéèàçMNOP; ");
    std::set<int> visited;
    {
        Harness hs(w, h, seed);
        hs.start();
        for (int i = 0; i < actions; ++i) {
            const double kind = uni(0, 1);
            double x = uni(0, w), y = uni(0, h);
            // Half the time, aim at something that answers, as a pupil would.
            if (uni(0, 1) < 0.5) {
                std::vector<Node*> t;
                targets(hs.root(), t);
                if (!t.empty()) {
                    const QRectF b = t[static_cast<size_t>(uni(0, t.size())) % t.size()]->bounds(nullptr);
                    x = b.center().x(), y = b.center().y();
                }
            }
            if (kind < 0.6) {
                hs.clickAt(x, y);
                hs.frames(static_cast<int>(uni(0, 12)));
            } else if (kind < 0.75) {
                hs.dragAt(x, y, uni(0, w), uni(0, h), static_cast<int>(uni(1, 8)));
            } else if (kind < 0.8) {
                hs.pressAt(x, y);
                hs.advance(uni(0, 0.5));
                hs.releaseAt(uni(0, w), uni(0, h));
            } else if (kind < 0.9) {
                hs.advance(uni(0, 1.2));
            } else if (kind < 0.97) {
                hs.type(QString(keys[static_cast<int>(uni(0, keys.size()))]));
            } else {
                hs.key(Key::Backspace);
            }
            visited.insert(hs.screen());
            EXPECT_TRUE(ScreensThatExist.count(hs.screen()))
                << "screen " << hs.screen() << " after action " << i;
        }
    }
    // Everything is destroyed: no listener may outlive its node or its screen.
    EXPECT_EQ(Node::liveListeners(), 0);
    return visited;
}

struct Walk {
    int w, h;
    unsigned seed;
    int actions;
};

// The walks to take: CI's eight by default. For a soak the environment may ask for others:
// ORTALIS_MONKEY_WALKS walks of ORTALIS_MONKEY_ACTIONS actions each, seeded from ORTALIS_MONKEY_SEED
// on, at the sizes of ORTALIS_MONKEY_SIZES ("1024x768,1920x1080") taken in turn.
std::vector<Walk> walks() {
    std::vector<Walk> list = {{1024, 768, 1, 1500}, {1920, 1080, 2, 1500}, {1280, 1024, 3, 1500},
                              {1024, 768, 4, 1500}, {1920, 1080, 5, 1500}, {1280, 1024, 6, 1500},
                              {1024, 768, 7, 1500}, {1366, 768, 8, 1500}};
    const char* vars[] = {"ORTALIS_MONKEY_WALKS", "ORTALIS_MONKEY_ACTIONS", "ORTALIS_MONKEY_SEED",
                          "ORTALIS_MONKEY_SIZES"};
    if (std::none_of(std::begin(vars), std::end(vars),
                     [](const char* v) { return qEnvironmentVariableIsSet(v); }))
        return list;
    auto number = [](const char* var, int byDefault) {
        if (!qEnvironmentVariableIsSet(var)) return byDefault;
        bool ok = false;
        const int n = qEnvironmentVariableIntValue(var, &ok);
        if (!ok || n < 0) ADD_FAILURE() << var << " is not a whole number: " << qgetenv(var).constData();
        return ok && n >= 0 ? n : byDefault;
    };
    std::vector<QSize> sizes = {{1024, 768}, {1920, 1080}, {1280, 1024}, {1366, 768}};
    if (qEnvironmentVariableIsSet("ORTALIS_MONKEY_SIZES")) {
        sizes.clear();
        for (const QString& t : qEnvironmentVariable("ORTALIS_MONKEY_SIZES").split(',', Qt::SkipEmptyParts)) {
            const QStringList wh = t.trimmed().split('x');
            const int w = wh.size() == 2 ? wh[0].toInt() : 0, h = wh.size() == 2 ? wh[1].toInt() : 0;
            if (w > 0 && h > 0)
                sizes.emplace_back(w, h);
            else
                ADD_FAILURE() << "not a size WxH in ORTALIS_MONKEY_SIZES: " << t.toStdString();
        }
        if (sizes.empty()) return {};
    }
    const int count = number("ORTALIS_MONKEY_WALKS", 8), actions = number("ORTALIS_MONKEY_ACTIONS", 1500);
    const unsigned first = static_cast<unsigned>(number("ORTALIS_MONKEY_SEED", 1));
    list.clear();
    for (int i = 0; i < count; ++i) {
        const QSize s = sizes[static_cast<size_t>(i) % sizes.size()];
        list.push_back({s.width(), s.height(), first + static_cast<unsigned>(i), actions});
    }
    return list;
}

TEST(MonkeyTest, RandomTapsDragsAndTypingNeverBreakTheProgram) {
    std::set<int> all;
    long long sent = 0;
    int left = 0;
    for (const Walk& r : walks()) {
        SCOPED_TRACE(testing::Message() << r.w << "x" << r.h << " seed " << r.seed);
        const std::set<int> visited = wander(r.w, r.h, r.seed, r.actions);
        sent += r.actions;
        left += Node::liveListeners();
        // Each walk left the menu for at least one screen.
        EXPECT_TRUE(visited.count(2));
        EXPECT_GE(visited.size(), 2u);
        all.insert(visited.begin(), visited.end());
    }
    // Together the walks went through many screens.
    EXPECT_GE(all.size(), 8u);
    // The figures, for a soak to add up.
    QStringList reached, never;
    for (int e : all)
        reached << QString::number(e);
    for (int e : ScreensThatExist)
        if (!all.count(e)) never << QString::number(e);
    std::printf("random walk: %lld actions; screens reached: %s; never reached: %s; listeners left: %d\n",
                sent, qPrintable(reached.join(' ')), never.isEmpty() ? "none" : qPrintable(never.join(' ')),
                left);
}

} // namespace
