// Activity 4: the two ways on, the five questions with their edge cases, and leaving from anywhere.
#include "ActivitesTrigoFixture.h"

using Activite4Test = ActivitesTrigoTest;

TEST_F(Activite4Test, premierePageOffreLesDeuxVoies) {
    entre4();
    EXPECT_EQ(page(), 1);
    EXPECT_TRUE(h.enabled("activite/bt02"));
    EXPECT_TRUE(h.enabled("activite/bt01"));
    EXPECT_FALSE(h.visible("activite/btValider"));
    h.click("activite/bt02");
    EXPECT_EQ(page(), 2);
    ASSERT_NE(ap4->etiquettes(), nullptr);
    const QStringList textes{"AB", "AC", "BC", "AB", "AC", "BC"};
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(h.text(QStringLiteral("activite/q1/etiquette%1/val").arg(n)), textes[n - 1]) << n;
    EXPECT_FALSE(valideActif());
}

TEST_F(Activite4Test, bt01OuvreLActivite5SurLeMemeFond) {
    entre4();
    Ref<Node> fond(h.app().fond());
    ASSERT_TRUE(fond);
    h.click("activite/bt01");
    h.frames(1);
    EXPECT_EQ(h.screen(), ecran::Activite5);
    EXPECT_EQ(h.app().fond(), fond.get());
    EXPECT_TRUE(fond->shown());
    EXPECT_EQ(page(), 1);
    EXPECT_TRUE(h.visible("activite/q1/etiquette1"));
    // Leaving activity 5 takes activity 4's background with it.
    h.click("activite/btQuitter");
    h.frames(1);
    EXPECT_EQ(h.screen(), ecran::Menu);
    EXPECT_FALSE(fond);
    EXPECT_EQ(h.listeners(), auMenu);
}

// Each half's labels stay in their half: carried onto a slot of the other half, a label never lands.
TEST_F(Activite4Test, question1UneEtiquetteNeFranchitPasLeMilieu) {
    ap4Jusqua(2);
    struct Cas {
        int etiquette, cible;
    } cas[] = {{1, 3}, {2, 3}, {3, 4}, {1, 4}, {4, 1}, {5, 2}, {6, 1}, {6, 2}};
    for (const Cas& c : cas) {
        const QString e = QStringLiteral("activite/q1/etiquette%1").arg(c.etiquette);
        const QPointF maison = posPage(e);
        h.press(e);
        const QPointF vers = h.centre(QStringLiteral("activite/q1/cible%1").arg(c.cible));
        h.moveTo(vers.x(), vers.y());
        // Held at the edge of its half.
        const double x = posPage(e).x();
        if (c.etiquette <= 3)
            EXPECT_LE(x, -20 + 1e-6) << c.etiquette;
        else
            EXPECT_GE(x, 50 - 1e-6) << c.etiquette;
        // Let go where the label is held: it lands on no slot and goes home.
        const QPointF tenue = h.centre(e);
        h.releaseAt(tenue.x(), tenue.y());
        h.advance(0.5);
        EXPECT_EQ(ap4->etiquettes()->arrayCible(), std::vector<bool>(4, false))
            << c.etiquette << " " << c.cible;
        EXPECT_EQ(posPage(e), maison) << c.etiquette;
    }
}

TEST_F(Activite4Test, question1FractionsEchangeesFaussesPuisJustes) {
    ap4Jusqua(2);
    // BC/AC for cos x and AB/AC for sin x: the validate button wakes, the answer is wrong.
    pose("q1", 3, 1);
    pose("q1", 2, 2);
    EXPECT_FALSE(valideActif());
    pose("q1", 4, 3);
    pose("q1", 5, 4);
    EXPECT_TRUE(valideActif());
    echoue();
    // Nothing reset: the labels still lie on the slots.
    EXPECT_EQ(ap4->etiquettes()->arrayRep(), (QStringList{"BC", "AC", "AB", "AC"}));
    EXPECT_EQ(page(), 2);
    EXPECT_TRUE(valideActif());
    // Back home, then the right fractions.
    for (int n : {3, 2, 4, 5})
        pose("q1", n, surPage(n <= 3 ? -300 : 300, 240));
    EXPECT_EQ(ap4->etiquettes()->arrayCible(), std::vector<bool>(4, false));
    q1Juste();
    reussit();
    EXPECT_EQ(page(), 3);
    EXPECT_EQ(ap4->etiquettes(), nullptr);
}

