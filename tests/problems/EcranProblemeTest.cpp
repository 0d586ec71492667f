#include "problems/EcranProbleme.h"
#include "app/Appli.h"
#include "platform/Node.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "probe/Harness.h"
#include "screens/TableEcrans.h"
#include <array>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr double Image = 1.0 / 60;

// The program on problem n, with a handle on the screen object.
class EcranProblemeTest : public ::testing::Test {
  protected:
    Harness h{1024, 768, 3};
    EcranProbleme* ecran = nullptr;
    int ecoutesMenu = 0;

    void SetUp() override {
        h.start();
        h.advance(0.5);
        ecoutesMenu = h.listeners();
        h.app().fabriqueEcran = [this](int n, Appli& app) -> std::unique_ptr<Ecran> {
            if (n < 13 || n > 18) return creeEcran(n, app);
            auto e = std::make_unique<EcranProbleme>(app, n - 12);
            ecran = e.get();
            return e;
        };
    }

    void entre(int probleme) {
        ecran = nullptr;
        h.app().afficheEcran(12 + probleme);
        h.frames(1);
        ASSERT_NE(ecran, nullptr);
    }

    Node* figure() const { return ecran->figure(); }
    static QPointF ou(const Node* n) { return {n->x(), n->y()}; }
    Node* minimize() const { return figure()->child("btMinimize"); }
    double sx() const { return figure()->scaleX(); }
    // The figure's scale at a size of its table.
    double echelle(double largeur) const {
        return largeur / figure()->child("scene")->child("dessin")->bounds(figure()).width();
    }
    double echelleY(double hauteur) const {
        return hauteur / figure()->child("scene")->child("dessin")->bounds(figure()).height();
    }
    void tape(const QString& touches) {
        for (QChar c : touches)
            h.click(c == ',' ? "exercice/clavier/bt11" : QStringLiteral("exercice/clavier/bt%1").arg(c));
    }
    // Keys of the calculator by name, in order.
    void calcule(const QStringList& touches) {
        for (const QString& t : touches)
            h.click("exercice/calculatrice/" + t);
    }
    bool valideActif() { return h.look("exercice/btValider") == 2 && h.enabled("exercice/btValider"); }
    // The answer line of the last result window.
    QString taReponse;
    // Judges the entry and returns the page of the result window, which is then closed.
    int juge() {
        h.click("exercice/btValider");
        h.advance(0.6);
        Node* f = h.find("fenBilanExo");
        if (!f) return 0;
        const int page = f->look();
        taReponse = h.visible("fenBilanExo/taReponse") ? h.text("fenBilanExo/taReponse") : QString();
        h.click("fenBilanExo/btFermer");
        h.advance(0.6);
        return page;
    }
};

} // namespace

/*---- Loading ----*/

TEST_F(EcranProblemeTest, ChargementDeChaqueProbleme) {
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        entre(n);
        const DonneesProbleme& d = ecran->donnees();
        EXPECT_EQ(h.screen(), 12 + n);
        EXPECT_EQ(h.text("exercice/clavier/affichage"), "?");
        EXPECT_TRUE(ecran->outils().hasClavier);
        EXPECT_EQ(h.look("exercice/btSwitchMode"), 1);
        EXPECT_EQ(h.look("exercice/btValider"), 1);
        EXPECT_FALSE(h.enabled("exercice/btValider"));
        EXPECT_EQ(ou(figure()), EcranProbleme::PlaceFigure);
        const QRectF dessin = figure()->child("scene")->child("dessin")->bounds(ecran->exercice());
        EXPECT_NEAR(dessin.width(), d.taille.width(), 1e-6);
        EXPECT_NEAR(dessin.height(), d.taille.height(), 1e-6);
        EXPECT_NEAR(dessin.bottom(), EcranProbleme::PlaceFigure.y(), 1e-6);
        EXPECT_DOUBLE_EQ(minimize()->alpha(), 0);
        EXPECT_FALSE(minimize()->mouseEnabled());
        Node* donnees = figure()->child("donnees");
        EXPECT_EQ(donnees != nullptr, d.donnees);
        if (donnees) {
            EXPECT_DOUBLE_EQ(donnees->alpha(), 0);
        }
        EXPECT_EQ(figure()->mask() != nullptr, d.decoupe);
        if (Node* m = figure()->mask()) {
            EXPECT_EQ(m->bounds(ecran->exercice()), QRectF(-452, -284, 904, 540));
        }
        EXPECT_TRUE(h.log().filter("Partie manquante").isEmpty());
    }
}

