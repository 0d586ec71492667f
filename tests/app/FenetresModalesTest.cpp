// The modal windows: pop-in and pop-out, the cover that blocks the screen, the quit confirmation,
// the problem result window and the question feedback family.
#include "app/FenetresModales.h"
#include "EcranEssai.h"
#include "app/FenetreModale.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "probe/Harness.h"
#include <gtest/gtest.h>

namespace {

// The program on the test screen 10 (an exercise screen) with its click counter.
struct SurEcranExercice {
    Harness h;
    int clics = 0;
    explicit SurEcranExercice(int w = 1024, int hh = 768) : h(w, hh) {
        // The screen factory keeps the address of clics, so an instance must stay where it was
        // built and not be copied.
        demarreAvecEcranEssai(h, &clics);
        h.app().afficheEcran(10);
    }
    // The result window and the question feedback share the fenBilanExo slot, so two lookups cover
    // all three kinds. Returns null when no window is open.
    Node* fenetre() {
        return h.app().fenetres().fenExit() ? h.app().fenetres().fenExit() : h.app().fenetres().fenBilanExo();
    }
};

enum class Genre { Exit, BilanExo, BilanQuestion };

void ouvre(Appli& a, Genre g) {
    switch (g) {
    case Genre::Exit:
        a.quitterExEnCours();
        break;
    case Genre::BilanExo:
        a.afficheBilanExo(1);
        break;
    case Genre::BilanQuestion:
        // No errors and an empty table of steps: the right-answer page, whose closing runs
        // nothing.
        a.afficheBilanQuestion(0, 1, {});
        break;
    }
}

// The three windows, each with what the pupil touches to close it (null: anywhere on the screen).
struct Fermeture {
    Genre genre;
    const char* cible;
};
const Fermeture Fermetures[] = {{Genre::Exit, "fenExit/btContinuer"},
                                {Genre::BilanExo, "fenBilanExo/btFermer"},
                                {Genre::BilanQuestion, nullptr}};

// A press, a release or a whole click on what closes the window.
enum class Geste { Presse, Lache, Clic };
// Sends the gesture to the named node, or to a point near the top left corner when the window
// closes from anywhere. Press and release are separate so that a test can let the end of the
// pop-in fall between them.
void touche(Harness& h, const Fermeture& f, Geste g) {
    constexpr double X = 30, Y = 30;
    switch (g) {
    case Geste::Presse:
        f.cible ? h.press(f.cible) : h.pressAt(X, Y);
        break;
    case Geste::Lache:
        f.cible ? h.release(f.cible) : h.releaseAt(X, Y);
        break;
    case Geste::Clic:
        f.cible ? h.click(f.cible) : h.clickAt(X, Y);
        break;
    }
}

// Pop-in from half size at the centre to the final height with the asset's own proportions.
TEST(FenetresModalesTest, PopInFromHalfSizeToTheFinalSize) {
    // The final height is the screen height over diviseur: at 1024 × 768 the quit confirmation
    // grows from 96 to 192 and the result window from 128 to 256. alphaDepart is the window's own
    // opacity at the start; only the quit confirmation fades in.
    const struct {
        Genre genre;
        double diviseur, alphaDepart;
    } table[] = {{Genre::Exit, 4, 0.1}, {Genre::BilanExo, 3, 1}, {Genre::BilanQuestion, 4, 1}};
    for (auto [w, hh] : {std::pair{1024, 768}, {1920, 1080}}) {
        for (const auto& row : table) {
            SCOPED_TRACE(static_cast<int>(row.genre));
            SurEcranExercice s(w, hh);
            ouvre(s.h.app(), row.genre);
            Node* f = s.fenetre();
            ASSERT_NE(f, nullptr);
            // Bounds taken in the window's own frame ignore its scale, so this ratio is that of
            // the drawing and must hold at both ends of the growth.
            const QRectF propre = f->bounds(f);
            const double ratio = propre.width() / propre.height();
            const double H = hh / row.diviseur;
            // Measured before any time passes, so these values are the starting state of the
            // pop-in.
            QRectF b = f->bounds(nullptr);
            EXPECT_NEAR(b.height(), H / 2, 1e-6);
            EXPECT_NEAR(b.width(), H * ratio / 2, 1e-6);
            EXPECT_NEAR(b.center().x(), w / 2.0, 1e-6);
            EXPECT_NEAR(b.center().y(), hh / 2.0, 1e-6);
            EXPECT_DOUBLE_EQ(f->alpha(), row.alphaDepart);
            Node* cache = s.h.app().fenetres().cache();
            ASSERT_NE(cache, nullptr);
            EXPECT_DOUBLE_EQ(cache->alpha(), 0);
            s.h.advance(FenetreModale::Duree);
            // The bounds have to be read again after the growth: b is a copy of the earlier
            // rectangle, while f and cache still point to the live nodes.
            b = f->bounds(nullptr);
            EXPECT_NEAR(b.height(), H, 1e-6);
            EXPECT_NEAR(b.width(), H * ratio, 1e-6);
            EXPECT_NEAR(b.center().x(), w / 2.0, 1e-6);
            EXPECT_DOUBLE_EQ(f->alpha(), 1);
            EXPECT_DOUBLE_EQ(cache->alpha(), 1);
            const QRectF c = cache->bounds(nullptr);
            EXPECT_EQ(c, QRectF(0, 0, w, hh));
        }
    }
}

// The cover takes every press from the first moment of the pop-in to the end of the pop-out.
TEST(FenetresModalesTest, CoverBlocksTheScreenForTheWholeLifeOfTheWindow) {
    for (Genre g : {Genre::Exit, Genre::BilanExo, Genre::BilanQuestion}) {
        SCOPED_TRACE(static_cast<int>(g));
        SurEcranExercice s;
        ouvre(s.h.app(), g);
        s.h.click("exercice/compteur");
        EXPECT_EQ(s.clics, 0) << "at once, the cover still transparent";
        // Longer than the 0.3 s of growth, so the close handlers are in place for the next click.
        s.h.advance(0.35);
        s.h.click("exercice/compteur"); // also closes the feedback window
        EXPECT_EQ(s.clics, 0);
        if (g == Genre::Exit) s.h.click("fenExit/btContinuer");
        if (g == Genre::BilanExo) s.h.click("fenBilanExo/btFermer");
        // Halfway through the 0.3 s pop-out. The feedback window began its own with the click on
        // the covered button, the two others with their close button, all at the same moment.
        s.h.advance(0.15);
        ASSERT_NE(s.h.app().fenetres().cache(), nullptr) << "popping out";
        s.h.click("exercice/compteur");
        EXPECT_EQ(s.clics, 0) << "during the pop-out";
        // The pop-out has now had 0.35 s, so the window and its cover must both be gone.
        s.h.advance(0.2);
        EXPECT_EQ(s.h.app().fenetres().cache(), nullptr);
        EXPECT_FALSE(s.h.app().fenetreOuverte());
        s.h.click("exercice/compteur");
        // A count of exactly 1 also shows that the earlier clicks were dropped and not kept for
        // later.
        EXPECT_EQ(s.clics, 1) << "once the window is gone";
    }
}

// Both buttons are clicked 0.1 s into the growth. Neither click may take effect then or be
// replayed afterwards: half a second later the window is still up on screen 10. The same button
// then closes it, which shows that the first click failed only because it came too early.
TEST(FenetresModalesTest, CloseHandlersAreRegisteredOnlyWhenThePopInEnds) {
    SurEcranExercice s;
    s.h.app().quitterExEnCours();
    s.h.advance(0.1);
    s.h.click("fenExit/btContinuer");
    s.h.click("fenExit/btQuitter");
    s.h.advance(0.5);
    EXPECT_NE(s.h.app().fenetres().fenExit(), nullptr);
    EXPECT_EQ(s.h.screen(), 10);
    s.h.click("fenExit/btContinuer");
    s.h.advance(0.35);
    EXPECT_EQ(s.h.app().fenetres().fenExit(), nullptr);
}

TEST(FenetresModalesTest, ActionRunsOnceWindowAndCoverAreRemoved) {
    SurEcranExercice s;
    Appli& a = s.h.app();
    bool vu = false;
    // Zero errors with code 1 select the step stored under 1. By the time it runs the window
    // manager must hold no window, since a call made while one is open is ignored and the step
    // could not open the next.
    a.afficheBilanQuestionAP2(0, 1, {{1, [&] {
                                          vu = true;
                                          EXPECT_EQ(a.fenetres().cache(), nullptr);
                                          EXPECT_EQ(a.fenetres().fenBilanExo(), nullptr);
                                          EXPECT_EQ(s.h.find("fenBilanExo"), nullptr);
                                          // The action may open the next window.
                                          a.afficheBilanQuestionAP2(2, 1, {});
                                      }}});
    s.h.advance(0.3);
    // The Ref turns false when its node is destroyed. It is needed to tell the two windows apart,
    // because the second one takes the same fenBilanExo slot.
    Ref<Node> f(a.fenetres().fenBilanExo());
    s.h.clickAt(10, 10);
    // Still 0.05 s short of the end of the pop-out: the step has to wait although the closing
    // click is already accepted.
    s.h.advance(0.25);
    EXPECT_FALSE(vu);
    ASSERT_EQ(a.fenetres().fenBilanExo(), f.get());
    s.h.advance(0.05);
    EXPECT_TRUE(vu);
    EXPECT_FALSE(f);
    ASSERT_NE(a.fenetres().fenBilanExo(), nullptr);
    // Look 2 is the wrong-answer page, which comes from the 2 errors passed inside the step, so
    // this is the second window.
    EXPECT_EQ(a.fenetres().fenBilanExo()->look(), 2);
}

// The cover is the screen's size in 0x7E8DA4 at 65 %, over the screen, with the window over it.
TEST(FenetresModalesTest, CoverColourAndStacking) {
    for (Genre g : {Genre::Exit, Genre::BilanExo, Genre::BilanQuestion}) {
        SCOPED_TRACE(static_cast<int>(g));
        SurEcranExercice s(1280, 1024);
        ouvre(s.h.app(), g);
        Node* cache = s.h.app().fenetres().cache();
        ASSERT_NE(cache, nullptr);
        ASSERT_FALSE(cache->graphics().shapes().empty());
        EXPECT_EQ(cache->graphics().shapes()[0].fill, FenetreModale::CouleurCache);
        EXPECT_EQ(FenetreModale::CouleurCache, 0x7E8DA4u);
        // The 65 % belongs to the fill, while the node's own alpha runs from 0 to 1 in the pop-in.
        // Changing one to stand for the other would alter the fade or the final tint.
        EXPECT_DOUBLE_EQ(cache->graphics().shapes()[0].fillAlpha, 0.65);
        EXPECT_EQ(cache->bounds(nullptr), QRectF(0, 0, 1280, 1024));
        Node* root = s.h.root();
        EXPECT_GT(root->childIndex(cache), root->childIndex(s.h.need("exercice")));
        // The window must be the last child and the cover the one just before it, so that nothing
        // of the screen can be drawn or clicked between them.
        EXPECT_EQ(root->childIndex(s.fenetre()), root->numChildren() - 1);
        EXPECT_EQ(root->childIndex(cache), root->numChildren() - 2);
    }
}

// The close handlers come on the very frame the growth ends (18 frames of 1/60 s), not one before.
TEST(FenetresModalesTest, CloseHandlersComeOnTheLastFrameOfThePopIn) {
    for (const Fermeture& row : Fermetures) {
        // 17 frames are about 0.283 s and 18 are 0.3 s, the two sides of the limit.
        for (int attente : {17, 18}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(row.genre)) + " after " + std::to_string(attente));
            SurEcranExercice s;
            ouvre(s.h.app(), row.genre);
            Ref<Node> f(s.fenetre());
            s.h.frames(attente);
            touche(s.h, row, Geste::Clic);
            // Enough for a whole pop-out if the click was heard. If it was not, the growth ends
            // during these frames and the window stays open.
            s.h.frames(18);
            // One frame before the end the click does nothing; on the last frame the window listens.
            EXPECT_EQ(static_cast<bool>(f), attente < 18);
            EXPECT_EQ(s.h.app().fenetreOuverte(), attente < 18);
        }
    }
}

