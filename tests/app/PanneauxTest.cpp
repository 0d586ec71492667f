// The about and other-apps panels: their sizes, the cover, the links, the card glow and the ways
// they close.
#include "app/Panneaux.h"
#include "EcranEssai.h"
#include "app/Reglages.h"
#include "platform/Stage.h"
#include "probe/Harness.h"
#include <gtest/gtest.h>

namespace {

void attendPanneau(Harness& h) {
    h.advance(0.3);
}

// Both panels are drawn 1024 × 768: they grow from half to the largest size that fits 95 % of the
// screen, centred.
TEST(PanneauxTest, PanelsGrowToNinetyFivePercentOfTheScreen) {
    const struct {
        int w, h;
        double largeur, hauteur; // final size
    } table[] = {{1024, 768, 972.8, 729.6}, {1920, 1080, 1368, 1026}, {1280, 1024, 1216, 912}};
    for (const auto& row : table) {
        for (const char* bouton : {"titre/btInfos", "titre/btPub"}) {
            SCOPED_TRACE(std::string(bouton) + " " + std::to_string(row.w));
            Harness h(row.w, row.h);
            h.start();
            h.click(bouton);
            Node* p = h.app().panneaux().infos() ? h.app().panneaux().infos() : h.app().panneaux().showMore();
            ASSERT_NE(p, nullptr);
            QRectF b = p->bounds(nullptr);
            EXPECT_NEAR(b.width(), row.largeur / 2, 1e-6);
            EXPECT_NEAR(b.height(), row.hauteur / 2, 1e-6);
            EXPECT_DOUBLE_EQ(p->alpha(), 0);
            ASSERT_NE(h.app().panneaux().fondTrans(), nullptr);
            EXPECT_DOUBLE_EQ(h.app().panneaux().fondTrans()->alpha(), 1) << "the cover shows at once";
            attendPanneau(h);
            b = p->bounds(nullptr);
            EXPECT_NEAR(b.width(), row.largeur, 1e-6);
            EXPECT_NEAR(b.height(), row.hauteur, 1e-6);
            EXPECT_NEAR(b.center().x(), row.w / 2.0, 1e-6);
            EXPECT_NEAR(b.center().y(), row.h / 2.0, 1e-6);
            EXPECT_DOUBLE_EQ(p->alpha(), 1);
        }
    }
}

TEST(PanneauxTest, TitleButtonsDoNothingWhileAPanelIsOpen) {
    Harness h;
    h.start();
    h.click("titre/btInfos");
    attendPanneau(h);
    Node* infos = h.app().panneaux().infos();
    h.click("titre/btPub");
    h.click("titre/btInfos");
    h.click("menu/te1");
    attendPanneau(h);
    EXPECT_EQ(h.app().panneaux().showMore(), nullptr);
    EXPECT_EQ(h.app().panneaux().infos(), infos);
    EXPECT_EQ(h.screen(), 2);
    // Even a direct call while the panel is open opens no second one.
    h.app().panneaux().showMoreApplis();
    EXPECT_EQ(h.app().panneaux().showMore(), nullptr);
}

TEST(PanneauxTest, AboutPanelLinksWorkAtOnceAndLeaveItOpen) {
    Harness h;
    h.start();
    h.click("titre/btInfos");
    h.click("infos/btMail");
    EXPECT_EQ(h.lastLink(), reglages::lienMail());
    EXPECT_TRUE(h.lastLink().startsWith("mailto:"));
    EXPECT_TRUE(h.lastLink().endsWith("?subject=Ortalis"));
    h.click("infos/btTwitter");
    EXPECT_EQ(h.lastLink(), reglages::pageReseauSocial);
    attendPanneau(h);
    EXPECT_NE(h.app().panneaux().infos(), nullptr);
}

TEST(PanneauxTest, ClosingTheAboutPanelGivesTheTitleButtonsBack) {
    Harness h;
    h.start();
    const int menu = h.listeners();
    h.click("titre/btInfos");
    attendPanneau(h);
    h.click("infos/btFermer");
    h.advance(0.15);
    ASSERT_NE(h.app().panneaux().fondTrans(), nullptr);
    EXPECT_LT(h.app().panneaux().fondTrans()->alpha(), 1) << "the cover fades with the panel";
    h.click("titre/btPub"); // still covered: nothing
    h.advance(0.15);
    EXPECT_EQ(h.app().panneaux().infos(), nullptr);
    EXPECT_EQ(h.app().panneaux().fondTrans(), nullptr);
    EXPECT_EQ(h.app().panneaux().showMore(), nullptr);
    EXPECT_EQ(h.listeners(), menu);
    h.click("titre/btPub");
    EXPECT_NE(h.app().panneaux().showMore(), nullptr);
}

// A panel is painted as a picture made at its scale at rest while it grows and while it shrinks, also
// when it is closed before it has grown (then from the scale it had); at rest it paints as vectors.
TEST(PanneauxTest, PaintedAsAPictureOnlyWhileItGrowsOrShrinks) {
    for (const bool attendu : {true, false}) {
        SCOPED_TRACE(attendu ? "closed at rest" : "closed while growing");
        Harness h;
        h.start();
        h.click("titre/btInfos");
        Node* p = h.app().panneaux().infos();
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(p->pictureScale());
        const double repos = *p->pictureScale();
        EXPECT_DOUBLE_EQ(p->scaleX(), repos / 2);
        h.frames(4);
        EXPECT_EQ(p->pictureScale(), repos);
        if (attendu) {
            attendPanneau(h);
            EXPECT_DOUBLE_EQ(p->scaleX(), repos);
            EXPECT_FALSE(p->pictureScale());
        }
        const double depart = p->scaleX();
        h.click("infos/btFermer");
        EXPECT_EQ(p->pictureScale(), depart);
        h.frames(4);
        ASSERT_EQ(h.app().panneaux().infos(), p);
        EXPECT_EQ(p->pictureScale(), depart);
        attendPanneau(h);
        EXPECT_EQ(h.app().panneaux().infos(), nullptr);
    }
}

TEST(PanneauxTest, CardsOpenTheirPagesOnceThePanelHasGrown) {
    const int pages[12] = {197, 198, 199, 200, 201, 202, 209, 219, 227, 228, 233, 240};
    Harness h;
    h.start();
    h.click("titre/btPub");
    h.advance(0.1);
    h.click("showMore/card1");
    EXPECT_TRUE(h.links().isEmpty()) << "not yet registered";
    h.advance(0.2);
    for (int n = 1; n <= 12; ++n) {
        h.click(QString("showMore/card%1").arg(n));
        EXPECT_EQ(h.lastLink(), reglages::pageSite(pages[n - 1])) << n;
    }
    EXPECT_EQ(reglages::pageSite(209), "https://www.example.org/?p=209");
    EXPECT_NE(h.app().panneaux().showMore(), nullptr) << "opening a link leaves the panel open";
}

// The cards listen from the frame the growth ends (18 frames of 1/60 s), not one before.
TEST(PanneauxTest, CardsListenFromTheLastFrameOfTheGrowth) {
    for (int attente : {17, 18}) {
        SCOPED_TRACE(attente);
        Harness h;
        h.start();
        h.click("titre/btPub");
        h.frames(attente);
        h.click("showMore/card7");
        EXPECT_EQ(h.links().isEmpty(), attente < 18);
    }
}

// Closed while it still grows, the about panel shrinks from where it is to 75 % of its final size at
// opacity 0, with its cover fading, in 0.3 s; then the title buttons work again.
TEST(PanneauxTest, AboutPanelClosedWhileGrowing) {
    Harness h;
    h.start();
    const int menu = h.listeners();
    h.click("titre/btInfos");
    h.frames(6);
    Ref<Node> p(h.app().panneaux().infos());
    ASSERT_TRUE(p);
    h.click("infos/btFermer");
    const double largeur0 = p->bounds(nullptr).width(), alpha0 = p->alpha();
    ASSERT_LT(largeur0, 972.8);
    h.frames(9);
    // Linear, halfway: between where it was and 0.75 × 972.8, opacity halfway to 0.
    EXPECT_NEAR(p->bounds(nullptr).width(), (largeur0 + 0.75 * 972.8) / 2, 1e-6);
    EXPECT_NEAR(p->bounds(nullptr).center().x(), 512, 1e-6);
    EXPECT_NEAR(p->alpha(), alpha0 / 2, 1e-9);
    ASSERT_NE(h.app().panneaux().fondTrans(), nullptr);
    EXPECT_NEAR(h.app().panneaux().fondTrans()->alpha(), 0.5, 1e-9);
    h.frames(9);
    EXPECT_FALSE(p);
    EXPECT_EQ(h.app().panneaux().fondTrans(), nullptr);
    EXPECT_EQ(h.listeners(), menu);
    h.click("titre/btPub");
    EXPECT_NE(h.app().panneaux().showMore(), nullptr);
}

TEST(PanneauxTest, CardNamesThatAreNoCards) {
    for (const char* nom : {"card0", "card13", "card", "cardx", "card07", "card 1", "carte1", ""})
        EXPECT_EQ(Panneaux::pageDeCarte(nom), 0) << nom;
    EXPECT_EQ(Panneaux::pageDeCarte("card7"), 209);
    EXPECT_EQ(Panneaux::pageDeCarte("card12"), 240);
}

TEST(PanneauxTest, GlowSpreadsFromThePointerAndFades) {
    Harness h;
    h.start();
    h.click("titre/btPub");
    attendPanneau(h);
    Node* card = h.need("showMore/card6");
    Node* effet = h.need("showMore/card6/effet");
    card->setDropShadow(DropShadow{0x000000, 0.5, 6, 4, 45});
    // Twice the card's width over the glow's, both as drawn.
    const double attendu = 2 * card->graphics().bounds().width() / effet->graphics().bounds().width();
    EXPECT_GT(attendu, 2);
    const QRectF b = card->bounds(nullptr);
    const QPointF p(b.left() + b.width() * 0.25, b.top() + b.height() * 0.6);
    h.moveTo(p.x(), p.y());
    const QPointF local = card->globalToLocal(p);
    EXPECT_NEAR(effet->x(), local.x(), 1e-6);
    EXPECT_NEAR(effet->y(), local.y(), 1e-6);
    EXPECT_DOUBLE_EQ(effet->scaleX(), 1);
    EXPECT_DOUBLE_EQ(effet->alpha(), 0.3);
    h.advance(0.5);
    EXPECT_NEAR(effet->scaleX(), attendu, 1e-6);
    EXPECT_NEAR(effet->scaleY(), attendu, 1e-6);
    EXPECT_DOUBLE_EQ(effet->alpha(), 0.5);
    h.moveTo(5, 5);
    h.advance(0.5);
    EXPECT_DOUBLE_EQ(effet->alpha(), 0);
    ASSERT_TRUE(card->dropShadow().has_value());
    EXPECT_DOUBLE_EQ(card->dropShadow()->alpha, 0);
    EXPECT_DOUBLE_EQ(card->dropShadow()->blur, 0);
    EXPECT_EQ(card->dropShadow()->color, 0xCCCCCCu);
}

// The glow grows for 30 frames and fades for 30, linearly; the other-apps panel shrinks for 18 from
// its final size to 75 % of it at opacity 0, linearly, then goes.
TEST(PanneauxTest, GlowAndClosingTakeTheirFrames) {
    Harness h;
    h.start();
    h.click("titre/btPub");
    attendPanneau(h);
    Node* card = h.need("showMore/card3");
    Node* effet = h.need("showMore/card3/effet");
    const double fin = 2 * card->graphics().bounds().width() / effet->graphics().bounds().width();
    h.moveTo(card->bounds(nullptr).center().x(), card->bounds(nullptr).center().y());
    const struct {
        int frames;
        double echelle, alpha;
    } croissance[] = {
        {15, (1 + fin) / 2, 0.4}, {14, 1 + (fin - 1) * 29 / 30, 0.3 + 0.2 * 29 / 30}, {1, fin, 0.5}};
    for (const auto& c : croissance) {
        h.frames(c.frames);
        EXPECT_NEAR(effet->scaleX(), c.echelle, 1e-9);
        EXPECT_NEAR(effet->alpha(), c.alpha, 1e-9);
    }
    h.moveTo(5, 5);
    for (const auto& [frames, alpha] : {std::pair{15, 0.25}, {14, 0.5 / 30}, {1, 0.0}}) {
        h.frames(frames);
        EXPECT_NEAR(effet->alpha(), alpha, 1e-9);
    }

    Ref<Node> p(h.app().panneaux().showMore());
    const double largeur = p->bounds(nullptr).width();
    h.click("showMore/btFermer");
    h.frames(9);
    EXPECT_NEAR(p->bounds(nullptr).width(), largeur * (1 + 0.75) / 2, 1e-6);
    EXPECT_NEAR(p->alpha(), 0.5, 1e-9);
    h.frames(8);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->alpha(), 1.0 / 18, 1e-9);
    h.frames(1);
    EXPECT_FALSE(p);
}