// Only the third choice is right; before any choice the validate button hears nothing.
TEST_F(Activite4Test, question2SeulLeTroisiemeChoixEstJuste) {
    ap4Jusqua(3);
    EXPECT_FALSE(valideActif());
    EXPECT_EQ(valide(), 0);
    ap4->valideAP4Q2();
    h.advance(0.5);
    EXPECT_FALSE(fenetre());
    for (int c : {1, 2}) {
        choisit("q2", c);
        EXPECT_EQ(h.look("activite/q2/question2"), c + 1);
        EXPECT_TRUE(valideActif());
        echoue();
        EXPECT_EQ(h.look("activite/q2/question2"), c + 1) << "nothing reset";
        EXPECT_EQ(page(), 3);
    }
    choisit("q2", 3);
    reussit();
    EXPECT_EQ(page(), 4);
}

// Either "AC" label goes on either of the two AC slots.
TEST_F(Activite4Test, question3LesDeuxAcSurLUneOuLAutrePlace) {
    for (const auto& [surCible2, surCible3] : {std::pair{2, 3}, std::pair{3, 2}}) {
        ap4Jusqua(4);
        const QStringList textes{"AB", "AC", "AC", "BC"};
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(h.text(QStringLiteral("activite/q3/etiquette%1/val").arg(n)), textes[n - 1]);
        pose("q3", 4, 1);
        pose("q3", surCible2, 2);
        pose("q3", surCible3, 3);
        pose("q3", 1, 4);
        reussit();
        EXPECT_EQ(page(), 5) << surCible2;
    }
    // The fractions exchanged (AC/AB × BC/AC... written as AB under BC's place) are wrong.
    ap4Jusqua(4);
    pose("q3", 1, 1);
    pose("q3", 2, 2);
    pose("q3", 3, 3);
    pose("q3", 4, 4);
    echoue();
    EXPECT_EQ(page(), 4);
}

TEST_F(Activite4Test, question4CompteLesBasculesMalPlacees) {
    struct Cas {
        std::vector<int> basculees;
        int erreurs;
    } cas[] = {{{}, 2}, {{2}, 1}, {{1, 2, 3, 4}, 2}, {{1, 4}, 4}, {{2, 3}, 0}};
    for (const Cas& c : cas) {
        ap4Jusqua(5);
        // The button is active at once.
        EXPECT_TRUE(valideActif());
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(h.look(QStringLiteral("activite/b%1").arg(i)), 1);
        for (int i : c.basculees)
            h.click(QStringLiteral("activite/b%1").arg(i));
        for (int i : c.basculees)
            EXPECT_EQ(h.look(QStringLiteral("activite/b%1").arg(i)), 2);
        EXPECT_EQ(ap4->bascules()->nombreErreurs(Activite4::reponsesQ4), c.erreurs);
        if (c.erreurs > 0) {
            echoue();
            EXPECT_EQ(page(), 5);
            for (int i : c.basculees)
                EXPECT_EQ(h.look(QStringLiteral("activite/b%1").arg(i)), 2) << "nothing reset";
        } else {
            reussit();
            EXPECT_EQ(page(), 6);
        }
    }
}