// A press made during the pop-in does nothing, even when its release comes after the growth has
// ended: only a press and a release both after it close the window.
TEST(FenetresModalesTest, PressDuringThePopInReleasedAfterItDoesNotClose) {
    for (const Fermeture& row : Fermetures) {
        SCOPED_TRACE(static_cast<int>(row.genre));
        SurEcranExercice s;
        ouvre(s.h.app(), row.genre);
        Ref<Node> f(s.fenetre());
        // 15 frames put the press at 0.25 s, inside the growth; the 5 that follow put the release
        // at about 0.33 s, after it.
        s.h.frames(15);
        touche(s.h, row, Geste::Presse);
        s.h.frames(5);
        ASSERT_EQ(s.h.app().fenetres().cache()->alpha(), 1) << "the pop-in is over";
        touche(s.h, row, Geste::Lache);
        // Longer than a pop-out, so a window closed by the release alone would be gone by now.
        s.h.frames(20);
        EXPECT_TRUE(f);
        EXPECT_TRUE(s.h.app().fenetreOuverte());
        // A complete click still closes it, so the half-heard press has not left the window deaf.
        touche(s.h, row, Geste::Clic);
        s.h.frames(20);
        EXPECT_FALSE(f);
        EXPECT_FALSE(s.h.app().fenetreOuverte());
    }
}

