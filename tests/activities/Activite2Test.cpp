#include "activities/Activite2.h"
#include "app/Appli.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "probe/Harness.h"
#include "support/FixtureEcran.h"
#include "tools/InstancesCibles.h"
#include <gtest/gtest.h>

namespace {

const QString Juste = QStringLiteral("juste"), Faux = QStringLiteral("faux");

// Screen 6 entered from a running application, with a handle on the screen object.
class Activite2Test : public FixtureEcran<Activite2, ecran::Activite2> {
  protected:
    int page() { return h.look("activite"); }
    bool valideActif() { return h.look("activite/btValider") == 2 && h.enabled("activite/btValider"); }
    // Validates; "juste" or "faux" as the feedback window says, empty when none opened.
    QString valide() {
        h.click("activite/btValider");
        h.advance(0.5);
        if (!h.find("fenBilanExo")) return {};
        if (h.look("fenBilanExo") == 1) return Juste;
        EXPECT_EQ(h.text("fenBilanExo/rep"), QString::fromUtf8("Non, essaie encore !"));
        return Faux;
    }
    void fermeFenetre() {
        h.clickAt(5, 5);
        h.advance(0.5);
    }

    // The label of the page group `groupe` that carries `texte`.
    QString etiquette(const QString& groupe, const QString& prefixe, const QString& texte) {
        for (int n = 1; n <= 9; ++n) {
            const QString chemin = QStringLiteral("activite/%1/%2%3").arg(groupe, prefixe).arg(n);
            if (!h.find(chemin)) break;
            if (h.text(chemin + "/val") == texte) return chemin;
        }
        ADD_FAILURE() << "no label " << texte.toStdString();
        return {};
    }
    // Drags a label onto target k of the group and waits for its landing and the recount.
    void pose(const QString& chemin, const QString& groupe, int k) {
        const QPointF c = h.centre(QStringLiteral("activite/%1/cible%2").arg(groupe).arg(k));
        h.drag(chemin, c.x(), c.y());
        h.advance(0.5);
    }
    void repondQ2(const QStringList& six) {
        for (int k = 1; k <= 6; ++k)
            pose(etiquette("q2", "etiquette", six[k - 1]), "q2", k);
    }
    // Targets 2 to 4 of question 3 (AD lies on target 1).
    void repondQ3(const QStringList& trois) {
        for (int k = 2; k <= 4; ++k)
            pose(etiquette("q3", "prod", trois[k - 2]), "q3", k);
    }

    void jusquaQuestion2() {
        h.click("activite/q1/question1/bt3");
        ASSERT_EQ(valide(), Juste);
        fermeFenetre();
        ASSERT_EQ(page(), 2);
    }
    void jusquaQuestion3(const QStringList& q2 = arraySolAP2Q2().front()) {
        jusquaQuestion2();
        repondQ2(q2);
        ASSERT_EQ(valide(), Juste);
        fermeFenetre();
        ASSERT_EQ(page(), 3);
    }
    void jusquaQuestion4(const QStringList& q3 = {"AC", "AB", "AE"}) {
        jusquaQuestion3();
        repondQ3(q3);
        ASSERT_EQ(valide(), Juste);
        fermeFenetre();
        ASSERT_EQ(page(), 4);
    }
    void bascule(int i) { h.click(QStringLiteral("activite/q4/b%1").arg(i)); }
    void metLesBascules(const std::vector<int>& looks) {
        for (size_t i = 0; i < looks.size(); ++i)
            if (h.look(QStringLiteral("activite/q4/b%1").arg(i + 1)) != looks[i])
                bascule(static_cast<int>(i) + 1);
    }
};

} // namespace

/*---- Question 1 ----*/