TEST(PanneauxTest, OtherAppsPanelDropsItsCoverAtOnceWhenClosing) {
    Harness h;
    h.start();
    const int menu = h.listeners();
    h.click("titre/btPub");
    attendPanneau(h);
    h.click("showMore/btFermer");
    EXPECT_EQ(h.app().panneaux().fondTrans(), nullptr);
    ASSERT_NE(h.app().panneaux().showMore(), nullptr);
    h.advance(0.3);
    EXPECT_EQ(h.app().panneaux().showMore(), nullptr);
    EXPECT_EQ(h.listeners(), menu);
    h.click("titre/btInfos");
    EXPECT_NE(h.app().panneaux().infos(), nullptr);
}

// The menu can be used while the other-apps panel shrinks; if a screen opens, the panel still goes
// and nothing is registered on the title bar that is gone.
TEST(PanneauxTest, ClosingPanelWhileAMenuEntryIsClicked) {
    Harness h;
    demarreAvecEcranEssai(h);
    h.click("menu/te2");
    const int ecran = h.listeners();
    h.app().retourMenu();

    h.click("titre/btPub");
    attendPanneau(h);
    h.click("showMore/btFermer");
    h.advance(0.1);
    h.click("menu/te2");
    EXPECT_EQ(h.screen(), 11);
    h.advance(0.3);
    EXPECT_EQ(h.app().panneaux().showMore(), nullptr);
    EXPECT_EQ(h.find("showMore"), nullptr);
    EXPECT_EQ(h.listeners(), ecran);
}

TEST(PanneauxTest, PanelCoverIsDarkerAndOverEverything) {
    Harness h;
    h.start();
    Node* f = h.app().addFondTrans();
    EXPECT_EQ(h.root()->childIndex(f), h.root()->numChildren() - 1);
    EXPECT_EQ(f->bounds(nullptr), QRectF(0, 0, 1024, 768));
    ASSERT_FALSE(f->graphics().shapes().empty());
    EXPECT_EQ(f->graphics().shapes()[0].fill, Panneaux::CouleurFondTrans);
    EXPECT_DOUBLE_EQ(f->graphics().shapes()[0].fillAlpha, 0.7);
    EXPECT_EQ(h.stage().hitTarget(h.centre("menu/te1")), f);
}

} // namespace