// The page at rest: the statement above the figure, the tools on the right, the buttons under the
// figure, nothing overlapping and everything inside the width every screen shape shows. Enlarged:
// the shrink button (and the data panel) inside the part of the figure that shows, the button big
// enough for a finger.
TEST_F(EcranProblemeTest, MiseEnPage) {
    auto boite = [this](const QString& chemin) { return h.need(chemin)->bounds(ecran->exercice()); };
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        entre(n);
        const QRectF enonce = boite("exercice/enonce"), question = boite("exercice/question");
        const QRectF dessin = boite("exercice/figure/scene/dessin");
        EXPECT_LE(enonce.bottom(), question.top());
        EXPECT_LE(question.bottom() + 4, dessin.top());
        EXPECT_GE(enonce.top(), -298);
        const QRectF clavier = boite("exercice/clavier");
        h.click("exercice/btSwitchMode");
        const QRectF calculatrice = boite("exercice/calculatrice");
        h.click("exercice/btSwitchMode");
        std::vector<QRectF> boutons;
        for (const char* b : {"btSwitchMode", "btZoom", "btValider"}) {
            boutons.push_back(boite(QStringLiteral("exercice/") + b));
            EXPECT_GE(boutons.back().top(), 260) << b;
            EXPECT_LE(boutons.back().bottom(), 366) << b;
        }
        for (const QRectF& r :
             {enonce, question, clavier, calculatrice, boutons[0], boutons[1], boutons[2]}) {
            EXPECT_GE(r.left(), -470);
            EXPECT_LE(r.right(), 470);
        }
        for (const QRectF& outil : {clavier, calculatrice}) {
            for (const QRectF& r : {enonce, question, boutons[0], boutons[1], boutons[2]})
                EXPECT_FALSE(r.intersects(outil));
            // The opaque part of the drawing stays clear of the tools.
            EXPECT_LE(dessin.right() - (n == 6 ? 10 : 0), outil.left() + 1e-6);
        }
        for (size_t i = 0; i + 1 < boutons.size(); ++i)
            EXPECT_LE(boutons[i].right() + 8, boutons[i + 1].left());

        h.click("exercice/btZoom");
        h.advance(1);
        const QRectF vue(-452, -284, 904, 540);
        const QRectF minimize = boite("exercice/figure/btMinimize");
        EXPECT_GE(minimize.width(), 44);
        EXPECT_TRUE(vue.contains(minimize));
        EXPECT_LE(minimize.right(), 470);
        if (Node* dn = figure()->child("donnees")) {
            const QRectF donnees = dn->bounds(ecran->exercice());
            EXPECT_TRUE(vue.contains(donnees));
            EXPECT_GE(donnees.left(), -470);
            EXPECT_LE(donnees.right(), 470);
            EXPECT_FALSE(donnees.intersects(minimize));
        }
    }
}