TEST_F(Activite2Test, entreeSurLaQuestion1SansChoix) {
    EXPECT_EQ(h.screen(), 6);
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(ecran->choose, 0);
    EXPECT_TRUE(ecran->arrayRepAP2Q2.isEmpty());
    EXPECT_TRUE(ecran->arrayRepAP2Q3.isEmpty());
    EXPECT_EQ(h.look("activite/q1/question1"), 1);
    EXPECT_EQ(h.look("activite/btValider"), 1);
    EXPECT_FALSE(h.enabled("activite/btValider"));
    EXPECT_TRUE(h.enabled("activite/btQuitter"));
    // A click on the inactive button opens nothing.
    EXPECT_EQ(valide(), QString());
    EXPECT_EQ(page(), 1);
}

// The button wakes with the first choice; what is judged is the choice shown when it is clicked.
TEST_F(Activite2Test, question1JugeLeDernierChoix) {
    struct Cas {
        std::vector<int> choix;
        QString attendu;
    } cas[] = {
        {{1, 3}, Juste}, {{3}, Juste}, {{2, 4, 3}, Juste}, {{1}, Faux}, {{3, 2}, Faux}, {{4}, Faux},
    };
    for (const auto& c : cas) {
        entre();
        for (size_t i = 0; i < c.choix.size(); ++i) {
            h.click(QStringLiteral("activite/q1/question1/bt%1").arg(c.choix[i]));
            EXPECT_EQ(ecran->choose, 1);
            EXPECT_EQ(h.look("activite/q1/question1"), c.choix[i] + 1);
            EXPECT_TRUE(valideActif());
        }
        EXPECT_EQ(valide(), c.attendu) << c.choix.size() << " choices, last " << c.choix.back();
        fermeFenetre();
        EXPECT_EQ(page(), c.attendu == Juste ? 2 : 1);
    }
}

// A wrong answer resets nothing: the choice stays shown, the button stays awake, and the pupil
// can choose again.
TEST_F(Activite2Test, question1ErreurNeRemetRienAZero) {
    h.click("activite/q1/question1/bt4");
    ASSERT_EQ(valide(), Faux);
    fermeFenetre();
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(h.look("activite/q1/question1"), 5);
    EXPECT_TRUE(valideActif());
    EXPECT_EQ(valide(), Faux) << "validating again without a change gives the same answer";
    fermeFenetre();
    h.click("activite/q1/question1/bt3");
    EXPECT_EQ(valide(), Juste);
    fermeFenetre();
    EXPECT_EQ(page(), 2);
    EXPECT_FALSE(h.visible("activite/q1/question1"));
    EXPECT_EQ(h.look("activite/btValider"), 1);
    EXPECT_FALSE(h.enabled("activite/btValider"));
}

/*---- Question 2 ----*/

TEST_F(Activite2Test, question2EtiquettesAuDepart) {
    jusquaQuestion2();
    const QStringList textes{"AD", "BC", "BD", "DE", "AC", "AE", "EC", "AB"};
    for (int n = 1; n <= 8; ++n) {
        const QString e = QStringLiteral("activite/q2/etiquette%1").arg(n);
        EXPECT_EQ(h.text(e + "/val"), textes[n - 1]);
        EXPECT_TRUE(h.visible(e));
        EXPECT_TRUE(h.enabled(e));
    }
    EXPECT_FALSE(valideActif());
}

