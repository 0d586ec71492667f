// Activity 5: reached from activity 4 on its background, the six questions with their edge cases,
// the conclusion, and leaving from anywhere with activity 4's background.
#include "ActivitesTrigoFixture.h"

using Activite5Test = ActivitesTrigoTest;

TEST_F(Activite5Test, entreeSurLaQuestion1) {
    entre5();
    EXPECT_EQ(page(), 1);
    EXPECT_FALSE(valideActif());
    const QStringList textes{"AB", "AC", "BC", "AB", "AC", "BC"};
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(h.text(QStringLiteral("activite/q1/etiquette%1/val").arg(n)), textes[n - 1]);
    // As in activity 4, the left labels stay on the left.
    pose("q1", 2, 4);
    EXPECT_EQ(ap5->etiquettes()->arrayCible(), std::vector<bool>(4, false));
    pose("q1", 5, 2);
    EXPECT_EQ(ap5->etiquettes()->arrayCible(), std::vector<bool>(4, false));
    q1Juste();
    reussit();
    EXPECT_EQ(page(), 2);
}

// Questions 2 and 6: only the second choice; question 4: only the first. Before a choice the
// validate button hears nothing.
TEST_F(Activite5Test, choixMultiplesSeulLeChoixAttenduEstJuste) {
    struct Cas {
        int page;
        const char* q;
        int juste;
    } cas[] = {{2, "q2", 2}, {4, "q4", 1}, {6, "q6", 2}};
    for (const Cas& c : cas) {
        ap5Jusqua(c.page);
        EXPECT_FALSE(valideActif());
        EXPECT_EQ(valide(), 0) << c.q;
        for (int choix = 1; choix <= 3; ++choix) {
            if (choix == c.juste) continue;
            choisit(c.q, choix);
            echoue();
            EXPECT_EQ(page(), c.page);
        }
        choisit(c.q, c.juste);
        reussit();
        EXPECT_EQ(page(), c.page + 1) << c.q;
    }
}

// AB² and BC² on the numerators in either order, either AC² label on either denominator; AC² on a
// numerator is wrong.
TEST_F(Activite5Test, question3LesOrdresAcceptes) {
    // Labels: 1 AB², 2 AC², 3 AC², 4 BC²; slots 1 and 2 the numerators, 3 and 4 the denominators.
    struct Cas {
        int surCible[4];
        bool juste;
    } cas[] = {
        {{1, 4, 2, 3}, true}, {{4, 1, 2, 3}, true},  {{1, 4, 3, 2}, true},
        {{4, 1, 3, 2}, true}, {{2, 4, 1, 3}, false}, {{1, 3, 2, 4}, false},
    };
    for (const Cas& c : cas) {
        ap5Jusqua(3);
        for (int k = 1; k <= 4; ++k)
            pose("q3", c.surCible[k - 1], k);
        EXPECT_EQ(ap5->etiquettes()->arrayCible(), std::vector<bool>(4, true));
        if (c.juste) {
            reussit();
            EXPECT_EQ(page(), 4);
        } else {
            echoue();
            EXPECT_EQ(page(), 3);
        }
    }
}

TEST_F(Activite5Test, question5PythagoreDansLesDeuxOrdres) {
    // Labels: 1 AB², 2 AC², 3 BC².
    struct Cas {
        int surCible[3];
        bool juste;
    } cas[] = {
        {{1, 3, 2}, true}, {{3, 1, 2}, true}, {{2, 1, 3}, false}, {{2, 3, 1}, false}, {{1, 2, 3}, false}};
    for (const Cas& c : cas) {
        ap5Jusqua(5);
        for (int k = 1; k <= 3; ++k)
            pose("q5", c.surCible[k - 1], k);
        if (c.juste) {
            reussit();
            EXPECT_EQ(page(), 6);
        } else {
            echoue();
            EXPECT_EQ(page(), 5);
        }
    }
}

TEST_F(Activite5Test, laConclusionMeneAuResume) {
    ap5Jusqua(7);
    EXPECT_TRUE(valideActif());
    h.click("activite/btValider");
    EXPECT_EQ(page(), 8);
    EXPECT_FALSE(h.visible("activite/btValider"));
    EXPECT_FALSE(fenetre());
}

// From every page, mid-glide too, leaving releases everything and removes activity 4's background.
TEST_F(Activite5Test, quitterDepuisChaquePageRetireLeFond) {
    for (int p = 1; p <= 8; ++p) {
        for (bool enGlisse : {false, true}) {
            const QString q = p == 1 ? "q1" : p == 3 ? "q3" : p == 5 ? "q5" : "";
            if (enGlisse && q.isEmpty()) continue;
            ap5Jusqua(p);
            Ref<Node> fond(h.app().fond());
            ASSERT_TRUE(fond);
            if (enGlisse) {
                const QString e = QStringLiteral("activite/%1/etiquette1").arg(q);
                h.press(e);
                const QPointF c = h.centre(e);
                h.moveTo(c.x() + 20, c.y() + 40);
            }
            h.click("activite/btQuitter");
            h.frames(1);
            if (enGlisse) h.releaseAt(5, 5);
            EXPECT_EQ(h.screen(), ecran::Menu) << p;
            EXPECT_FALSE(fond) << p;
            EXPECT_EQ(h.stage().dragged(), nullptr) << p;
            EXPECT_EQ(h.listeners(), auMenu) << p << " " << enGlisse;
        }
    }
}

// The named judgements of the slot questions: each judges its own question on its page (a wrong
// answer first, then the right one) and does nothing on another page.
TEST_F(Activite5Test, lesJugementsNommesJugentLeurQuestion) {
    const std::vector<JugementNomme> cas = {
        {1, [&] { ap5->checkAP5Q1(); }, [&] { q1Echangee(); }, [&] { q1Corrigee(); }},
        // AC² on a numerator, then AB² in its place.
        {3, [&] { ap5->checkAP5Q3(); },
         [&] {
             pose("q3", 2, 1);
             pose("q3", 4, 2);
             pose("q3", 1, 3);
             pose("q3", 3, 4);
         },
         [&] {
             for (int n : {2, 1})
                 pose("q3", n, surPage(420, n == 1 ? 30 : 93.6));
             pose("q3", 1, 1);
             pose("q3", 2, 3);
         }},
        // AC² first, then the terms in the other order.
        {5, [&] { ap5->checkAP5Q5(); },
         [&] {
             pose("q5", 2, 1);
             pose("q5", 1, 2);
             pose("q5", 3, 3);
         },
         [&] {
             for (int n = 1; n <= 3; ++n)
                 pose("q5", n, surPage(96.45 + 137 * (n - 1), 47));
             pose("q5", 3, 1);
             pose("q5", 1, 2);
             pose("q5", 2, 3);
         }},
    };
    jugeSurSaPageSeulement(cas, [&](int p) { ap5Jusqua(p); });
}

// `choose` goes from 0 to 1 at the first pick of a multiple choice, and stays at 1.
TEST_F(Activite5Test, choosePasseAUnAuPremierChoix) {
    ap5Jusqua(2);
    EXPECT_EQ(ap5->choose, 0);
    choisit("q2", 1);
    EXPECT_EQ(ap5->choose, 1);
    choisit("q2", 3);
    EXPECT_EQ(ap5->choose, 1);
    ap4Jusqua(3);
    EXPECT_EQ(ap4->choose, 0);
    choisit("q2", 2);
    EXPECT_EQ(ap4->choose, 1);
}