// The pop-out pulls back a little, then shrinks towards a quarter of the size in 0.3 s (18 frames).
TEST(FenetresModalesTest, PopOutPullsBackThenShrinks) {
    SurEcranExercice s;
    Appli& a = s.h.app();
    a.afficheBilanExo(2);
    s.h.advance(0.3);
    Node* f = a.fenetres().fenBilanExo();
    // The height at rest, 768 / 3 = 256, is the reference for the checks below.
    const double H = f->bounds(nullptr).height();
    s.h.click("fenBilanExo/btFermer");
    // Early in the pop-out the window is larger than at rest: that is the pull back.
    s.h.frames(3);
    EXPECT_GT(f->bounds(nullptr).height(), H);
    // Now 17 frames of 18: the height lies between 64 and 128, close to its target but not yet
    // there, and the window still exists.
    s.h.frames(14);
    ASSERT_EQ(a.fenetres().fenBilanExo(), f);
    EXPECT_LT(f->bounds(nullptr).height(), H / 2);
    EXPECT_GT(f->bounds(nullptr).height(), H / 4);
    EXPECT_NEAR(f->bounds(nullptr).center().x(), 512, 1e-6);
    EXPECT_LT(a.fenetres().cache()->alpha(), 0.1);
    // The 18th frame removes the window and the cover together.
    s.h.frames(1);
    EXPECT_EQ(a.fenetres().fenBilanExo(), nullptr);
    EXPECT_EQ(s.h.find("fenBilanExo"), nullptr);
    EXPECT_EQ(s.h.find("cache"), nullptr);
}