namespace {

double luminance(Color c) {
    auto canal = [](int v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal((c >> 16) & 0xFF) + 0.7152 * canal((c >> 8) & 0xFF) + 0.0722 * canal(c & 0xFF);
}

double contraste(Color a, Color b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void textes(const Node* n, std::vector<const TextField*>& out) {
    if (auto* t = dynamic_cast<const TextField*>(n); t && !t->text().isEmpty()) out.push_back(t);
    for (const auto& c : n->children())
        textes(c.get(), out);
}

} // namespace

// The statement's and the figure's texts are at least 16 pixels high at 1024 × 768, the data panel's
// once enlarged; coloured texts on the white card read by the contrast rule.
TEST_F(EcranProblemeTest, TextesLisibles) {
    auto taille = [this](const TextField* t) {
        return t->size() * t->stageMatrix().mapRect(QRectF(0, 0, 1, 1)).height() / h.app().echelle();
    };
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        entre(n);
        std::vector<const TextField*> page;
        for (const char* c : {"enonce", "question"})
            textes(ecran->exercice()->child(c), page);
        textes(figure()->child("scene"), page);
        for (const TextField* t : page) {
            SCOPED_TRACE(t->text().toStdString());
            const double px = taille(t);
            EXPECT_GE(px, 16);
            EXPECT_GE(contraste(t->color(), 0xFFFFFF), px >= 19 ? 3.0 : 4.5);
        }
        if (Node* dn = figure()->child("donnees")) {
            h.click("exercice/btZoom");
            h.advance(1);
            std::vector<const TextField*> donnees;
            textes(dn, donnees);
            EXPECT_EQ(donnees.size(), 4u);
            for (const TextField* t : donnees) {
                SCOPED_TRACE(t->text().toStdString());
                const double px = taille(t);
                EXPECT_GE(px, 18);
                EXPECT_GE(contraste(t->color(), 0xFFECDB), px >= 19 ? 3.0 : 4.5);
            }
        }
    }
}

/*---- The readiness rule ----*/

TEST_F(EcranProblemeTest, ValiderSuitLaRegleAvecLePave) {
    entre(1);
    const struct {
        const char* touches;
        bool pret;
    } cas[] = {{"", false},  {"0", false},  {"00", false}, {"0,0", false}, {"12,", false},
               {"12", true}, {"0,5", true}, {"007", true}, {"13", true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.touches);
        for (int i = 0; i < 10; ++i)
            h.click("exercice/clavier/btBack");
        tape(QString::fromLatin1(c.touches));
        // The check runs after any click, even far from the keypad.
        h.clickAt(20, 20);
        EXPECT_EQ(valideActif(), c.pret);
    }
}

TEST_F(EcranProblemeTest, ValiderSuitLaRegleAvecLaCalculatrice) {
    entre(4);
    h.click("exercice/btSwitchMode");
    EXPECT_EQ(h.text("exercice/calculatrice/affichage"), "0");
    EXPECT_FALSE(valideActif());
    // An expression not yet evaluated is no number.
    calcule({"bt5", "bt0", "bt14", "bt19", "bt6", "bt0", "bt11"});
    EXPECT_EQ(h.text("exercice/calculatrice/affichage"), QString::fromUtf8("50×tan(60)"));
    EXPECT_FALSE(valideActif());
    calcule({"btEXE"});
    EXPECT_TRUE(valideActif());
    // The error message.
    calcule({"btAC", "bt10", "btEXE"});
    EXPECT_EQ(h.text("exercice/calculatrice/affichage"), Calculatrice::TexteErreur);
    EXPECT_FALSE(valideActif());
    // A trailing comma, then the number it ends.
    calcule({"btAC", "bt8", "bt7", "bt16"});
    EXPECT_FALSE(valideActif());
    calcule({"bt5"});
    EXPECT_TRUE(valideActif());
    // Back to 0.
    calcule({"btAC"});
    EXPECT_FALSE(valideActif());
}

/*---- Switching the tool ----*/

TEST_F(EcranProblemeTest, BasculeEntrePaveEtCalculatrice) {
    for (int n : {1, 2, 6}) {
        SCOPED_TRACE(n);
        entre(n);
        tape("12");
        h.clickAt(20, 20);
        EXPECT_TRUE(valideActif());
        h.click("exercice/btSwitchMode");
        EXPECT_EQ(h.look("exercice/btSwitchMode"), 2);
        EXPECT_FALSE(ecran->outils().hasClavier);
        EXPECT_EQ(h.find("exercice/clavier"), nullptr);
        EXPECT_EQ(h.text("exercice/calculatrice/affichage"), "0");
        EXPECT_FALSE(valideActif());
        const QRectF c = h.find("exercice/calculatrice")->bounds(ecran->exercice());
        if (ecran->donnees().calculatriceRedimensionnee) {
            EXPECT_NEAR(c.width(), 308, 1e-6);
            EXPECT_NEAR(c.height(), 438.4, 1e-6);
        } else {
            EXPECT_NEAR(c.width(), 320, 1e-6);
            EXPECT_NEAR(c.height(), 455.5, 1e-6);
        }
        // Inside what every screen shape shows, clear of the figure and of the buttons.
        EXPECT_LE(c.right(), 452 + 1e-6);
        EXPECT_GE(c.left(), -452 + ecran->donnees().taille.width() + 16);
        calcule({"bt4"});
        h.click("exercice/btSwitchMode");
        EXPECT_EQ(h.look("exercice/btSwitchMode"), 1);
        EXPECT_EQ(h.find("exercice/calculatrice"), nullptr);
        EXPECT_EQ(h.text("exercice/clavier/affichage"), "?");
        EXPECT_FALSE(valideActif());
        const QRectF k = h.find("exercice/clavier")->bounds(ecran->exercice());
        EXPECT_LE(k.right(), 470 + 1e-6);
    }
}

/*---- Enlarging and shrinking ----*/

TEST_F(EcranProblemeTest, AgrandissementALImagePres) {
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        entre(n);
        const DonneesProbleme& d = ecran->donnees();
        const double repos = echelle(d.taille.width()), grand = echelle(d.tailleAgrandie.width());
        const QPointF place = d.placeAgrandie.value_or(EcranProbleme::PlaceFigure);
        h.click("exercice/btZoom");
        EXPECT_EQ(ecran->exercice()->childAt(ecran->exercice()->numChildren() - 1), figure());
        double mini = sx(), maxi = sx();
        for (int i = 1; i < 30; ++i) {
            h.frames(1);
            mini = std::min(mini, sx()), maxi = std::max(maxi, sx());
            EXPECT_LT(std::abs(sx() - grand), std::abs(grand - repos) * 0.999 + 1) << i;
            EXPECT_FALSE(minimize()->mouseEnabled()) << i;
            EXPECT_DOUBLE_EQ(minimize()->alpha(), 0) << i;
        }
        EXPECT_NE(sx(), grand);
        h.frames(1); // 0.5 s
        EXPECT_DOUBLE_EQ(sx(), grand);
        EXPECT_DOUBLE_EQ(figure()->scaleY(), echelleY(d.tailleAgrandie.height()));
        EXPECT_EQ(ou(figure()), place);
        if (d.easeAgrandir == Ease::BackOut) {
            EXPECT_GT(maxi, grand); // overshoots
        } else {
            EXPECT_LT(mini, repos); // pulls back first
        }
        // Then the shrink button (and the data panel) fade in over 0.4 s, the button listening.
        EXPECT_TRUE(minimize()->mouseEnabled());
        h.frames(23);
        EXPECT_LT(minimize()->alpha(), 1);
        h.frames(1);
        EXPECT_DOUBLE_EQ(minimize()->alpha(), 1);
        if (Node* dn = figure()->child("donnees")) {
            EXPECT_DOUBLE_EQ(dn->alpha(), 1);
        }
        h.click("exercice/btQuitter");
        h.frames(1);
    }
}

