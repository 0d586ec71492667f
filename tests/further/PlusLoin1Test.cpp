#include "further/PlusLoin1.h"
#include "app/Appli.h"
#include "app/NumerosEcrans.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "probe/Harness.h"
#include "support/FixtureEcran.h"
#include "tools/InstancesCibles.h"
#include <QPainterPath>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// Screen 20 entered from a running application, with a handle on the screen object.
class PlusLoin1Test : public FixtureEcran<PlusLoin1, ecran::PlusLoin1> {
  protected:
    Node* page() { return h.need("activite"); }
    int look() { return h.look("activite"); }
    QString texte(const QString& champ) { return h.text("activite/" + champ); }
    bool valideActif() { return h.look("activite/btValider") == 2 && h.enabled("activite/btValider"); }
    bool valideInactif() { return h.look("activite/btValider") == 1 && !h.enabled("activite/btValider"); }
    QPointF O() { return ecran->figure().origine(); }

    // The stage point `r` page units from O at `degres` above the horizontal axis.
    QPointF ecranA(double degres, double r = 250) {
        const double t = degres * std::numbers::pi / 180;
        return page()->localToGlobal(QPointF(O().x() + r * std::cos(t), O().y() - r * std::sin(t)));
    }
    QPointF centreA() { return h.centre("activite/point"); }
    // Takes A and moves the pointer straight to `degres` (one move), then lets go.
    void tireA(double degres, double r = 250) {
        const QPointF a = centreA();
        h.pressAt(a.x(), a.y());
        const QPointF p = ecranA(degres, r);
        h.moveTo(p.x(), p.y());
        h.releaseAt(p.x(), p.y());
    }
    void tape(const QString& touches) {
        for (const QChar c : touches)
            h.click(c == ','   ? QStringLiteral("activite/clavier/bt11")
                    : c == '<' ? QStringLiteral("activite/clavier/btBack")
                               : QStringLiteral("activite/clavier/bt%1").arg(c));
    }
    QString affichage() { return h.text("activite/clavier/affichage"); }
    void valide() {
        h.click("activite/btValider");
        h.advance(0.5);
    }
    void fermeFenetre() {
        h.clickAt(5, 5);
        h.advance(0.5);
    }
    // Drops label n of a question's group onto target k.
    void depose(const QString& groupe, int n, int k) {
        const QPointF c = h.centre(QStringLiteral("activite/%1/cible%2").arg(groupe).arg(k));
        h.drag(QStringLiteral("activite/%1/etiquette%2").arg(groupe).arg(n), c.x(), c.y());
        h.advance(0.5);
    }
    void reponseJuste() {
        valide();
        ASSERT_EQ(h.look("fenBilanExo"), 1);
        fermeFenetre();
    }
    // Right answers up to page `cible`.
    void jusqua(int cible) {
        if (look() < cible && look() == 1) tape("1"), reponseJuste();
        if (look() < cible && look() == 2) {
            depose("questionPL1Q2", 1, 1), depose("questionPL1Q2", 5, 2);
            depose("questionPL1Q2", 3, 3), depose("questionPL1Q2", 6, 4);
            reponseJuste();
        }
        if (look() < cible && look() == 3) h.click("activite/btValider");
        if (look() < cible && look() == 4) tape("0,2756"), reponseJuste();
        if (look() < cible && look() == 5) tape("20"), reponseJuste();
        if (look() < cible && look() == 6) {
            depose("questionPL1Q6", 1, 1), depose("questionPL1Q6", 3, 2);
            depose("questionPL1Q6", 6, 3), depose("questionPL1Q6", 4, 4);
            reponseJuste();
        }
        if (look() < cible && look() == 7) h.click("activite/btValider");
        if (look() < cible && look() == 8) {
            depose("questionPL1Q7", 3, 1), depose("questionPL1Q7", 1, 2), depose("questionPL1Q7", 2, 3);
            reponseJuste();
        }
        if (look() < cible && look() == 9) h.click("activite/btValider");
        if (look() < cible && look() == 10) tape("0,6745"), reponseJuste();
        ASSERT_EQ(look(), cible);
    }
    int auMenu() {
        h.app().retourMenu();
        h.frames(1);
        return h.listeners();
    }
};