// While it grows and while it shrinks, the window is painted as a picture made at its scale at rest
// (the end of its growth, the start of its shrinking); at rest it paints as vectors.
TEST(FenetresModalesTest, PaintedAsAPictureOnlyWhileItGrowsOrShrinks) {
    SurEcranExercice s;
    Appli& a = s.h.app();
    a.afficheBilanExo(2);
    Node* f = a.fenetres().fenBilanExo();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->pictureScale());
    // The picture scale is the size at rest even though the window starts at half of it, so the
    // picture is made for the largest size of the growth.
    const double repos = *f->pictureScale();
    EXPECT_DOUBLE_EQ(f->scaleX(), repos / 2);
    s.h.frames(5);
    // The window's scale has moved on but the picture's has not: it must not follow the animation
    // from frame to frame.
    EXPECT_EQ(f->pictureScale(), repos);
    s.h.advance(0.3);
    EXPECT_DOUBLE_EQ(f->scaleX(), repos);
    EXPECT_FALSE(f->pictureScale());
    EXPECT_FALSE(a.fenetres().cache()->pictureScale()) << "the cover is one fill";
    s.h.click("fenBilanExo/btFermer");
    // Read straight after the click, with no frame in between: the switch to a picture comes with
    // the start of the pop-out.
    EXPECT_EQ(f->pictureScale(), repos);
    s.h.frames(10);
    ASSERT_EQ(a.fenetres().fenBilanExo(), f);
    EXPECT_EQ(f->pictureScale(), repos);
}

