#include "activities/Activite3.h"
#include "app/Appli.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "probe/Harness.h"
#include "support/FixtureEcran.h"
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <numbers>
#include <set>

namespace {

constexpr int V = LignesVraiFaux::Vrai, F = LignesVraiFaux::Faux;
const QStringList champsFigure2{"lAB", "lAC", "lBC", "lAD", "lAE", "lDE", "langle",
                                "l1",  "l2",  "l3",  "l4",  "l5",  "l6"};
// The feedback window's line for a wrong answer, as the window writes it.
const QString Essaie = QStringLiteral("Non, essaie encore !");

// The centres of page 3's targets in the page's frame: the sine's over the tangent's.
const QPointF Cibles[] = {{250, 18}, {250, 62}, {250, 168}, {250, 212}};
// The labels' texts, 1 to 6.
const char* const TextesEtiquettes[] = {"AB", "BC", "AC", "AB", "BC", "AC"};

// Screen 7 entered from a running application, with a handle on the screen object.
class Activite3Test : public FixtureEcran<Activite3, ecran::Activite3> {
  protected:
    int page() { return h.look("activite"); }
    bool valideActif() { return h.look("activite/btValider") == 2 && h.enabled("activite/btValider"); }
    QString chemin(int p, const QString& suite) { return QStringLiteral("activite/page%1/").arg(p) + suite; }
    QString texte(int p, const QString& champ) { return h.text(chemin(p, "triangle/" + champ)); }
    double nombre(int p, const QString& champ) { return texte(p, champ).replace(',', '.').toDouble(); }
    std::map<QString, QString> textes2() {
        std::map<QString, QString> t;
        for (const QString& c : champsFigure2)
            t[c] = texte(2, c);
        return t;
    }
    // Drags a point of page p's figure so that it ends (bounds permitting) at (x, y) of its frame.
    void glisse(int p, const char* point, double x, double y) {
        const QPointF g = h.need(chemin(p, "triangle"))->localToGlobal(QPointF(x, y));
        h.drag(chemin(p, QStringLiteral("triangle/") + point), g.x(), g.y());
    }
    void valide() {
        h.click("activite/btValider");
        h.advance(0.5);
    }
    void fermeFenetre() {
        h.clickAt(5, 5);
        h.advance(0.5);
    }
    // The feedback window's look: 1 right, 2 wrong; 0 when none is open.
    int fenetre() {
        Node* f = h.find("fenBilanExo");
        return f && f->shown() ? f->look() : 0;
    }

    void choisit(std::initializer_list<int> boutons) {
        for (int k : boutons)
            h.click(chemin(2, QStringLiteral("bt0%1").arg(k)));
    }
    void pose(int etiquette, int cible) {
        const QPointF g = h.need("activite/page3")->localToGlobal(Cibles[cible - 1]);
        h.drag(chemin(3, QStringLiteral("etiquette%1").arg(etiquette)), g.x(), g.y());
        h.advance(0.5);
    }
    void repond(const std::vector<int>& reponses) {
        for (size_t i = 0; i < reponses.size(); ++i)
            h.click(chemin(5, QStringLiteral("r%1/%2").arg(i + 1).arg(reponses[i] == V ? "bt01" : "bt02")));
    }

    void jusquaPage(int p) {
        if (p >= 2 && page() == 1) h.click("activite/btValider");
        if (p >= 3 && page() == 2) {
            choisit({3, 5});
            valide();
            fermeFenetre();
        }
        if (p >= 4 && page() == 3) {
            pose(2, 1), pose(3, 2), pose(5, 3), pose(1, 4);
            valide();
            fermeFenetre();
        }
        if (p >= 5 && page() == 4) h.click("activite/btValider");
        if (p >= 6 && page() == 5) {
            repond(Activite3::reponsesQ3);
            valide();
            fermeFenetre();
        }
        ASSERT_EQ(page(), p);
    }
};

} // namespace