TEST_F(PlusLoin1Test, entreeSurLaPage1AvecAA45Degres) {
    EXPECT_EQ(h.screen(), ecran::PlusLoin1);
    EXPECT_EQ(look(), 1);
    EXPECT_EQ(texte("angleTxt"), QString::fromUtf8("45°"));
    EXPECT_EQ(ecran->figure().newAngle, -45);
    EXPECT_DOUBLE_EQ(ecran->figure().angle, -45);
    EXPECT_FALSE(ecran->figure().glissementEnCours());
    const auto& d = ecran->figure().drapeaux;
    EXPECT_TRUE(d.triangle);
    EXPECT_FALSE(d.valeurs);
    EXPECT_FALSE(d.tangente);
    EXPECT_FALSE(d.pointilles);
    EXPECT_EQ(texte("cosTxt"), "");
    EXPECT_EQ(texte("sinTxt"), "");
    EXPECT_EQ(texte("tanTxt"), "");
    EXPECT_FALSE(h.visible("activite/letT"));
    EXPECT_FALSE(h.visible("activite/droitV"));
    // A on the circle at 45°, the triangle OAB filled in its colour.
    Node* a = h.need("activite/point");
    EXPECT_NEAR(a->x(), O().x() + 400 * std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(a->y(), O().y() - 400 * std::sqrt(0.5), 1e-9);
    const auto& formes = ecran->figure().dessin()->graphics().shapes();
    ASSERT_FALSE(formes.empty());
    EXPECT_TRUE(formes.front().filled);
    EXPECT_EQ(formes.front().fill, 0xA57EE8u);
    EXPECT_DOUBLE_EQ(formes.front().fillAlpha, 0.2);
    // The drawing layer `traces` lies on the page, cut by the mask of the figure's panel.
    EXPECT_EQ(h.find("activite/traces"), ecran->figure().dessin());
    EXPECT_EQ(ecran->figure().dessin()->parent(), page());
    EXPECT_EQ(ecran->figure().dessin()->mask(), h.need("activite/masque"));
    EXPECT_TRUE(valideInactif());
    EXPECT_EQ(affichage(), "?");
    // Code 3 opens nothing; the others each open a step.
    for (int code : {1, 2, 4, 5, 6, 7, 8})
        EXPECT_EQ(ecran->suites().count(code), 1u) << code;
    EXPECT_EQ(ecran->suites().count(3), 0u);
}

TEST_F(PlusLoin1Test, seulLaDirectionDuPointeurDansLePremierQuadrantCompte) {
    const QPointF a = centreA();
    h.pressAt(a.x(), a.y());
    ASSERT_TRUE(ecran->figure().glissementEnCours());
    struct Pas {
        double degres, r;
        int attendu;
    } pas[] = {
        {30, 250, 30},   {30, 40, 30},     {30, 900, 30}, // only the direction counts
        {-10, 250, 30},  {-89, 200, 30},                  // below the axis
        {120, 250, 30},  {179, 250, 30},                  // left of O
        {60, 100, 60},                                    // back in the quadrant: A moves again
        {44.6, 250, 45}, {44.45, 250, 44}, {0, 250, 0},   {90, 250, 90}, {89.6, 250, 90}, {0.4, 300, 0},
    };
    for (const auto& p : pas) {
        const QPointF q = ecranA(p.degres, p.r);
        h.moveTo(q.x(), q.y());
        EXPECT_EQ(ecran->figure().x(), p.attendu) << p.degres;
        EXPECT_EQ(texte("angleTxt"), QString::number(p.attendu) + QString::fromUtf8("°")) << p.degres;
        Node* pt = h.need("activite/point");
        EXPECT_NEAR(std::hypot(pt->x() - O().x(), pt->y() - O().y()), 400, 1e-9) << p.degres;
    }
    h.releaseAt(0, 0);
    EXPECT_FALSE(ecran->figure().glissementEnCours());
    // A press off A's drawn shape, even inside its box, takes nothing.
    const QPointF coin = page()->localToGlobal(
        QPointF(h.need("activite/point")->x() + 25, h.need("activite/point")->y() + 25));
    h.pressAt(coin.x(), coin.y());
    EXPECT_FALSE(ecran->figure().glissementEnCours());
    h.releaseAt(coin.x(), coin.y());
}

// While A is held, every frame puts it in the pointer's direction: a press on its drawn shape away
// from its centre moves it there at once, before any move of the pointer.
TEST_F(PlusLoin1Test, unePressionSurAPrendLaDirectionDuPointeur) {
    struct Cas {
        double depuis;      // A's angle before the press
        double le, travers; // the press's offset from A's centre: along OA, across it (to higher angles)
        int attendu;
    } cas[] = {
        {45, 0, 20, 48}, {45, 0, -20, 42}, {45, 20, 0, 45}, {45, -18, 12, 47}, {3, 0, -20, 0},
        {87, 0, 20, 90}, {30, 0, 6, 31},   {2, 0, -20, 2},  {88, 0, 20, 88}, // the pointer below the axis,
                                                                             // left of the vertical one
    };
    for (const auto& c : cas) {
        tireA(c.depuis);
        ASSERT_EQ(ecran->figure().x(), static_cast<int>(c.depuis));
        const double t = c.depuis * std::numbers::pi / 180;
        Node* a = h.need("activite/point");
        // Along OA (outwards) and across it, in the page's frame (y downwards).
        const QPointF le(std::cos(t), -std::sin(t)), travers(-std::sin(t), -std::cos(t));
        const QPointF p = page()->localToGlobal(QPointF(a->x(), a->y()) + le * c.le + travers * c.travers);
        h.pressAt(p.x(), p.y());
        h.frames(1);
        EXPECT_TRUE(ecran->figure().glissementEnCours()) << c.depuis << " " << c.travers;
        EXPECT_EQ(ecran->figure().x(), c.attendu) << c.depuis << " " << c.le << " " << c.travers;
        EXPECT_EQ(texte("angleTxt"), QString::number(c.attendu) + QString::fromUtf8("°")) << c.depuis;
        h.releaseAt(p.x(), p.y());
        h.frames(1);
        EXPECT_EQ(ecran->figure().x(), c.attendu) << c.depuis;
    }
}

TEST_F(PlusLoin1Test, valeursEtTangenteAuxAnglesRemarquables) {
    jusqua(10);
    ASSERT_TRUE(ecran->figure().drapeaux.tangente && ecran->figure().drapeaux.valeurs);
    struct Cas {
        double degres;
        const char *cos, *sin, *tan;
        bool lettreT;
    } cas[] = {
        {0, "1", "0", "0", true},
        {45, "0.7071", "0.7071", "1", true},
        {60, "0.5", "0.866", "1.7321", false},
        {90, "0", "1", "infinie", false},
    };
    for (const auto& c : cas) {
        tireA(c.degres);
        ASSERT_EQ(ecran->figure().x(), static_cast<int>(c.degres));
        EXPECT_EQ(texte("cosTxt"), c.cos) << c.degres;
        EXPECT_EQ(texte("sinTxt"), c.sin) << c.degres;
        EXPECT_EQ(texte("tanTxt"), c.tan) << c.degres;
        EXPECT_EQ(h.visible("activite/letT"), c.lettreT) << c.degres;
        auto* tan = h.findAs<TextField>("activite/tanTxt");
        const double centre = tan->y() + tan->boxHeight() / 2;
        EXPECT_GE(centre, O().y() - 150 - 1e-9) << c.degres;
        EXPECT_DOUBLE_EQ(tan->x(), O().x() + 410);
        if (c.degres >= 60) {
            EXPECT_NEAR(centre, O().y() - 150, 1e-9) << c.degres;
        }
        // sinTxt ends 5 units left of the vertical axis, cosTxt sits under the horizontal one.
        auto* sin = h.findAs<TextField>("activite/sinTxt");
        EXPECT_NEAR(sin->x() + sin->boxWidth(), O().x() - 5, 1e-9);
        EXPECT_DOUBLE_EQ(h.need("activite/cosTxt")->y(), O().y());
    }
    // At 90° there is no angle mark, and the drawing stays finite.
    const QRectF b = ecran->figure().dessin()->graphics().bounds();
    EXPECT_TRUE(std::isfinite(b.top()));
}

TEST_F(PlusLoin1Test, marquesEtLettreBAuxAnglesDeBascule) {
    jusqua(3);
    ASSERT_TRUE(ecran->figure().drapeaux.pointilles);
    const QPointF o = O();
    for (int x : {0, 1, 29, 30, 44, 45, 81, 82, 83, 84, 90}) {
        tireA(x + (x == 0 ? 0.2 : x == 90 ? -0.2 : 0));
        ASSERT_EQ(ecran->figure().x(), x);
        Node* a = h.need("activite/point");
        Node* dh = h.need("activite/droitH");
        Node* dv = h.need("activite/droitV");
        Node* lb = h.need("activite/letB");
        EXPECT_EQ(h.visible("activite/droitH"), x != 0) << x;
        if (x != 0) {
            EXPECT_NEAR(dh->x(), x >= 30 ? a->x() : a->x() - 14, 1e-9) << x;
            EXPECT_DOUBLE_EQ(dh->y(), o.y()) << x;
        }
        EXPECT_EQ(h.visible("activite/droitV"), x <= 83) << x;
        if (x <= 83) {
            EXPECT_DOUBLE_EQ(dv->x(), o.x()) << x;
            EXPECT_NEAR(dv->y(), x < 45 ? a->y() : a->y() + 14, 1e-9) << x;
        }
        EXPECT_NEAR(lb->x(), a->x(), 1e-9) << x;
        EXPECT_DOUBLE_EQ(lb->y(), x >= 82 ? o.y() + 14 : o.y()) << x;
    }
}

TEST_F(PlusLoin1Test, reponsesTapeesJugeesSurLeTexteExact) {
    jusqua(4);
    tape("0,27560");
    EXPECT_TRUE(valideActif());
    valide();
    EXPECT_EQ(h.look("fenBilanExo"), 2);
    EXPECT_EQ(h.text("fenBilanExo/rep"), QString::fromUtf8("Non, essaie encore !"));
    fermeFenetre();
    EXPECT_EQ(look(), 4);
    EXPECT_EQ(affichage(), "0,27560");
    EXPECT_TRUE(valideActif());
    tape("<");
    valide();
    EXPECT_EQ(h.look("fenBilanExo"), 1);
    fermeFenetre();
    EXPECT_EQ(look(), 5);
    EXPECT_EQ(affichage(), "?");
    EXPECT_TRUE(valideInactif());
    tape("2");
    tape("0");
    reponseJuste();
    EXPECT_EQ(look(), 6);
}

TEST_F(PlusLoin1Test, leBoutonAttendUnNombreNonNul) {
    for (int p : {1, 4}) {
        jusqua(p);
        struct Cas {
            const char* touches;
            bool actif;
        } cas[] = {
            {"", false},      {"0", false},     {"0,", false},  {"0,0", false},
            {"00", false},    {"0,000", false}, {"12,", false}, {",", false},
            {",5", true},     {"1", true},      {"1,5", true},  {"1,5,", false},
            {"1,2,3", false}, {"007", true},    {"0,05", true}, {"000000000", false},
        };
        for (const auto& c : cas) {
            while (affichage() != "?")
                tape("<");
            tape(QString::fromUtf8(c.touches));
            EXPECT_EQ(valideActif(), c.actif) << p << " " << c.touches;
            if (!c.actif) {
                EXPECT_TRUE(valideInactif()) << c.touches;
            }
        }
        // ",5" reads as 0.5: the button takes it, and it is wrong.
        while (affichage() != "?")
            tape("<");
        tape(",5");
        valide();
        EXPECT_EQ(h.look("fenBilanExo"), 2);
        fermeFenetre();
        while (affichage() != "?")
            tape("<");
        EXPECT_TRUE(valideInactif());
    }
}

TEST_F(PlusLoin1Test, questionsAEtiquettesEtPagesIntermediaires) {
    jusqua(2);
    EXPECT_EQ(h.find("activite/clavier"), nullptr);
    // A wrong arrangement leaves every label where it was.
    depose("questionPL1Q2", 5, 1), depose("questionPL1Q2", 1, 2);
    depose("questionPL1Q2", 3, 3), depose("questionPL1Q2", 6, 4);
    EXPECT_TRUE(valideActif());
    const QPointF avant = h.centre("activite/questionPL1Q2/etiquette5");
    valide();
    EXPECT_EQ(h.look("fenBilanExo"), 2);
    fermeFenetre();
    EXPECT_EQ(look(), 2);
    EXPECT_EQ(h.centre("activite/questionPL1Q2/etiquette5"), avant);
    // Page 3: values and dashes on; its button only turns the page.
    ecran->goVersPL1Q3();
    EXPECT_EQ(look(), 3);
    EXPECT_FALSE(h.visible("activite/questionPL1Q2/etiquette1"));
    EXPECT_TRUE(ecran->figure().drapeaux.valeurs && ecran->figure().drapeaux.pointilles);
    EXPECT_EQ(texte("cosTxt"), "0.7071");
    EXPECT_TRUE(valideActif());
    h.click("activite/btValider");
    EXPECT_EQ(look(), 4);
    EXPECT_NE(h.find("activite/clavier"), nullptr);
    EXPECT_TRUE(valideInactif());

    // Page 6: A back at 45°, the tangent instead of the values and the dashes.
    tireA(20);
    jusqua(6);
    EXPECT_EQ(ecran->figure().x(), 45);
    EXPECT_FALSE(ecran->figure().drapeaux.valeurs);
    EXPECT_TRUE(ecran->figure().drapeaux.tangente);
    EXPECT_FALSE(ecran->figure().drapeaux.pointilles);
    EXPECT_EQ(h.find("activite/clavier"), nullptr);
    EXPECT_TRUE(h.visible("activite/letT"));
    // The other accepted order of question 6: AB/TI = OA/OT.
    depose("questionPL1Q6", 6, 1), depose("questionPL1Q6", 4, 2);
    depose("questionPL1Q6", 1, 3), depose("questionPL1Q6", 3, 4);
    reponseJuste();
    EXPECT_EQ(look(), 7);
    EXPECT_FALSE(h.visible("activite/questionPL1Q6/etiquette1"));
    h.click("activite/btValider");
    EXPECT_EQ(look(), 8);
    // Question 7 in the other order: 1 × sin x / cos x.
    depose("questionPL1Q7", 1, 1), depose("questionPL1Q7", 3, 2), depose("questionPL1Q7", 2, 3);
    reponseJuste();
    EXPECT_EQ(look(), 9);
    h.click("activite/btValider");
    EXPECT_EQ(look(), 10);
    EXPECT_TRUE(valideInactif());
    EXPECT_TRUE(ecran->figure().drapeaux.valeurs && ecran->figure().drapeaux.pointilles &&
                ecran->figure().drapeaux.tangente);
    tireA(34);
    EXPECT_EQ(texte("tanTxt"), "0.6745");
    tape("0,6745");
    reponseJuste();
    EXPECT_EQ(look(), 11);
    EXPECT_EQ(h.find("activite/clavier"), nullptr);
    // A still moves on the summary.
    tireA(70);
    EXPECT_EQ(ecran->figure().x(), 70);
}

TEST_F(PlusLoin1Test, quitterDeLaPage4PuisRevenir) {
    const int menu = auMenu();
    entre();
    jusqua(4);
    tireA(16);
    tape("0,2");
    ASSERT_NE(h.find("activite/clavier"), nullptr);
    h.click("activite/btQuitter");
    h.frames(1);
    EXPECT_EQ(h.screen(), ecran::Menu);
    EXPECT_EQ(h.find("activite"), nullptr);
    EXPECT_EQ(h.listeners(), menu);
    // Clicks on the menu no longer reach the rule.
    h.clickAt(20, 20);
    EXPECT_EQ(h.listeners(), menu);
    entre();
    EXPECT_EQ(look(), 1);
    EXPECT_EQ(ecran->figure().x(), 45);
    EXPECT_EQ(texte("angleTxt"), QString::fromUtf8("45°"));
    EXPECT_FALSE(ecran->figure().drapeaux.valeurs || ecran->figure().drapeaux.pointilles ||
                 ecran->figure().drapeaux.tangente);
    EXPECT_TRUE(ecran->figure().drapeaux.triangle);
    EXPECT_EQ(texte("cosTxt"), "");
    EXPECT_EQ(affichage(), "?");
}

TEST_F(PlusLoin1Test, quitterDeChaquePageNeLaisseRien) {
    const int menu = auMenu();
    for (int p = 1; p <= 11; ++p) {
        for (bool enGlissant : {false, true}) {
            entre();
            jusqua(p);
            if (enGlissant) {
                const QPointF a = centreA();
                h.pressAt(a.x(), a.y());
                const QPointF q = ecranA(30);
                h.moveTo(q.x(), q.y());
                ASSERT_TRUE(ecran->figure().glissementEnCours());
                ecran->quitterPL1();
                h.releaseAt(q.x(), q.y());
            } else {
                h.click("activite/btQuitter");
            }
            h.frames(1);
            EXPECT_EQ(h.screen(), ecran::Menu) << p;
            EXPECT_EQ(h.stage().dragged(), nullptr) << p;
            EXPECT_EQ(h.listeners(), menu) << p << (enGlissant ? " dragging" : "");
        }
    }
}

// Every statement agrees with the answer the screen expects: the values typed are the ones the figure
// shows at the angles the statements name.
TEST_F(PlusLoin1Test, enoncesConformesAuxReponses) {
    EXPECT_TRUE(texte("enonce1").contains(QString::fromUtf8("OI\u00A0=\u00A0OJ\u00A0=\u00A01")));
    EXPECT_TRUE(texte("enonce4").contains(QString::fromUtf8("16°")));
    EXPECT_TRUE(texte("enonce5").contains(QString::fromUtf8("0,9397")));
    EXPECT_TRUE(texte("enonce10").contains(QString::fromUtf8("34°")));
    // Thales' equality is true either way up: the statement says which triangle goes on top, and every
    // accepted answer has that triangle's sides over those of the other.
    EXPECT_TRUE(texte("enonce6").contains(QString::fromUtf8("numérateurs les longueurs du triangle OAB")));
    const QStringList petit{"OA", "AB", "OB"}, grand{"OT", "TI", "OI"};
    for (const QStringList& sol : descriptionPL1Q6().solutions) {
        ASSERT_EQ(sol.size(), 4);
        for (int k : {0, 2}) {
            EXPECT_TRUE(petit.contains(sol[k]) && grand.contains(sol[k + 1])) << sol.join(' ').toStdString();
        }
    }
    EXPECT_EQ(cercleTrigo::texteValeur(std::sin(16 * std::numbers::pi / 180)).replace('.', ','),
              PlusLoin1::reponseQ4);
    EXPECT_EQ(cercleTrigo::texteValeur(std::cos(74 * std::numbers::pi / 180)).replace('.', ','),
              PlusLoin1::reponseQ4);
    EXPECT_EQ(cercleTrigo::texteTangente(34).replace('.', ','), PlusLoin1::reponseQ8);
    // Only 20° has the cosine 0.9397 among whole angles.
    for (int x = 0; x <= 90; ++x)
        EXPECT_EQ(cercleTrigo::texteValeur(std::cos(x * std::numbers::pi / 180)) == "0.9397", x == 20) << x;
}

} // namespace