// Each of the twelve orders is right; page 3 then writes the pupil's ratios again and highlights the
// two whose numerator is AD, AE, AB or AC, wherever the pupil put them.
TEST_F(Activite2Test, question2DouzeOrdresEtSurlignage) {
    const auto solutions = arraySolAP2Q2();
    ASSERT_EQ(solutions.size(), 12u);
    for (size_t s = 0; s < solutions.size(); ++s) {
        const QStringList& sol = solutions[s];
        entre();
        jusquaQuestion2();
        repondQ2(sol);
        ASSERT_TRUE(valideActif()) << "order " << s + 1;
        EXPECT_EQ(valide(), Juste) << "order " << s + 1;
        fermeFenetre();
        ASSERT_EQ(page(), 3) << "order " << s + 1;
        EXPECT_EQ(ecran->arrayRepAP2Q2, sol);
        int surlignes = 0;
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(h.text(QStringLiteral("activite/q3/t%1").arg(i)), sol[i - 1]);
            EXPECT_EQ(h.text(QStringLiteral("activite/q3/t%1").arg(i + 3)), sol[i + 2]);
            const bool avecDEouBC = sol[i - 1] == "DE" || sol[i - 1] == "BC";
            const int look = h.look(QStringLiteral("activite/q3/sel%1").arg(i));
            EXPECT_EQ(look, avecDEouBC ? 1 : 2) << "order " << s + 1 << ", ratio " << i;
            surlignes += look == 2;
        }
        EXPECT_EQ(surlignes, 2) << "order " << s + 1;
        // The labels of question 2 are gone with their page.
        for (int n = 1; n <= 8; ++n)
            EXPECT_FALSE(h.find(QStringLiteral("activite/q2/etiquette%1").arg(n))->visible());
    }
}

// The first accepted order puts DE/BC last; the ninth puts it first, so only sel2 and sel3 light up.
TEST_F(Activite2Test, question2DEsurBCEnPremierSurligneSel2EtSel3) {
    jusquaQuestion3(arraySolAP2Q2()[8]);
    EXPECT_EQ(h.text("activite/q3/t1"), "DE");
    EXPECT_EQ(h.text("activite/q3/t4"), "BC");
    EXPECT_EQ(h.look("activite/q3/sel1"), 1);
    EXPECT_EQ(h.look("activite/q3/sel2"), 2);
    EXPECT_EQ(h.look("activite/q3/sel3"), 2);
}

// Any answer that uses BD or EC is wrong, as are ratios that mix the triangles' order; a wrong
// answer leaves the labels where they are and the button awake.
TEST_F(Activite2Test, question2RefuseBDEtECEtLesMelanges) {
    const QStringList refus[] = {
        {"AD", "AE", "BD", "AB", "AC", "BC"}, {"AD", "EC", "DE", "AB", "AC", "BC"},
        {"BD", "AE", "DE", "AB", "AC", "BC"}, {"AD", "AE", "DE", "AB", "EC", "BC"},
        {"BD", "EC", "DE", "AB", "AC", "BC"}, {"AD", "AC", "DE", "AB", "AE", "BC"},
        {"AD", "AE", "DE", "BC", "AC", "AB"},
    };
    for (const QStringList& r : refus) {
        entre();
        jusquaQuestion2();
        repondQ2(r);
        ASSERT_TRUE(valideActif()) << r.join(' ').toStdString();
        EXPECT_EQ(valide(), Faux) << r.join(' ').toStdString();
        fermeFenetre();
        EXPECT_EQ(page(), 2);
        ASSERT_NE(ecran->ciblesQ2(), nullptr);
        EXPECT_EQ(ecran->ciblesQ2()->arrayRep(), r) << "nothing moved";
        EXPECT_TRUE(valideActif());
        EXPECT_EQ(valide(), Faux) << "the same answer again";
        fermeFenetre();
    }
}

/*---- Question 3 ----*/

