// The numeric keypad and the line keypad: typing, the back key, limits, light-ups, places and the
// line keypad's moves between the fields of its host.
#include "Scene.h"
#include "art/Controls.h"
#include "platform/TextField.h"
#include "tools/OutilsReponse.h"
#include <gtest/gtest.h>

namespace {

// The colour a node's tint gives to a drawn colour.
Color teinte(const Node* n, Color dessinee) {
    // Feeding black and then white through the tint tells a full tint from a partial one: a full
    // tint gives the same colour for both, a partial one lets part of the drawn colour through.
    return n->colorTransform().apply(dessinee);
}

// Runs frames for `secondes` and tells whether the node's tint showed `couleur` in full at some frame.
bool atteint(Scene& scene, const Node* n, Color couleur, double secondes) {
    bool vu = false;
    // The loop does not stop at the first match, so the scene always moves on by the whole
    // duration: 0.15 s is nine frames at 60 a second. Waits that follow a call start from there.
    for (int i = 0; i < secondes * Clock::Fps; ++i) {
        scene.stage->advanceFrame();
        // Both extremes must give the colour in the same frame. The flag then stays set, because a
        // full tint may last a single frame before it fades.
        vu = vu || (teinte(n, 0x000000) == couleur && teinte(n, 0xFFFFFF) == couleur);
    }
    return vu;
}

struct ClavierNumTest : ::testing::Test {
    Scene scene;
    // Declared after the scene, so destroyed before it: members go in reverse order. The opposite
    // order, with the host gone first, has its own test below.
    OutilsReponse outils;
    ClavierNum* clavier = nullptr;

    void SetUp() override { clavier = outils.addClavierNum(scene.hote); }
    QString affichage() const { return clavier->affichage()->text(); }
    // Types through real presses on the keys and not by writing the text, so limits and light-ups
    // apply. "0,5" presses bt0, bt11 and bt5: the comma is the one key not named after its
    // character. No key is released and no frame passes between presses.
    void tape(const QString& touches) {
        for (QChar c : touches)
            scene.press(c == ',' ? QStringLiteral("clavier/bt11") : "clavier/bt" + QString(c));
    }
};

} // namespace

TEST_F(ClavierNumTest, StartsWithTheQuestionMarkAndTheFirstKeyReplacesIt) {
    EXPECT_EQ(affichage(), "?");
    EXPECT_TRUE(outils.hasClavier);
    tape("7");
    EXPECT_EQ(affichage(), "7");
    // Only the question mark is replaced; once a digit is there, the next one is appended, so 7
    // then 3 gives 73.
    tape("3");
    EXPECT_EQ(affichage(), "73");
}

TEST_F(ClavierNumTest, NothingIsCheckedWhileTyping) {
    tape(",,0");
    EXPECT_EQ(affichage(), ",,0");
    // Emptying brings back the state in which the next key starts a new text; otherwise the second
    // run would be added to ",,0".
    clavier->vide();
    tape("007,");
    EXPECT_EQ(affichage(), "007,");
}

TEST_F(ClavierNumTest, NineCharactersThenNothingAndNoLightUp) {
    tape("123456789");
    EXPECT_EQ(affichage(), "123456789");
    // The accepted 5 lit the key that is pressed again below. Its tint has to be over first, or
    // the final check would see the old light-up and not the effect of the refused press.
    scene.advance(1);
    Node* fond = scene.n("clavier/bt5/fond");
    ASSERT_TRUE(fond);
    tape("5");
    // Three frames fall inside the tenth of a second a light-up takes to rise, so a tint started
    // by the refused key would show here as a transform other than identity.
    scene.advance(0.05);
    EXPECT_EQ(affichage(), "123456789");
    EXPECT_TRUE(fond->colorTransform().identity());
}

TEST_F(ClavierNumTest, KeyLightsUpThenItsTintsAreRemoved) {
    Node* fond = scene.n("clavier/bt5/fond");
    Node* val = scene.n("clavier/bt5/val");
    tape("5");
    EXPECT_TRUE(atteint(scene, fond, 0x4FC0EC, 0.15));
    // This press comes 0.15 s after the first, while the key is fading back. The light-up must
    // start again and still reach its full colour.
    tape("5");
    EXPECT_TRUE(atteint(scene, val, 0xFFFFFF, 0.15));
    scene.advance(0.4);
    EXPECT_TRUE(scene.n("clavier/bt5/fond")->colorTransform().identity());
    EXPECT_TRUE(scene.n("clavier/bt5/val")->colorTransform().identity());
}

