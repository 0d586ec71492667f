// The activities' answer controls: the multiple-choice clip and the two-state toggles.
#include "activities/Bascule.h"
#include "activities/ChoixMultiple.h"
#include "art/Choix.h"
#include "tools/Portee.h"
#include "tools/Scene.h"
#include <gtest/gtest.h>

namespace {

TEST(ChoixMultiple, RestsOnLookOneAndShowsTheLastChoice) {
    Scene s;
    Node* clip = s.hote->addChild(art::choixMultiple("question1", {"un", "deux", "trois", "quatre"}));
    clip->setPos(-280, -150);
    // The clip starts on look 3 so that the check for look 1 after construction proves the
    // constructor resets it.
    clip->setLook(3);
    Portee p;
    std::vector<int> vus;
    ChoixMultiple q(clip, 4, p, [&](int c) { vus.push_back(c); });
    EXPECT_EQ(clip->look(), 1);
    EXPECT_EQ(q.choix(), 0);
    s.click(clip->child("bt1"));
    // Choice c is shown by look c + 1, since look 1 is the unanswered state: bt1 gives look 2, bt3
    // gives look 4.
    EXPECT_EQ(clip->look(), 2);
    s.click(clip->child("bt3"));
    EXPECT_EQ(clip->look(), 4);
    EXPECT_EQ(q.choix(), 3);
    EXPECT_EQ(vus, std::vector<int>({1, 3}));
    // The filled card of the chosen look lets the pointer through to its button.
    s.click(clip->child("bt3"));
    // Choosing the same answer again still runs the callback, so the count goes from 2 to 3.
    EXPECT_EQ(vus.size(), 3u);
    p.ferme();
    s.click(clip->child("bt2"));
    EXPECT_EQ(q.choix(), 3) << "the clip is deaf once its scope has ended";
}

TEST(ChoixMultiple, ThreeChoiceClipHasFourLooks) {
    auto clip = art::choixMultiple("q", {"a", "b", "c"});
    // One resting look plus one for each of the three choices.
    EXPECT_EQ(clip->lookCount(), 4);
    EXPECT_NE(clip->child("bt3"), nullptr);
    EXPECT_EQ(clip->child("bt4"), nullptr);
}

TEST(Bascules, ClickFlipsFrozenTogglesStayAndErrorsAreCounted) {
    Scene s;
    for (int i = 1; i <= 3; ++i) {
        Node* b = s.hote->addChild(art::bascule(QStringLiteral("b%1").arg(i), "=", QString::fromUtf8("≠")));
        b->setPos(-200 + 200 * (i - 1), 0);
    }
    Portee p;
    int apres = 0;
    Bascules b(s.hote, 3, p, [&] { ++apres; });
    EXPECT_EQ(b.etat(1), 1);
    s.click(b.bascule(1));
    EXPECT_EQ(b.etat(1), 2);
    s.click(b.bascule(1));
    EXPECT_EQ(b.etat(1), 1);
    EXPECT_EQ(apres, 2);
    // Freezing toggle 2 also puts it on look 2, so the click that follows must leave it there.
    b.gele(2, 2);
    s.click(b.bascule(2));
    EXPECT_EQ(b.etat(2), 2);
    // The looks are now 1, 2, 1: only the third differs from 1, 2, 2, while the first two differ
    // from 2, 1, 1. A frozen toggle is compared like the others.
    EXPECT_EQ(b.nombreErreurs({1, 2, 2}), 1);
    EXPECT_EQ(b.nombreErreurs({2, 1, 1}), 2);
    // Toggle 3 leaves look 1 first, otherwise the reset would have nothing to undo.
    s.click(b.bascule(3));
    b.reinitialise();
    EXPECT_EQ(b.etat(3), 1);
    EXPECT_EQ(b.etat(2), 2) << "a frozen toggle keeps its look";
}

} // namespace