/*---- Quit confirmation ----*/

TEST(FenetresModalesTest, ContinuerGoesBackToTheExerciseUnchanged) {
    SurEcranExercice s;
    Node* contenu = s.h.need("exercice");
    bool avant = false;
    // The callback is the step to run before leaving. Going back to the exercise must not call it.
    s.h.app().quitterExEnCours([&] { avant = true; });
    s.h.advance(0.3);
    s.h.click("fenExit/btContinuer");
    s.h.advance(0.3);
    EXPECT_EQ(s.h.screen(), 10);
    // Comparing node addresses shows that the content was kept and not built again.
    EXPECT_EQ(s.h.find("exercice"), contenu);
    EXPECT_FALSE(avant);
    EXPECT_EQ(s.h.find("fenExit"), nullptr);
    s.h.click("exercice/compteur");
    EXPECT_EQ(s.clics, 1);
}

TEST(FenetresModalesTest, QuitterLeavesTheExerciseForTheMenu) {
    Harness h;
    demarreAvecEcranEssai(h);
    // Counted on the menu before the exercise opens, to prove at the end that neither the screen
    // nor the window left a listener behind.
    const int menu = h.listeners();
    h.click("menu/te3");
    ASSERT_EQ(h.screen(), 12);
    int avant = 0;
    h.app().quitterExEnCours([&] { ++avant; });
    h.advance(0.3);
    h.click("fenExit/btQuitter");
    // The step runs on the click itself, while the window is still shown and the screen has not
    // changed. The return to the menu waits for the end of the pop-out.
    EXPECT_EQ(avant, 1) << "the step before the pop-out";
    EXPECT_NE(h.find("fenExit"), nullptr);
    EXPECT_EQ(h.screen(), 12);
    h.advance(0.3);
    EXPECT_EQ(h.screen(), 2);
    EXPECT_EQ(h.find("exercice"), nullptr);
    EXPECT_EQ(h.find("fenExit"), nullptr);
    EXPECT_EQ(h.listeners(), menu);
    // Still 1 after the return: leaving the screen does not run the step a second time.
    EXPECT_EQ(avant, 1);
}

/*---- Problem result window ----*/

TEST(FenetresModalesTest, ResultWindowShowsThePageOfItsCode) {
    // Codes 1 to 3 have their own page; anything else, including 0, negative and large values,
    // falls on page 4.
    const struct { int code, page; } table[] = {{1, 1}, {2, 2}, {3, 3}, {0, 4}, {4, 4}, {-1, 4}, {1000, 4}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.code);
        SurEcranExercice s;
        s.h.app().afficheBilanExo(row.code);
        EXPECT_EQ(s.h.look("fenBilanExo"), row.page);
        EXPECT_TRUE(s.h.visible(QString("fenBilanExo/page%1").arg(row.page)));
        s.h.advance(0.3);
        s.h.click("fenBilanExo/btFermer");
        s.h.advance(0.3);
        EXPECT_EQ(s.h.find("fenBilanExo"), nullptr);
        EXPECT_EQ(s.h.screen(), 10) << "the problem stays as it was";
    }
}