namespace {

// Every part shown on every page, at both ends of A's course and in between, stays in the safe area
// of the 1024 × 768 frame; what the figure writes stays in its panel.
TEST_F(PlusLoin1Test, chaquePageDansLaZoneSure) {
    const QRectF sure(-470, -372, 940, 744);
    for (int p = 1; p <= 11; ++p) {
        jusqua(p);
        for (double a : {0.2, 16.0, 45.0, 60.0, 83.0, 89.8}) {
            tireA(a);
            for (const auto& enfant : page()->children()) {
                Node* n = enfant.get();
                if (!n->visible() || n->isMask() || !h.visible("activite/" + n->name())) continue;
                const QRectF b = n->bounds(page());
                if (b.isNull()) continue;
                EXPECT_TRUE(sure.contains(b))
                    << p << " " << a << " " << n->name().toStdString() << " " << b.left() << "," << b.top()
                    << " " << b.right() << "," << b.bottom();
            }
            const QRectF panneau = h.need("activite/cadreFigure")->bounds(page());
            for (const char* champ : {"cosTxt", "sinTxt", "tanTxt", "angleTxt", "letA", "letB", "letT"}) {
                Node* n = h.need(QStringLiteral("activite/") + champ);
                if (!n->visible() || n->bounds(page()).isNull()) continue;
                EXPECT_TRUE(panneau.contains(n->bounds(page()))) << p << " " << a << " " << champ;
            }
        }
    }
}

} // namespace