TEST_F(Activite2Test, question3ADPoseSurLaCible1) {
    jusquaQuestion3();
    EXPECT_EQ(h.text("activite/q3/prod1/val"), "AD");
    Node* prod1 = h.need("activite/q3/prod1");
    Node* c1 = h.need("activite/q3/cible1");
    EXPECT_EQ(prod1->parent(), c1->parent());
    EXPECT_EQ(QPointF(prod1->x(), prod1->y()), QPointF(c1->x(), c1->y()));
    const QPointF ad = h.centre("activite/q3/prod1");
    ASSERT_NE(ecran->ciblesQ3(), nullptr);
    EXPECT_EQ(ecran->ciblesQ3()->arrayCible(), std::vector<bool>({true, false, false, false}));
    EXPECT_FALSE(valideActif());

    // AD cannot be taken away.
    h.drag("activite/q3/prod1", 800, 300);
    h.advance(0.5);
    EXPECT_EQ(h.centre("activite/q3/prod1"), ad);
    // Its target takes no other label: AB dropped there goes home.
    const QString ab = etiquette("q3", "prod", "AB");
    const QPointF maison = h.centre(ab);
    pose(ab, "q3", 1);
    EXPECT_EQ(h.centre(ab), maison);
    EXPECT_EQ(ecran->ciblesQ3()->arrayRep().value(0), "AD");
}

// With AD on target 1, the answer is right exactly when AC is on target 2, AB and AE filling targets
// 3 and 4 in either order.
TEST_F(Activite2Test, question3JusteSeulementAvecACSurLaCible2) {
    const QStringList ordres[] = {
        {"AC", "AB", "AE"}, {"AC", "AE", "AB"}, {"AB", "AC", "AE"},
        {"AB", "AE", "AC"}, {"AE", "AB", "AC"}, {"AE", "AC", "AB"},
    };
    for (const QStringList& o : ordres) {
        entre();
        jusquaQuestion3();
        repondQ3(o);
        ASSERT_TRUE(valideActif()) << o.join(' ').toStdString();
        const QString attendu = o[0] == "AC" ? Juste : Faux;
        EXPECT_EQ(valide(), attendu) << o.join(' ').toStdString();
        fermeFenetre();
        if (attendu == Juste) {
            EXPECT_EQ(page(), 4);
            EXPECT_EQ(ecran->arrayRepAP2Q3, QStringList({"AD"}) + o);
        } else {
            EXPECT_EQ(page(), 3);
            EXPECT_EQ(ecran->ciblesQ3()->arrayRep(), QStringList({"AD"}) + o) << "nothing moved";
        }
    }
}

/*---- Question 4 ----*/

TEST_F(Activite2Test, etatsAttendusSuiventF4) {
    EXPECT_EQ(Activite2::etatsAttendusQ4("AE"), std::vector<int>({1, 2, 1, 2, 2, 1, 1, 2}));
    EXPECT_EQ(Activite2::etatsAttendusQ4("AB"), std::vector<int>({1, 2, 2, 1, 2, 1, 1, 2}));
    // Whatever f4 shows, only b3 and b4 change.
    EXPECT_EQ(Activite2::etatsAttendusQ4(QString()), Activite2::etatsAttendusQ4("AB"));
}

// b3 and b4 follow the order of AB and AE in question 3's answer; all toggles left on « = » make
// four errors, and the toggles set for the other order two; a wrong answer changes no toggle.
TEST_F(Activite2Test, question4B3B4SuiventLaQuestion3) {
    struct Cas {
        QStringList q3;
        QString f4;
    } cas[] = {{{"AC", "AB", "AE"}, "AE"}, {{"AC", "AE", "AB"}, "AB"}};
    for (const auto& c : cas) {
        entre();
        jusquaQuestion4(c.q3);
        const QStringList reponse = QStringList({"AD"}) + c.q3;
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(h.text(QStringLiteral("activite/q4/t%1").arg(i)), reponse[i - 1]);
            EXPECT_EQ(h.text(QStringLiteral("activite/q4/f%1").arg(i)), reponse[i - 1]);
        }
        EXPECT_TRUE(valideActif()) << "awake at once";
        for (int i = 1; i <= 8; ++i)
            EXPECT_EQ(h.look(QStringLiteral("activite/q4/b%1").arg(i)), 1);

        const auto attendus = Activite2::etatsAttendusQ4(c.f4);
        EXPECT_EQ(ecran->bascules()->nombreErreurs(attendus), 4);
        EXPECT_EQ(valide(), Faux) << c.f4.toStdString();
        fermeFenetre();
        for (int i = 1; i <= 8; ++i)
            EXPECT_EQ(h.look(QStringLiteral("activite/q4/b%1").arg(i)), 1);
        EXPECT_TRUE(valideActif());

        const auto autres = Activite2::etatsAttendusQ4(c.f4 == "AE" ? "AB" : "AE");
        metLesBascules(autres);
        EXPECT_EQ(ecran->bascules()->nombreErreurs(attendus), 2);
        EXPECT_EQ(valide(), Faux) << c.f4.toStdString();
        fermeFenetre();
        for (int i = 1; i <= 8; ++i)
            EXPECT_EQ(h.look(QStringLiteral("activite/q4/b%1").arg(i)), autres[i - 1]) << "nothing reset";

        metLesBascules(attendus);
        EXPECT_EQ(valide(), Juste) << c.f4.toStdString();
        fermeFenetre();
        EXPECT_EQ(page(), 5);
        EXPECT_FALSE(h.visible("activite/btValider"));
        EXPECT_FALSE(h.visible("activite/q4/b1"));
        EXPECT_TRUE(h.enabled("activite/btQuitter"));
    }
}