// Given the pupil's entry, the window shows it on every page as typed, under the page's message and
// above the button, on one line inside the card at 16 px or more: the keypad's longest entry, the
// calculator's result of 13,5 × sin 75°, its longest exponent form and a 40-character entry (the
// most its display takes). Given the code alone, it shows no answer line.
TEST(FenetresModalesTest, ResultWindowShowsThePupilsAnswer) {
    // The expected line has a no-break space before its colon, so an ordinary space in the
    // window's text would fail the comparison.
    const QString nbsp(QChar(0x00A0));
    const struct {
        int code;
        const char* saisie;
    } table[] = {{1, "13"},
                 {2, "13,039998654902423"},
                 {3, "40320"},
                 {0, "108000000"},
                 {0, "-1,2345678901234567e-21"},
                 {2, "1234567890123456789012345678901234567890"},
                 {4, "22,5"},
                 {1, ""}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.saisie);
        SurEcranExercice s;
        const QString saisie = QString::fromUtf8(row.saisie);
        s.h.app().afficheBilanExo(row.code, saisie);
        s.h.advance(0.3);
        Node* f = s.h.app().fenetres().fenBilanExo();
        ASSERT_NE(f, nullptr);
        const int page = FenetresModales::pageBilanExo(row.code);
        EXPECT_EQ(f->look(), page);
        auto* rep = f->findAs<TextField>(QStringLiteral("taReponse"));
        ASSERT_NE(rep, nullptr);
        // With an empty entry the field still exists but is hidden and holds no text, so there is
        // nothing to measure.
        if (saisie.isEmpty()) {
            EXPECT_FALSE(s.h.visible("fenBilanExo/taReponse"));
            EXPECT_TRUE(rep->text().isEmpty());
            continue;
        }
        EXPECT_TRUE(s.h.visible("fenBilanExo/taReponse"));
        EXPECT_EQ(rep->text(), "Ta réponse" + nbsp + ": " + saisie);
        EXPECT_EQ(rep->numLines(), 1);
        // A long entry may be set smaller to stay on its one line, within 16 to 22.
        EXPECT_GE(rep->size(), 16);
        EXPECT_LE(rep->size(), 22);
        // In the window's own frame (drawn at its size at 1024 × 768).
        const QRectF carte = f->child(QStringLiteral("page%1").arg(page))->bounds(f);
        // The field's bounds include a gutter on each side and can be wider than the text. The
        // gutters are taken off, then a rectangle of the measured text width is centred in what
        // remains, so that the margins are checked against the text itself.
        const QRectF ligne = rep->bounds(f).adjusted(TextField::Gutter, 0, -TextField::Gutter, 0);
        const QRectF texte(ligne.center().x() - rep->textWidth() / 2, ligne.top(), rep->textWidth(),
                           ligne.height());
        EXPECT_GE(texte.left(), carte.left() + 24);
        EXPECT_LE(texte.right(), carte.right() - 24);
        const QRectF message = f->child(QStringLiteral("page%1").arg(page))->child("message")->bounds(f);
        const QRectF bouton = s.h.need("fenBilanExo/btFermer")->bounds(f);
        EXPECT_LE(carte.top() + 60, message.top());
        EXPECT_LE(message.bottom(), ligne.top());
        EXPECT_LE(ligne.bottom(), bouton.top());
        // The backing shape is optional. Where there is one, it must hold the whole text without
        // touching the message above or the button below.
        if (Node* fond = f->child("fondReponse")) {
            EXPECT_TRUE(fond->bounds(f).contains(texte));
            EXPECT_LE(fond->bounds(f).bottom(), bouton.top());
            EXPECT_GE(fond->bounds(f).top(), message.bottom());
        }
    }
}