TEST_F(EcranProblemeTest, RetourALImagePres) {
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        entre(n);
        const DonneesProbleme& d = ecran->donnees();
        const double repos = echelle(d.taille.width()), grand = echelle(d.tailleAgrandie.width());
        h.click("exercice/btZoom");
        h.advance(1);
        h.click("exercice/figure/btMinimize");
        EXPECT_FALSE(minimize()->mouseEnabled());
        // The figure waits 0.3 s while the button fades out.
        for (int i = 1; i <= 18; ++i) {
            h.frames(1);
            EXPECT_DOUBLE_EQ(sx(), grand) << i;
        }
        double mini = sx();
        for (int i = 19; i < 48; ++i) {
            h.frames(1);
            mini = std::min(mini, sx());
            if (i == 24) {
                EXPECT_DOUBLE_EQ(minimize()->alpha(), 0);
                if (Node* dn = figure()->child("donnees")) {
                    EXPECT_DOUBLE_EQ(dn->alpha(), 0);
                }
            }
        }
        EXPECT_NE(sx(), repos);
        // A click on the figure on its way back does nothing.
        h.clickAt(h.centre("exercice/figure/scene/dessin").x(), h.centre("exercice/figure/scene/dessin").y());
        h.frames(1); // 0.8 s
        EXPECT_DOUBLE_EQ(sx(), repos);
        EXPECT_EQ(ou(figure()), EcranProbleme::PlaceFigure);
        EXPECT_LT(mini, repos); // the overshoot
        // Arrived, a click on the figure enlarges it again.
        h.click("exercice/figure/scene/dessin");
        h.advance(0.5);
        EXPECT_DOUBLE_EQ(sx(), grand);
        h.click("exercice/btQuitter");
        h.frames(1);
    }
}

