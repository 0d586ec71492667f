#include "activities/Activite1.h"
#include "app/Appli.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "probe/Harness.h"
#include "support/FixtureEcran.h"
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr int V = LignesVraiFaux::Vrai, F = LignesVraiFaux::Faux;
const QStringList champsFigure{"lAB", "lAC", "lAD", "lAE", "langle", "lcos", "lcos2"};

// The height of C that gives an angle at A of `degres` (A and B 400 units apart at y = 150).
double hauteurPour(double degres) {
    return 150 - 400 * std::tan(degres * std::numbers::pi / 180);
}

// Screen 5 entered from a running application, with a handle on the screen object.
class Activite1Test : public FixtureEcran<Activite1, ecran::Activite1> {
  protected:
    Node* triangle() { return h.need("activite/triangle"); }
    Node* pt(const char* nom) { return h.need(QStringLiteral("activite/triangle/") + nom); }
    QString texte(const QString& champ) { return h.text("activite/triangle/" + champ); }
    std::map<QString, QString> textes() {
        std::map<QString, QString> t;
        for (const QString& c : champsFigure)
            t[c] = texte(c);
        return t;
    }
    // Drags a point clip so that it ends (bounds permitting) at (x, y) of the figure's frame.
    void glisse(const char* point, double x, double y) {
        const QPointF p = triangle()->localToGlobal(QPointF(x, y));
        h.drag(QStringLiteral("activite/triangle/") + point, p.x(), p.y());
    }
    void repond(const std::vector<int>& reponses) {
        for (size_t i = 0; i < reponses.size(); ++i)
            h.click(QStringLiteral("activite/r%1/%2").arg(i + 1).arg(reponses[i] == V ? "bt01" : "bt02"));
    }
    // Validates and waits for the feedback window's pop-in.
    void valide() {
        h.click("activite/btValider");
        h.advance(0.5);
    }
    void fermeFenetre() {
        h.clickAt(5, 5);
        h.advance(0.5);
    }
    int page() { return h.look("activite"); }
    bool valideActif() { return h.look("activite/btValider") == 2 && h.enabled("activite/btValider"); }

    void jusquaQuestion3() {
        repond(Activite1::reponsesQ1);
        valide();
        fermeFenetre();
        repond(Activite1::reponsesQ2);
        valide();
        fermeFenetre();
        ASSERT_EQ(page(), 3);
    }
    void remplitTableau() {
        for (int degres : {15, 30, 35, 45}) {
            glisse("ptC", 200, hauteurPour(degres));
            h.click("activite/btAjout");
        }
    }
};

} // namespace

TEST_F(Activite1Test, entreeSurLaQuestion1) {
    EXPECT_EQ(h.screen(), 5);
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(ecran->question_courante, 1);
    EXPECT_EQ(ecran->arrayRepVF, std::vector<int>(5, 0));
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(h.look(QStringLiteral("activite/r%1").arg(i)), 1);
    EXPECT_EQ(h.look("activite/btValider"), 1);
    EXPECT_FALSE(h.enabled("activite/btValider"));
    // The figure as first drawn: C at height −70, D in the middle of [AB].
    EXPECT_EQ(texte("lAB"), "4");
    EXPECT_EQ(texte("lAC"), "4,565");
    EXPECT_EQ(texte("lAD"), "2");
    EXPECT_EQ(texte("lAE"), "2,283");
    EXPECT_EQ(texte("langle"), QString::fromUtf8("28,8°"));
    EXPECT_EQ(texte("lcos"), "0,876");
    EXPECT_EQ(texte("lcos2"), texte("lcos"));
    EXPECT_TRUE(h.enabled("activite/triangle/ptC"));
    EXPECT_TRUE(h.enabled("activite/triangle/ptD"));
    EXPECT_TRUE(h.enabled("activite/btQuitter"));
}