TEST_F(ClavierNumTest, LightUpTakesATenthThenThreeTenthsBackToTheDrawnColours) {
    // Lit in full at 0.1 s (6 frames), half-way back at 0.25 s, the tints gone at 0.4 s.
    Node* fond = scene.n("clavier/bt5/fond");
    Node* val = scene.n("clavier/bt5/val");
    tape("5");
    scene.stage->advance(0.1);
    EXPECT_EQ(teinte(fond, 0x000000), 0x4FC0ECu);
    EXPECT_EQ(teinte(val, 0x000000), 0xFFFFFFu);
    scene.stage->advance(0.15);
    // At 0.25 s the tint is neither gone nor full; a light-up that jumped straight back to the
    // drawn colours would fail one of these two checks.
    EXPECT_FALSE(fond->colorTransform().identity());
    EXPECT_NE(teinte(fond, 0x000000), 0x4FC0ECu);
    scene.stage->advance(0.15);
    EXPECT_TRUE(fond->colorTransform().identity());
    EXPECT_TRUE(val->colorTransform().identity());
}

TEST_F(ClavierNumTest, BackKey) {
    // Removing the last character leaves the question mark, never an empty display, and the
    // question mark itself cannot be removed. The comma counts as one character like the digits:
    // "0,5" becomes "0,".
    const struct { QString avant, apres; } cas[] = {{"5", "?"}, {"?", "?"}, {"12", "1"}, {"0,5", "0,"}};
    for (const auto& c : cas) {
        // Writing the text directly makes each case independent of what the previous one left.
        clavier->affichage()->setText(c.avant);
        scene.press("clavier/btBack");
        EXPECT_EQ(affichage(), c.apres) << c.avant.toStdString();
    }
}

TEST_F(ClavierNumTest, BackKeyLightsUpEvenOnTheQuestionMark) {
    scene.press("clavier/btBack");
    Node* fond = scene.n("clavier/btBack/fond");
    EXPECT_TRUE(atteint(scene, fond, 0xA57EE8, 0.15));
    scene.advance(0.4);
    // The back key does not end without a tint as the digit keys do: black still comes out as its
    // resting colour, so an identity check would fail here.
    EXPECT_EQ(teinte(fond, 0x000000), 0xFB6E53);
}

TEST_F(ClavierNumTest, BackKeyLightUpTiming) {
    Node* fond = scene.n("clavier/btBack/fond");
    clavier->affichage()->setText("12");
    scene.press("clavier/btBack");
    scene.stage->advance(0.1);
    EXPECT_EQ(teinte(fond, 0x000000), 0xA57EE8u);
    scene.stage->advance(0.3);
    EXPECT_EQ(teinte(fond, 0x000000), 0xFB6E53u);
    // White gives the resting colour too, so at rest the tint is still full and hides whatever
    // colour the background was drawn in.
    EXPECT_EQ(teinte(fond, 0xFFFFFF), 0xFB6E53u);
}

TEST_F(ClavierNumTest, FastRepeatedTapsAllCount) {
    // Presses without releases between them: each press types.
    Node* k = scene.n("clavier/bt4");
    for (int i = 0; i < 3; ++i)
        scene.pressAt(scene.centre(k));
    EXPECT_EQ(affichage(), "444");
}

TEST_F(ClavierNumTest, RemovingTakesTheKeypadAndItsHandlersAway) {
    const int avant = scene.stage->liveCount();
    // Without this check the zero expected at the end would also hold for a keypad that had never
    // hooked anything.
    EXPECT_GT(avant, 0);
    outils.removeClavierNum(scene.hote);
    EXPECT_EQ(scene.n("clavier"), nullptr);
    EXPECT_FALSE(outils.hasClavier);
    EXPECT_EQ(outils.clavier, nullptr);
    EXPECT_EQ(scene.stage->liveCount(), 0);
}