/*---- Question feedback family ----*/

using Membre = const Appli::MembreBilan Appli::*;

TEST(FenetresModalesTest, ClickDuringThePopInDoesNotCloseTheFeedback) {
    SurEcranExercice s;
    int suite = 0;
    s.h.app().afficheBilanQuestion(0, 2, {{2, [&] { ++suite; }}});
    // Half of the growth: neither the click on the screen nor the one on the window may count,
    // even once the growth is over.
    s.h.advance(0.15);
    s.h.clickAt(30, 30);
    s.h.click("fenBilanExo");
    s.h.advance(0.5);
    EXPECT_NE(s.h.find("fenBilanExo"), nullptr);
    EXPECT_EQ(suite, 0);
    // The feedback closes from a click on the window too, not only from one beside it.
    s.h.click("fenBilanExo");
    s.h.advance(0.3);
    EXPECT_EQ(s.h.find("fenBilanExo"), nullptr);
    EXPECT_EQ(suite, 1);
    // The screen-wide handler went with the window.
    s.h.clickAt(30, 30);
    s.h.advance(0.3);
    EXPECT_EQ(suite, 1);
}

TEST(FenetresModalesTest, WrongAnswerLinesAndNothingRunsAfterThem) {
    // afficheBilanQuestion alone states the number of errors, with a singular for 1; the other
    // members listed give one fixed sentence whatever the count.
    const struct {
        Membre membre;
        int numErreur;
        const char* ligne;
    } table[] = {
        {&Appli::afficheBilanQuestion, 1, "Non ! Il y a 1 erreur."},
        {&Appli::afficheBilanQuestion, 2, "Non ! Il y a 2 erreurs."},
        {&Appli::afficheBilanQuestion, 3, "Non ! Il y a 3 erreurs."},
        {&Appli::afficheBilanQuestion, 12, "Non ! Il y a 12 erreurs."},
        {&Appli::afficheBilanQuestionAP2, 1, "Non, essaie encore !"},
        {&Appli::afficheBilanQuestionAP3, 2, "Non, essaie encore !"},
        {&Appli::afficheBilanQuestionAP4, 3, "Non, essaie encore !"},
        {&Appli::afficheBilanQuestionAP5, 1, "Non, essaie encore !"},
        {&Appli::afficheBilanQuestionPL1, 5, "Non, essaie encore !"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.ligne);
        SurEcranExercice s;
        Node* contenu = s.h.need("exercice");
        // The step is stored under the very code that is passed, so only the error count can keep
        // it from running.
        int suite = 0;
        (s.h.app().*row.membre)(row.numErreur, 1, {{1, [&] { ++suite; }}});
        EXPECT_EQ(s.h.look("fenBilanExo"), 2);
        EXPECT_EQ(s.h.text("fenBilanExo/rep"), row.ligne);
        EXPECT_TRUE(s.h.visible("fenBilanExo/rep"));
        s.h.advance(0.3);
        s.h.clickAt(20, 20);
        s.h.advance(0.3);
        EXPECT_EQ(s.h.find("fenBilanExo"), nullptr);
        EXPECT_EQ(suite, 0) << "the question stays for another try";
        EXPECT_EQ(s.h.find("exercice"), contenu);
    }
}