// Which texts a move of each point changes; the others must stay as they were.
TEST_F(Activite1Test, deplacerDouCNeChangeQueSesMesures) {
    struct Cas {
        const char* point;
        double x, y;
        QStringList changent;
    } cas[] = {
        {"ptD", -100, 150, {"lAD", "lAE"}},
        {"ptD", 170, 150, {"lAD", "lAE"}},
        {"ptC", 200, -200, {"lAC", "lAE", "langle", "lcos", "lcos2"}},
        {"ptC", 200, 80, {"lAC", "lAE", "langle", "lcos", "lcos2"}},
    };
    for (const auto& c : cas) {
        const auto avant = textes();
        glisse(c.point, c.x, c.y);
        const auto apres = textes();
        for (const QString& champ : champsFigure)
            EXPECT_EQ(avant.at(champ) != apres.at(champ), c.changent.contains(champ))
                << c.point << " " << c.y << " " << champ.toStdString();
        EXPECT_EQ(apres.at("lcos2"), apres.at("lcos"));
    }
}

TEST_F(Activite1Test, chaqueMouvementRedessineEtLeRelachementLibereLesEcouteurs) {
    const int avant = h.listeners();
    const QPointF c = h.centre("activite/triangle/ptC");
    h.pressAt(c.x(), c.y());
    EXPECT_EQ(h.stage().dragged(), pt("ptC"));
    const QString angle0 = texte("langle");
    h.moveTo(c.x(), c.y() - 40);
    const QString angle1 = texte("langle");
    EXPECT_NE(angle1, angle0);
    h.moveTo(c.x(), c.y() - 80);
    EXPECT_NE(texte("langle"), angle1);
    // E follows at once, on the ray from A through C.
    const Node* e = pt("ptE");
    const Node* a = pt("ptA");
    const Node* cc = pt("ptC");
    const double croix = (e->x() - a->x()) * (cc->y() - a->y()) - (e->y() - a->y()) * (cc->x() - a->x());
    EXPECT_NEAR(croix, 0, 1e-6);
    h.releaseAt(c.x() + 300, c.y() - 80);
    EXPECT_EQ(h.stage().dragged(), nullptr);
    EXPECT_EQ(h.listeners(), avant);
    // A later release, with no drag, changes nothing.
    const auto fige = textes();
    h.clickAt(900, 700);
    EXPECT_EQ(textes(), fige);
}

TEST_F(Activite1Test, DetCRestentDansLeurCourse) {
    struct Cas {
        const char* point;
        double versX, versY; // far beyond the ends, in screen pixels
        double x, y;         // where the point must stop, in the figure's frame
    } cas[] = {
        {"ptD", 0, 700, -170, 150},  // 30 units right of A
        {"ptD", 1000, 10, 200, 150}, // at B
        {"ptC", 100, 0, 200, -250},
        {"ptC", 900, 767, 200, 120},
    };
    for (const auto& c : cas) {
        h.drag(QStringLiteral("activite/triangle/") + c.point, c.versX, c.versY);
        EXPECT_DOUBLE_EQ(pt(c.point)->x(), c.x) << c.point;
        EXPECT_DOUBLE_EQ(pt(c.point)->y(), c.y) << c.point;
    }
    // C highest: 45°; C lowest: about 4.3°.
    EXPECT_EQ(texte("langle"), QString::fromUtf8("4,3°"));
    glisse("ptC", 200, -400);
    EXPECT_EQ(texte("langle"), QString::fromUtf8("45°"));
    EXPECT_EQ(texte("lcos"), "0,707");
}

