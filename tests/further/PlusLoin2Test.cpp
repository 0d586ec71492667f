#include "further/PlusLoin2.h"
#include "app/Appli.h"
#include "app/NumerosEcrans.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "probe/Harness.h"
#include "screens/TableEcrans.h"
#include "support/FixtureEcran.h"
#include <gtest/gtest.h>

using courbes::Fonction;

namespace {

const QStringList justes{"0,225", "0,5878", "69", "23", "79"};

// Screen 21 entered from the menu of a running application, with a handle on the screen object.
class PlusLoin2Test : public FixtureEcran<PlusLoin2, ecran::PlusLoin2> {
  protected:
    // A point of the graph's frame on the screen.
    QPointF ecranDe(double x, double y) { return h.need("activite/graphe")->localToGlobal(QPointF(x, y)); }
    QPointF centreDe(Node* marqueur) { return marqueur->localToGlobal(QPointF(0, 0)); }
    // Presses on a marker's dot, moves the pointer to each x of the graph in turn (at the height of
    // the dot, one frame each), and releases there unless `lache` is false.
    void glisse(Node* marqueur, std::initializer_list<double> xs, bool lache = true) {
        const QPointF c = centreDe(marqueur);
        h.pressAt(c.x(), c.y());
        h.frames(1);
        QPointF p = c;
        for (double x : xs) {
            p = ecranDe(x, marqueur->y());
            h.moveTo(p.x(), p.y());
            h.frames(1);
        }
        if (lache) h.releaseAt(p.x(), p.y());
        h.frames(1);
    }
    QString t1() { return h.text("activite/graphe/Axes/t1"); }
    QString t2() { return h.text("activite/graphe/Axes/t2"); }
    QString champ(int n) { return h.text(QStringLiteral("activite/val%1").arg(n)); }
    TextField* champNode(int n) { return h.findAs<TextField>(QStringLiteral("activite/val%1").arg(n)); }
    // Types on the line keypad, "," by its key.
    void tape(const QString& t) {
        for (QChar c : t)
            h.click(c == ',' ? QStringLiteral("activite/clavier/bt11") : "activite/clavier/bt" + QString(c));
    }
    void remplit(int n, const QString& t) {
        h.click(QStringLiteral("activite/b%1").arg(n));
        tape(t);
    }
    void remplitTout(const QStringList& textes) {
        for (int i = 0; i < textes.size(); ++i)
            remplit(i + 1, textes[i]);
        h.frames(1);
    }
    bool valideActif() { return h.look("activite/btValider") == 2 && h.enabled("activite/btValider"); }
    double alphaBilan() { return h.need("activite/bilan")->alpha(); }
};

TEST_F(PlusLoin2Test, OpensWithTheGraphTheMarkersAndTheKeypadOnFieldOne) {
    Node* graphe = h.need("activite/graphe");
    EXPECT_EQ(QPointF(graphe->x(), graphe->y()), QPointF(-452, -280));
    // Grid, axes, cosine, sine: the sine on top; the markers inside their curves' layers.
    Node* grid = ecran->grid();
    ASSERT_TRUE(grid && ecran->axes() && ecran->cosCourbe() && ecran->sinCourbe());
    EXPECT_LT(graphe->childIndex(grid), graphe->childIndex(ecran->axes()));
    EXPECT_LT(graphe->childIndex(ecran->axes()), graphe->childIndex(ecran->cosCourbe()));
    EXPECT_LT(graphe->childIndex(ecran->cosCourbe()), graphe->childIndex(ecran->sinCourbe()));
    EXPECT_EQ(ecran->ptM1()->parent(), ecran->cosCourbe());
    EXPECT_EQ(ecran->ptM2()->parent(), ecran->sinCourbe());
    EXPECT_EQ(ecran->ptM1()->name(), "PtM1");
    EXPECT_EQ(ecran->ptM2()->name(), "PtM2");
    // M1 at 20°, M2 at 70°, at the same height.
    EXPECT_EQ(ecran->ptM1()->x(), 140);
    EXPECT_EQ(ecran->ptM2()->x(), 490);
    EXPECT_NEAR(ecran->ptM1()->y(), courbes::yCourbe(Fonction::Cosinus, 140), 1e-9);
    EXPECT_NEAR(ecran->ptM1()->y(), ecran->ptM2()->y(), 1e-9);
    EXPECT_FALSE(ecran->hitM1());
    EXPECT_FALSE(ecran->hitM2());
    EXPECT_EQ(t1(), "");
    EXPECT_EQ(t2(), "");
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(champ(n), "?");
    EXPECT_FALSE(valideActif());
    EXPECT_EQ(alphaBilan(), 0);
    ASSERT_NE(ecran->outils().clavierLigne(), nullptr);
    EXPECT_EQ(ecran->outils().clavierLigne()->champCible(), champNode(1));
    EXPECT_EQ(ecran->outils().clavierLigne()->valMax(), 5);
    EXPECT_EQ(h.look("activite/f1"), 2);
    EXPECT_EQ(h.look("activite/f2"), 1);
}

TEST_F(PlusLoin2Test, DraggingM1ReadsWholeDegreesOnTheCosine) {
    struct Cas {
        double x;
        double placeAttendue;
        const char* lecture;
    };
    const Cas cas[] = {
        {140, 140, "M1(20 ; 0,9397)"}, {420, 420, "M1(60 ; 0,5)"},      {426.7, 426, "M1(60 ; 0,5)"},
        {427, 427, "M1(61 ; 0,4848)"}, {8.5, 8, "M1(1 ; 0,9998)"},      {623, 623, "M1(89 ; 0,0175)"},
        {539, 539, "M1(77 ; 0,225)"},  {300.4, 300, "M1(42 ; 0,7431)"},
    };
    for (const Cas& c : cas) {
        glisse(ecran->ptM1(), {200, c.x});
        EXPECT_EQ(ecran->ptM1()->x(), c.placeAttendue) << c.x;
        EXPECT_NEAR(ecran->ptM1()->y(), courbes::yCourbe(Fonction::Cosinus, c.placeAttendue), 1e-9) << c.x;
        EXPECT_EQ(t1(), QString::fromUtf8(c.lecture)) << c.x;
        EXPECT_EQ(t2(), "");
        EXPECT_FALSE(ecran->hitM1());
    }
}

TEST_F(PlusLoin2Test, PointerOutsideTheBandLeavesTheMarkerAtItsLastPlace) {
    // Beyond the right end, then back beyond the left one while still held: 0° and 90° never show.
    glisse(ecran->ptM1(), {600, 640, 900}, false);
    EXPECT_TRUE(ecran->hitM1());
    EXPECT_EQ(ecran->ptM1()->x(), 600);
    EXPECT_EQ(t1(), "M1(85 ; 0,0872)");
    h.moveTo(ecranDe(8, 100).x(), ecranDe(8, 100).y());
    h.frames(1);
    EXPECT_EQ(ecran->ptM1()->x(), 600);
    h.moveTo(ecranDe(-60, 100).x(), ecranDe(-60, 100).y());
    h.releaseAt(ecranDe(-60, 100).x(), ecranDe(-60, 100).y());
    h.frames(1);
    EXPECT_EQ(ecran->ptM1()->x(), 600);
    EXPECT_FALSE(ecran->hitM1());
    // Released, the pointer moves it no more.
    h.moveTo(ecranDe(300, 100).x(), ecranDe(300, 100).y());
    h.frames(1);
    EXPECT_EQ(ecran->ptM1()->x(), 600);
}

TEST_F(PlusLoin2Test, DraggingM2ReadsTheSineAndLeavesM1Alone) {
    glisse(ecran->ptM2(), {400, 252});
    EXPECT_EQ(ecran->ptM2()->x(), 252);
    EXPECT_NEAR(ecran->ptM2()->y(), courbes::yCourbe(Fonction::Sinus, 252), 1e-9);
    EXPECT_EQ(t2(), "M2(36 ; 0,5878)");
    EXPECT_EQ(t1(), "");
    EXPECT_EQ(ecran->ptM1()->x(), 140);
    // A press on the marker alone shows its readout, before any move.
    const QPointF c = centreDe(ecran->ptM1());
    h.pressAt(c.x(), c.y());
    EXPECT_TRUE(ecran->hitM1());
    EXPECT_EQ(t1(), "M1(20 ; 0,9397)");
    h.releaseAt(c.x(), c.y());
    EXPECT_FALSE(ecran->hitM1());
    // A press beside the markers drags nothing.
    const QPointF loin = ecranDe(350, 300);
    h.dragAt(loin.x(), loin.y(), ecranDe(100, 300).x(), ecranDe(100, 300).y());
    EXPECT_EQ(ecran->ptM1()->x(), 140);
    EXPECT_EQ(ecran->ptM2()->x(), 252);
}

TEST_F(PlusLoin2Test, WhereTheCurvesCrossM1TakesThePress) {
    // M1 alone at the crossing, under the sine's line: the press is still M1's.
    glisse(ecran->ptM1(), {315});
    EXPECT_EQ(t1(), "M1(45 ; 0,7071)");
    const QPointF m1 = centreDe(ecran->ptM1());
    h.pressAt(m1.x(), m1.y());
    EXPECT_TRUE(ecran->hitM1());
    h.releaseAt(m1.x(), m1.y());
    EXPECT_EQ(t2(), "");
    glisse(ecran->ptM2(), {315});
    ASSERT_EQ(ecran->ptM1()->x(), 315);
    ASSERT_EQ(ecran->ptM2()->x(), 315);
    const QPointF c = centreDe(ecran->ptM2());
    ASSERT_TRUE(ecran->ptM1()->hitTestPoint(c.x(), c.y()));
    ASSERT_TRUE(ecran->ptM2()->hitTestPoint(c.x(), c.y()));
    h.pressAt(c.x(), c.y());
    EXPECT_TRUE(ecran->hitM1());
    EXPECT_FALSE(ecran->hitM2());
    const QPointF p = ecranDe(200, 100);
    h.moveTo(p.x(), p.y());
    h.releaseAt(p.x(), p.y());
    EXPECT_EQ(ecran->ptM1()->x(), 200);
    EXPECT_EQ(ecran->ptM2()->x(), 315);
}

TEST_F(PlusLoin2Test, FieldOneTakesFiveCharactersUntilItsButtonThenSix) {
    tape("0,22505");
    EXPECT_EQ(champ(1), "0,225");
    h.click("activite/b1");
    EXPECT_EQ(ecran->outils().clavierLigne()->valMax(), 6);
    tape("07");
    EXPECT_EQ(champ(1), "0,2250");
    // Field 2 takes six, fields 3 to 5 two; each keeps its text when the keypad moves on.
    remplit(2, "0,58789");
    remplit(3, "693");
    remplit(5, "7");
    EXPECT_EQ(champ(1), "0,2250");
    EXPECT_EQ(champ(2), "0,5878");
    EXPECT_EQ(champ(3), "69");
    EXPECT_EQ(champ(4), "?");
    EXPECT_EQ(champ(5), "7");
    EXPECT_EQ(h.look("activite/f5"), 2);
    EXPECT_EQ(h.look("activite/f3"), 1);
}

TEST_F(PlusLoin2Test, ValidateWaitsForEveryFieldOnEveryFrame) {
    remplitTout({"0,225", "0,5878", "69", "23"});
    EXPECT_FALSE(valideActif());
    remplit(5, "7");
    h.frames(1);
    EXPECT_TRUE(valideActif());
    // Back to "?" on one field: inactive again, from the next frame.
    h.click("activite/clavier/btBack");
    h.frames(1);
    EXPECT_EQ(champ(5), "?");
    EXPECT_FALSE(valideActif());
}

TEST_F(PlusLoin2Test, WrongAnswersTurnRedAndThePanelFadesOutOnTheNextPress) {
    h.click("activite/b1");
    remplitTout({"0,2250", "0,5878", "69", "32", "79"});
    ASSERT_TRUE(valideActif());
    h.click("activite/btValider");
    EXPECT_EQ(h.look("activite/bilan"), 2);
    EXPECT_EQ(champNode(1)->color(), 0xE9573Eu);
    EXPECT_EQ(champNode(2)->color(), 0x7CBB46u);
    EXPECT_EQ(champNode(3)->color(), 0x7CBB46u);
    EXPECT_EQ(champNode(4)->color(), 0xE9573Eu);
    EXPECT_EQ(champNode(5)->color(), 0x7CBB46u);
    const int cadres[5] = {4, 3, 3, 4, 3};
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(h.look(QStringLiteral("activite/f%1").arg(n)), cadres[n - 1]) << n;
    EXPECT_FALSE(ecran->reussi());
    h.advance(0.2);
    EXPECT_GT(alphaBilan(), 0.1);
    EXPECT_LT(alphaBilan(), 0.9);
    h.advance(0.3);
    EXPECT_EQ(alphaBilan(), 1);
    EXPECT_TRUE(ecran->bilanEnAttente());
    // The press on a field both dismisses the panel and moves the keypad, which recolours the fields.
    h.click("activite/b4");
    EXPECT_FALSE(ecran->bilanEnAttente());
    h.advance(0.5);
    EXPECT_EQ(alphaBilan(), 0);
    EXPECT_EQ(champNode(1)->color(), 0x66758Cu);
    EXPECT_EQ(champNode(4)->color(), 0x5A6B7Au);
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(h.look(QStringLiteral("activite/f%1").arg(n)), n == 4 ? 2 : 1) << n;
    // Everything still works: a drag, the keypad.
    glisse(ecran->ptM2(), {161});
    EXPECT_EQ(t2(), "M2(23 ; 0,3907)");
}

// The band under the keypad tells what the fields and the validate button are for, on the card the
// try-again message comes over: the help's words fade out as the message fades in, and back as it
// goes; at success, where the quit button comes, it is gone.
TEST_F(PlusLoin2Test, TheBandUnderTheKeypadHelpsUntilAMessageComesOverIt) {
    Node* aide = h.need("activite/aideSaisie");
    Node* contenu = h.need("activite/aideSaisie/contenuAide");
    Node* page = h.need("activite");
    EXPECT_TRUE(h.visible("activite/aideSaisie"));
    EXPECT_EQ(contenu->alpha(), 1);
    EXPECT_FALSE(h.text("activite/aideSaisie/texteAide").isEmpty());
    // Under the message's card, in the safe area, clear of the keypad and of the validate button.
    EXPECT_EQ(aide->graphics().bounds(), h.need("activite/bilan/erreur")->graphics().bounds());
    EXPECT_LT(page->childIndex(aide), page->childIndex(h.need("activite/bilan")));
    const QRectF b = aide->bounds(page);
    EXPECT_TRUE(QRectF(-470, -372, 940, 744).contains(b));
    EXPECT_FALSE(b.intersects(h.need("activite/clavier")->bounds(page)));
    EXPECT_FALSE(b.intersects(h.need("activite/btValider")->bounds(page)));
    // The bottom row lines up with the top one: the band and the validate button as far apart as the
    // graph's panel and the questions' card, the button's right edge on the card's.
    const QRectF panneau = h.need("activite/panneauGraphe")->bounds(page),
                 carte = h.need("activite/carteQuestions")->graphics().bounds(),
                 valider = h.need("activite/btValider")->bounds(page);
    EXPECT_DOUBLE_EQ(aide->graphics().bounds().left(), panneau.left());
    EXPECT_NEAR(valider.left() - aide->graphics().bounds().right(), carte.left() - panneau.right(), 0.5);
    EXPECT_NEAR(valider.right(), carte.right(), 0.5);

    remplitTout({"0,225", "0,5878", "69", "23", "97"});
    h.click("activite/btValider");
    h.advance(0.2);
    EXPECT_GT(contenu->alpha(), 0.1);
    EXPECT_LT(contenu->alpha(), 0.9);
    h.advance(0.3);
    EXPECT_EQ(contenu->alpha(), 0);
    EXPECT_EQ(alphaBilan(), 1);
    h.click("activite/b5");
    h.advance(0.5);
    EXPECT_EQ(contenu->alpha(), 1);
    EXPECT_EQ(alphaBilan(), 0);

    h.click("activite/clavier/btBack");
    h.click("activite/clavier/btBack");
    tape("79");
    h.frames(1);
    h.click("activite/btValider");
    ASSERT_TRUE(ecran->reussi());
    EXPECT_FALSE(h.visible("activite/aideSaisie"));
}

TEST_F(PlusLoin2Test, APressOnValidateWhileThePanelShowsDismissesItAndValidatesAgain) {
    remplitTout({"0,225", "0,5878", "69", "23", "97"});
    h.click("activite/btValider");
    h.advance(0.5);
    ASSERT_EQ(alphaBilan(), 1);
    // The same answers again: the press fades the panel out, the click brings it back.
    h.click("activite/btValider");
    EXPECT_TRUE(ecran->bilanEnAttente());
    h.advance(0.5);
    EXPECT_EQ(alphaBilan(), 1);
    EXPECT_EQ(h.look("activite/bilan"), 2);
    // Corrected (the keypad's move dismisses the panel), then the validate button at once.
    remplit(5, "");
    h.click("activite/clavier/btBack");
    h.click("activite/clavier/btBack");
    tape("79");
    h.frames(1);
    h.click("activite/btValider");
    EXPECT_TRUE(ecran->reussi());
    EXPECT_EQ(h.look("activite/bilan"), 1);
    h.advance(0.5);
    EXPECT_EQ(alphaBilan(), 1);
}

TEST_F(PlusLoin2Test, SuccessStopsEverythingButTheQuitButtonWhichComesToTheCentre) {
    glisse(ecran->ptM1(), {539});
    remplitTout(justes);
    h.click("activite/btValider");
    ASSERT_TRUE(ecran->reussi());
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(champNode(n)->color(), 0x7CBB46u) << n;
    EXPECT_EQ(h.look("activite/bilan"), 1);
    EXPECT_EQ(ecran->outils().clavier, nullptr);
    EXPECT_EQ(h.find("activite/clavier"), nullptr);
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(h.look(QStringLiteral("activite/f%1").arg(n)), 3) << n;
    EXPECT_FALSE(h.visible("activite/btValider"));
    EXPECT_EQ(h.need("activite/btQuitter")->x(), 0);
    h.advance(0.5);
    EXPECT_EQ(alphaBilan(), 1);
    EXPECT_FALSE(ecran->bilanEnAttente());
    // Nothing answers now: the markers, the field buttons, the validate rule.
    const int apres = h.listeners();
    glisse(ecran->ptM1(), {200});
    EXPECT_EQ(ecran->ptM1()->x(), 539);
    EXPECT_EQ(t1(), "M1(77 ; 0,225)");
    h.click("activite/b3");
    EXPECT_EQ(ecran->outils().clavier, nullptr);
    h.frames(3);
    EXPECT_EQ(h.look("activite/btValider"), 1);
    EXPECT_EQ(alphaBilan(), 1);
    EXPECT_EQ(h.listeners(), apres);
    // Quitting removes the screen and its background and shows the menu.
    h.click("activite/btQuitter");
    h.frames(1);
    EXPECT_EQ(h.screen(), 2);
    EXPECT_EQ(h.find("activite"), nullptr);
    EXPECT_EQ(h.listeners(), auMenu);
}

TEST_F(PlusLoin2Test, QuittingBeforeSuccessLeavesNothingBehind) {
    // While the try-again panel waits for its press, and while it is still fading in.
    remplitTout({"0,2250", "0,5878", "69", "23", "79"});
    h.click("activite/btValider");
    h.advance(0.5);
    ASSERT_TRUE(ecran->bilanEnAttente());
    ecran->quitterPL2();
    h.frames(1);
    EXPECT_EQ(h.screen(), 2);
    EXPECT_EQ(h.find("activite"), nullptr);
    EXPECT_EQ(h.listeners(), auMenu);
    // A press on the menu's background: no dismissal of the old panel is left to hear it.
    h.clickAt(3, 765);
    h.frames(1);
    ASSERT_EQ(h.screen(), 2);
    EXPECT_EQ(h.listeners(), auMenu);

    entre();
    remplitTout({"0,2250", "0,5878", "69", "23", "79"});
    h.click("activite/btValider");
    h.advance(0.1);
    h.click("activite/btQuitter");
    h.frames(1);
    EXPECT_EQ(h.screen(), 2);
    EXPECT_EQ(h.listeners(), auMenu);
    h.advance(0.5);
    EXPECT_EQ(h.listeners(), auMenu);

    // In the middle of a drag.
    entre();
    glisse(ecran->ptM2(), {300}, false);
    ASSERT_TRUE(ecran->hitM2());
    h.app().retourMenu();
    h.frames(1);
    EXPECT_EQ(h.screen(), 2);
    EXPECT_EQ(h.stage().dragged(), nullptr);
    EXPECT_EQ(h.listeners(), auMenu);
    h.moveTo(100, 100);
    h.releaseAt(100, 100);
    EXPECT_EQ(h.listeners(), auMenu);
}

// The parts the screen and its keypad look up by name are found by a search of the whole page: each
// name must be borne by one node only, or a search could reach, say, a graduation of the axes for a
// field.
int nombreNommes(const Node* n, const QString& nom) {
    int c = n->name() == nom ? 1 : 0;
    for (const auto& e : n->children())
        c += nombreNommes(e.get(), nom);
    return c;
}

TEST_F(PlusLoin2Test, EveryPartLookedUpByNameIsUniqueOnThePage) {
    QStringList noms{"btValider", "btQuitter", "bilan", "Axes", "t1", "t2", "PtM1", "PtM2", "clavier"};
    for (int i = 1; i <= courbes::NbChamps; ++i)
        noms << QStringLiteral("val%1").arg(i) << QStringLiteral("b%1").arg(i)
             << QStringLiteral("f%1").arg(i);
    for (const QString& nom : noms)
        EXPECT_EQ(nombreNommes(h.need("activite"), nom), 1) << nom.toStdString();
}

TEST_F(PlusLoin2Test, ScreenLaysOutInsideEveryScreenShape) {
    for (auto [w, hh] : {std::pair{1024, 768}, std::pair{1920, 1080}, std::pair{1280, 1024}}) {
        Harness hs(w, hh);
        hs.start();
        hs.app().afficheEcran(ecran::PlusLoin2);
        hs.frames(1);
        // Every control lies on the screen whole.
        const QRectF ecranEntier(0, 0, w, hh);
        for (const char* p : {"activite/btValider", "activite/btQuitter", "activite/clavier", "activite/b1",
                              "activite/b5", "activite/graphe/Axes/graduation5", "activite/graphe/Axes/deg0",
                              "activite/graphe/Axes/deg90"}) {
            const QRectF b = hs.need(p)->bounds();
            EXPECT_TRUE(ecranEntier.contains(b)) << p << " at " << w << "x" << hh;
        }
    }
}

} // namespace

namespace {

void textesDe(const Node* n, std::vector<const TextField*>& out) {
    if (auto* t = dynamic_cast<const TextField*>(n)) out.push_back(t);
    for (const auto& c : n->children())
        textesDe(c.get(), out);
}

// Our own texts in French typography: a no-break space before « : ; ! ? », the typographic apostrophe.
// The readouts are left out: their text is the one the answers are read from.
TEST_F(PlusLoin2Test, TextsKeepFrenchTypography) {
    glisse(ecran->ptM1(), {300});
    std::vector<const TextField*> textes;
    textesDe(h.need("activite"), textes);
    ASSERT_GT(textes.size(), 30u);
    for (const TextField* t : textes) {
        if (t->name() == "t1" || t->name() == "t2") continue;
        const QString s = t->text();
        for (QChar signe : {QChar(':'), QChar(';'), QChar('!'), QChar('?')}) {
            const qsizetype i = s.indexOf(signe);
            if (i > 0) {
                EXPECT_EQ(s[i - 1], QChar(0x00A0)) << t->name().toStdString() << ": " << s.toStdString();
            }
        }
        EXPECT_FALSE(s.contains('\'')) << s.toStdString();
    }
}

} // namespace
