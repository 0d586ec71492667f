// Drag-to-target slots on a small page of our own: pick-up, drop onto the first free overlapping
// target, return home, the recount, the validate modes, and the questions described in the table.
#include "tools/EtiquettesCibles.h"
#include "Scene.h"
#include "art/Controls.h"
#include "platform/TextField.h"
#include "tools/InstancesCibles.h"
#include <gtest/gtest.h>

namespace {

constexpr double LargeurEtiquette = 100, HauteurEtiquette = 44;

// Drawn around its own origin, as the labels are, so a label lies on a target exactly when their
// positions are equal. At 110 × 50 the target is slightly larger than the 100 × 44 label.
Node* ajouteCible(Node* page, int k, QPointF p) {
    Node* c = page->add<Node>(QStringLiteral("cible%1").arg(k));
    c->graphics().lineStyle(2, 0x7E8DA4);
    c->graphics().drawRoundRect(-55, -25, 110, 50, 12);
    c->setPos(p.x(), p.y());
    return c;
}

Node* ajouteEtiquette(Node* page, const QString& nom) {
    Node* e = page->add<Node>(nom);
    e->graphics().beginFill(0xFFFFFF);
    e->graphics().lineStyle(2, 0x65748B);
    e->graphics().drawRoundRect(-LargeurEtiquette / 2, -HauteurEtiquette / 2, LargeurEtiquette,
                                HauteurEtiquette, 10);
    e->graphics().endFill();
    // The tool writes each label's text into this child, found by the name "val"; the tests read
    // it back the same way.
    art::texte(e, "val", "", 24, 0x454E5D, 0, -16, 0, TextAlign::Center);
    return e;
}

// Three targets, the first two side by side, and four labels below them; drawn on a content
// scaled to a 1280 × 720 screen, so that page and screen frames differ.
struct EtiquettesCiblesTest : ::testing::Test {
    Scene scene{1280, 720};
    Node* page = nullptr;
    Node* btValider = nullptr;
    std::vector<int> resultats;
    std::unique_ptr<EtiquettesCibles> question;

    static DescriptionCibles description() {
        DescriptionCibles d;
        d.nbEtiquettes = 4;
        d.nbCibles = 3;
        // Four texts for three targets: "AB²" belongs to no accepted order, so the tests have a
        // wrong label to lay and a spare one to drop elsewhere.
        d.textes = {"AB", "AC", "BC", "AB²"};
        // One rectangle serves all the labels; a test that needs different limits gives one for
        // each label. It bounds a label's position, here x from -480 to 480 and y from -300 to
        // 300.
        d.zones = {QRectF(-480, -300, 960, 600)};
        d.maisons = {QPointF(-300, 200), QPointF(-150, 200), QPointF(0, 200), QPointF(150, 200)};
        // Two accepted orders which differ by the exchange of AB and AC. The text for target 1
        // comes first.
        d.solutions = {{"AB", "AC", "BC"}, {"AC", "AB", "BC"}};
        return d;
    }

    // Builds the page only. The tool is opened by each test, which can first move a label or
    // change the button to see what opening does to them.
    void SetUp() override {
        page = scene.hote->add<Node>("page");
        ajouteCible(page, 1, {-200, -100});
        // Targets 1 and 2 are 110 apart and 110 wide, so their edges meet at x -145. A label
        // centred there covers x -195 to -95 and overlaps both.
        ajouteCible(page, 2, {-90, -100});
        ajouteCible(page, 3, {150, -100});
        for (int n = 1; n <= 4; ++n)
            ajouteEtiquette(page, QStringLiteral("etiquette%1").arg(n));
        btValider = page->addChild(art::boutonValider());
        btValider->setPos(350, 300);
    }
    void ouvre(DescriptionCibles d = description()) {
        // The new tool is built before the assignment destroys an earlier one. Loops that open
        // several tools therefore reset the pointer at the end of each turn, so that two never
        // share the page.
        question = std::make_unique<EtiquettesCibles>(page, btValider, std::move(d),
                                                      [this](int erreurs) { resultats.push_back(erreurs); });
    }

    Node* etiquette(int n) const { return page->child(QStringLiteral("etiquette%1").arg(n)); }
    Node* cible(int k) const { return page->child(QStringLiteral("cible%1").arg(k)); }
    QPointF pos(const Node* n) const { return {n->x(), n->y()}; }
    // The pointer works in screen coordinates and the page is scaled, so each page point goes
    // through here before it is given to the scene.
    QPointF ecran(QPointF p) const { return page->localToGlobal(p); }