// At every end of the courses the letters, the right-angle mark at D and the lines keep apart: no
// two letters meet, no letter meets the mark or straddles a line through D or B, and a mark inside ADE
// keeps its corner under the ray.
TEST_F(Activite1Test, auxBoutsDesCoursesRienNeSEntasse) {
    Node* t = triangle();
    auto boite = [&](const char* nom) {
        return h.need(QStringLiteral("activite/triangle/") + nom)->bounds(t);
    };
    for (double yC : {120.0, -70.0, -250.0})
        for (double xD : {-170.0, -140.0, -60.0, 0.0, 100.0, 200.0}) {
            SCOPED_TRACE(testing::Message() << "C at " << yC << ", D at " << xD);
            glisse("ptD", xD, 150);
            glisse("ptC", 200, yC);
            ASSERT_DOUBLE_EQ(pt("ptD")->x(), xD);
            const char* lettres[] = {"lettreA", "lettreB", "lettreC", "lettreD", "lettreE"};
            const QRectF equerre = boite("cd1");
            for (const char* l : lettres) {
                const QRectF r = boite(l);
                EXPECT_FALSE(r.intersects(equerre)) << l;
                for (double x : {xD, 200.0})
                    EXPECT_FALSE(r.left() < x && x < r.right()) << l << " on the line at x " << x;
                for (const char* autre : lettres)
                    EXPECT_TRUE(autre == l || !r.intersects(boite(autre))) << l << " " << autre;
            }
            if (equerre.bottom() <= 150 + 1e-9) {
                const double tanA = (150 - yC) / 400;
                EXPECT_LE(equerre.top(), 150 - 14 + 1e-9);
                // The ray passes above the mark's corner (its stroke included), with room to spare.
                EXPECT_LE(150 - (equerre.left() + 200) * tanA, equerre.top() - 2) << "the ray over the mark";
            }
        }
}

// C at its lowest lies 30 units above D at B: their touch zones (44 units across on the screen)
// overlap, and a press goes to the nearer point, so that each can still be grabbed.
TEST_F(Activite1Test, DSaisissableSousCAuPlusBas) {
    const double echelle = h.need("activite")->stageMatrix().a;
    for (const char* p : {"ptC", "ptD"}) {
        const QRectF b = pt(p)->bounds(nullptr);
        EXPECT_GE(std::min(b.width(), b.height()) / echelle, 44) << p;
    }
    glisse("ptD", 200, 150);
    glisse("ptC", 200, 120);
    for (const char* p : {"ptD", "ptC"}) {
        const QPointF c = h.centre(QStringLiteral("activite/triangle/") + p);
        h.pressAt(c.x(), c.y());
        EXPECT_EQ(h.stage().dragged(), pt(p)) << p;
        h.releaseAt(c.x(), c.y());
    }
}

// Dragging C keeps D under C and both over the rest of the figure, and leaves D in its place: a
// point moved in the paint order every frame would be repainted every frame. (A change of a node
// drops what the renderer keeps for it, which shows whether D was touched.)
TEST_F(Activite1Test, glisserCNeReordonneDQuUneFois) {
    const auto ordreBon = [&] {
        const int n = triangle()->numChildren();
        return triangle()->childIndex(pt("ptC")) == n - 1 && triangle()->childIndex(pt("ptD")) == n - 2;
    };
    const QPointF c = h.centre("activite/triangle/ptC");
    h.pressAt(c.x(), c.y());
    h.moveTo(c.x(), c.y() - 10);
    EXPECT_TRUE(ordreBon());
    pt("ptD")->renderCache() = std::make_shared<int>(1);
    for (int i = 1; i <= 5; ++i)
        h.moveTo(c.x(), c.y() - 10 - 8 * i);
    h.releaseAt(c.x(), c.y() - 50);
    EXPECT_TRUE(ordreBon());
    EXPECT_TRUE(pt("ptD")->renderCache()) << "D was changed by a drag of C";
    // Put out of order, the next drawing puts them back.
    triangle()->setChildIndex(pt("ptC"), 0);
    glisse("ptC", 200, hauteurPour(30));
    EXPECT_TRUE(ordreBon());
}

TEST_F(Activite1Test, lignesVraiFauxEtBoutonValider) {
    h.click("activite/r2/bt01");
    EXPECT_EQ(h.look("activite/r2"), 2);
    EXPECT_EQ(ecran->arrayRepVF[2], V);
    h.click("activite/r2/bt02");
    EXPECT_EQ(h.look("activite/r2"), 3);
    EXPECT_EQ(ecran->arrayRepVF[2], F);
    h.click("activite/r2/bt01");
    EXPECT_EQ(h.look("activite/r2"), 2);
    EXPECT_EQ(ecran->arrayRepVF, (std::vector<int>{0, 0, V, 0, 0}));
}