TEST_F(EcranProblemeTest, ZoomRejoueLAgrandissement) {
    entre(5);
    const double grand = echelle(1300);
    h.click("exercice/btZoom");
    h.advance(1);
    h.click("exercice/btZoom");
    EXPECT_TRUE(minimize()->mouseEnabled());
    h.advance(0.5);
    EXPECT_DOUBLE_EQ(sx(), grand);
    EXPECT_EQ(ou(figure()), QPointF(-617, 266));
    EXPECT_TRUE(minimize()->mouseEnabled());
    // Pressed while the figure shrinks back, it enlarges it again and the shrinking never ends.
    h.click("exercice/figure/btMinimize");
    h.advance(0.5);
    h.click("exercice/btZoom");
    h.advance(1.5);
    EXPECT_DOUBLE_EQ(sx(), grand);
    EXPECT_EQ(ou(figure()), QPointF(-617, 266));
    EXPECT_DOUBLE_EQ(minimize()->alpha(), 1);
    EXPECT_TRUE(minimize()->mouseEnabled());
}

// Clicks while the figure grows: one on the figure changes nothing (it ends at 0.5 s, its shrink
// button answering then); btZoom starts the 0.5 s again from where the figure is.
TEST_F(EcranProblemeTest, ClicsPendantLAgrandissement) {
    for (int n : {1, 2, 5}) {
        for (bool surZoom : {false, true}) {
            SCOPED_TRACE(testing::Message() << n << (surZoom ? " btZoom" : " figure"));
            entre(n);
            const double grand = echelle(ecran->donnees().tailleAgrandie.width());
            h.click("exercice/btZoom");
            h.frames(12);
            if (surZoom) {
                h.click("exercice/btZoom");
            } else {
                h.clickAt(h.centre("exercice/figure/scene/dessin").x(),
                          h.centre("exercice/figure/scene/dessin").y());
            }
            const int fin = surZoom ? 30 : 18;
            h.frames(fin - 1);
            EXPECT_NE(sx(), grand);
            EXPECT_FALSE(minimize()->mouseEnabled());
            h.frames(1);
            EXPECT_DOUBLE_EQ(sx(), grand);
            EXPECT_TRUE(minimize()->mouseEnabled());
            h.click("exercice/btQuitter");
            h.frames(1);
        }
    }
}

// Played again while the figure is enlarged, the enlargement leaves the shrink button listening:
// a press on it mid-replay shrinks the figure, and nothing enlarges it again after.
TEST_F(EcranProblemeTest, MinimizeEcouteIlPendantLeRejeu) {
    for (int n : {1, 4}) {
        SCOPED_TRACE(n);
        entre(n);
        const double repos = echelle(ecran->donnees().taille.width());
        h.click("exercice/btZoom");
        h.advance(1);
        h.click("exercice/btZoom");
        h.advance(0.2);
        EXPECT_TRUE(h.enabled("exercice/figure/btMinimize"));
        h.click("exercice/figure/btMinimize");
        EXPECT_FALSE(minimize()->mouseEnabled());
        h.advance(2);
        EXPECT_DOUBLE_EQ(sx(), repos);
        EXPECT_EQ(ou(figure()), EcranProbleme::PlaceFigure);
        EXPECT_DOUBLE_EQ(minimize()->alpha(), 0);
        EXPECT_FALSE(minimize()->mouseEnabled());
        h.click("exercice/btQuitter");
        h.frames(1);
    }
}

// While the figure is enlarged it covers the whole answer tool, whose keys take no press; shrunk back,
// the keys type again and the validate button follows what they typed.
TEST_F(EcranProblemeTest, SaisiePendantLAgrandissement) {
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        entre(n);
        tape("4");
        h.click("exercice/btZoom");
        h.advance(1);
        const QRectF zone = ecran->exercice()->stageMatrix().mapRect(QRectF(-452, -284, 904, 540));
        EXPECT_TRUE(zone.contains(h.need("exercice/clavier")->bounds()));
        for (const char* t : {"bt7", "bt5", "bt1", "bt0", "bt11", "btBack"}) {
            h.click(QStringLiteral("exercice/clavier/") + t);
            EXPECT_EQ(h.text("exercice/clavier/affichage"), "4") << t;
        }
        EXPECT_TRUE(valideActif());
        h.click("exercice/figure/btMinimize");
        h.advance(1.5);
        tape("0,");
        EXPECT_EQ(h.text("exercice/clavier/affichage"), "40,");
        EXPECT_FALSE(valideActif());
        h.click("exercice/clavier/btBack");
        EXPECT_TRUE(valideActif());
        h.click("exercice/btQuitter");
        h.frames(1);
    }
}