TEST(ClavierNum, ThreePlacesAndSizes) {
    const struct {
        // The three ways to add a keypad share one signature, so a pointer to member lets one loop
        // run them all.
        ClavierNum* (OutilsReponse::*add)(Node*);
        double x, y, w, h;
    } cas[] = {{&OutilsReponse::addClavierNum, 315, 128, 350, 390},
               {&OutilsReponse::addClavierNum2, 225, 163, 260, 290},
               {&OutilsReponse::addClavierNum3, 313, 140, 294, 327}};
    for (const auto& c : cas) {
        Scene scene(1920, 1080);
        OutilsReponse outils;
        ClavierNum* k = (outils.*c.add)(scene.hote);
        // Measured in the frame of the host, so the figures do not depend on the screen size. The
        // first keypad, 350 wide around x 315, runs from 140 to 490.
        const QRectF b = k->noeud()->bounds(scene.hote);
        EXPECT_NEAR(b.center().x(), c.x, 0.01);
        EXPECT_NEAR(b.center().y(), c.y, 0.01);
        EXPECT_NEAR(b.width(), c.w, 0.01);
        EXPECT_NEAR(b.height(), c.h, 0.01);
        EXPECT_EQ(k->noeud()->name(), "clavier");
        EXPECT_EQ(k->affichage()->text(), "?");
    }
}

TEST(ClavierNum, HostGoneFirstLeavesNothingToCrash) {
    Scene scene;
    // Held by pointer so that the test chooses the moment of destruction: after the host has gone,
    // the reverse of what the fixture does.
    auto outils = std::make_unique<OutilsReponse>();
    outils->addClavierNum(scene.hote);
    scene.hote->removeFromParent();
    // With its keypad gone along with the host, the tool answers with an empty text instead of
    // reading a display that no longer exists.
    EXPECT_EQ(outils->affichage(), "");
    outils.reset();
    EXPECT_EQ(scene.stage->liveCount(), 0);
}

/*---- Line keypad ----*/

namespace {

// A page like the curves screen's: five answer fields, their markers with two looks, five buttons.
struct ClavierLigneTest : ::testing::Test {
    Scene scene;
    OutilsReponse outils;
    std::vector<Connection> boutons;

    void SetUp() override {
        for (int i = 1; i <= 5; ++i) {
            auto* v = scene.hote->add<TextField>(QStringLiteral("val%1").arg(i));
            // The fields start empty, without the question mark that the numeric keypad shows, so
            // the first key is simply added.
            v->setText("");
            v->setPos(-400 + 160 * i, -200);
            Node* f = scene.hote->add<Node>(QStringLiteral("f%1").arg(i));
            f->setLookCount(2);
            Node* b = scene.hote->addChild(
                art::bouton(QStringLiteral("b%1").arg(i), QString::number(i), 80, 40, 0x3BAEDA));
            b->setPos(-400 + 160 * i, -100);
            // The handler is made here for a given field number, before any keypad exists; the
            // keypad moves only when the button is clicked.
            boutons.push_back(b->on(PointerType::Click, outils.switchClavier(scene.hote, i)));
        }
        // The first keypad gets its field and its limit of 5 straight from the caller. Later ones
        // come from the buttons, which bring their own limits: 6 for field 1, 2 for field 3.
        outils.addClavierLigne(scene.hote, champ(1), 5);
    }
    TextField* champ(int i) const { return scene.hote->findAs<TextField>(QStringLiteral("val%1").arg(i)); }
    void tape(const QString& touches) {
        for (QChar c : touches)
            scene.press(c == ',' ? QStringLiteral("clavier/bt11") : "clavier/bt" + QString(c));
    }
};

} // namespace

TEST_F(ClavierLigneTest, PlacedAcrossTheBottomOfItsHost) {
    const QRectF b = outils.clavier->noeud()->bounds(scene.hote);
    EXPECT_NEAR(b.center().x(), 0, 0.01);
    EXPECT_NEAR(b.center().y(), 215, 0.01);
    EXPECT_NEAR(b.width(), 936, 0.01);
    EXPECT_NEAR(b.height(), 100, 0.01);
}

TEST_F(ClavierLigneTest, FirstFieldTakesFiveCharactersAtLoadingAndSixAfterItsButton) {
    tape("1234567");
    // The 6 and the 7 are refused. After the click the same field has room for one more, so of
    // "67" only the 6 is taken.
    EXPECT_EQ(champ(1)->text(), "12345");
    scene.click(scene.n("b1"));
    ASSERT_TRUE(outils.clavierLigne());
    EXPECT_EQ(outils.clavierLigne()->valMax(), 6);
    tape("67");
    EXPECT_EQ(champ(1)->text(), "123456");
}