// Whatever the order of the answers, the validate button waits for the last row.
TEST_F(Activite1Test, valideInactifJusquaLaDerniereLigne) {
    const std::vector<std::vector<int>> ordres{{1, 2, 3, 4}, {4, 3, 2, 1}, {2, 4, 1, 3}};
    for (const auto& ordre : ordres) {
        entre();
        for (size_t k = 0; k < ordre.size(); ++k) {
            EXPECT_FALSE(valideActif()) << k << " rows answered";
            h.click(QStringLiteral("activite/r%1/bt01").arg(ordre[k]));
        }
        EXPECT_TRUE(valideActif());
        // Changing an answer keeps it active.
        h.click("activite/r3/bt02");
        EXPECT_TRUE(valideActif());
    }
}

TEST_F(Activite1Test, erreursCompteesDansLaFenetre) {
    struct Cas {
        std::vector<int> reponses;
        const char* ligne;
    } cas[] = {
        {{V, V, F, V}, "Non ! Il y a 1 erreur."},
        {{F, F, F, F}, "Non ! Il y a 2 erreurs."},
        {{V, F, V, F}, "Non ! Il y a 4 erreurs."},
    };
    for (const auto& c : cas) {
        repond(c.reponses);
        valide();
        ASSERT_TRUE(h.visible("fenBilanExo"));
        EXPECT_EQ(h.look("fenBilanExo"), 2);
        EXPECT_EQ(h.text("fenBilanExo/rep"), QString::fromUtf8(c.ligne));
        fermeFenetre();
        // The question stays, with its answers, ready to be validated again.
        EXPECT_EQ(h.find("fenBilanExo"), nullptr);
        EXPECT_EQ(page(), 1);
        EXPECT_TRUE(valideActif());
        for (size_t i = 0; i < c.reponses.size(); ++i)
            EXPECT_EQ(h.look(QStringLiteral("activite/r%1").arg(i + 1)), c.reponses[i] == V ? 2 : 3);
    }
}

// The checks and judgements of questions 1, 2 and 4 by their names: each acts on its own question
// only (not on another one, nor on the summary, where question 4 stays the current one).
TEST_F(Activite1Test, jugementsNommesDeChaqueQuestion) {
    using Etape = std::function<void(Activite1&)>;
    const struct {
        int question;
        Etape check, valide;
        std::vector<int> reponses; // one wrong answer, on the last row
    } questions[] = {
        {1, [](Activite1& a) { a.checkAP1Q1(); }, [](Activite1& a) { a.valideAP1Q1(); }, {F, V, F, F}},
        {2, [](Activite1& a) { a.checkAP1Q2(); }, [](Activite1& a) { a.valideAP1Q2(); }, {V, V, V, F}},
        {4, [](Activite1& a) { a.checkAP1Q4(); }, [](Activite1& a) { a.valideAP1Q4(); }, {F, F, V}},
    };
    auto ouvreQuestion = [&](int n) {
        if (n >= 2) {
            repond(Activite1::reponsesQ1);
            valide();
            fermeFenetre();
        }
        if (n >= 4) {
            repond(Activite1::reponsesQ2);
            valide();
            fermeFenetre();
            remplitTableau();
            h.click("activite/btValider");
        }
        ASSERT_EQ(page(), n);
    };
    for (const auto& q : questions) {
        SCOPED_TRACE(q.question);
        entre();
        ouvreQuestion(q.question);
        for (const auto& autre : questions) {
            if (autre.question == q.question) continue;
            autre.valide(*ecran);
            EXPECT_EQ(h.find("fenBilanExo"), nullptr) << "judged by question " << autre.question;
        }
        // Rows answered behind the screen's back (the rows' own check does not run): only the question's
        // check wakes the button.
        for (size_t i = 0; i < q.reponses.size(); ++i)
            ecran->arrayRepVF[i + 1] = q.reponses[i];
        for (const auto& autre : questions)
            if (autre.question != q.question) autre.check(*ecran);
        EXPECT_FALSE(valideActif());
        q.check(*ecran);
        EXPECT_TRUE(valideActif());
        q.valide(*ecran);
        h.advance(0.5);
        EXPECT_EQ(h.text("fenBilanExo/rep"), "Non ! Il y a 1 erreur.");
        fermeFenetre();
        EXPECT_EQ(page(), q.question);
    }
    // On the summary question 4 is still the current one, but nothing is judged there.
    entre();
    ouvreQuestion(4);
    repond(Activite1::reponsesQ4);
    valide();
    fermeFenetre();
    ASSERT_EQ(page(), 5);
    ecran->valideAP1Q4();
    h.advance(0.5);
    EXPECT_EQ(h.find("fenBilanExo"), nullptr);
}