// The enlarged figure is seen, and takes the pointer, only inside the problem's area: the buttons
// under it still answer.
TEST_F(EcranProblemeTest, LaFigureAgrandieResteDansSaZone) {
    entre(4);
    tape("87");
    h.click("exercice/btZoom");
    h.advance(1);
    EXPECT_TRUE(figure()->child("scene")->child("dessin")->bounds().contains(h.centre("exercice/btValider")));
    EXPECT_TRUE(valideActif());
    EXPECT_EQ(juge(), 1);
    EXPECT_DOUBLE_EQ(sx(), echelle(1450));
}

/*---- Judging ----*/

TEST_F(EcranProblemeTest, JugementEtFenetreDeResultat) {
    const struct {
        int probleme;
        const char* saisie;
        int page;
    } cas[] = {{1, "13", 1},        {1, "13,0", 2},      {1, "15", 4},   {2, "40080", 1}, {2, "40200", 3},
               {2, "41000", 4},     {3, "39", 1},        {3, "38,7", 2}, {4, "87", 1},    {4, "87,5", 4},
               {5, "108000000", 1}, {5, "107900970", 2}, {6, "22,5", 1}, {6, "23", 2},    {6, "23,1", 4}};
    int courant = 0;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.saisie);
        if (c.probleme != courant) entre(courant = c.probleme);
        for (int i = 0; i < 10; ++i)
            h.click("exercice/clavier/btBack");
        tape(QString::fromLatin1(c.saisie));
        EXPECT_EQ(juge(), c.page);
        // The window shows the entry as typed.
        EXPECT_EQ(taReponse, QString::fromUtf8("Ta réponse\u00A0: ") + QString::fromLatin1(c.saisie));
        // The entry and the tool stay for another try.
        EXPECT_EQ(h.text("exercice/clavier/affichage"), QString::fromLatin1(c.saisie));
        EXPECT_TRUE(valideActif());
    }
}

// The calculator's result is shown as it reads, with all its digits.
TEST_F(EcranProblemeTest, LaFenetreMontreLeResultatDeLaCalculatrice) {
    entre(1);
    h.click("exercice/btSwitchMode");
    // 13,5 × sin(75)
    calcule({"bt1", "bt3", "bt16", "bt5", "bt14", "bt18", "bt7", "bt5", "bt11", "btEXE"});
    const QString resultat = h.text("exercice/calculatrice/affichage");
    EXPECT_EQ(resultat, "13,039998654902423");
    EXPECT_EQ(juge(), 2);
    EXPECT_EQ(taReponse, QString::fromUtf8("Ta réponse\u00A0: ") + resultat);
}

// A key pressed and released off it types without a click, so the validate button may still be
// active on an entry that is no longer ready: judging then shows nothing and deactivates it.
TEST_F(EcranProblemeTest, UneSaisieQuiNEstPlusPreteNEstPasJugee) {
    const struct {
        int probleme;
        const char* touches;
        const char* glissee; // the key pressed, then released off it
        const char* affichage;
    } cas[] = {
        {3, "39", "bt11", "39,"}, {6, "22", "bt11", "22,"}, {1, "5", "btBack", "?"}, {2, "4", "btBack", "?"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.affichage);
        entre(c.probleme);
        tape(QString::fromLatin1(c.touches));
        h.clickAt(20, 20);
        ASSERT_TRUE(valideActif());
        h.press(QStringLiteral("exercice/clavier/") + c.glissee);
        h.releaseAt(20, 20);
        EXPECT_EQ(h.text("exercice/clavier/affichage"), QString::fromLatin1(c.affichage));
        h.click("exercice/btValider");
        h.advance(0.6);
        EXPECT_EQ(h.find("fenBilanExo"), nullptr);
        EXPECT_FALSE(valideActif());
        // Made ready again, the entry is judged.
        for (int i = 0; i < 4; ++i)
            h.click("exercice/clavier/btBack");
        tape(QString::fromLatin1(c.touches));
        EXPECT_NE(juge(), 0);
    }
}

/*---- The handlers under each problem's name ----*/