// A toggle flips between its two looks on every click.
TEST_F(Activite2Test, question4UnClicBascule) {
    jusquaQuestion4();
    for (int clic = 1; clic <= 3; ++clic) {
        bascule(5);
        EXPECT_EQ(h.look("activite/q4/b5"), clic % 2 == 1 ? 2 : 1);
    }
    EXPECT_EQ(h.look("activite/q4/b6"), 1);
}

/*---- Paths ----*/

// The pages repeat names (t1 of pages 3 and 4, cible1 of pages 2 and 3): a path that gives only
// the names of the parts, without the page's group, finds the part of the page shown.
TEST_F(Activite2Test, cheminsSansGroupeTrouventLaPageMontree) {
    struct Cas {
        const char* chemin;
        const char* attendu;
    };
    auto verifie = [this](std::initializer_list<Cas> cas) {
        for (const Cas& c : cas)
            EXPECT_EQ(h.find(c.chemin), h.find(c.attendu)) << "page " << page() << ": " << c.chemin;
    };
    verifie({{"activite/question1/bt3", "activite/q1/question1/bt3"}});
    jusquaQuestion2();
    verifie({{"activite/cible1", "activite/q2/cible1"},
             {"activite/cible4", "activite/q2/cible4"},
             {"activite/etiquette1/val", "activite/q2/etiquette1/val"}});
    // Answered through the short paths alone.
    for (int k = 1; k <= 6; ++k) {
        const QString e = etiquette("q2", "etiquette", arraySolAP2Q2().front()[k - 1]);
        const QPointF c = h.centre(QStringLiteral("activite/cible%1").arg(k));
        h.drag(e, c.x(), c.y());
        h.advance(0.5);
    }
    ASSERT_EQ(valide(), Juste);
    fermeFenetre();
    ASSERT_EQ(page(), 3);
    verifie({{"activite/t1", "activite/q3/t1"},
             {"activite/t4", "activite/q3/t4"},
             {"activite/cible1", "activite/q3/cible1"},
             {"activite/sel1", "activite/q3/sel1"}});
    EXPECT_EQ(h.text("activite/t1"), "AD");
    repondQ3({"AC", "AB", "AE"});
    ASSERT_EQ(valide(), Juste);
    fermeFenetre();
    ASSERT_EQ(page(), 4);
    verifie({{"activite/t1", "activite/q4/t1"},
             {"activite/f4", "activite/q4/f4"},
             {"activite/b1", "activite/q4/b1"}});
}

/*---- Leaving ----*/