// Page 1: activity 1's figure, live, and a validate button that only turns the page.
TEST_F(Activite3Test, page1LaFigureDeLActivite1) {
    EXPECT_EQ(h.screen(), 7);
    EXPECT_EQ(page(), 1);
    ASSERT_NE(ecran->figure1(), nullptr);
    EXPECT_EQ(ecran->figure2(), nullptr);
    EXPECT_EQ(texte(1, "lcos"), "0,876");
    EXPECT_EQ(texte(1, "lAD"), "2");
    glisse(1, "ptD", 100, 150);
    EXPECT_EQ(texte(1, "lAD"), "3");
    EXPECT_EQ(texte(1, "lcos2"), "0,876");
    glisse(1, "ptC", 200, -250);
    EXPECT_EQ(texte(1, "langle"), QString::fromUtf8("45°"));
    EXPECT_TRUE(valideActif());
    h.click("activite/btValider");
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(fenetre(), 0) << "no feedback window on page 1";
    EXPECT_EQ(ecran->figure1(), nullptr);
    ASSERT_NE(ecran->figure2(), nullptr);
    // The new figure starts where the art put its points, not where page 1's were left.
    EXPECT_EQ(texte(2, "langle"), QString::fromUtf8("28,8°"));
    EXPECT_FALSE(valideActif());
}

// Which fields of page 2 a move of D or of C changes; the others stay as they were.
TEST_F(Activite3Test, page2ChampsQueChangeChaquePoint) {
    jusquaPage(2);
    const QStringList parD{"l1", "l2", "l4", "l6", "lDE", "lAD", "lAE"};
    const QStringList parC{"l3", "l4", "l5", "l6", "lAC", "lBC", "lDE", "lAE", "langle"};
    struct Cas {
        const char* point;
        double x, y;
        QStringList changent;
    } cas[] = {
        {"ptD", -100, 150, parD}, {"ptD", 170, 150, parD}, {"ptD", -160, 150, parD},
        {"ptC", 200, -200, parC}, {"ptC", 200, 80, parC},  {"ptC", 200, -250, parC},
    };
    for (const auto& c : cas) {
        const auto avant = textes2();
        glisse(2, c.point, c.x, c.y);
        const auto apres = textes2();
        for (const QString& champ : champsFigure2)
            EXPECT_EQ(avant.at(champ) != apres.at(champ), c.changent.contains(champ))
                << c.point << " to " << c.x << ", " << c.y << ": " << champ.toStdString();
        EXPECT_EQ(apres.at("l2"), apres.at("l1"));
    }
}

// The buttons' fractions against the figure, wherever C and D stand: each field is its button's
// ratio of the lengths shown; DE/AE and DE/AD keep their value when D moves (what question 1
// expects), the four others do not; and they equal BC/AC and BC/AB, the sine and the tangent that
// page 3 asks for.
TEST_F(Activite3Test, page2RapportsConformesALaFigure) {
    jusquaPage(2);
    const char* const fractions[6][2] = {{"AD", "AB"}, {"AE", "AC"}, {"DE", "AE"},
                                         {"AE", "AB"}, {"DE", "AD"}, {"AD", "AC"}};
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(h.text(chemin(2, QStringLiteral("bt0%1/rapport/haut").arg(k))), fractions[k - 1][0]) << k;
        EXPECT_EQ(h.text(chemin(2, QStringLiteral("bt0%1/rapport/bas").arg(k))), fractions[k - 1][1]) << k;
    }
    const double hauteurs[] = {-250, -160, -70, 0, 60, 120};
    const double abscisses[] = {-170, -90, 0, 110, 200};
    for (double yC : hauteurs) {
        glisse(2, "ptC", 200, yC);
        std::set<QString> vus[6];
        for (double xD : abscisses) {
            glisse(2, "ptD", xD, 150);
            const std::string ou = "C at " + std::to_string(yC) + ", D at " + std::to_string(xD);
            for (int k = 1; k <= 6; ++k) {
                const double attendu = nombre(2, QString("l") + fractions[k - 1][0]) /
                                       nombre(2, QString("l") + fractions[k - 1][1]);
                // The lengths are shown to the thousandth of a unit: a few thousandths on the ratio.
                EXPECT_NEAR(nombre(2, QStringLiteral("l%1").arg(k)), attendu, 0.02) << "l" << k << ", " << ou;
                vus[k - 1].insert(texte(2, QStringLiteral("l%1").arg(k)));
            }
            EXPECT_NEAR(nombre(2, "l3"), nombre(2, "lBC") / nombre(2, "lAC"), 0.002) << ou;
            EXPECT_NEAR(nombre(2, "l5"), nombre(2, "lBC") / nombre(2, "lAB"), 0.002) << ou;
        }
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(vus[k - 1].size() == 1, Activite3::choixQ1[k - 1] == 2) << "l" << k << ", C at " << yC;
    }
    EXPECT_EQ(Activite3::choixQ1, (std::vector<int>{1, 1, 2, 1, 2, 1}));
}