TEST_F(ClavierLigneTest, LimitTwoKeepsTheFirstTwoKeys) {
    scene.click(scene.n("b3"));
    EXPECT_EQ(outils.clavierLigne()->champCible(), champ(3));
    tape("693");
    EXPECT_EQ(champ(3)->text(), "69");
    scene.press("clavier/btBack");
    EXPECT_EQ(champ(3)->text(), "6");
}

TEST_F(ClavierLigneTest, KeysLightUpAsOnTheNumericKeypadButNotAtTheLimit) {
    Node* fond = scene.n("clavier/bt7/fond");
    tape("7");
    EXPECT_TRUE(atteint(scene, fond, 0x4FC0EC, 0.15));
    scene.advance(0.4);
    EXPECT_TRUE(fond->colorTransform().identity());
    scene.press("clavier/btBack");
    EXPECT_TRUE(atteint(scene, scene.n("clavier/btBack/fond"), 0xA57EE8, 0.15));
    scene.advance(0.4);
    EXPECT_EQ(teinte(scene.n("clavier/btBack/fond"), 0x000000), 0xFB6E53u);
    // At its limit the field takes nothing more and the key stays unlit.
    tape("12345");
    scene.advance(1);
    // Counting animations before and after the press, with no frame between, shows that the
    // refused key starts none. The second's wait above lets the earlier light-ups end.
    const int tweens = scene.stage->tweenCount();
    tape("7");
    EXPECT_EQ(champ(1)->text(), "12345");
    EXPECT_EQ(scene.stage->tweenCount(), tweens);
}

TEST_F(ClavierLigneTest, EmptyFieldGetsTheQuestionMarkRuleToo) {
    champ(2)->setText("?");
    scene.click(scene.n("b2"));
    tape("4");
    EXPECT_EQ(champ(2)->text(), "4");
    scene.press("clavier/btBack");
    EXPECT_EQ(champ(2)->text(), "?");
}

TEST_F(ClavierLigneTest, MovingToAnotherFieldKeepsWhatWasTypedAndMarksTheTarget) {
    tape("12");
    scene.click(scene.n("b4"));
    EXPECT_EQ(champ(1)->text(), "12");
    for (int i = 1; i <= 5; ++i) {
        // Exactly one field carries the darker colour and look 2, so a move must also restore the
        // field it leaves.
        EXPECT_EQ(champ(i)->color(), i == 4 ? 0x5A6B7A : 0x66758C) << i;
        EXPECT_EQ(scene.n(QStringLiteral("f%1").arg(i))->look(), i == 4 ? 2 : 1) << i;
    }
    // One keypad at a time: the old one went with its handlers.
    int claviers = 0;
    // Counted by hand because a search by name would give a single node even if two keypads were
    // there.
    for (const auto& c : scene.hote->children())
        claviers += c->name() == "clavier";
    EXPECT_EQ(claviers, 1);
}

TEST_F(ClavierLigneTest, MovesAndRemovalLeaveNoListenerBehind) {
    // One press handler on each of the twelve keys, whatever field the keypad types into.
    const int avecClavier = scene.stage->liveCount();
    outils.removeClavierLigne();
    // The five button handlers of the page stay, so the base count is not zero. The difference is
    // the ten digits, the comma and the back key.
    const int sans = scene.stage->liveCount();
    EXPECT_EQ(avecClavier - sans, 12);
    outils.addClavierLigne(scene.hote, champ(1), 5);
    for (int i = 1; i <= 5; ++i) {
        scene.click(scene.n(QStringLiteral("b%1").arg(i)));
        tape("1");
        scene.press("clavier/btBack");
        // Checked after each move, typed key and erasure, so a handler left behind shows at the
        // field that caused it and not only at the end.
        EXPECT_EQ(scene.stage->liveCount(), avecClavier) << i;
    }
    outils.removeClavierLigne();
    EXPECT_EQ(scene.n("clavier"), nullptr);
    EXPECT_EQ(outils.clavier, nullptr);
    EXPECT_EQ(scene.stage->liveCount(), sans);
}
