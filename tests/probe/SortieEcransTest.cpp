// Leaving any screen, wherever the pupil got to and whatever was still moving, leaves the stage as
// the menu left it: no node of the screen, no listener, frame callback or delayed call.
#include "app/Appli.h"
#include "app/NumerosEcrans.h"
#include "platform/Node.h"
#include "platform/Stage.h"
#include "probe/Harness.h"
#include <gtest/gtest.h>
#include <random>

namespace {

void cibles(Node* n, std::vector<Node*>& out) {
    if (!n->shown()) return;
    if (n->hasListeners(PointerType::Click) || n->hasListeners(PointerType::Press)) out.push_back(n);
    for (const auto& c : n->children())
        cibles(c.get(), out);
}

QStringList enfantsDeLaScene(Harness& h) {
    QStringList noms;
    for (const auto& c : h.root()->children())
        noms << c->name();
    return noms;
}

TEST(SortieEcrans, EveryScreenLeftFromAnywhereLeavesNothingBehind) {
    for (const auto& d : ecran::table) {
        if (d.numero == ecran::Demarrage || d.numero == ecran::Menu) continue;
        for (unsigned graine = 1; graine <= 6; ++graine) {
            SCOPED_TRACE(testing::Message() << "screen " << d.numero << " seed " << graine);
            Harness h(1024, 768, graine);
            h.start();
            h.advance(1);
            const int auMenu = h.stage().liveCount();
            const QStringList sceneMenu = enfantsDeLaScene(h);
            std::mt19937 gen(graine);
            h.app().afficheEcran(d.numero);
            h.frames(1);
            // A few taps on what answers, some of them while the last one's animation still runs.
            const int actions = static_cast<int>(graine) * 4;
            for (int i = 0; i < actions && h.screen() == d.numero; ++i) {
                std::vector<Node*> t;
                cibles(h.root(), t);
                if (t.empty()) break;
                Node* n = t[gen() % t.size()];
                if (n->name() == QLatin1String("btQuitter")) continue;
                const QPointF c = n->bounds(nullptr).center();
                h.clickAt(c.x(), c.y());
                h.frames(static_cast<int>(gen() % 20));
            }
            h.app().retourMenu();
            h.advance(1);
            EXPECT_EQ(h.screen(), ecran::Menu);
            EXPECT_EQ(h.stage().liveCount(), auMenu);
            EXPECT_EQ(enfantsDeLaScene(h), sceneMenu);
        }
    }
}

} // namespace