// Question 1: DE/AE alone is wrong, with the tangent right, any other added wrong again; a wrong
// answer keeps the choices; the validate button follows the last choice.
TEST_F(Activite3Test, question1ChoixDesRapports) {
    struct Cas {
        std::vector<int> choisis;
        bool juste;
    } cas[] = {
        {{3}, false},       {{5}, false},       {{3, 5}, true},     {{5, 3}, true},        {{3, 5, 1}, false},
        {{3, 5, 2}, false}, {{3, 5, 4}, false}, {{3, 5, 6}, false}, {{1, 2, 4, 6}, false},
    };
    for (const auto& c : cas) {
        entre();
        jusquaPage(2);
        EXPECT_FALSE(valideActif());
        for (int k : c.choisis)
            choisit({k});
        std::string quoi;
        for (int k : c.choisis)
            quoi += std::to_string(k) + " ";
        ASSERT_TRUE(valideActif()) << quoi;
        valide();
        EXPECT_EQ(fenetre(), c.juste ? 1 : 2) << quoi;
        if (!c.juste) {
            EXPECT_EQ(h.text("fenBilanExo/rep"), Essaie) << quoi;
        }
        fermeFenetre();
        EXPECT_EQ(page(), c.juste ? 3 : 2) << quoi;
        if (c.juste) continue;
        for (int k = 1; k <= 6; ++k) {
            const bool choisi = std::find(c.choisis.begin(), c.choisis.end(), k) != c.choisis.end();
            EXPECT_EQ(h.look(chemin(2, QStringLiteral("bt0%1").arg(k))), choisi ? 2 : 1)
                << quoi << "bt0" << k;
        }
        EXPECT_TRUE(valideActif()) << quoi;
    }
}

TEST_F(Activite3Test, question1DeselectionnerLeDernierDesactiveValider) {
    jusquaPage(2);
    choisit({2, 4});
    EXPECT_TRUE(valideActif());
    choisit({2});
    EXPECT_EQ(h.look(chemin(2, "bt02")), 1);
    EXPECT_TRUE(valideActif());
    choisit({4});
    EXPECT_EQ(h.look(chemin(2, "bt04")), 1);
    EXPECT_EQ(h.look("activite/btValider"), 1);
    EXPECT_FALSE(h.enabled("activite/btValider"));
    h.click("activite/btValider");
    h.advance(0.5);
    EXPECT_EQ(fenetre(), 0);
    // Choosing again arms it again, with a single judgement.
    choisit({3, 5});
    valide();
    EXPECT_EQ(fenetre(), 1);
}

// A ratio is chosen, or unchosen, as soon as its button is pressed, without waiting for the
// release; the release then changes nothing.
TEST_F(Activite3Test, question1UnBoutonBasculeALaPression) {
    jusquaPage(2);
    const QString bt = chemin(2, "bt03");
    h.press(bt);
    EXPECT_EQ(h.look(bt), 2);
    EXPECT_TRUE(valideActif());
    h.release(bt);
    EXPECT_EQ(h.look(bt), 2);
    h.press(bt);
    EXPECT_EQ(h.look(bt), 1);
    EXPECT_FALSE(valideActif());
    h.release(bt);
    EXPECT_EQ(h.look(bt), 1);
    EXPECT_FALSE(valideActif());
}

