#pragma once
// Activities 4 and 5 entered from a running application, with handles on the screen objects and the
// moves of a pupil: dropping labels on slots, picking choices, validating and closing the window.
#include "activities/Activite4.h"
#include "activities/Activite5.h"
#include "app/Appli.h"
#include "app/BilanQuestion.h"
#include "app/NumerosEcrans.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "probe/Harness.h"
#include <functional>
#include <gtest/gtest.h>
#include <vector>

class ActivitesTrigoTest : public ::testing::Test {
  protected:
    Harness h{1024, 768};
    Activite4* ap4 = nullptr;
    Activite5* ap5 = nullptr;
    int auMenu = 0;

    void SetUp() override {
        h.start();
        auto table = h.app().fabriqueEcran;
        h.app().fabriqueEcran = [this, table](int n, Appli& app) -> std::unique_ptr<Ecran> {
            if (n == ecran::Activite4) {
                auto e = std::make_unique<Activite4>(app);
                ap4 = e.get();
                return e;
            }
            if (n == ecran::Activite5) {
                auto e = std::make_unique<Activite5>(app);
                ap5 = e.get();
                return e;
            }
            return table(n, app);
        };
        h.frames(1);
        auMenu = h.listeners();
    }

    // Activity 4 from the menu, on page 1.
    void entre4() {
        ap4 = nullptr;
        h.app().retourMenu();
        h.frames(1);
        h.click("menu/btAP4");
        h.frames(1);
        ASSERT_NE(ap4, nullptr);
        ASSERT_EQ(h.screen(), ecran::Activite4);
    }
    // Activity 5 through activity 4's first page.
    void entre5() {
        entre4();
        ap5 = nullptr;
        h.click("activite/bt01");
        h.frames(1);
        ASSERT_NE(ap5, nullptr);
        ASSERT_EQ(h.screen(), ecran::Activite5);
    }

    int page() { return h.look("activite"); }
    bool valideActif() { return h.look("activite/btValider") == 2 && h.enabled("activite/btValider"); }
    bool fenetre() { return h.app().fenetreOuverte(); }
    int lookFenetre() { return h.look("fenBilanExo"); }

    // Carries a label of the container `q` onto a slot (or any point of the screen) and lets the
    // snap and the recount end.
    void pose(const QString& q, int etiquette, int cible) {
        const QPointF c = h.centre(QStringLiteral("activite/%1/cible%2").arg(q).arg(cible));
        pose(q, etiquette, c);
    }
    void pose(const QString& q, int etiquette, QPointF ecran) {
        h.drag(QStringLiteral("activite/%1/etiquette%2").arg(q).arg(etiquette), ecran.x(), ecran.y());
        h.advance(0.5);
    }
    // A point of the screen from a point of the page's frame.
    QPointF surPage(double x, double y) { return h.need("activite")->localToGlobal(QPointF(x, y)); }
    QPointF posPage(const QString& chemin) {
        Node* n = h.need(chemin);
        return h.need("activite")->globalToLocal(n->parent()->localToGlobal(QPointF(n->x(), n->y())));
    }
    // Validates and waits for the window's pop-in; returns its look (1 right, 2 wrong), 0 if none.
    int valide() {
        h.click("activite/btValider");
        h.advance(0.5);
        return fenetre() ? lookFenetre() : 0;
    }
    void fermeFenetre() {
        h.clickAt(5, 5);
        h.advance(0.5);
    }
    // Validates, expects the right-answer window and closes it.
    void reussit() {
        ASSERT_EQ(valide(), 1);
        fermeFenetre();
    }
    // Validates, expects « Non, essaie encore ! » and closes the window.
    void echoue() {
        ASSERT_EQ(valide(), 2);
        EXPECT_EQ(h.text("fenBilanExo/rep"), ligneErreur(LigneErreur::EssaieEncore, 1));
        fermeFenetre();
    }
    void choisit(const QString& q, int c) {
        h.click(QStringLiteral("activite/%1/question2/bt%2").arg(q).arg(c));
    }