// Each named handler acts on its own problem and does nothing on the five others: the tool switch,
// the enlarging, the shrinking, the judging and the quit handler bound to a problem.
TEST_F(EcranProblemeTest, LesGestionnairesNommesNAgissentQueSurLeurProbleme) {
    using Nommes = std::array<std::function<void(EcranProbleme&)>, 6>;
    const Nommes switchs = {
        [](EcranProbleme& e) { e.switchMode(); },   [](EcranProbleme& e) { e.switchMode02(); },
        [](EcranProbleme& e) { e.switchMode03(); }, [](EcranProbleme& e) { e.switchMode04(); },
        [](EcranProbleme& e) { e.switchMode05(); }, [](EcranProbleme& e) { e.switchMode06(); }};
    const Nommes zooms = {[](EcranProbleme& e) { e.zoom01(); }, [](EcranProbleme& e) { e.zoom02(); },
                          [](EcranProbleme& e) { e.zoom03(); }, [](EcranProbleme& e) { e.zoom04(); },
                          [](EcranProbleme& e) { e.zoom05(); }, [](EcranProbleme& e) { e.zoom06(); }};
    const Nommes dezooms = {[](EcranProbleme& e) { e.deZoom01(); }, [](EcranProbleme& e) { e.deZoom02(); },
                            [](EcranProbleme& e) { e.deZoom03(); }, [](EcranProbleme& e) { e.deZoom04(); },
                            [](EcranProbleme& e) { e.deZoom05(); }, [](EcranProbleme& e) { e.deZoom06(); }};
    const Nommes valides = {
        [](EcranProbleme& e) { e.validerPb01(); }, [](EcranProbleme& e) { e.validerPb02(); },
        [](EcranProbleme& e) { e.validerPb03(); }, [](EcranProbleme& e) { e.validerPb04(); },
        [](EcranProbleme& e) { e.validerPb05(); }, [](EcranProbleme& e) { e.validerPb06(); }};
    for (int n = 1; n <= 6; ++n) {
        for (int k = 1; k <= 6; ++k) {
            SCOPED_TRACE(testing::Message() << "problème " << n << ", gestionnaire " << k);
            const bool sien = k == n;
            entre(n);
            const double repos = sx(), grand = echelle(ecran->donnees().tailleAgrandie.width());
            tape("12");
            h.clickAt(20, 20);
            ASSERT_TRUE(valideActif());

            valides[k - 1](*ecran);
            h.advance(0.6);
            EXPECT_EQ(h.find("fenBilanExo") != nullptr, sien);
            if (sien) {
                h.click("fenBilanExo/btFermer");
                h.advance(0.6);
            }

            zooms[k - 1](*ecran);
            h.advance(1);
            EXPECT_DOUBLE_EQ(sx(), sien ? grand : repos);
            if (!sien) zooms[n - 1](*ecran), h.advance(1);
            dezooms[k - 1](*ecran);
            h.advance(1.5);
            EXPECT_DOUBLE_EQ(sx(), sien ? repos : grand);

            switchs[k - 1](*ecran);
            EXPECT_EQ(ecran->outils().hasClavier, !sien);
            EXPECT_EQ(h.look("exercice/btSwitchMode"), sien ? 2 : 1);

            ecran->quitterProbleme(k)();
            h.frames(1);
            EXPECT_EQ(h.screen(), sien ? 2 : 12 + n);
            if (!sien) {
                h.click("exercice/btQuitter");
                h.frames(1);
            }
            EXPECT_EQ(h.screen(), 2);
            EXPECT_EQ(h.listeners(), ecoutesMenu);
        }
    }
}

/*---- Leaving ----*/

TEST_F(EcranProblemeTest, QuitterNeLaisseRien) {
    // Leaving straight away, mid-enlargement, enlarged with the calculator, mid-shrink, just after
    // the shrink button appeared.
    const double etapes[][3] = {{0, -1, 0}, {0.2, -1, 0}, {1, -1, 1}, {1, 0.5, 0}, {0.5, -1, 0}};
    for (int n = 1; n <= 6; ++n) {
        for (const auto& e : etapes) {
            SCOPED_TRACE(testing::Message() << "problème " << n << " après " << e[0]);
            entre(n);
            if (e[0] > 0) {
                h.click("exercice/btZoom");
                h.advance(e[0]);
            }
            if (e[2] > 0) h.click("exercice/btSwitchMode");
            if (e[1] >= 0) {
                h.click("exercice/figure/btMinimize");
                h.advance(e[1]);
            }
            h.click("exercice/btQuitter");
            h.frames(1);
            // No confirmation: the menu at once.
            EXPECT_EQ(h.screen(), 2);
            EXPECT_EQ(h.find("fenExit"), nullptr);
            h.advance(2);
            EXPECT_EQ(h.find("exercice"), nullptr);
            EXPECT_EQ(h.listeners(), ecoutesMenu);
        }
    }
}