TEST_F(Activite1Test, bonneReponseOuvreLaQuestion2) {
    glisse("ptD", 100, 150);
    const auto figure = textes();
    repond(Activite1::reponsesQ1);
    valide();
    EXPECT_EQ(h.look("fenBilanExo"), 1);
    EXPECT_EQ(page(), 1) << "the page turns only once the window is closed";
    fermeFenetre();
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(ecran->question_courante, 2);
    EXPECT_EQ(ecran->arrayRepVF, std::vector<int>(5, 0));
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(h.look(QStringLiteral("activite/r%1").arg(i)), 1);
    EXPECT_FALSE(valideActif());
    EXPECT_EQ(textes(), figure) << "the figure is not changed";
    // The rows and the drags still answer.
    glisse("ptD", 0, 150);
    EXPECT_NE(texte("lAD"), figure.at("lAD"));
    repond({V, V, V});
    EXPECT_FALSE(valideActif());
    h.click("activite/r4/bt01");
    EXPECT_TRUE(valideActif());
}

TEST_F(Activite1Test, question3AimanteCAuxAnglesDuTableau) {
    jusquaQuestion3();
    EXPECT_EQ(ecran->question_courante, 3);
    EXPECT_FALSE(h.visible("activite/btAjout"));
    EXPECT_FALSE(valideActif());
    EXPECT_FALSE(ecran->lignes().actives());

    struct Cas {
        double degres;     // where C is let go
        bool aimante;      // snapped to a height of the table
        double hauteur;    // C's height after the release
        const char* angle; // what langle then shows
    } cas[] = {
        {29.6, true, -81, "30°"},  {30.52, false, hauteurPour(30.52), "30,5°"},
        {15.4, true, 43, "15°"},   {14.4, false, hauteurPour(14.4), "14,4°"},
        {34.6, true, -130, "35°"}, {44.6, true, -250, "45°"},
    };
    for (const auto& c : cas) {
        glisse("ptC", 200, hauteurPour(c.degres));
        EXPECT_NEAR(pt("ptC")->y(), c.hauteur, 1e-9) << c.degres;
        EXPECT_EQ(texte("langle"), QString::fromUtf8(c.angle)) << c.degres;
        EXPECT_EQ(h.visible("activite/btAjout"), c.aimante) << c.degres;
        EXPECT_EQ(ecran->angleDegre, static_cast<int>(std::floor(c.degres + 0.5)));
    }
    // Pressing C hides the button again until the next release.
    const QPointF p = h.centre("activite/triangle/ptC");
    h.pressAt(p.x(), p.y());
    EXPECT_FALSE(h.visible("activite/btAjout"));
    h.releaseAt(p.x(), p.y());
    EXPECT_TRUE(h.visible("activite/btAjout"));
    // D is still dragged as before.
    glisse("ptD", -100, 150);
    EXPECT_DOUBLE_EQ(pt("ptD")->x(), -100);
}