// Question 2: sin = BC/AC over tan = BC/AB is right; the two fractions swapped, or a cosine, are
// wrong and leave the labels where they lie. The validate button waits for the fourth target.
TEST_F(Activite3Test, question2DefinitionsParEtiquettes) {
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(h.text(chemin(3, QStringLiteral("etiquette%1/val").arg(k))), TextesEtiquettes[k - 1]);
    struct Cas {
        const char* nom;
        int etiquettes[4]; // on targets 1 to 4
        bool juste;
    } cas[] = {
        {"BC/AC then BC/AB", {2, 3, 5, 1}, true},         {"the other BC first", {5, 3, 2, 4}, true},
        {"fractions swapped", {2, 1, 5, 3}, false},       {"sine upside down", {3, 2, 5, 1}, false},
        {"the cosine for the sine", {1, 3, 5, 4}, false},
    };
    for (const auto& c : cas) {
        entre();
        jusquaPage(3);
        EXPECT_FALSE(h.enabled("activite/btValider")) << c.nom;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(h.look("activite/btValider"), 1) << c.nom << ", target " << i + 1;
            pose(c.etiquettes[i], i + 1);
        }
        ASSERT_TRUE(valideActif()) << c.nom;
        const QStringList rep = ecran->etiquettes()->arrayRep();
        QStringList attendu;
        for (int e : c.etiquettes)
            attendu << TextesEtiquettes[e - 1];
        EXPECT_EQ(rep, attendu) << c.nom;
        valide();
        EXPECT_EQ(fenetre(), c.juste ? 1 : 2) << c.nom;
        if (!c.juste) {
            EXPECT_EQ(h.text("fenBilanExo/rep"), Essaie) << c.nom;
        }
        fermeFenetre();
        EXPECT_EQ(page(), c.juste ? 4 : 3) << c.nom;
        if (c.juste) {
            EXPECT_EQ(ecran->etiquettes(), nullptr);
            for (int k = 1; k <= 6; ++k)
                EXPECT_FALSE(h.visible(chemin(3, QStringLiteral("etiquette%1").arg(k))));
            // The interlude turns the page with the validate button.
            EXPECT_TRUE(valideActif());
        } else {
            EXPECT_EQ(ecran->etiquettes()->arrayRep(), attendu) << c.nom;
            EXPECT_TRUE(valideActif()) << c.nom;
        }
    }
}

// checkAP3Q2 judges page 3's labels, and only there: on another page it opens no window.
TEST_F(Activite3Test, checkAP3Q2JugeLaPage3Seulement) {
    ecran->checkAP3Q2();
    h.advance(0.5);
    EXPECT_EQ(fenetre(), 0) << "page 1";
    jusquaPage(2);
    ecran->checkAP3Q2();
    h.advance(0.5);
    EXPECT_EQ(fenetre(), 0) << "page 2";
    jusquaPage(3);
    struct Cas {
        int etiquettes[4];
        int fenetre;
    } cas[] = {{{2, 1, 5, 3}, 2}, {{2, 3, 5, 1}, 1}};
    for (const auto& c : cas) {
        for (int i = 0; i < 4; ++i)
            pose(c.etiquettes[i], i + 1);
        ecran->checkAP3Q2();
        h.advance(0.5);
        EXPECT_EQ(fenetre(), c.fenetre);
        fermeFenetre();
        if (c.fenetre == 2) {
            // Every label home again for the next answer.
            for (int i = 0; i < 4; ++i)
                h.drag(chemin(3, QStringLiteral("etiquette%1").arg(c.etiquettes[i])), 700, 700);
            h.advance(0.5);
        }
    }
    EXPECT_EQ(page(), 4);
    ecran->checkAP3Q2();
    h.advance(0.5);
    EXPECT_EQ(fenetre(), 0) << "page 4";
}

// Question 3: inactive until the seventh row; each single wrong row gives « Non, essaie encore ! »
// and keeps every answer; all seven right lead to the end page, where only the quit button acts.
TEST_F(Activite3Test, question3SeptLignes) {
    EXPECT_EQ(Activite3::reponsesQ3, (std::vector<int>{F, F, F, V, V, V, F}));
    jusquaPage(5);
    EXPECT_EQ(ecran->arrayRepVF, std::vector<int>(8, 0));
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(h.look(chemin(5, QStringLiteral("r%1").arg(i))), 1);
    for (int faute = 1; faute <= 7; ++faute) {
        std::vector<int> reponses = Activite3::reponsesQ3;
        reponses[faute - 1] = reponses[faute - 1] == V ? F : V;
        if (faute == 1) {
            // The validate button waits for the last row.
            for (size_t i = 0; i + 1 < reponses.size(); ++i) {
                h.click(
                    chemin(5, QStringLiteral("r%1/%2").arg(i + 1).arg(reponses[i] == V ? "bt01" : "bt02")));
                EXPECT_FALSE(valideActif()) << i + 1 << " rows";
            }
        }
        repond(reponses);
        ASSERT_TRUE(valideActif());
        valide();
        EXPECT_EQ(fenetre(), 2) << "row " << faute;
        EXPECT_EQ(h.text("fenBilanExo/rep"), Essaie);
        fermeFenetre();
        EXPECT_EQ(page(), 5);
        for (int i = 1; i <= 7; ++i) {
            EXPECT_EQ(ecran->arrayRepVF[i], reponses[i - 1]) << "row " << i << " after a wrong row " << faute;
            EXPECT_EQ(h.look(chemin(5, QStringLiteral("r%1").arg(i))), reponses[i - 1] == V ? 2 : 3);
        }
    }
    repond(Activite3::reponsesQ3);
    valide();
    EXPECT_EQ(fenetre(), 1);
    fermeFenetre();
    EXPECT_EQ(page(), 6);
    EXPECT_FALSE(h.visible("activite/btValider"));
    EXPECT_TRUE(h.enabled("activite/btQuitter"));
    EXPECT_EQ(ecran->lignes(), nullptr);
}

