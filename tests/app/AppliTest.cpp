// The shell: start-up, the layout rule at three screen shapes, screen switching and what a screen
// leaves behind.
#include "app/Appli.h"
#include "EcranEssai.h"
#include "app/FenetresModales.h"
#include "platform/Stage.h"
#include "platform/System.h"
#include "probe/Harness.h"
#include "screens/TableEcrans.h"
#include <gtest/gtest.h>

namespace {

TEST(AppliTest, StartUpMeasuresTheScreenAndSetsTheDefaults) {
    Harness h(1280, 1024);
    h.start();
    Appli& a = h.app();
    EXPECT_EQ(a.largeurScene, 1280);
    EXPECT_EQ(a.hauteurScene, 1024);
    EXPECT_EQ(a.designPoint, (std::vector<double>{1, 0x3BAEDA, 0x3BAEDA}));
    EXPECT_EQ(a.designAngle, (std::vector<double>{0x7CBB46, 0.5}));
    EXPECT_EQ(a.designAngleDroit, (std::vector<double>{0xE9573E, 1}));
    EXPECT_EQ(a.designTriangle, (std::vector<double>{2, 0x65748B, 0xFFFFFF}));
    ASSERT_EQ(a.btColor.size(), 3u);
    EXPECT_EQ(a.btColor[2], (std::pair<Color, Color>{0xFB6E53, 0xE9573E}));
    EXPECT_EQ(a.btColorAP, (std::vector<Color>{0x7CBB46, 0x7D5ABE, 0x3BAEDA, 0xE9573E}));
    EXPECT_EQ(a.nom, "");
    EXPECT_EQ(a.numExoPourQRCode, 0);
    EXPECT_EQ(h.screen(), 2);
}

TEST(AppliTest, OnlyWindowsGoesToInteractiveFullScreen) {
    const struct {
        const char* os;
        bool plein;
    } table[] = {{"Windows 10", true},
                 {"Microsoft Windows 11", true},
                 {"Ubuntu 24.04", false},
                 {"macOS 14", false},
                 {"windows", false}};
    for (const auto& row : table) {
        sys::setOsNameOverride(row.os);
        EXPECT_EQ(Appli::pleinEcranInteractif(), row.plein) << row.os;
    }
    sys::setOsNameOverride({});
}

// The layout rule: the background covers the screen; the 1024 × 768 design area is scaled to the
// screen height and centred, with margins on wide screens and equal cuts on narrow ones.
TEST(AppliTest, LayoutRuleAtThreeScreenShapes) {
    const struct {
        int w, h;
        double gauche, largeur; // of the design area on the screen
    } table[] = {
        {1024, 768, 0, 1024},
        {1920, 1080, 240, 1440},
        {1280, 1024, -42.6667, 1365.3333},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.w);
        Harness h(row.w, row.h);
        demarreAvecEcranEssai(h);
        h.app().afficheEcran(10);
        Node* contenu = h.need("exercice");
        const QPointF hautGauche = contenu->localToGlobal(QPointF(-512, -384));
        const QPointF basDroit = contenu->localToGlobal(QPointF(512, 384));
        EXPECT_NEAR(hautGauche.x(), row.gauche, 1e-3);
        EXPECT_NEAR(hautGauche.y(), 0, 1e-9);
        EXPECT_NEAR(basDroit.x() - hautGauche.x(), row.largeur, 1e-3);
        EXPECT_NEAR(basDroit.y(), row.h, 1e-9);
        EXPECT_DOUBLE_EQ(contenu->scaleX(), contenu->scaleY());
        // The background is under everything and stretched to the whole screen.
        Node* fond = h.need("fond");
        EXPECT_EQ(h.root()->childIndex(fond), 0);
        const QRectF b = fond->bounds(nullptr);
        EXPECT_NEAR(b.left(), 0, 1e-6);
        EXPECT_NEAR(b.top(), 0, 1e-6);
        EXPECT_NEAR(b.width(), row.w, 1e-6);
        EXPECT_NEAR(b.height(), row.h, 1e-6);
    }
}

TEST(AppliTest, NumbersThatNameNoScreenAreIgnored) {
    Harness h;
    demarreAvecEcranEssai(h);
    const int menu = h.listeners();
    for (int n : {-3, 0, 1, 3, 4, 19, 22, 100}) {
        h.app().afficheEcran(n);
        EXPECT_EQ(h.screen(), 2) << n;
        EXPECT_NE(h.find("menu/te1"), nullptr) << n;
        EXPECT_EQ(h.listeners(), menu) << n;
    }
}

// A screen with no background of its own, as activity 5 is.
class EcranSansFond : public Ecran {
  public:
    explicit EcranSansFond(Appli& app) {
        auto page = std::make_unique<Node>();
        art::carte(page.get(), QRectF(-300, -200, 600, 400));
        app.chargeContenu(std::move(page), "activite");
    }
};