    // A judgement called by its name, with a wrong and a right answer on its question's page.
    struct JugementNomme {
        int page;
        std::function<void()> jugement, faux, juste;
    };
    // Each judgement, on its own page, finds the wrong answer wrong and then the right one right (the
    // page then moves on); on the other judgements' pages it does nothing. `jusqua` opens a page.
    void jugeSurSaPageSeulement(const std::vector<JugementNomme>& cas,
                                const std::function<void(int)>& jusqua) {
        for (const JugementNomme& c : cas) {
            jusqua(c.page);
            for (const JugementNomme& autre : cas) {
                if (autre.page == c.page) continue;
                autre.jugement();
                h.advance(0.5);
                EXPECT_FALSE(fenetre()) << c.page << " " << autre.page;
            }
            c.faux();
            c.jugement();
            h.advance(0.5);
            ASSERT_TRUE(fenetre()) << c.page;
            EXPECT_EQ(lookFenetre(), 2) << c.page;
            fermeFenetre();
            c.juste();
            c.jugement();
            h.advance(0.5);
            ASSERT_TRUE(fenetre()) << c.page;
            EXPECT_EQ(lookFenetre(), 1) << c.page;
            fermeFenetre();
            EXPECT_EQ(page(), c.page + 1);
        }
    }

    // cos x = AB/AC (labels 1 and 2 on the left), sin x = BC/AC (labels 6 and 5 on the right).
    void q1Juste() {
        pose("q1", 1, 1);
        pose("q1", 2, 2);
        pose("q1", 6, 3);
        pose("q1", 5, 4);
    }
    // Question 1 answered with the two fractions swapped, then mended: the labels of the wrong
    // fractions sent aside, the right ones dropped in their place.
    void q1Echangee() {
        pose("q1", 3, 1);
        pose("q1", 2, 2);
        pose("q1", 4, 3);
        pose("q1", 5, 4);
    }
    void q1Corrigee() {
        for (int n : {3, 4})
            pose("q1", n, surPage(n <= 3 ? -300 : 300, 240));
        pose("q1", 1, 1);
        pose("q1", 6, 3);
    }
    // Activity 4 on page `cible` through right answers.
    void ap4Jusqua(int cible) {
        entre4();
        if (cible >= 2) h.click("activite/bt02");
        if (cible >= 3) {
            q1Juste();
            reussit();
        }
        if (cible >= 4) {
            choisit("q2", Activite4::choixJusteQ2);
            reussit();
        }
        if (cible >= 5) {
            pose("q3", 4, 1);
            pose("q3", 2, 2);
            pose("q3", 3, 3);
            pose("q3", 1, 4);
            reussit();
        }
        if (cible >= 6) {
            h.click("activite/b2");
            h.click("activite/b3");
            reussit();
        }
        if (cible >= 7) {
            pose("q5", 3, 1);
            reussit();
        }
        ASSERT_EQ(page(), cible);
    }
    // Activity 5 on page `cible` through right answers.
    void ap5Jusqua(int cible) {
        entre5();
        if (cible >= 2) {
            q1Juste();
            reussit();
        }
        if (cible >= 3) {
            choisit("q2", Activite5::choixJusteQ2);
            reussit();
        }
        if (cible >= 4) {
            pose("q3", 1, 1); // AB²
            pose("q3", 4, 2); // BC²
            pose("q3", 2, 3); // AC²
            pose("q3", 3, 4); // AC²
            reussit();
        }
        if (cible >= 5) {
            choisit("q4", Activite5::choixJusteQ4);
            reussit();
        }
        if (cible >= 6) {
            pose("q5", 1, 1); // AB²
            pose("q5", 3, 2); // BC²
            pose("q5", 2, 3); // AC²
            reussit();
        }
        if (cible >= 7) {
            choisit("q6", Activite5::choixJusteQ6);
            reussit();
        }
        if (cible >= 8) h.click("activite/btValider");
        ASSERT_EQ(page(), cible);
    }
};