// Leaving from every page, and in the middle of what a page does, leaves nothing registered;
// entering again starts on page 1 with a fresh figure.
TEST_F(Activite3Test, quitterDepuisChaquePageNeLaisseRien) {
    h.app().retourMenu();
    h.frames(1);
    const int auMenu = h.listeners();
    enum class Geste { Aucun, GlisseC, GlisseD, GlisseEtiquette, EtiquetteEnRoute, FenetreOuverte };
    struct Cas {
        const char* nom;
        int page;
        Geste geste;
    } cas[] = {
        {"page 1", 1, Geste::Aucun},
        {"page 1, dragging D", 1, Geste::GlisseD},
        {"page 2", 2, Geste::Aucun},
        {"page 2, dragging C", 2, Geste::GlisseC},
        {"page 2, dragging D", 2, Geste::GlisseD},
        {"page 3", 3, Geste::Aucun},
        {"page 3, dragging a label", 3, Geste::GlisseEtiquette},
        {"page 3, a label on its way", 3, Geste::EtiquetteEnRoute},
        {"page 4", 4, Geste::Aucun},
        {"page 5", 5, Geste::Aucun},
        {"page 5, feedback open", 5, Geste::FenetreOuverte},
        {"page 6", 6, Geste::Aucun},
    };
    for (const auto& c : cas) {
        entre();
        jusquaPage(c.page);
        bool parLeBouton = true;
        switch (c.geste) {
        case Geste::Aucun:
            break;
        case Geste::GlisseC:
        case Geste::GlisseD: {
            const QPointF p =
                h.centre(chemin(c.page, c.geste == Geste::GlisseC ? "triangle/ptC" : "triangle/ptD"));
            h.pressAt(p.x(), p.y());
            h.moveTo(p.x() - 20, p.y() - 20);
            ASSERT_NE(h.stage().dragged(), nullptr) << c.nom;
            parLeBouton = false;
            break;
        }
        case Geste::GlisseEtiquette: {
            const QPointF p = h.centre(chemin(3, "etiquette2"));
            h.pressAt(p.x(), p.y());
            h.moveTo(p.x() - 60, p.y() - 30);
            ASSERT_NE(h.stage().dragged(), nullptr) << c.nom;
            parLeBouton = false;
            break;
        }
        case Geste::EtiquetteEnRoute: {
            const QPointF g = h.need("activite/page3")->localToGlobal(Cibles[0]);
            h.drag(chemin(3, "etiquette2"), g.x(), g.y());
            h.advance(0.1);
            break;
        }
        case Geste::FenetreOuverte:
            repond({V, V, V, V, V, V, V});
            h.click("activite/btValider");
            h.advance(0.1);
            parLeBouton = false;
            break;
        }
        if (parLeBouton)
            h.click("activite/btQuitter");
        else
            ecran->quitterAP3();
        h.releaseAt(10, 10);
        h.advance(1);
        EXPECT_EQ(h.screen(), 2) << c.nom;
        EXPECT_EQ(h.stage().dragged(), nullptr) << c.nom;
        EXPECT_EQ(h.listeners(), auMenu) << c.nom;
    }
    entre();
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(texte(1, "lAD"), "2");
    EXPECT_EQ(texte(1, "langle"), QString::fromUtf8("28,8°"));
    EXPECT_TRUE(valideActif());
}