    // Presses on the label, carries it to a point of the page and releases it there.
    void lache(int n, QPointF vers) {
        scene.press(etiquette(n));
        // The pointer goes in five equal steps from the label's centre, so the drag sees moves on
        // the way and not a single jump. The fifth step is exactly the release point.
        const QPointF a = scene.centre(etiquette(n)), b = ecran(vers);
        for (int i = 1; i <= 5; ++i)
            scene.moveTo(a + (b - a) * (i / 5.0));
        scene.releaseAt(b);
    }
    // The same, and the snap and its recount are over.
    void pose(int n, QPointF vers) {
        lache(n, vers);
        // Half a second covers the 0.4 s snap and the recount at its end. Tests that look at the
        // state in between use lache and count their own time.
        scene.advance(0.5);
    }
    void pose(int n, int k) { pose(n, pos(cible(k))); }
    // Counted from zero while targets are numbered from 1: the flag of target 1 comes first.
    // arrayRep follows the same order.
    std::vector<bool> drapeaux() const { return question->arrayCible(); }
};

} // namespace

TEST_F(EtiquettesCiblesTest, SetUpWritesTextsSendsLabelsHomeAndShowsTheButtonInactive) {
    // The label and the button are put in a wrong state on purpose, so the checks below prove that
    // opening resets them and does not merely find them right.
    etiquette(2)->setPos(0, 0);
    btValider->setLook(2);
    ouvre();
    EXPECT_EQ(etiquette(4)->childAs<TextField>("val")->text(), "AB²");
    EXPECT_EQ(pos(etiquette(2)), QPointF(-150, 200));
    EXPECT_FALSE(etiquette(1)->mouseChildren());
    EXPECT_EQ(btValider->look(), 1);
    EXPECT_FALSE(question->valideBranche());
    EXPECT_EQ(drapeaux(), std::vector<bool>(3, false));
}

TEST_F(EtiquettesCiblesTest, PickUpPutsTheLabelOnTopAndFollowsThePointerInsideItsRectangle) {
    ouvre();
    scene.press(etiquette(1));
    // The last child is drawn over the others, so the carried label passes in front of the other
    // labels and the targets.
    EXPECT_EQ(page->childIndex(etiquette(1)), page->numChildren() - 1);
    scene.moveTo(ecran({0, 0}));
    EXPECT_EQ(pos(etiquette(1)), QPointF(0, 0));
    scene.moveTo(ecran({-600, -350}));
    // The label's position is held at the corner of the rectangle, so half of its width and height
    // may stick out beyond it.
    EXPECT_EQ(pos(etiquette(1)), QPointF(-480, -300));
}