TEST_F(Activite4Test, question5SeulTanEstJusteEtLesBasculesSontFigees) {
    ap4Jusqua(6);
    for (int i : {2, 3}) {
        const QString b = QStringLiteral("activite/b%1").arg(i);
        EXPECT_TRUE(h.visible(b));
        EXPECT_EQ(h.look(b), 2);
        h.click(b);
        EXPECT_EQ(h.look(b), 2) << "frozen";
    }
    EXPECT_FALSE(h.visible("activite/b1"));
    EXPECT_FALSE(h.visible("activite/b4"));
    EXPECT_FALSE(valideActif());
    // cos, then sin: wrong; each goes home before the next.
    for (int n : {1, 2}) {
        pose("q5", n, 1);
        EXPECT_TRUE(valideActif());
        echoue();
        EXPECT_EQ(ap4->etiquettes()->arrayRep(), QStringList{n == 1 ? "cos" : "sin"});
        pose("q5", n, surPage(250, 240));
        EXPECT_FALSE(valideActif());
    }
    pose("q5", 3, 1);
    reussit();
    EXPECT_EQ(page(), 7);
    EXPECT_FALSE(h.visible("activite/btValider"));
    EXPECT_FALSE(h.visible("activite/q5/etiquette3"));
}

// From every page, mid-glide too, leaving releases everything and removes the background.
TEST_F(Activite4Test, quitterDepuisChaquePageNeLaisseRien) {
    struct Cas {
        int page;
        bool enGlisse;
    } cas[] = {{1, false}, {2, false}, {2, true}, {3, false}, {4, true}, {5, false}, {6, true}, {7, false}};
    for (const Cas& c : cas) {
        ap4Jusqua(c.page);
        Ref<Node> fond(h.app().fond());
        ASSERT_TRUE(fond);
        if (c.enGlisse) {
            const QString q = c.page == 2 ? "q1" : c.page == 4 ? "q3" : "q5";
            // A label let go over nothing, still on its way home.
            const QString e = QStringLiteral("activite/%1/etiquette1").arg(q);
            h.press(e);
            const QPointF p = h.centre(e);
            h.moveTo(p.x() + 30, p.y() + 60);
            h.releaseAt(p.x() + 30, p.y() + 60);
            h.advance(0.1);
        }
        h.click("activite/btQuitter");
        h.frames(1);
        EXPECT_EQ(h.screen(), ecran::Menu) << c.page;
        EXPECT_FALSE(fond) << c.page;
        EXPECT_EQ(h.stage().dragged(), nullptr) << c.page;
        EXPECT_EQ(h.listeners(), auMenu) << c.page;
    }
}

// The named judgements of the slot questions and the toggles' handler: each judges its own question
// on its page (a wrong answer first, then the right one) and does nothing on another page.
TEST_F(Activite4Test, lesJugementsNommesJugentLeurQuestion) {
    const std::vector<JugementNomme> cas = {
        {2, [&] { ap4->checkAP4Q1(); }, [&] { q1Echangee(); }, [&] { q1Corrigee(); }},
        {4, [&] { ap4->checkAP4Q3(); },
         [&] {
             for (int n = 1; n <= 4; ++n)
                 pose("q3", n, n);
         },
         [&] {
             for (int n : {1, 4})
                 pose("q3", n, surPage(200, 240));
             pose("q3", 4, 1);
             pose("q3", 1, 4);
         }},
        {6, [&] { ap4->checkAP4Q5(); }, [&] { pose("q5", 2, 1); },
         [&] {
             pose("q5", 2, surPage(400, 128));
             pose("q5", 3, 1);
         }},
    };
    jugeSurSaPageSeulement(cas, [&](int p) { ap4Jusqua(p); });
    // The toggles' handler flips a toggle of question 4, and no frozen one of question 5.
    ap4Jusqua(5);
    ap4->basculeSwipeAP4Q4(h.need("activite/b1"));
    EXPECT_EQ(h.look("activite/b1"), 2);
    ap4->basculeSwipeAP4Q4(h.need("activite/b1"));
    EXPECT_EQ(h.look("activite/b1"), 1);
    ap4->basculeSwipeAP4Q4(nullptr);
    h.click("activite/b2");
    h.click("activite/b3");
    reussit();
    ap4->basculeSwipeAP4Q4(h.need("activite/b2"));
    EXPECT_EQ(h.look("activite/b2"), 2) << "frozen";
}