namespace {

// The three slot questions follow the standard rule of the validate button: with every target
// filled it takes the pointer; a label dropped on no free target unhooks the check at once, the
// button keeping its look and its pointer until the recount, which hooks the check again while
// every target is still filled.
TEST_F(PlusLoin1Test, questionsAEtiquettesEnModeStandard) {
    struct Question {
        int page;
        const char* groupe;
        std::vector<std::pair<int, int>> depots; // label, target
        int libre;                               // a label left at home
    } questions[] = {
        {2, "questionPL1Q2", {{1, 1}, {5, 2}, {3, 3}, {6, 4}}, 2},
        {6, "questionPL1Q6", {{1, 1}, {3, 2}, {6, 3}, {4, 4}}, 2},
        {8, "questionPL1Q7", {{3, 1}, {1, 2}, {2, 3}}, 0},
    };
    for (const auto& q : questions) {
        jusqua(q.page);
        ASSERT_NE(ecran->etiquettes(), nullptr) << q.page;
        EXPECT_EQ(ecran->etiquettes()->description().mode, ModeValider::Standard) << q.page;
        EXPECT_TRUE(valideInactif()) << q.page;
        EXPECT_FALSE(ecran->etiquettes()->valideBranche()) << q.page;
        for (const auto& [n, k] : q.depots)
            depose(q.groupe, n, k);
        EXPECT_TRUE(valideActif()) << q.page;
        EXPECT_TRUE(ecran->etiquettes()->valideBranche()) << q.page;
        // A label released over no target: the click on the button finds no judgement until the
        // recount, and the button keeps taking the pointer meanwhile.
        const int n = q.libre ? q.libre : q.depots.front().first;
        Node* groupe = h.need(QStringLiteral("activite/") + q.groupe);
        const QPointF vide = groupe->localToGlobal(QPointF(60, 240));
        const QPointF e = h.centre(QStringLiteral("activite/%1/etiquette%2").arg(q.groupe).arg(n));
        h.pressAt(e.x(), e.y());
        h.moveTo(vide.x(), vide.y());
        h.releaseAt(vide.x(), vide.y());
        EXPECT_FALSE(ecran->etiquettes()->valideBranche()) << q.page;
        EXPECT_EQ(h.look("activite/btValider"), 2) << q.page;
        EXPECT_TRUE(h.need("activite/btValider")->mouseEnabled()) << q.page;
        h.click("activite/btValider");
        h.advance(0.5);
        EXPECT_EQ(h.find("fenBilanExo"), nullptr) << q.page;
        // After the recount: active again with a spare label, inactive when a target was emptied.
        EXPECT_EQ(valideActif(), q.libre != 0) << q.page;
        EXPECT_EQ(ecran->etiquettes()->valideBranche(), q.libre != 0) << q.page;
        if (!q.libre) depose(q.groupe, n, q.depots.front().second);
        reponseJuste();
        EXPECT_EQ(look(), q.page + 1);
    }
}

// French typography in every text of the eleven pages: the typographic apostrophe, a no-break
// space before ":", ";", "!" and "?" and inside « ».
TEST_F(PlusLoin1Test, typographieDesTextes) {
    const QChar insecable(0x00A0);
    int textes = 0;
    std::function<void(const Node*)> parcourt = [&](const Node* n) {
        if (const auto* t = dynamic_cast<const TextField*>(n)) {
            ++textes;
            // The keypad's placeholder is the one bare "?".
            const QString s = t->name() == "affichage" ? QString() : t->text();
            const std::string nom = t->name().toStdString() + ": " + s.toStdString();
            EXPECT_FALSE(s.contains('\'')) << nom;
            for (int i = 0; i < s.size(); ++i) {
                const QChar c = s[i];
                if (QStringLiteral(":;!?»").contains(c)) {
                    EXPECT_TRUE(i > 0 && s[i - 1] == insecable) << nom;
                }
                if (c == QChar(0x00AB)) {
                    EXPECT_TRUE(i + 1 < s.size() && s[i + 1] == insecable) << nom;
                }
            }
        }
        for (const auto& e : n->children())
            parcourt(e.get());
    };
    parcourt(page());
    EXPECT_GT(textes, 40);
}

// The tangent at I and the segment [AT] are fine lines, one unit wide, in their colours.
TEST_F(PlusLoin1Test, tangenteEnTraitsFins) {
    jusqua(6);
    for (int x : {10, 45}) {
        tireA(x);
        int tangentes = 0;
        for (const auto& f : ecran->figure().dessin()->graphics().shapes())
            if (f.lineWidth > 0 && f.line == 0xA0D468u) {
                ++tangentes;
                EXPECT_DOUBLE_EQ(f.lineWidth, 1) << x;
            }
        EXPECT_GE(tangentes, 1) << x;
    }
    // [AT] goes on along the radius, up to 90° where (OA) runs beside the tangent.
    for (int x : {30, 80, 85, 89, 90}) {
        tireA(x - (x == 90 ? 0.2 : 0));
        ASSERT_EQ(ecran->figure().x(), x);
        const QPointF o = O(), a = ecran->figure().trace().A;
        int segments = 0;
        for (const auto& f : ecran->figure().dessin()->graphics().shapes()) {
            if (!(f.lineWidth == 1 && f.line == 0x454E5Du && f.path)) continue;
            ++segments;
            const QPainterPath& chemin = *f.path;
            for (int i = 0; i < chemin.elementCount(); ++i) {
                const QPointF v = QPointF(chemin.elementAt(i)) - o, u = a - o;
                const double n = std::hypot(v.x(), v.y());
                if (n < 1e-9) continue;
                EXPECT_NEAR((u.x() * v.y() - u.y() * v.x()) / (400 * n), 0, 1e-9) << x;
            }
        }
        EXPECT_EQ(segments, 1) << x;
    }
}

// Near 0° A, B, T and I come together: the letters and the value of tan x keep apart, each where
// its own rule puts it.
TEST_F(PlusLoin1Test, lettresDistinctesPresDeI) {
    jusqua(10);
    auto boite = [&](const QString& chemin) { return h.need("activite/" + chemin)->bounds(page()); };
    for (int x = 0; x <= 50; ++x) {
        tireA(x + (x == 0 ? 0.2 : 0));
        ASSERT_EQ(ecran->figure().x(), x);
        ASSERT_TRUE(h.visible("activite/letT"));
        const QRectF t = boite("letT"), tan = boite("tanTxt"), b = boite("letB/lettre"),
                     i = boite("cercle/lettreI");
        EXPECT_FALSE(t.intersects(tan)) << x;
        EXPECT_FALSE(b.intersects(i)) << x;
        // T's letter beside A's drawn point, not under it.
        Node* a = h.need("activite/point");
        EXPECT_FALSE(t.intersects(QRectF(a->x() - 14, a->y() - 14, 28, 28))) << x;
        EXPECT_NEAR(t.center().y(), ecran->figure().trace().T.y(), 1e-9) << x;
    }
    // Near 90° it is O, B and the value of cos x; near 0°, O and the value of sin x.
    for (int x = 0; x <= 90; ++x) {
        tireA(x + (x == 0 ? 0.2 : x == 90 ? -0.2 : 0));
        ASSERT_EQ(ecran->figure().x(), x);
        const QRectF o = boite("cercle/lettreO"), b = boite("letB/lettre");
        for (const char* valeur : {"cosTxt", "sinTxt"}) {
            EXPECT_FALSE(o.intersects(boite(valeur))) << x << " " << valeur;
            EXPECT_FALSE(b.intersects(boite(valeur))) << x << " " << valeur;
        }
    }
}

} // namespace

