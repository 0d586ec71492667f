// Whole paths by keyboard alone: Tab and Shift+Tab to reach a control, Space or Enter to press it,
// digits typed on the keypads and the calculator, arrows for a draggable point and for a label carried
// from target to target, Escape to leave. No pointer event is sent by the tests.
#include "app/NumerosEcrans.h"
#include "platform/Acces.h"
#include "platform/Navigation.h"
#include "platform/Node.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "probe/Harness.h"
#include <QLineF>
#include <gtest/gtest.h>

namespace {

// Tabs until the focus is on the node at `path` (a failure when it never comes round).
void focusSur(Harness& h, const QString& path, Key sens = Key::Tab) {
    Node* n = h.need(path);
    for (int i = 0; i < 100; ++i) {
        if (h.stage().navigation().focus() == n) return;
        h.key(sens);
    }
    ADD_FAILURE() << "the focus never reached " << path.toStdString();
}

void presse(Harness& h, const QString& path) {
    focusSur(h, path);
    h.type(QStringLiteral(" "));
}

// A text, or "(absent)" when the node is missing (a failure at the line that reads it).
QString texte(Harness& h, const QString& path) {
    auto* t = h.findAs<TextField>(path);
    return t ? t->text() : QStringLiteral("(absent)");
}
int look(Harness& h, const QString& path) {
    Node* n = h.find(path);
    return n ? n->look() : -1;
}

void fermeBilan(Harness& h) {
    h.key(Key::Enter);
    h.advance(0.5);
}

// Started and on the menu.
void demarre(Harness& h) {
    h.start();
    h.advance(0.5);
    ASSERT_EQ(h.screen(), ecran::Menu);
}

// Opens a screen by its menu button.
void ouvre(Harness& h, const QString& boutonMenu) {
    focusSur(h, boutonMenu);
    h.key(Key::Enter);
}

// Presses the button `bouton` of each of the page's rows.
void repondLignes(Harness& h, std::initializer_list<const char*> lignes, const char* bouton) {
    for (const char* ligne : lignes)
        presse(h,
               QStringLiteral("activite/%1/%2").arg(QString::fromLatin1(ligne), QString::fromLatin1(bouton)));
}

// Tabs to the page's validate button and presses it: the feedback window's page once it has popped
// in (-1 when none opened).
int valide(Harness& h) {
    focusSur(h, "activite/btValider");
    h.key(Key::Enter);
    h.advance(0.5);
    return look(h, "fenBilanExo");
}

TEST(ClavierSeul, FocusRingFollowsTheControlsInReadingOrderAndWraps) {
    Harness h(1024, 768, 1);
    h.start();
    h.advance(1);
    EXPECT_EQ(h.find("anneauFocus"), nullptr);
    h.key(Key::Tab);
    Node* premier = h.stage().navigation().focus();
    ASSERT_NE(premier, nullptr);
    Node* anneau = h.find("anneauFocus");
    ASSERT_NE(anneau, nullptr);
    // The ring is drawn around its control, on top of everything, and takes no pointer.
    EXPECT_TRUE(anneau->bounds(nullptr).contains(premier->bounds(nullptr)));
    EXPECT_EQ(h.root()->childAt(h.root()->numChildren() - 1), anneau);
    EXPECT_FALSE(anneau->mouseEnabled());
    // Reading order: each next control lies lower, or on the same row further right.
    std::vector<Node*> vus{premier};
    for (int i = 0; i < 60; ++i) {
        h.key(Key::Tab);
        Node* f = h.stage().navigation().focus();
        if (f == premier) break;
        const QRectF a = vus.back()->bounds(nullptr), b = f->bounds(nullptr);
        EXPECT_GE(b.top() + std::max(8.0, a.height() / 2), a.top()) << f->name().toStdString();
        vus.push_back(f);
    }
    EXPECT_EQ(h.stage().navigation().focus(), premier) << "Tab comes round to the first control";
    EXPECT_GT(vus.size(), 10u);
    h.key(Key::BackTab);
    EXPECT_EQ(h.stage().navigation().focus(), vus.back());
}

TEST(ClavierSeul, ExerciseThreeFromTheMenuToTheReportWithTypedAnswers) {
    // As the exercise-3 scenario: 1280 × 1024, seed 3, three questions.
    Harness h(1280, 1024, 3);
    demarre(h);
    const int auMenu = h.stage().liveCount();
    ouvre(h, "menu/te3");
    ASSERT_EQ(h.screen(), ecran::Exercice3);
    presse(h, "options/q3");
    h.advance(0.4);
    focusSur(h, "options/btValider");
    h.key(Key::Enter);
    h.advance(0.5);
    EXPECT_EQ(texte(h, "exercice/compteur1/val"), "1/3");

    // Question 1: LM = 7 ÷ sin(35°), 12,2: typed, with a slip put right by Backspace.
    h.type("12,3");
    EXPECT_EQ(texte(h, "exercice/clavier/affichage"), "12,3");
    h.frames(6);
    EXPECT_FALSE(h.need("exercice/clavier/bt3/fond")->colorTransform().identity())
        << "a typed key lights up as a pressed one";
    EXPECT_TRUE(h.need("exercice/clavier/bt4/fond")->colorTransform().identity());
    h.key(Key::Backspace);
    h.type("2");
    EXPECT_EQ(texte(h, "exercice/clavier/affichage"), "12,2");
    EXPECT_EQ(look(h, "exercice/btValider"), 2);
    h.key(Key::Enter);
    h.advance(0.1);
    EXPECT_EQ(look(h, "exercice/correction"), 1);
    EXPECT_EQ(texte(h, "exercice/compteur2/val"), "100%");
    h.key(Key::Enter); // the next question
    h.advance(0.1);

    // Question 2: KJ = 9,6 × cos(39°), 7,5, on the calculator: a point for the comma, Enter for EXE.
    EXPECT_EQ(texte(h, "exercice/compteur1/val"), "2/3");
    presse(h, "exercice/btSwitchMode");
    EXPECT_EQ(texte(h, "exercice/calculatrice/affichage"), "0");
    h.type("(3+12)/2");
    EXPECT_EQ(texte(h, "exercice/calculatrice/affichage"), "(3+12)÷2");
    h.key(Key::Enter);
    EXPECT_EQ(texte(h, "exercice/calculatrice/affichage"), "7,5");
    focusSur(h, "exercice/btValider");
    h.key(Key::Enter);
    h.advance(0.1);
    EXPECT_EQ(texte(h, "exercice/compteur2/val"), "100%");
    h.key(Key::Enter);
    h.advance(0.1);

    // Question 3: angle PSG = arc tan(9 ÷ 11), 39 to the degree.
    EXPECT_EQ(texte(h, "exercice/clavier/affichage"), "?");
    h.type("39");
    h.key(Key::Enter);
    h.advance(0.1);
    EXPECT_EQ(texte(h, "exercice/compteur2/val"), "100%");
    h.key(Key::Enter);

    // The report, then Escape presses its quit button once the gauge has filled.
    h.advance(1.7);
    EXPECT_EQ(texte(h, "exercice/finExo/niveau/val"), "100%");
    h.key(Key::Escape);
    h.advance(0.5);
    EXPECT_EQ(h.screen(), ecran::Menu);
    EXPECT_EQ(h.stage().liveCount(), auMenu);
}

TEST(ClavierSeul, ActivityOneThroughItsQuestions) {
    Harness h(1024, 768, 1);
    demarre(h);
    ouvre(h, "menu/btAP1");
    ASSERT_EQ(h.screen(), ecran::Activite1);

    // Question 1: D one step right by the arrows, redrawn as by the pointer; then the rows.
    focusSur(h, "activite/triangle/ptD");
    const QString ad = texte(h, "activite/triangle/lAD");
    h.key(Key::Right);
    EXPECT_NE(texte(h, "activite/triangle/lAD"), ad);
    EXPECT_EQ(texte(h, "activite/triangle/langle"), "28,8°");
    const std::pair<const char*, const char*> q1[] = {
        {"r1", "bt02"}, {"r2", "bt01"}, {"r3", "bt02"}, {"r4", "bt01"}};
    for (const auto& [ligne, bouton] : q1)
        presse(h, QStringLiteral("activite/%1/%2").arg(ligne, bouton));
    EXPECT_EQ(look(h, "activite/r1"), 3);
    EXPECT_EQ(look(h, "activite/r2"), 2);
    EXPECT_EQ(look(h, "activite/btValider"), 2);
    h.key(Key::Enter); // the focus is on a row's button: Enter presses it again
    EXPECT_EQ(valide(h), 1);
    fermeBilan(h);

    // Question 2: four true statements.
    ASSERT_EQ(look(h, "activite"), 2);
    repondLignes(h, {"r1", "r2", "r3", "r4"}, "bt01");
    EXPECT_EQ(valide(h), 1);
    fermeBilan(h);

    // Question 3: the table, C moved by the arrows one degree at a time; it snaps at 15°, 30°, 35°, 45°.
    ASSERT_EQ(look(h, "activite"), 3);
    focusSur(h, "activite/triangle/ptC");
    h.key(Key::Up); // 28,8° → 30°
    EXPECT_EQ(texte(h, "activite/triangle/langle"), "30°");
    EXPECT_TRUE(h.visible("activite/btAjout"));
    h.key(Key::Up);
    EXPECT_EQ(texte(h, "activite/triangle/langle"), "31°");
    EXPECT_FALSE(h.visible("activite/btAjout"));
    const std::pair<int, const char*> cases[] = {{15, "0,966"}, {30, "0,866"}, {35, "0,819"}, {45, "0,707"}};
    int angle = 31;
    int cellule = 1;
    for (const auto& [vise, cosinus] : cases) {
        SCOPED_TRACE(vise);
        focusSur(h, "activite/triangle/ptC", Key::BackTab);
        for (; angle > vise; --angle)
            h.key(Key::Down);
        for (; angle < vise; ++angle)
            h.key(Key::Up);
        EXPECT_EQ(texte(h, "activite/triangle/langle"), QStringLiteral("%1°").arg(vise));
        presse(h, "activite/btAjout");
        EXPECT_EQ(texte(h, QStringLiteral("activite/val%1").arg(cellule++)), cosinus);
    }
    EXPECT_EQ(look(h, "activite/btValider"), 2);
    h.key(Key::Enter); // the add button went with its press: Enter validates, straight to question 4
    h.advance(0.5);

    // Question 4: three false statements.
    ASSERT_EQ(look(h, "activite"), 4);
    repondLignes(h, {"r1", "r2", "r3"}, "bt02");
    EXPECT_EQ(valide(h), 1);
    fermeBilan(h);
    EXPECT_EQ(look(h, "activite"), 5);
    h.key(Key::Escape);
    h.advance(0.5);
    EXPECT_EQ(h.screen(), ecran::Menu);
}

TEST(ClavierSeul, ArrowsTurnTheUnitCirclesPointAndSlideTheCurvesMarkersByOneDegree) {
    Harness h(1024, 768, 1);
    demarre(h);
    ouvre(h, "menu/btPlus1");
    h.advance(0.5);
    ASSERT_EQ(h.screen(), ecran::PlusLoin1);
    EXPECT_EQ(texte(h, "activite/angleTxt"), "45°");
    focusSur(h, "activite/point");
    h.key(Key::Up);
    EXPECT_EQ(texte(h, "activite/angleTxt"), "46°");
    h.key(Key::Left);
    h.key(Key::Down);
    EXPECT_EQ(texte(h, "activite/angleTxt"), "44°");
    // At the end of its course it stays.
    for (int i = 0; i < 50; ++i)
        h.key(Key::Right);
    EXPECT_EQ(texte(h, "activite/angleTxt"), "90°");
    h.key(Key::Escape);
    h.advance(0.5);
    ASSERT_EQ(h.screen(), ecran::Menu);

    ouvre(h, "menu/btPlus2");
    h.advance(0.5);
    ASSERT_EQ(h.screen(), ecran::PlusLoin2);
    focusSur(h, "activite/graphe/cosCourbe/PtM1");
    h.key(Key::Right);
    const QString lu = texte(h, "activite/graphe/Axes/t1");
    EXPECT_TRUE(lu.startsWith("M1(21 ;")) << lu.toStdString();
    h.key(Key::Left);
    h.key(Key::Left);
    EXPECT_TRUE(texte(h, "activite/graphe/Axes/t1").startsWith("M1(19 ;"));
}

TEST(ClavierSeul, DragToTargetQuestionAnsweredByKeyboard) {
    // Activity 5's first question: four labels onto the two fractions' slots.
    Harness h(1024, 768, 1);
    demarre(h);
    ouvre(h, "menu/btAP4");
    presse(h, "activite/bt01");
    ASSERT_EQ(h.screen(), ecran::Activite5);
    // Label → the target it goes to, as the activity-5 scenario drags them.
    const std::pair<int, QPointF> depots[] = {
        {1, {315, 512}}, {2, {315, 576}}, {6, {794, 512}}, {5, {794, 576}}};
    for (const auto& [numero, vers] : depots) {
        const QString chemin = QStringLiteral("activite/q1/etiquette%1").arg(numero);
        SCOPED_TRACE(chemin.toStdString());
        focusSur(h, chemin);
        Node* e = h.need(chemin);
        const QPointF maison = e->bounds(nullptr).center();
        h.key(Key::Enter);
        EXPECT_EQ(h.stage().navigation().etiquetteTenue(), e);
        // Carried from target to target until it lies over the one it goes to.
        bool arrive = false;
        for (int i = 0; i < 12 && !arrive; ++i) {
            h.key(Key::Right);
            arrive = QLineF(e->bounds(nullptr).center(), vers).length() < 40;
        }
        ASSERT_TRUE(arrive);
        h.key(Key::Enter);
        EXPECT_EQ(h.stage().navigation().etiquetteTenue(), nullptr);
        h.advance(0.5);
        EXPECT_NE(e->bounds(nullptr).center(), maison);
    }
    // Escape while carrying a label puts it back home; the answer stays as it was.
    focusSur(h, "activite/q1/etiquette3");
    Node* autre = h.need("activite/q1/etiquette3");
    const QPointF maison = autre->bounds(nullptr).center();
    h.key(Key::Enter);
    h.key(Key::Right);
    EXPECT_NE(autre->bounds(nullptr).center(), maison);
    h.key(Key::Escape);
    EXPECT_EQ(h.stage().navigation().etiquetteTenue(), nullptr);
    h.advance(0.5);
    EXPECT_LT(QLineF(autre->bounds(nullptr).center(), maison).length(), 1);
    EXPECT_EQ(h.screen(), ecran::Activite5) << "Escape while carrying does not quit";
    EXPECT_EQ(look(h, "activite/btValider"), 2);
    EXPECT_EQ(valide(h), 1);
}

// On the exercises Escape asks to leave; on the quit confirmation it is the go-on choice, so pressing
// it again, or holding it down, never confirms. Leaving takes the window's quit button, reached by Tab.
TEST(ClavierSeul, EscapeOnTheQuitConfirmationGoesBackToTheExercise) {
    for (const char* entree : {"menu/te1", "menu/te2"}) {
        SCOPED_TRACE(entree);
        Harness h(1024, 768, 1);
        demarre(h);
        ouvre(h, entree);
        h.advance(1);
        const int exercice = h.screen();
        ASSERT_NE(exercice, ecran::Menu);
        const QString question = texte(h, "exercice/compteur1/val");
        h.key(Key::Escape);
        h.advance(0.5);
        ASSERT_NE(h.find("fenExit"), nullptr);
        h.key(Key::Escape);
        h.advance(0.5);
        EXPECT_EQ(h.find("fenExit"), nullptr);
        EXPECT_EQ(h.screen(), exercice);
        EXPECT_EQ(texte(h, "exercice/compteur1/val"), question);
        // The key held down: repeated while the window pops in and after.
        h.key(Key::Escape);
        for (int i = 0; i < 12; ++i) {
            h.advance(0.05);
            h.key(Key::Escape);
        }
        h.advance(0.5);
        EXPECT_EQ(h.screen(), exercice);
        // Leaving is still one Tab away (the held key may have left the window open or closed).
        if (!h.find("fenExit")) {
            h.key(Key::Escape);
            h.advance(0.5);
        }
        focusSur(h, "fenExit/btQuitter");
        h.key(Key::Enter);
        h.advance(0.5);
        EXPECT_EQ(h.screen(), ecran::Menu);
    }
}

} // namespace