TEST_F(Activite1Test, tableauRempliActiveLeBoutonValider) {
    jusquaQuestion3();
    const struct {
        int degres;
        const char* cellule;
        const char* texte;
    } lignes[] = {{15, "val1", "0,966"}, {30, "val2", "0,866"}, {35, "val3", "0,819"}, {45, "val4", "0,707"}};
    for (const auto& l : lignes) {
        EXPECT_FALSE(valideActif()) << "before " << l.degres;
        glisse("ptC", 200, hauteurPour(l.degres + 0.3));
        // The figure's ratio reads as the table's value.
        EXPECT_EQ(texte("lcos"), l.texte);
        h.click("activite/btAjout");
        EXPECT_EQ(h.text(QStringLiteral("activite/") + l.cellule), l.texte);
        if (l.degres == 15) {
            // Clicking again rewrites the same text.
            h.click("activite/btAjout");
            EXPECT_EQ(h.text("activite/val1"), "0,966");
        }
    }
    EXPECT_TRUE(valideActif());
    EXPECT_FALSE(h.visible("activite/btAjout"));

    h.click("activite/btValider");
    EXPECT_EQ(h.find("fenBilanExo"), nullptr) << "no window after the table";
    EXPECT_EQ(page(), 4);
    EXPECT_EQ(ecran->question_courante, 4);
    EXPECT_FALSE(valideActif());
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(h.look(QStringLiteral("activite/r%1").arg(i)), 1);
    // C is dragged as in questions 1 and 2 again: no snapping.
    glisse("ptC", 200, hauteurPour(29.6));
    EXPECT_NEAR(pt("ptC")->y(), hauteurPour(29.6), 1e-9);
}

TEST_F(Activite1Test, question4PuisResume) {
    jusquaQuestion3();
    remplitTableau();
    h.click("activite/btValider");
    repond({F, F});
    EXPECT_FALSE(valideActif());
    h.click("activite/r3/bt01");
    EXPECT_TRUE(valideActif());
    valide();
    EXPECT_EQ(h.text("fenBilanExo/rep"), "Non ! Il y a 1 erreur.");
    fermeFenetre();
    EXPECT_EQ(page(), 4);
    h.click("activite/r3/bt02");
    valide();
    EXPECT_EQ(h.look("fenBilanExo"), 1);
    fermeFenetre();
    EXPECT_EQ(page(), 5);
    EXPECT_FALSE(h.visible("activite/triangle"));
    EXPECT_FALSE(ecran->figure().pressionCActive());
    EXPECT_FALSE(ecran->figure().pressionDActive());
    EXPECT_FALSE(h.visible("activite/btValider"));
    h.click("activite/btQuitter");
    h.frames(1);
    EXPECT_EQ(h.screen(), 2);
}

TEST_F(Activite1Test, quitterPendantUnGlissementDeCNeLaisseRien) {
    h.app().retourMenu();
    h.frames(1);
    const int auMenu = h.listeners();
    entre();
    const QPointF c = h.centre("activite/triangle/ptC");
    h.pressAt(c.x(), c.y());
    h.moveTo(c.x(), c.y() - 30);
    ASSERT_TRUE(ecran->figure().glissementEnCours());
    ecran->quitterAP1();
    h.frames(1);
    EXPECT_EQ(h.screen(), 2);
    EXPECT_EQ(h.stage().dragged(), nullptr);
    EXPECT_EQ(h.find("activite"), nullptr);
    EXPECT_EQ(h.listeners(), auMenu);
    // The pointer goes on and is released: nothing of the activity hears it.
    h.moveTo(c.x(), c.y() - 60);
    h.releaseAt(c.x(), c.y() - 60);
    EXPECT_EQ(h.listeners(), auMenu);
}

TEST_F(Activite1Test, quitterParLeBoutonPendantLaQuestion3) {
    jusquaQuestion3();
    glisse("ptC", 200, hauteurPour(30));
    h.app().retourMenu();
    h.frames(1);
    const int auMenu = h.listeners();
    entre();
    jusquaQuestion3();
    glisse("ptC", 200, hauteurPour(30));
    ASSERT_TRUE(h.visible("activite/btAjout"));
    h.click("activite/btQuitter");
    h.frames(1);
    EXPECT_EQ(h.screen(), 2);
    EXPECT_EQ(h.listeners(), auMenu);
}