TEST_F(EtiquettesCiblesTest, LabelOverTwoFreeTargetsLandsOnTheLowerNumbered) {
    ouvre();
    // Half-way between targets 1 and 2: it overlaps both.
    pose(3, QPointF(-145, -100));
    EXPECT_EQ(pos(etiquette(3)), pos(cible(1)));
    EXPECT_EQ(drapeaux(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(question->arrayRep()[0], "BC");
    // A target without a label has a null text, which differs from a label whose text is empty.
    EXPECT_TRUE(question->arrayRep()[1].isNull());
}

TEST_F(EtiquettesCiblesTest, OccupiedTargetRefusesAndTheLabelGoesHome) {
    ouvre();
    pose(1, 1);
    pose(2, 1);
    // Target 1 is the only one under the label and its flag is up, so the drop counts as failed
    // even though it was aimed exactly.
    EXPECT_EQ(pos(etiquette(2)), QPointF(-150, 200));
    EXPECT_EQ(pos(etiquette(1)), pos(cible(1)));
    EXPECT_EQ(question->arrayRep()[0], "AB");
}

TEST_F(EtiquettesCiblesTest, TapOnALyingLabelSendsItHomeUnlessAnotherFreeTargetOverlaps) {
    ouvre();
    pose(1, 1);
    // A click lifts the label and drops it where it lay. Its own target still counts as occupied,
    // so it is not a free place to land and the label goes home.
    scene.click(etiquette(1));
    scene.advance(0.5);
    EXPECT_EQ(pos(etiquette(1)), QPointF(-300, 200));
    EXPECT_EQ(drapeaux(), std::vector<bool>(3, false));

    pose(1, 1);
    pose(1, QPointF(-145, -100)); // over its own target and the free target 2
    // Target 1 has the lower number but is occupied by this very label, so the free target 2 wins.
    EXPECT_EQ(pos(etiquette(1)), pos(cible(2)));
    EXPECT_EQ(drapeaux(), (std::vector<bool>{false, true, false}));
}

TEST_F(EtiquettesCiblesTest, MovingALabelToAFreeTargetEmptiesTheFirstAtTheRecount) {
    ouvre();
    pose(1, 1);
    pose(2, 2);
    pose(3, 3);
    EXPECT_EQ(btValider->look(), 2);
    // Released at (-90, 100), the label covers y 78 to 122 and no target reaches below y -75. Its
    // recount frees target 1, without which the move of label 2 there would be refused.
    lache(1, pos(cible(2)) + QPointF(0, 200)); // nowhere: home
    scene.advance(0.5);
    pose(2, 1);
    // Nothing announces that target 2 was left. The recount looks at where the labels lie now,
    // finds none there and lowers its flag.
    EXPECT_EQ(drapeaux(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(btValider->look(), 1);
    EXPECT_FALSE(question->valideBranche());
}

TEST_F(EtiquettesCiblesTest, TwoLabelsOnOneFreeTargetWithinTheSnapBothLand) {
    ouvre();
    lache(1, pos(cible(3)));
    // Shorter than the snap, so label 1 is still moving and no recount has raised the flag of
    // target 3. Label 2 therefore finds it free as well.
    scene.advance(0.1);
    lache(2, pos(cible(3)));
    scene.advance(0.6);
    EXPECT_EQ(pos(etiquette(1)), pos(cible(3)));
    EXPECT_EQ(pos(etiquette(2)), pos(cible(3)));
    EXPECT_EQ(drapeaux(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(question->arrayRep()[2], "AC"); // the higher-numbered label's text stays
}

TEST_F(EtiquettesCiblesTest, ValidateButtonUnhookedAtOnceOnAFailedDropAndRestoredByTheRecount) {
    ouvre();
    pose(1, 1);
    pose(2, 2);
    // Two targets out of three are filled: the check is hooked only once none is empty.
    EXPECT_FALSE(question->valideBranche());
    pose(3, 3);
    EXPECT_EQ(btValider->look(), 2);
    EXPECT_TRUE(question->valideBranche());

    lache(4, QPointF(300, 0)); // over no target
    // Until the recount the button still looks active but a click gives no result. Label 4 was not
    // on a target, so the three stay filled and the recount hooks the check again.
    EXPECT_FALSE(question->valideBranche());
    EXPECT_EQ(btValider->look(), 2); // the look waits for the recount
    scene.click(btValider);
    EXPECT_TRUE(resultats.empty());
    scene.advance(0.5);
    EXPECT_TRUE(question->valideBranche());
    EXPECT_EQ(btValider->look(), 2);
    scene.click(btValider);
    EXPECT_EQ(resultats, std::vector<int>{0});
}

TEST_F(EtiquettesCiblesTest, WrongAnswerChangesNothingAndGivesTheSameFeedbackAgain) {
    ouvre();
    pose(4, 1);
    pose(2, 2);
    pose(3, 3);
    scene.click(btValider);
    scene.click(btValider);
    // "AB²" on target 1 makes the answer wrong. The second click reports the same value because a
    // wrong answer neither unhooks the check nor moves a label.
    EXPECT_EQ(resultats, (std::vector<int>{1, 1}));
    EXPECT_EQ(pos(etiquette(4)), pos(cible(1)));
    EXPECT_EQ(btValider->look(), 2);
    // Any accepted order is right.
    pose(4, QPointF(300, 0));
    pose(2, QPointF(300, 0));
    // Targets 1 and 2 were emptied just above, which they must be to accept new labels. AC then
    // AB, with BC still on target 3, is the second accepted order.
    pose(2, 1);
    pose(1, 2);
    scene.click(btValider);
    EXPECT_EQ(resultats.back(), 0);
}

TEST_F(EtiquettesCiblesTest, SnapTakesFourTenthsWithAnOvershootAndTheRecountComesAtItsEnd) {
    ouvre();
    // Released left of target 3 (still overlapping it): the label moves right and overshoots.
    const QPointF but = pos(cible(3));
    // Released at x 90, the label covers 40 to 140 and target 3 starts at 95, so they overlap and
    // the label has 60 to travel to the right.
    lache(1, but - QPointF(60, 0));
    double xMax = pos(etiquette(1)).x();
    // The snap's 0.4 s is 24 frames. The loop stops after 23, so the frame advanced below is the
    // one that ends the movement and runs the recount.
    for (int i = 1; i < 24; ++i) {
        scene.stage->advanceFrame();
        xMax = std::max(xMax, pos(etiquette(1)).x());
    }
    // A margin of one unit, so that a rounding error at the end of the movement cannot pass for an
    // overshoot.
    EXPECT_GT(xMax, but.x() + 1);
    EXPECT_EQ(drapeaux(), std::vector<bool>(3, false)); // not yet recounted at 23 frames
    scene.stage->advanceFrame();
    EXPECT_EQ(pos(etiquette(1)), but);
    EXPECT_EQ(drapeaux(), (std::vector<bool>{false, false, true}));
}

TEST_F(EtiquettesCiblesTest, HookingTwiceHasNoFurtherEffect) {
    ouvre();
    pose(1, 1);
    pose(2, 2);
    pose(3, 3);
    const int branche = scene.stage->liveCount();
    // Each recount with every target filled asks for the check to be hooked. The count must not
    // grow, and one click must give one result; a second handler would give two.
    question->checkCibles();
    question->checkCibles();
    EXPECT_EQ(scene.stage->liveCount(), branche);
    scene.click(btValider);
    EXPECT_EQ(resultats, std::vector<int>{0});
}

TEST_F(EtiquettesCiblesTest, ReleaseOffTheHeldBackLabelStillDropsIt) {
    // A lifted finger or button ends the drag wherever the pointer is: a label never stays on a
    // pointer that is no longer pressed. The drop is judged on the label where it stopped.
    struct Cas {
        const char* nom;
        QPointF pointeur;           // where the pointer is released, beyond the label's rectangle
        QPointF arret;              // where the rectangle held the label back
        std::vector<bool> drapeaux; // after the snap and its recount
    };
    DescriptionCibles d = description();
    d.zones = {QRectF(-480, -300, 960, 600), QRectF(-480, -300, 960, 600), QRectF(-480, -300, 960, 600),
               QRectF(-400, -300, 550, 600)}; // label 4 may not go right of x 150
    const Cas cas[] = {
        {"below the rectangle, over no target: home", {0, 380}, {0, 300}, {false, false, false}},
        {"right of target 3, held on it: it lands there", {260, -100}, {150, -100}, {false, false, true}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ouvre(d);
        // The expected flag of target 3 also chooses the label: 4 for the case that lands there, 1
        // for the case that goes home.
        const int n = c.drapeaux[2] ? 4 : 1;
        scene.press(etiquette(n));
        scene.moveTo(ecran(c.pointeur));
        EXPECT_EQ(pos(etiquette(n)), c.arret);
        scene.releaseAt(ecran(c.pointeur));
        EXPECT_EQ(scene.stage->dragged(), nullptr);
        scene.moveTo(ecran({-400, -250})); // the free pointer moves on: the label does not follow
        scene.advance(0.5);
        EXPECT_EQ(drapeaux(), c.drapeaux);
        EXPECT_EQ(pos(etiquette(n)), c.drapeaux[2] ? pos(cible(3)) : d.maison(n));
        // Destroyed before the next turn opens its own tool on the same labels.
        question.reset();
    }
}

TEST_F(EtiquettesCiblesTest, PickingUpAnotherLabelLeavesTheFirstWhereItWasDropped) {
    // Label 1 may not go right of x 0, so it cannot follow the pointer onto label 4; released
    // there, it goes home, and the next press takes label 4 alone.
    DescriptionCibles d = description();
    // Inside this test the name is a rectangle and hides the fixture's page node.
    const QRectF page(-480, -300, 960, 600);
    d.zones = {QRectF(-480, -300, 480, 600), page, page, page};
    ouvre(d);
    scene.press(etiquette(1));
    // Label 1 follows the pointer only as far as x 0, while label 4 waits at x 150. The release
    // thus happens over label 4 with label 1 held elsewhere.
    scene.moveTo(scene.centre(etiquette(4)));
    scene.releaseAt(scene.centre(etiquette(4)));
    EXPECT_EQ(scene.stage->dragged(), nullptr);
    // Starts while label 1 is still on its way home, so the two movements overlap. The wait inside
    // pose is long enough for both to end.
    pose(4, 3);
    EXPECT_EQ(pos(etiquette(1)), QPointF(-300, 200));
    EXPECT_EQ(pos(etiquette(4)), pos(cible(3)));
    EXPECT_EQ(question->arrayRep()[2], "AB²");
}

TEST_F(EtiquettesCiblesTest, NoRecountOnceThePageIsGone) {
    ouvre();
    pose(1, 1);
    pose(2, 2);
    lache(3, pos(cible(3)));
    page->removeFromParent();
    // The labels, the targets and the button went with the page, so the helpers that search it
    // must not be called from here on.
    page = nullptr;
    scene.advance(1);
    // Target 3 keeps the false of the last recount: the snap of label 3 did not end in one,
    // although more than its 0.4 s has passed.
    EXPECT_EQ(drapeaux(), (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(question->valideBranche());
    question.reset();
    EXPECT_EQ(scene.stage->liveCount(), 0);
}

TEST_F(EtiquettesCiblesTest, QuestionLeftWhileALabelIsOnItsWay) {
    ouvre();
    lache(1, pos(cible(1)));
    question.reset();
    scene.advance(1);
    // The movement does not need the tool: the label still reaches its target after the tool is
    // destroyed, and nothing stays alive afterwards.
    EXPECT_EQ(pos(etiquette(1)), pos(cible(1)));
    EXPECT_EQ(scene.stage->liveCount(), 0);
}

// The last label is on its way to the last free target: its snap's recount would arm the button.
// Once the hooks are gone, or the tool itself, the label still lands but nothing is recounted.
TEST_F(EtiquettesCiblesTest, ASnapUnderWayEndsWithoutItsRecountOnceTheHooksAreGone) {
    struct Cas {
        const char* nom;
        // Receives the fixture as an argument, so the lambdas of the table capture nothing.
        std::function<void(EtiquettesCiblesTest&)> coupe;
        bool recompte;
    };
    const Cas cas[] = {
        {"nothing stops it: the recount arms the button", [](EtiquettesCiblesTest&) {}, true},
        {"the hooks removed", [](EtiquettesCiblesTest& t) { t.question->desactiveSelecteurs(); }, false},
        {"the hooks set again", [](EtiquettesCiblesTest& t) { t.question->activeSelecteurs(); }, false},
        {"the tool destroyed", [](EtiquettesCiblesTest& t) { t.question.reset(); }, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        for (int n = 1; n <= 4; ++n)
            etiquette(n)->setVisible(true); // removing the hooks hid them
        // Opening sends the labels home and makes the button inactive, so each case starts with
        // empty targets whatever the previous one left.
        ouvre();
        pose(1, 1);
        pose(2, 2);
        lache(3, pos(cible(3)));
        c.coupe(*this);
        scene.advance(1);
        EXPECT_EQ(pos(etiquette(3)), pos(cible(3)));
        // With targets 1 and 2 already filled, the recount for label 3 is the only thing that can
        // give look 2, so the look shows whether it ran.
        EXPECT_EQ(btValider->look(), c.recompte ? 2 : 1);
        EXPECT_EQ(btValider->mouseEnabled(), c.recompte);
        // Empty in the case that destroys the tool, where only the label and the button can still
        // be examined.
        if (question) {
            EXPECT_EQ(drapeaux(), (std::vector<bool>{true, true, c.recompte}));
        }
        question.reset();
        EXPECT_EQ(scene.stage->liveCount(), 0);
    }
}

TEST_F(EtiquettesCiblesTest, LeavingTheQuestionUnhooksAndHidesEveryLabel) {
    ouvre();
    pose(1, 1);
    pose(2, 2);
    pose(3, 3);
    question->desactiveSelecteurs();
    for (int n = 1; n <= 4; ++n)
        EXPECT_FALSE(etiquette(n)->visible()) << n;
    // All three targets are filled, which would normally keep the check hooked: removing the hooks
    // takes it away whatever the flags say.
    EXPECT_FALSE(question->valideBranche());
    scene.click(btValider);
    EXPECT_TRUE(resultats.empty());
    question.reset();
    EXPECT_EQ(scene.stage->liveCount(), 0);
}

// A page's validate button is deaf while inactive (the activity base leaves it so): the recount
// lets it take the pointer once every target is filled, and stops it when one is emptied.
TEST_F(EtiquettesCiblesTest, StandardModeLetsTheButtonHearOnlyWhileEveryTargetIsFilled) {
    // Turned on beforehand so that the next check proves that opening the question turns it off.
    btValider->setMouseEnabled(true);
    ouvre();
    EXPECT_FALSE(btValider->mouseEnabled());
    pose(1, 1);
    pose(2, 2);
    EXPECT_FALSE(btValider->mouseEnabled());
    pose(3, 3);
    EXPECT_TRUE(btValider->mouseEnabled());
    scene.click(btValider);
    EXPECT_EQ(resultats, std::vector<int>{0});
    pose(3, QPointF(300, 0));
    EXPECT_FALSE(btValider->mouseEnabled());
    EXPECT_EQ(btValider->look(), 1);
}

TEST_F(EtiquettesCiblesTest, ModeBKeepsTheCheckHookedAndTurnsThePointerOnAndOff) {
    DescriptionCibles d = description();
    d.mode = ModeValider::B;
    // A landing offset: labels stop 2 to the right of the target's position. The recount must
    // still count them as lying on it, or the button would never become active below.
    d.decalage = QPointF(2, 0);
    ouvre(d);
    // The check is hooked from the opening, with no target filled. What holds back a click in this
    // mode is the pointer setting of the button, not the hook.
    EXPECT_TRUE(question->valideBranche());
    EXPECT_FALSE(btValider->mouseEnabled());
    pose(1, 1);
    EXPECT_EQ(pos(etiquette(1)), pos(cible(1)) + QPointF(2, 0));
    pose(2, 2);
    pose(3, 3);
    EXPECT_TRUE(btValider->mouseEnabled());
    EXPECT_EQ(btValider->look(), 2);
    lache(4, QPointF(300, 0));
    // A failed drop acts at once here too, but on the pointer and not on the hook. The look does
    // not change, and the recount turns the pointer on again since the three targets are still
    // filled.
    EXPECT_FALSE(btValider->mouseEnabled());
    EXPECT_EQ(btValider->look(), 2);
    scene.advance(0.5);
    EXPECT_TRUE(btValider->mouseEnabled());
    scene.click(btValider);
    EXPECT_EQ(resultats, std::vector<int>{0});
}

TEST_F(EtiquettesCiblesTest, HostModeReportsDropsAndRecountsAndLeavesTheButtonAlone) {
    DescriptionCibles d = description();
    d.mode = ModeValider::Hote;
    ouvre(d);
    std::vector<std::pair<int, QString>> depots;
    int recomptes = 0;
    question->surDepot = [&](int k, const QString& t) { depots.emplace_back(k, t); };
    question->apresRecompte = [&](const std::vector<bool>&) { ++recomptes; };
    btValider->setMouseEnabled(true);
    pose(2, 1);
    pose(1, QPointF(300, 0));
    // Only the drop that landed is reported, with the target's number counted from 1 and the
    // label's text. The failed one gives no report.
    EXPECT_EQ(depots, (std::vector<std::pair<int, QString>>{{1, "AC"}}));
    // Both drops end with a recount, the failed one included, so a host that follows the flags is
    // told even when a label only goes home.
    EXPECT_EQ(recomptes, 2);
    EXPECT_TRUE(btValider->mouseEnabled());
    EXPECT_EQ(btValider->look(), 1);
    EXPECT_FALSE(question->valideBranche());
}

TEST_F(EtiquettesCiblesTest, FixedLabelIsNeverPickedUpButCountsAtTheRecount) {
    DescriptionCibles d = description();
    d.fixes = {1};
    etiquette(1)->setPos(-200, -100); // drawn lying on target 1
    ouvre(d);
    // Opening leaves a fixed label where the page drew it, although the description gives it a
    // home like the others.
    EXPECT_EQ(pos(etiquette(1)), QPointF(-200, -100));
    scene.press(etiquette(1));
    scene.moveTo(ecran({0, 0}));
    scene.releaseAt(ecran({0, 0}));
    EXPECT_EQ(pos(etiquette(1)), QPointF(-200, -100));
    pose(2, 2);
    // Label 1 was never dropped, yet its target counts as filled: the recount goes by where labels
    // lie and not by a record of drops.
    EXPECT_EQ(drapeaux(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(question->arrayRep()[0], "AB");
}

/*---- The questions of the table ----*/

namespace {

// A page for a described question: its targets in a row far apart, its labels at their homes.
struct PageQuestion {
    Scene scene;
    Node* page;
    Node* bt;
    // Last member, so destroyed before the scene whose nodes it works on.
    std::unique_ptr<EtiquettesCibles> q;

    explicit PageQuestion(const DescriptionCibles& d) {
        page = scene.hote->add<Node>("activite");
        // Targets are 150 apart, so one starts 95 from its neighbour's centre while a label
        // reaches only 50 from its own. A label laid on one target can never touch the next.
        for (int k = 1; k <= d.nbCibles; ++k)
            ajouteCible(page, k, {-450.0 + 150 * (k - 1), -330});
        for (int n = 1; n <= d.nbEtiquettes; ++n) {
            Node* e = ajouteEtiquette(page, d.prefixe + QString::number(n));
            e->setPos(-450 + 110 * (n - 1), 330);
        }
        bt = page->addChild(art::boutonValider());
        // No result callback: these tests ask the tool itself whether the answer is right.
        q = std::make_unique<EtiquettesCibles>(page, bt, d, nullptr);
    }

    // Lays labels with these texts on targets 1, 2, … (each label used once) and recounts.
    bool juste(const QStringList& reponse) {
        // The search by number gives null after the last label, which ends the loop. Labels are
        // first sent home so that an answer tried earlier on the same page leaves nothing on the
        // targets. Fixed ones are not moved by this step.
        for (int n = 1; q->etiquette(n); ++n) {
            const QPointF m = q->description().maison(n);
            if (!q->description().fixe(n)) q->etiquette(n)->setPos(m.x(), m.y());
        }
        // Indexed by label number, so entry 0 is unused and the numbers may go up to 15.
        std::vector<bool> pris(16, false);
        for (int k = 1; k <= reponse.size(); ++k) {
            for (int n = 1; q->etiquette(n); ++n) {
                Node* e = q->etiquette(n);
                // Labels already laid are skipped, so a text that appears twice in an answer takes
                // two different labels, the lowest number first. If no label is left with that
                // text, the target stays empty.
                if (pris[n] || e->childAs<TextField>("val")->text() != reponse[k - 1]) continue;
                pris[n] = true;
                e->setPos(q->cible(k)->x(), q->cible(k)->y());
                break;
            }
        }
        // Placing labels directly starts no snap, so the recount that normally ends one has to be
        // asked for.
        q->checkCibles();
        return q->estJuste();
    }
};

} // namespace

TEST(InstancesCibles, EveryQuestionIsDescribedConsistently) {
    const std::vector<std::pair<const char*, DescriptionCibles>> toutes = {
        {"AP2Q2", descriptionAP2Q2()}, {"AP2Q3", descriptionAP2Q3()}, {"AP3Q2", descriptionAP3Q2()},
        {"AP4Q1", descriptionAP4Q1()}, {"AP4Q3", descriptionAP4Q3()}, {"AP4Q5", descriptionAP4Q5()},
        {"AP5Q1", descriptionAP5Q1()}, {"AP5Q3", descriptionAP5Q3()}, {"AP5Q5", descriptionAP5Q5()},
        {"PL1Q2", descriptionPL1Q2()}, {"PL1Q6", descriptionPL1Q6()}, {"PL1Q7", descriptionPL1Q7()},
        {"T2", descriptionT2()}};
    for (const auto& [nom, d] : toutes) {
        EXPECT_EQ(d.maisons.size(), static_cast<size_t>(d.nbEtiquettes)) << nom;
        EXPECT_TRUE(d.textes.isEmpty() || d.textes.size() == d.nbEtiquettes) << nom;
        // Either one rectangle shared by all the labels or one for each; a number in between would
        // leave some labels without a rectangle.
        EXPECT_TRUE(d.zones.size() == 1 || d.zones.size() == static_cast<size_t>(d.nbEtiquettes)) << nom;
        for (const QStringList& s : d.solutions) {
            EXPECT_EQ(s.size(), d.nbCibles) << nom;
            if (d.textes.isEmpty()) continue; // texts drawn by the page
            // Every accepted answer can be built from the labels.
            QStringList restants = d.textes;
            // Takes out one occurrence at a time from a copy, so an answer that uses a text twice
            // passes only if two labels carry it.
            for (const QString& t : s)
                EXPECT_TRUE(restants.removeOne(t)) << nom << " " << t.toStdString();
        }
        // A question needs a way to be judged: a list of answers, a check of its own, or a host
        // that does the judging.
        EXPECT_TRUE(!d.solutions.empty() || d.verification || d.mode == ModeValider::Hote) << nom;
    }
}

TEST(InstancesCibles, RatioQuestionAcceptsTheTwelveOrdersAndNothingWithBDOrEC) {
    const auto sols = arraySolAP2Q2();
    ASSERT_EQ(sols.size(), 12u);
    PageQuestion p(descriptionAP2Q2());
    for (const QStringList& s : sols) {
        EXPECT_TRUE(p.juste(s)) << s.join(',').toStdString();
        for (int i = 0; i < 6; ++i) {
            QStringList faux = s;
            // Each order gives six wrong answers with one text replaced, EC at even indexes and BD
            // at odd ones: 72 in all for the twelve orders, on the same page.
            faux[i] = i % 2 ? "BD" : "EC";
            EXPECT_FALSE(p.juste(faux)) << faux.join(',').toStdString();
        }
    }
    // Has neither BD nor EC, so it is refused for its order alone.
    EXPECT_FALSE(p.juste({"AD", "AE", "DE", "AC", "AB", "BC"}));
}

TEST(InstancesCibles, DirectComparisons) {
    const struct {
        // A function and not a ready description, so each case builds its own and can change it
        // without touching the others. In the four accepted AP2Q3 rows, targets 1 and 2 hold AD
        // with AC, or AB with AE; the two refused rows mix these pairs.
        DescriptionCibles (*description)();
        QStringList reponse;
        bool juste;
    } cas[] = {{descriptionAP2Q3, {"AD", "AC", "AB", "AE"}, true},
               {descriptionAP2Q3, {"AC", "AD", "AE", "AB"}, true},
               {descriptionAP2Q3, {"AB", "AE", "AD", "AC"}, true},
               {descriptionAP2Q3, {"AE", "AB", "AC", "AD"}, true},
               {descriptionAP2Q3, {"AD", "AB", "AC", "AE"}, false},
               {descriptionAP2Q3, {"AD", "AE", "AB", "AC"}, false},
               {descriptionAP4Q5, {"tan"}, true},
               {descriptionAP4Q5, {"sin"}, false},
               {descriptionAP4Q5, {"cos"}, false}};
    for (const auto& c : cas) {
        DescriptionCibles d = c.description();
        d.fixes.clear(); // the test lays every label itself
        PageQuestion p(d);
        EXPECT_EQ(p.juste(c.reponse), c.juste) << c.reponse.join(',').toStdString();
    }
}

TEST(InstancesCibles, ListedAnswersOfTheOtherQuestions) {
    const struct {
        // In AP4Q1 the text AC is needed twice, so two labels must carry it. In AP5Q3 the first
        // two squares may be exchanged, but AC² in first place is refused.
        DescriptionCibles (*description)();
        QStringList reponse;
        bool juste;
    } cas[] = {{descriptionAP4Q1, {"AB", "AC", "BC", "AC"}, true},
               {descriptionAP4Q1, {"AC", "AB", "BC", "AC"}, false},
               {descriptionAP4Q3, {"BC", "AC", "AC", "AB"}, true},
               {descriptionAP5Q3, {"BC²", "AB²", "AC²", "AC²"}, true},
               {descriptionAP5Q3, {"AB²", "BC²", "AC²", "AC²"}, true},
               {descriptionAP5Q3, {"AC²", "AB²", "BC²", "AC²"}, false},
               {descriptionAP5Q5, {"BC²", "AB²", "AC²"}, true},
               {descriptionAP5Q5, {"AC²", "AB²", "BC²"}, false},
               {descriptionPL1Q2, {"OB", "OA", "AB", "OA"}, true},
               {descriptionPL1Q6, {"AB", "TI", "OA", "OT"}, true},
               {descriptionPL1Q6, {"OA", "TI", "AB", "OT"}, false},
               {descriptionPL1Q7, {"sin x", "1", "cos x"}, true},
               {descriptionPL1Q7, {"cos x", "1", "sin x"}, false}};
    for (const auto& c : cas) {
        // A new page for each case, with the description unchanged: unlike the test above, labels
        // declared fixed stay so.
        PageQuestion p(c.description());
        EXPECT_EQ(p.juste(c.reponse), c.juste) << c.reponse.join(',').toStdString();
    }
}
