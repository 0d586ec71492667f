// The title bar and the main menu: layout, the entries' press feedback and resting looks, and each
// entry opening its screen.
#include "EcranEssai.h"
#include "app/EcranMenu.h"
#include "art/Menu01.h"
#include "platform/Stage.h"
#include "probe/Harness.h"
#include <gtest/gtest.h>

namespace {

::testing::AssertionResult memeTransformation(const ColorTransform& a, const ColorTransform& b) {
    // The transforms are computed in floating point and may have gone through an animation, so
    // terms are compared to within a millionth. The six multipliers and offsets of red, green and
    // blue must agree together; one differing term is enough to fail.
    const double e = 1e-6;
    const bool ok = std::abs(a.rm - b.rm) < e && std::abs(a.gm - b.gm) < e && std::abs(a.bm - b.bm) < e &&
                    std::abs(a.ro - b.ro) < e && std::abs(a.go - b.go) < e && std::abs(a.bo - b.bo) < e;
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "colour transform (" << a.rm << ", " << a.ro << ", " << a.go << ", " << a.bo << ") instead of ("
           << b.rm << ", " << b.ro << ", " << b.go << ", " << b.bo << ")";
}

// Expected colours are built with the tint at full strength, 1, so a part still on its way to a
// colour does not match.
ColorTransform teinte(Color c) {
    return ColorTransform::tint(c, 1);
}

const ColorTransform& ct(Harness& h, const QString& path) {
    return h.need(path)->colorTransform();
}

// Every entry as it is when nothing has touched it.
void verifieRepos(Harness& h) {
    // The expected colours of the btAP and te entries are read from the application's own
    // palettes, so this check follows a palette change. The looks, positions and indicators
    // further down are written out as numbers.
    Appli& a = h.app();
    // Entry names count from 1 and the palettes from 0: for n = 3 the entry is menu/btAP3, its
    // look must be 3 and its circle must carry btColorAP[2]. The background of this kind rests
    // with the default transform, that is, untinted.
    for (int n = 1; n <= 4; ++n) {
        const QString e = QString("menu/btAP%1").arg(n);
        SCOPED_TRACE(e.toStdString());
        EXPECT_EQ(h.look(e), n);
        EXPECT_TRUE(memeTransformation(ct(h, e + "/fond"), ColorTransform{}));
        EXPECT_TRUE(memeTransformation(ct(h, e + "/cercle"), teinte(a.btColorAP[n - 1])));
    }
    for (int n = 1; n <= 3; ++n) {
        const QString e = QString("menu/te%1").arg(n);
        SCOPED_TRACE(e.toStdString());
        EXPECT_EQ(h.look(e), n);
        // A palette pair holds the resting background in first and the resting circle in second. A
        // press gives the circle the first colour, so mixing the two up here would hide a circle
        // left in its pressed state.
        EXPECT_TRUE(memeTransformation(ct(h, e + "/fond"), teinte(a.btColor[n - 1].first)));
        EXPECT_TRUE(memeTransformation(ct(h, e + "/cercle"), teinte(a.btColor[n - 1].second)));
    }
    // Look expected of the indicator for tp1 to tp6 in that order: tp2 is read at index 1 and must
    // show look 3, tp5 at index 4 and must show look 1.
    const int indicateur[6] = {2, 3, 3, 2, 1, 1};
    for (int n = 1; n <= 6; ++n) {
        const QString e = QString("menu/tp%1").arg(n);
        SCOPED_TRACE(e.toStdString());
        EXPECT_TRUE(memeTransformation(ct(h, e + "/fond"), ColorTransform{}));
        Node* icone = h.need(e + "/icone");
        EXPECT_EQ(icone->look(), n);
        // The press feedback moves scale, height and opacity as well as colour, so each is checked
        // here. The resting height is a literal rather than EcranMenu::YIconeRepos, so changing
        // that constant makes this check fail until it is changed too.
        EXPECT_DOUBLE_EQ(icone->scaleX(), 1);
        EXPECT_DOUBLE_EQ(icone->scaleY(), 1);
        EXPECT_DOUBLE_EQ(icone->y(), -20.25);
        EXPECT_EQ(h.look(e + "/texte"), n);
        EXPECT_DOUBLE_EQ(h.need(e + "/texte")->alpha(), 1);
        EXPECT_EQ(h.look(e + "/indicateur"), indicateur[n - 1]);
        EXPECT_DOUBLE_EQ(h.need(e + "/indicateur")->alpha(), 1);
    }
    // The two btPlus entries take their resting tint from constants of the art, not from the
    // application's palettes.
    EXPECT_TRUE(memeTransformation(ct(h, "menu/btPlus1/fond"), teinte(art::CouleurPlus1)));
    EXPECT_TRUE(memeTransformation(ct(h, "menu/btPlus2/fond"), teinte(art::CouleurPlus2)));
}

TEST(MenuTest, TitleBarAndMenuFillTheScreen) {
    // The three sizes have different proportions: 4:3, 16:9 and 5:4. The bar keeps its own
    // proportions while taking the full width, so the share of the height left to the menu changes
    // from one size to the next.
    for (auto [w, hh] : {std::pair{1024, 768}, {1920, 1080}, {1280, 1024}}) {
        SCOPED_TRACE(w);
        Harness h(w, hh);
        h.start();
        const QRectF titre = h.need("titre")->bounds(nullptr);
        EXPECT_NEAR(titre.left(), 0, 1e-6);
        EXPECT_NEAR(titre.top(), 0, 1e-6);
        EXPECT_NEAR(titre.width(), w, 1e-6);
        Node* titreNode = h.need("titre");
        EXPECT_DOUBLE_EQ(titreNode->scaleX(), titreNode->scaleY()) << "proportions kept";
        const QRectF menu = h.need("menu")->bounds(nullptr);
        EXPECT_NEAR(menu.top(), titre.bottom(), 1e-6);
        EXPECT_NEAR(menu.bottom(), hh, 1e-6) << "the menu fills the height left under the title bar";
        // Together with the check on the left edge, this also bounds the right edge: a menu
        // centred on w / 2 that starts at 0 or later ends at w or earlier.
        EXPECT_NEAR(menu.center().x(), w / 2.0, 1e-6);
        EXPECT_GE(menu.left(), 0) << "the whole menu is on the screen";
    }
}

TEST(MenuTest, EntriesTakeInputAsAWhole) {
    Harness h;
    h.start();
    // The point pressed lies on the background, a child of the entry, yet the hit must name the
    // entry itself. The handlers and the press look belong to the entry, so a child taking the
    // pointer would break both.
    for (const char* e : {"btAP1", "btAP4", "te2", "tp3", "btPlus2"}) {
        const QString path = QString("menu/") + e;
        EXPECT_EQ(h.stage().hitTarget(h.centre(path + "/fond")), h.need(path)) << e;
    }
}

// Each entry opens its screen; the menu comes back afresh, every entry at rest, whatever look the
// clicked entry had.
TEST(MenuTest, EachEntryOpensItsScreenAndTheMenuComesBackAtRest) {
    const struct {
        const char* entree;
        int ecran;
    } table[] = {{"btAP1", 5}, {"btAP2", 6}, {"btAP3", 7}, {"btAP4", 8},    {"te1", 10},
                 {"te2", 11},  {"te3", 12},  {"tp1", 13},  {"tp2", 14},     {"tp3", 15},
                 {"tp4", 16},  {"tp5", 17},  {"tp6", 18},  {"btPlus1", 20}, {"btPlus2", 21}};
    Harness h;
    demarreAvecEcranEssai(h);
    verifieRepos(h);
    // The number of listeners is noted once, with the first menu open, and each return to the menu
    // must give the same number. As one harness serves all the rows, a handler left behind by any
    // of them makes the count differ.
    const int menu = h.listeners();
    for (const auto& row : table) {
        SCOPED_TRACE(row.entree);
        const QString path = QString("menu/") + row.entree;
        EXPECT_EQ(EcranMenu::ecranDeLEntree(row.entree), row.ecran);
        // The reference has to be taken before the click, while the menu still exists. It watches
        // the node without keeping it alive, which is why it can turn false once the menu is
        // destroyed.
        Ref<Node> ancienMenu(h.need("menu"));
        // Pressed look first, then the release on the entry is the click.
        h.press(path);
        // The press animation lasts 0.4 s, so the release comes when the entry has its full
        // pressed look. The menu built afterwards must show none of it.
        h.advance(0.4);
        h.release(path);
        EXPECT_EQ(h.screen(), row.ecran);
        EXPECT_FALSE(ancienMenu) << "the menu is removed with its handlers";
        EXPECT_EQ(h.find("titre"), nullptr);
        // This wait is longer than a press animation: something left running by the old menu has
        // time to act before the menu is opened again and checked.
        h.advance(0.5);
        h.app().retourMenu();
        EXPECT_EQ(h.screen(), 2);
        EXPECT_EQ(h.listeners(), menu);
        verifieRepos(h);
    }
}

TEST(MenuTest, PressSlideOffAndReleaseElsewhereOpensNothing) {
    Harness h;
    demarreAvecEcranEssai(h);
    const int menu = h.listeners();
    h.press("menu/te1");
    h.advance(0.4);
    // A te entry trades colours when pressed: the background takes the press tone and the circle
    // takes the colour the background had at rest.
    EXPECT_TRUE(memeTransformation(ct(h, "menu/te1/fond"), teinte(EcranMenu::TonPression)));
    EXPECT_TRUE(memeTransformation(ct(h, "menu/te1/cercle"), teinte(h.app().btColor[0].first)));
    // Slide off to the empty strip between the two columns, wait, and release there.
    const QRectF te1 = h.need("menu/te1")->bounds(nullptr);
    h.moveTo(te1.left() - 10, te1.center().y());
    // The way back takes as long as the press, so the entry is at rest again before the button
    // goes up outside it.
    h.advance(0.4);
    h.releaseAt(te1.left() - 10, te1.center().y());
    h.advance(0.1);
    EXPECT_EQ(h.screen(), 2);
    verifieRepos(h);
    EXPECT_EQ(h.listeners(), menu);
}

// The press look of each kind of entry and the way back when the pointer leaves it.
TEST(MenuTest, PressAndLeaveFeedbackOfEachKind) {
    Harness h;
    demarreAvecEcranEssai(h);
    Appli& a = h.app();
    struct Presse {
        const char* entree;
        std::function<void(Harness&)> verifie;
    };
    // One row for each kind of entry, and both btPlus entries because their resting colours are
    // separate constants. Each check runs after the full 0.4 s and looks at the end values, not at
    // the path to them.
    const Presse table[] = {
        {"btAP3",
         [](Harness& h) {
             EXPECT_TRUE(memeTransformation(ct(h, "menu/btAP3/fond"), teinte(EcranMenu::TonPressionAP)));
             EXPECT_TRUE(
                 memeTransformation(ct(h, "menu/btAP3/cercle"), teinte(EcranMenu::TonCerclePression)));
         }},
        {"te2",
         [&a](Harness& h) {
             EXPECT_TRUE(memeTransformation(ct(h, "menu/te2/fond"), teinte(EcranMenu::TonPression)));
             EXPECT_TRUE(memeTransformation(ct(h, "menu/te2/cercle"), teinte(a.btColor[1].first)));
         }},
        {"tp4",
         [](Harness& h) {
             EXPECT_TRUE(memeTransformation(ct(h, "menu/tp4/fond"), teinte(EcranMenu::TonPression)));
             Node* icone = h.need("menu/tp4/icone");
             // A pressed tp entry shows its icon alone: the icon doubles in size and moves from
             // its resting height to 0, while the text and the indicator fade out to leave it the
             // room.
             EXPECT_DOUBLE_EQ(icone->scaleX(), 2);
             EXPECT_DOUBLE_EQ(icone->scaleY(), 2);
             EXPECT_DOUBLE_EQ(icone->y(), 0);
             EXPECT_DOUBLE_EQ(h.need("menu/tp4/texte")->alpha(), 0);
             EXPECT_DOUBLE_EQ(h.need("menu/tp4/indicateur")->alpha(), 0);
         }},
        {"btPlus1",
         [](Harness& h) {
             EXPECT_TRUE(memeTransformation(ct(h, "menu/btPlus1/fond"), teinte(EcranMenu::TonPression)));
         }},
        {"btPlus2",
         [](Harness& h) {
             EXPECT_TRUE(memeTransformation(ct(h, "menu/btPlus2/fond"), teinte(EcranMenu::TonPression)));
         }},
    };
    for (const Presse& row : table) {
        SCOPED_TRACE(row.entree);
        const QString path = QString("menu/") + row.entree;
        h.press(path);
        h.advance(0.4);
        row.verifie(h);
        // Releasing on the entry would open it: leave it first.
        const QRectF b = h.need(path)->bounds(nullptr);
        h.moveTo(b.center().x(), b.top() - 4);
        h.advance(0.4);
        h.releaseAt(b.center().x(), b.top() - 4);
        // Checking the rest state after each row also guarantees that the next row starts from an
        // untouched menu.
        verifieRepos(h);
        EXPECT_EQ(h.screen(), 2);
    }
}

// Leaving an entry before its press animation has ended takes every change back to rest.
TEST(MenuTest, LeavingBeforeThePressHasEndedComesBackToRest) {
    Harness h;
    demarreAvecEcranEssai(h);
    for (const char* entree : {"btAP2", "te3", "tp5", "btPlus1", "btPlus2"}) {
        SCOPED_TRACE(entree);
        const QString path = QString("menu/") + entree;
        const QRectF b = h.need(path)->bounds(nullptr);
        h.press(path);
        // Six frames are a quarter of the 24 that a press lasts. The pointer then leaves, and the
        // button goes up six frames into the way back, so both animations are interrupted or
        // disturbed midway. The 0.4 s that follow are enough for a full return.
        h.frames(6);
        h.moveTo(b.center().x(), b.top() - 4);
        h.frames(6);
        h.releaseAt(b.center().x(), b.top() - 4);
        h.advance(0.4);
        verifieRepos(h);
        EXPECT_EQ(h.screen(), 2);
    }
}

// Every change of the press feedback, and of the way back, is a linear animation of 0.4 s: halfway at
// frame 12, not there at frame 23, there at frame 24.
TEST(MenuTest, PressAndLeaveAnimationsLastTwentyFourFrames) {
    Harness h;
    demarreAvecEcranEssai(h);
    Appli& a = h.app();
    struct Changement {
        const char* chemin;
        std::function<double(Node*)> lit; // one number that the animation moves
        double repos, presse;
    };
    // The red offset alone is enough to time a colour animation, since it is compared at set
    // frames. The other channels are covered by the checks that compare whole transforms.
    auto tinteRouge = [](Node* n) { return n->colorTransform().ro; };
    auto rouge = [](Color c) { return ColorTransform::tint(c, 1).ro; };
    const struct {
        const char* entree;
        std::vector<Changement> changements;
    } table[] = {
        {"btAP2",
         {{"fond", tinteRouge, 0, rouge(EcranMenu::TonPressionAP)},
          {"cercle", tinteRouge, rouge(a.btColorAP[1]), rouge(EcranMenu::TonCerclePression)}}},
        {"te3",
         {{"fond", tinteRouge, rouge(a.btColor[2].first), rouge(EcranMenu::TonPression)},
          {"cercle", tinteRouge, rouge(a.btColor[2].second), rouge(a.btColor[2].first)}}},
        {"tp3",
         {{"icone", [](Node* n) { return n->scaleX(); }, 1, 2},
          {"icone", [](Node* n) { return n->y(); }, EcranMenu::YIconeRepos, 0},
          {"texte", [](Node* n) { return n->alpha(); }, 1, 0},
          {"indicateur", [](Node* n) { return n->alpha(); }, 1, 0}}},
        {"btPlus1", {{"fond", tinteRouge, rouge(art::CouleurPlus1), rouge(EcranMenu::TonPression)}}},
    };
    for (const auto& row : table) {
        const QString entree = QString("menu/") + row.entree;
        const QRectF b = h.need(entree)->bounds(nullptr);
        // The order matters: the second pass starts from the pressed state in which the first one
        // ended. Moving the pointer off while the button is still down starts the way back.
        for (const bool presse : {true, false}) {
            SCOPED_TRACE(std::string(row.entree) + (presse ? " pressed" : " left"));
            if (presse)
                h.press(entree);
            else
                h.moveTo(b.center().x(), b.top() - 4);
            // For a fraction t of the time, each value must lie at start + (end - start) * t. The
            // icon's scale, going from 1 to 2, must be 1.5 at t = 0.5 and about 1.958 at 23/24; on
            // the way back the ends are swapped, giving about 1.042 at 23/24.
            auto verifie = [&](double t) {
                for (const Changement& c : row.changements) {
                    const double depart = presse ? c.repos : c.presse, fin = presse ? c.presse : c.repos;
                    EXPECT_NEAR(c.lit(h.need(entree + "/" + c.chemin)), depart + (fin - depart) * t, 1e-9)
                        << c.chemin << " at " << t;
                }
            };
            // The steps add up: 12 frames, then 11 to reach 23, then 1 to reach 24. The check at
            // 23 catches an animation that is a frame short, the one at 24 an animation that is a
            // frame long.
            h.frames(12);
            verifie(0.5);
            h.frames(11);
            verifie(23.0 / 24);
            h.frames(1);
            verifie(1);
        }
        h.releaseAt(b.center().x(), b.top() - 4);
        EXPECT_EQ(h.screen(), 2);
    }
}

TEST(MenuTest, EntryNumbersAreReadFromTheirNames) {
    // The position is the index at which the number starts: 4 in btAP1, 2 in te3. Nothing after
    // the prefix, a letter instead of a digit, or a name shorter than the position all give 0,
    // never an error.
    const struct {
        const char* nom;
        int position, numero;
    } table[] = {{"btAP1", 4, 1}, {"btAP4", 4, 4}, {"te3", 2, 3}, {"btAP", 4, 0}, {"teX", 2, 0}, {"", 2, 0}};
    for (const auto& row : table)
        EXPECT_EQ(EcranMenu::numeroEntree(row.nom, row.position), row.numero) << row.nom;
    // Screen 0 means that the name opens nothing. The list takes numbers just outside the range of
    // each kind, such as btAP0 and btAP5 around 1 to 4, a prefix without a number, and a name that
    // is no entry.
    for (const char* nom : {"btAP0", "btAP5", "te4", "tp7", "tp", "btPlus3", "menu"})
        EXPECT_EQ(EcranMenu::ecranDeLEntree(nom), 0) << nom;
}

TEST(MenuTest, EntryTitlesAreShort) {
    // Two to four words each, as every title says what the pupil will do.
    std::vector<QString> titres;
    for (int n = 1; n <= 4; ++n)
        titres.push_back(art::titreActivite(n));
    for (int n = 1; n <= 3; ++n)
        titres.push_back(art::titreExercice(n));
    for (int n = 1; n <= 2; ++n)
        titres.push_back(art::titrePlus(n));
    for (const QString& t : titres) {
        const int mots = t.split(' ', Qt::SkipEmptyParts).size();
        EXPECT_GE(mots, 2) << t.toStdString();
        EXPECT_LE(mots, 4) << t.toStdString();
    }
    // A number outside the range gives an empty title, on the low side here and on the high side
    // below.
    EXPECT_EQ(art::titreActivite(0), "");
    EXPECT_EQ(art::titreProbleme(7), "");
}

} // namespace