// Pages 1 and 2 each have a figure `triangle`, pages 2 and 5 buttons `bt01`: a path that gives only
// the names of the parts, without the page's group, finds the part of the page shown.
TEST_F(Activite3Test, cheminsSansGroupeTrouventLaPageMontree) {
    auto verifie = [this](std::initializer_list<std::pair<const char*, QString>> cas) {
        for (const auto& [court, long_] : cas)
            EXPECT_EQ(h.find(court), h.find(long_)) << "page " << page() << ": " << court;
    };
    verifie(
        {{"activite/triangle", chemin(1, "triangle")}, {"activite/triangle/ptD", chemin(1, "triangle/ptD")}});
    // D dragged by the short path moves page 1's D.
    const QPointF g = h.need(chemin(1, "triangle"))->localToGlobal(QPointF(100, 150));
    h.drag("activite/triangle/ptD", g.x(), g.y());
    EXPECT_EQ(texte(1, "lAD"), "3");
    jusquaPage(2);
    verifie({{"activite/triangle", chemin(2, "triangle")},
             {"activite/triangle/ptC", chemin(2, "triangle/ptC")},
             {"activite/bt01", chemin(2, "bt01")},
             {"activite/bt02", chemin(2, "bt02")}});
    jusquaPage(3);
    verifie({{"activite/etiquette1", chemin(3, "etiquette1")}, {"activite/cible1", chemin(3, "cible1")}});
    jusquaPage(5);
    verifie({{"activite/r1/bt01", chemin(5, "r1/bt01")}});
}

// Page 5's statements against the figure of page 2, wherever C and D stand, as each expected answer
// says. Rows 2 and 3: the sine BC/AC and the tangent BC/AB differ (AC > AB). Row 4: the angle at C is
// 90° − BÂC and its sine is AB/AC. Row 5: the sine lies between 0 and 1. Row 6: the small triangle
// ADE, ABC reduced, has the same sine DE/AE. Row 7: the tangent grows with the angle, never falls.
TEST_F(Activite3Test, enoncesDeLaPage5ConformesALaFigure) {
    jusquaPage(2);
    FigureSinus& f = *ecran->figure2();
    double angle = -1, tangente = -1;
    // C from its lowest to its highest: the angle grows.
    for (double yC : {120.0, 80.0, 43.0, 0.0, -70.0, -130.0, -200.0, -250.0}) {
        glisse(2, "ptC", 200, yC);
        for (double xD : {-170.0, -50.0, 90.0, 200.0}) {
            glisse(2, "ptD", xD, 150);
            const std::string ou = "C at " + std::to_string(yC) + ", D at " + std::to_string(xD);
            const double sinus = f.BC / f.AC, tan = f.BC / f.AB;
            EXPECT_GT(f.AC, f.AB) << ou;
            EXPECT_LT(sinus, tan) << ou;
            EXPECT_NEAR(std::sin(std::numbers::pi / 2 - f.angleAlpha), f.AB / f.AC, 1e-9) << ou;
            EXPECT_GT(sinus, 0) << ou;
            EXPECT_LT(sinus, 1) << ou;
            EXPECT_NEAR(f.DE / f.AE, sinus, 1e-9) << ou;
        }
        EXPECT_GT(f.angleAlpha, angle) << yC;
        EXPECT_GT(f.BC / f.AB, tangente) << yC;
        angle = f.angleAlpha;
        tangente = f.BC / f.AB;
    }
}

// Steps called out of their order do nothing harmful: on page 1, the handlers of the later questions
// find nothing to act on; the judgements with nothing answered are wrong and change no page.
TEST_F(Activite3Test, etapesHorsDeLeurOrdreSansEffet) {
    ecran->selectAP3Q1();
    ecran->selectAP3Q3V(1);
    ecran->selectAP3Q3F(9);
    ecran->checkAP3Q3();
    ecran->vireTriangle2();
    EXPECT_EQ(page(), 1);
    EXPECT_TRUE(valideActif()) << "page 1's button still turns the page";
    ecran->checkAP3Q1();
    h.advance(0.5);
    EXPECT_EQ(fenetre(), 2);
    fermeFenetre();
    ecran->valideAP3Q3();
    h.advance(0.5);
    EXPECT_EQ(fenetre(), 2);
    fermeFenetre();
    EXPECT_EQ(page(), 1);
    glisse(1, "ptD", 100, 150);
    EXPECT_EQ(texte(1, "lAD"), "3") << "the figure still follows D";
    // On page 3, the buttons of page 2 are gone.
    jusquaPage(3);
    ecran->selectAP3Q1();
    EXPECT_EQ(h.look("activite/btValider"), 1);
    ecran->goVersAP3Q4();
    EXPECT_EQ(page(), 6);
    h.click("activite/btQuitter");
    h.frames(1);
    EXPECT_EQ(h.screen(), 2);
}