// Whatever the screen is doing when it is left, nothing it registered stays behind, and coming back
// starts afresh on question 1.
TEST_F(Activite2Test, quitterDepuisChaquePageNeLaisseRien) {
    h.app().retourMenu();
    h.frames(1);
    const int auMenu = h.listeners();
    enum class Geste { Aucun, Choix, Glisse, EnVol };
    struct Cas {
        const char* nom;
        int page;
        Geste geste;
    } cas[] = {
        {"page 1", 1, Geste::Aucun},
        {"page 1, a choice made", 1, Geste::Choix},
        {"page 2", 2, Geste::Aucun},
        {"page 2, a label held", 2, Geste::Glisse},
        {"page 2, a label landing", 2, Geste::EnVol},
        {"page 3, a label held", 3, Geste::Glisse},
        {"page 3, a label landing", 3, Geste::EnVol},
        {"page 4, toggles flipped", 4, Geste::Choix},
        {"page 5", 5, Geste::Aucun},
    };
    for (const auto& c : cas) {
        entre();
        if (c.page == 2) jusquaQuestion2();
        if (c.page == 3) jusquaQuestion3();
        if (c.page >= 4) jusquaQuestion4();
        if (c.page == 5) {
            metLesBascules(Activite2::etatsAttendusQ4("AE"));
            ASSERT_EQ(valide(), Juste);
            fermeFenetre();
        }
        ASSERT_EQ(page(), c.page) << c.nom;
        const QString label =
            c.page == 2 ? QStringLiteral("activite/q2/etiquette6") : QStringLiteral("activite/q3/prod3");
        bool tenu = false;
        switch (c.geste) {
        case Geste::Aucun:
            break;
        case Geste::Choix:
            if (c.page == 1)
                h.click("activite/q1/question1/bt2");
            else
                bascule(3);
            break;
        case Geste::Glisse: {
            const QPointF p = h.centre(label);
            h.pressAt(p.x(), p.y());
            h.moveTo(p.x() + 30, p.y() + 40);
            ASSERT_NE(h.stage().dragged(), nullptr) << c.nom;
            tenu = true;
            break;
        }
        case Geste::EnVol: {
            const QPointF cible = h.centre(QStringLiteral("activite/q%1/cible2").arg(c.page));
            h.drag(label, cible.x(), cible.y());
            h.advance(0.1);
            break;
        }
        }
        if (tenu) {
            ecran->quitterAP2();
            h.releaseAt(10, 10);
        } else {
            h.click("activite/btQuitter");
        }
        h.advance(0.5);
        EXPECT_EQ(h.screen(), 2) << c.nom;
        EXPECT_EQ(h.stage().dragged(), nullptr) << c.nom;
        EXPECT_EQ(h.listeners(), auMenu) << c.nom;
    }
    entre();
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(ecran->choose, 0);
    EXPECT_EQ(h.look("activite/q1/question1"), 1);
    EXPECT_FALSE(valideActif());
    EXPECT_TRUE(ecran->arrayRepAP2Q2.isEmpty());
}

// Steps called out of their order do nothing harmful.
TEST_F(Activite2Test, etapesHorsDeLeurOrdreSansEffet) {
    ecran->checkAP2Q2();
    ecran->checkAP2Q3();
    ecran->checkAP2Q4();
    ecran->valideAp2Q1();
    h.advance(0.5);
    EXPECT_EQ(h.look("fenBilanExo"), 2) << "question 1 without a choice is wrong";
    fermeFenetre();
    EXPECT_EQ(page(), 1);
    // Question 3 opened without an answer to question 2: empty ratios, nothing highlighted.
    ecran->goVersAP2Q3();
    EXPECT_EQ(page(), 3);
    EXPECT_EQ(h.text("activite/q3/t1"), QString());
    EXPECT_EQ(h.look("activite/q3/sel1"), 1);
    ecran->goVersAP2Q5();
    EXPECT_EQ(page(), 5);
    h.click("activite/btQuitter");
    h.frames(1);
    EXPECT_EQ(h.screen(), 2);
}