TEST_F(Activite1Test, revenirRecommenceALaPage1) {
    glisse("ptC", 200, -200);
    glisse("ptD", 150, 150);
    const auto initiale = [&] {
        return std::map<QString, QString>{{"lAB", "4"},
                                          {"lAC", "4,565"},
                                          {"lAD", "2"},
                                          {"lAE", "2,283"},
                                          {"langle", QString::fromUtf8("28,8°")},
                                          {"lcos", "0,876"},
                                          {"lcos2", "0,876"}};
    }();
    jusquaQuestion3();
    h.click("activite/btQuitter");
    h.frames(1);
    ASSERT_EQ(h.screen(), 2);
    entre();
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(ecran->question_courante, 1);
    EXPECT_EQ(textes(), initiale);
    EXPECT_DOUBLE_EQ(pt("ptC")->y(), -70);
    EXPECT_DOUBLE_EQ(pt("ptD")->x(), 0);
    EXPECT_FALSE(valideActif());
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(h.look(QStringLiteral("activite/r%1").arg(i)), 1);
    // Pressing C drags it as in question 1, without the table's snapping.
    glisse("ptC", 200, hauteurPour(29.6));
    EXPECT_NEAR(pt("ptC")->y(), hauteurPour(29.6), 1e-9);
}

TEST_F(Activite1Test, appelsHorsLimitesSansEffet) {
    ecran->selectV(0);
    ecran->selectF(-3);
    ecran->selectV(9);
    EXPECT_EQ(page(), 1);
    EXPECT_FALSE(valideActif());
    // Adding to the table with no angle of the table does nothing.
    ecran->angleDegre = 31;
    ecran->ajouterValeurDansTableau();
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(h.text(QStringLiteral("activite/val%1").arg(i)), "");
}

// The statements against the figure, wherever C and D stand. Question 1: [AC], not [AB], is the
// hypotenuse of ABC (the longest side) and [AE] that of ADE. Question 2: moving D changes AD and
// AE but not AD/AE, which always reads as AB/AC. Question 4: the same angle keeps its cosine
// whatever the size of ADE, the cosine falls as the angle grows, and cos 30° is not twice cos 15°.
TEST_F(Activite1Test, enoncesConformesALaFigure) {
    auto nombre = [&](const char* champ) { return texte(champ).replace(',', '.').toDouble(); };
    for (double yC : {-250.0, -70.0, 43.0, 120.0}) {
        glisse("ptC", 200, yC);
        const QString cosinus = texte("lcos");
        for (double xD : {-170.0, 0.0, 200.0}) {
            glisse("ptD", xD, 150);
            EXPECT_GT(nombre("lAC"), nombre("lAB"));
            EXPECT_GE(nombre("lAE"), nombre("lAD"));
            EXPECT_EQ(texte("lcos"), cosinus) << "D does not change the cosine";
            EXPECT_EQ(texte("lcos2"), cosinus);
        }
    }
    EXPECT_EQ(Activite1::reponsesQ1, (std::vector<int>{F, V, F, V}));
    EXPECT_EQ(Activite1::reponsesQ2, (std::vector<int>{V, V, V, V}));
    EXPECT_EQ(Activite1::reponsesQ4, (std::vector<int>{F, F, F}));

    jusquaQuestion3();
    remplitTableau();
    std::vector<double> cosinus;
    for (int i = 1; i <= 4; ++i)
        cosinus.push_back(h.text(QStringLiteral("activite/val%1").arg(i)).replace(',', '.').toDouble());
    for (size_t i = 1; i < cosinus.size(); ++i)
        EXPECT_LT(cosinus[i], cosinus[i - 1]);
    EXPECT_NE(cosinus[1], 2 * cosinus[0]);
    // The reminder of page 4 shows what the pupil wrote.
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(h.text(QStringLiteral("activite/rappel%1").arg(i)),
                  h.text(QStringLiteral("activite/val%1").arg(i)));
}