TEST(FenetresModalesTest, RightAnswerRunsTheStepOfItsCodeIfThereIsOne) {
    // The unit circle's table has no step for 3; activity 1's none for 3 either.
    const struct {
        // The members share one signature, so a pointer to member lets a single loop run the same
        // scenario on each of them.
        Membre membre;
        std::vector<int> codes; // the screen's table
        int codeSuite;
        // Codes 3 and -7 are missing from their tables: the window must still close, and no step
        // runs in place of the missing one.
        int attendu; // the code whose step runs, 0 for none
    } table[] = {
        {&Appli::afficheBilanQuestion, {1, 2, 4}, 4, 4},
        {&Appli::afficheBilanQuestion, {1, 2, 4}, 3, 0},
        {&Appli::afficheBilanQuestionAP3, {1, 2, 3}, 2, 2},
        {&Appli::afficheBilanQuestionAP5, {1, 2, 3, 4, 5, 6}, 6, 6},
        {&Appli::afficheBilanQuestionPL1, {1, 2, 4, 5, 6, 7, 8}, 3, 0},
        {&Appli::afficheBilanQuestionPL1, {1, 2, 4, 5, 6, 7, 8}, 8, 8},
        {&Appli::afficheBilanQuestionAP4, {1, 2, 3, 4, 5}, -7, 0},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.codeSuite);
        SurEcranExercice s;
        // Collects the codes in the order their steps run, so that a wrong step, an extra one or a
        // repeated one all show up in the comparison.
        std::vector<int> lances;
        SuitesBilan suites;
        // Each step copies its code, since c ends with its turn of the loop, but refers to lances,
        // which outlives the window.
        for (int c : row.codes)
            suites[c] = [&lances, c] { lances.push_back(c); };
        (s.h.app().*row.membre)(0, row.codeSuite, suites);
        EXPECT_EQ(s.h.look("fenBilanExo"), 1);
        s.h.advance(0.3);
        s.h.clickAt(20, 20);
        s.h.advance(0.3);
        EXPECT_EQ(s.h.find("fenBilanExo"), nullptr);
        if (row.attendu)
            EXPECT_EQ(lances, std::vector<int>{row.attendu});
        else
            EXPECT_TRUE(lances.empty());
    }
}

TEST(FenetresModalesTest, OneWindowAtATime) {
    SurEcranExercice s;
    Appli& a = s.h.app();
    a.afficheBilanExo(1);
    Node* f = a.fenetres().fenBilanExo();
    // Both calls come while the result window is open and must be ignored: neither replaces it,
    // waits for its turn nor adds a second cover.
    a.afficheBilanQuestion(0, 1, {});
    a.quitterExEnCours();
    EXPECT_EQ(a.fenetres().fenBilanExo(), f);
    EXPECT_EQ(a.fenetres().fenExit(), nullptr);
    EXPECT_EQ(s.h.root()->numChildren(), 4) << "background, content, one cover, one window";
}

TEST(FenetresModalesTest, LeavingTheScreenTakesAShownWindowWithoutItsAction) {
    SurEcranExercice s;
    Appli& a = s.h.app();
    int suite = 0;
    // A step exists for code 1 and the window is at rest, so a normal click would run it. Leaving
    // the screen has to drop it.
    a.afficheBilanQuestion(0, 1, {{1, [&] { ++suite; }}});
    s.h.advance(0.3);
    a.retourMenu();
    // Checked with no time passed: on leaving, the window and cover go at once, without a pop-out.
    EXPECT_EQ(s.h.find("fenBilanExo"), nullptr);
    EXPECT_EQ(s.h.find("cache"), nullptr);
    // A click and half a second on the menu would reveal a listener or an animation that had
    // outlived the window.
    s.h.clickAt(20, 20);
    s.h.advance(0.5);
    EXPECT_EQ(suite, 0);
    EXPECT_EQ(s.h.screen(), 2);
}

TEST(FenetresModalesTest, NegativeErrorCountCountsAsNone) {
    SurEcranExercice s;
    int suite = 0;
    s.h.app().afficheBilanQuestion(-2, 1, {{1, [&] { ++suite; }}});
    // -2 gives look 1, the right-answer page, and closing it runs the step as a count of 0 would.
    EXPECT_EQ(s.h.look("fenBilanExo"), 1);
    s.h.advance(0.3);
    s.h.clickAt(20, 20);
    s.h.advance(0.3);
    EXPECT_EQ(suite, 1);
}

} // namespace