namespace {

// A key types on the press: pressed and released off it, it makes no click, so the rule has not seen
// the new text when the validate button is clicked. An entry no longer ready is not judged, and the
// button is put right.
TEST_F(PlusLoin1Test, saisieDevenueInvalideSansClicNonJugee) {
    for (int p : {1, 4, 10}) {
        jusqua(p);
        tape(p == 1 ? "5" : "0,5");
        ASSERT_TRUE(valideActif()) << p;
        const QPointF retour = h.centre("activite/clavier/btBack");
        h.pressAt(retour.x(), retour.y());
        h.releaseAt(5, 5);
        ASSERT_EQ(affichage(), p == 1 ? "?" : "0,") << p;
        h.click("activite/btValider");
        h.advance(0.5);
        EXPECT_EQ(h.find("fenBilanExo"), nullptr) << p;
        EXPECT_TRUE(valideInactif()) << p;
        EXPECT_EQ(look(), p);
        while (affichage() != "?")
            tape("<");
    }
}

} // namespace

namespace {

// The validate button lies on the card, shadow included, as far in from its right edge as from its
// bottom one, and clear of the keypad of every keypad question.
TEST_F(PlusLoin1Test, boutonValiderDansLeCoinDeLaCarte) {
    const QRectF carte = h.need("activite/carte")->graphics().bounds();
    // The card's face: its shadow lies 4 units under it.
    const QRectF face(carte.left(), carte.top(), carte.width(), carte.height() - 4);
    for (int p = 1; p <= 10; ++p) {
        jusqua(p);
        const QRectF b = h.need("activite/btValider")->bounds(page());
        EXPECT_TRUE(face.contains(b)) << p << " " << b.right() << "," << b.bottom();
        EXPECT_NEAR(face.right() - b.right(), face.bottom() - b.bottom(), 4) << p;
        if (Node* k = h.find("activite/clavier")) {
            EXPECT_FALSE(k->bounds(page()).intersects(b)) << p;
        }
    }
}

} // namespace

namespace {

// Near 0° the value of tan x, which the figure writes just right of I, meets A's drawn point: it is
// written over the point, never hidden under it.
TEST_F(PlusLoin1Test, valeurDeLaTangenteJamaisSousA) {
    jusqua(10);
    Node* a = h.need("activite/point");
    Node* tan = h.need("activite/tanTxt");
    int rencontres = 0;
    for (int x = 0; x <= 20; ++x) {
        tireA(x + (x == 0 ? 0.2 : 0));
        ASSERT_EQ(ecran->figure().x(), x);
        if (!tan->bounds(page()).intersects(a->bounds(page()))) continue;
        ++rencontres;
        EXPECT_GT(page()->childIndex(tan), page()->childIndex(a)) << x;
    }
    EXPECT_GT(rencontres, 0);
}

} // namespace