TEST(AppliTest, KeptBackgroundStaysForTheNextScreenAndGoesWithIt) {
    Harness h;
    h.start();
    h.app().fabriqueEcran = [](int n, Appli& app) -> std::unique_ptr<Ecran> {
        if (n == 9) return std::make_unique<EcranSansFond>(app);
        if (n == 8) return std::make_unique<EcranEssai>(app, false, nullptr);
        return creeEcran(n, app);
    };
    h.app().afficheEcran(8);
    Ref<Node> fond8(h.app().fond());
    ASSERT_TRUE(fond8);
    Ref<Node> contenu8(h.need("exercice"));
    h.app().afficheEcranGardantFond(9);
    EXPECT_EQ(h.screen(), 9);
    EXPECT_FALSE(contenu8) << "the first screen's content goes";
    ASSERT_TRUE(fond8) << "its background stays";
    EXPECT_EQ(h.app().fond(), fond8.get());
    EXPECT_NE(h.find("activite"), nullptr);
    h.app().retourMenu();
    EXPECT_FALSE(fond8) << "quitting the second screen removes the kept background";
    EXPECT_EQ(h.screen(), 2);
    EXPECT_NE(h.app().fond(), nullptr);
}

// Leaving from inside a screen's own handler: its nodes vanish at once, the object lives until the
// handler has returned, and the menu comes back with its own listeners only.
TEST(AppliTest, LeavingFromAScreensOwnHandler) {
    Harness h;
    demarreAvecEcranEssai(h);
    const int menu = h.listeners();
    h.click("menu/tp1");
    ASSERT_EQ(h.screen(), 13);
    Ref<Node> contenu(h.need("exercice"));
    h.click("exercice/btQuitter");
    EXPECT_EQ(h.screen(), 2);
    EXPECT_FALSE(contenu);
    EXPECT_EQ(h.root()->find("exercice"), nullptr);
    EXPECT_EQ(h.listeners(), menu);
}

TEST(AppliTest, WhateverAScreenPutOnTheStageGoesWithIt) {
    Harness h;
    demarreAvecEcranEssai(h);
    h.app().afficheEcran(16);
    Ref<Node> intrus(h.root()->add<Node>("intrus"));
    // Added while a window is shown, a screen's node goes under the window's cover.
    h.app().afficheBilanExo(1);
    Ref<Node> ajoute(h.app().ajouteSurScene(std::make_unique<Node>("ajoute")));
    EXPECT_LT(h.root()->childIndex(ajoute.get()), h.root()->childIndex(h.app().fenetres().cache()));
    h.app().retourMenu();
    EXPECT_FALSE(intrus);
    EXPECT_FALSE(ajoute);
}

// A screen whose screen-wide watcher is kept by the shell, and whose quit button leaves at once.
class EcranAGuetteur : public Ecran {
  public:
    EcranAGuetteur(Appli& app, int* entendus) {
        auto page = std::make_unique<Node>();
        page->addChild(art::boutonQuitter())->setPos(440, -330);
        Node* c = app.chargeContenu(std::move(page), "exercice");
        quitter_ =
            c->child("btQuitter")->on(PointerType::Click, [&app](const PointerEvent&) { app.retourMenu(); });
        garde(app.scene()->on(PointerType::Click, [entendus](const PointerEvent&) { ++*entendus; }));
    }

  private:
    Connection quitter_;
};

TEST(AppliTest, ScreenWideWatcherDoesNotHearTheClickThatLeaves) {
    Harness h;
    h.start();
    const int menu = h.listeners();
    int entendus = 0;
    h.app().fabriqueEcran = [&entendus](int n, Appli& app) -> std::unique_ptr<Ecran> {
        if (n == 15) return std::make_unique<EcranAGuetteur>(app, &entendus);
        return creeEcran(n, app);
    };
    h.click("menu/tp3");
    ASSERT_EQ(h.screen(), 15);
    const int avant = entendus;
    h.clickAt(100, 400);
    EXPECT_EQ(entendus, avant + 1);
    h.click("exercice/btQuitter");
    EXPECT_EQ(entendus, avant + 1);
    EXPECT_EQ(h.screen(), 2);
    EXPECT_EQ(h.listeners(), menu);
}

// Every screen of the table, entered and left, gives back exactly what the menu had.
TEST(AppliTest, EveryScreenLeavesNothingBehind) {
    Harness h;
    h.start();
    h.advance(0.5);
    const int menu = h.listeners();
    const int racine = h.root()->numChildren();
    for (int n = 5; n <= 21; ++n) {
        if (!Appli::ecranExiste(n)) continue;
        SCOPED_TRACE(n);
        h.app().afficheEcran(n);
        EXPECT_EQ(h.screen(), n);
        h.advance(1);
        h.app().retourMenu();
        h.advance(1);
        EXPECT_EQ(h.listeners(), menu);
        EXPECT_EQ(h.root()->numChildren(), racine);
    }
}

} // namespace