// The letters of the points stay apart, and off every point, wherever the pupil puts C and D: E
// reaches C when D is at B, C comes within 30 units of B at its lowest, D comes within 30 units of A.
TEST_F(Activite1Test, lettresSeparees) {
    const QStringList lettres{"lettreA", "lettreB", "lettreC", "lettreD", "lettreE", "lety"};
    const QStringList points{"ptA", "ptB", "ptC", "ptD", "ptE"};
    for (double yC : {-250.0, -70.0, 43.0, 120.0})
        for (double xD : {-170.0, 0.0, 170.0, 200.0}) {
            glisse("ptC", 200, yC);
            glisse("ptD", xD, 150);
            const std::string ou = "C at " + std::to_string(yC) + ", D at " + std::to_string(xD);
            std::vector<QRectF> boites;
            for (const QString& l : lettres)
                boites.push_back(h.need("activite/triangle/" + l)->bounds(triangle()));
            for (size_t i = 0; i < boites.size(); ++i) {
                for (size_t j = i + 1; j < boites.size(); ++j)
                    EXPECT_FALSE(boites[i].intersects(boites[j]))
                        << lettres[i].toStdString() << " on " << lettres[j].toStdString() << ", " << ou;
                for (const QString& p : points)
                    EXPECT_FALSE(boites[i].contains(
                        QPointF(pt(p.toUtf8().constData())->x(), pt(p.toUtf8().constData())->y())))
                        << lettres[i].toStdString() << " on " << p.toStdString() << ", " << ou;
            }
        }
}

// Whatever the screen is doing when it is left, nothing it registered stays behind.
TEST_F(Activite1Test, quitterDepuisChaqueEtatNeLaisseRien) {
    h.app().retourMenu();
    h.frames(1);
    const int auMenu = h.listeners();
    enum class Geste { Aucun, GlisseC, GlisseD, AimanteC };
    struct Cas {
        const char* nom;
        int question;
        Geste geste;
    } cas[] = {
        {"question 1", 1, Geste::Aucun},
        {"question 1, dragging C", 1, Geste::GlisseC},
        {"question 1, dragging D", 1, Geste::GlisseD},
        {"question 3, dragging C", 3, Geste::GlisseC},
        {"question 3, button offered", 3, Geste::AimanteC},
        {"question 3, dragging D", 3, Geste::GlisseD},
        {"question 4, dragging C", 4, Geste::GlisseC},
        {"summary", 5, Geste::Aucun},
    };
    for (const auto& c : cas) {
        entre();
        if (c.question >= 3) jusquaQuestion3();
        if (c.question >= 4) {
            remplitTableau();
            h.click("activite/btValider");
        }
        if (c.question >= 5) {
            repond(Activite1::reponsesQ4);
            valide();
            fermeFenetre();
            ASSERT_EQ(page(), 5);
        }
        switch (c.geste) {
        case Geste::Aucun:
            break;
        case Geste::GlisseC:
        case Geste::GlisseD: {
            const QPointF p =
                h.centre(c.geste == Geste::GlisseC ? "activite/triangle/ptC" : "activite/triangle/ptD");
            h.pressAt(p.x(), p.y());
            h.moveTo(p.x() - 20, p.y() - 20);
            ASSERT_TRUE(ecran->figure().glissementEnCours()) << c.nom;
            break;
        }
        case Geste::AimanteC:
            glisse("ptC", 200, hauteurPour(30));
            ASSERT_TRUE(h.visible("activite/btAjout")) << c.nom;
            break;
        }
        if (c.geste == Geste::Aucun || c.geste == Geste::AimanteC) {
            h.click("activite/btQuitter");
        } else {
            ecran->quitterAP1();
            h.releaseAt(10, 10);
        }
        h.frames(1);
        EXPECT_EQ(h.screen(), 2) << c.nom;
        EXPECT_EQ(h.stage().dragged(), nullptr) << c.nom;
        EXPECT_EQ(h.listeners(), auMenu) << c.nom;
    }
}

// The figure, its lines past C and the ray's letter included, stays inside its panel at both ends of
// C's course and of D's.
TEST_F(Activite1Test, figureDansSonCadre) {
    Node* page = h.need("activite");
    const QRectF cadre = h.need("activite/cadreFigure")->bounds(page);
    for (double yC : {-250.0, 120.0})
        for (double xD : {-170.0, 200.0}) {
            glisse("ptC", 200, yC);
            glisse("ptD", xD, 150);
            const QRectF f = triangle()->bounds(page);
            EXPECT_TRUE(cadre.contains(f)) << "C at " << yC << ", D at " << xD << ": figure " << f.left()
                                           << ", " << f.top() << ", " << f.right() << ", " << f.bottom();
        }
}
