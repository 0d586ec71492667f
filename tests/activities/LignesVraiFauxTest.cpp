/*
 * Checks how clicks on a page's true/false rows change each row's look, the answer vector and the
 * number of checks run. The fixture puts seven rows on a stage, gives the page, the vector and a
 * counting callback to a LignesVraiFaux, then hooks the rows with active. Tests click through the
 * harness or call the object directly, and read the outcome from the nodes and from reponses,
 * which the object writes into.
 */
#include "activities/LignesVraiFaux.h"
#include "art/LigneVraiFaux.h"
#include "platform/Stage.h"
#include "probe/Harness.h"
#include <gtest/gtest.h>

namespace {

constexpr int V = LignesVraiFaux::Vrai, F = LignesVraiFaux::Faux;

// A page of seven rows, as activity 3 has, on a bare stage.
class LignesVraiFauxTest : public ::testing::Test {
  protected:
    Harness h{1024, 768};
    Node* page = nullptr;
    // Indexed by row number, so seven rows need eight entries and slot 0 stays at 0, the value of
    // an unanswered row.
    std::vector<int> reponses = std::vector<int>(8, 0);
    int verifications = 0;
    LignesVraiFaux* lignes = nullptr;
    // Declared last so that it is destroyed first, while the page and the vector it works on still
    // exist.
    std::unique_ptr<LignesVraiFaux> possede;

    void SetUp() override {
        page = h.root()->add<Node>("page");
        for (int i = 1; i <= 7; ++i) {
            Node* r = page->addChild(
                art::ligneVraiFaux(QStringLiteral("r%1").arg(i), 700, QStringLiteral("Énoncé %1").arg(i)));
            r->setPos(40, 20 + 80 * i);
        }
        possede = std::make_unique<LignesVraiFaux>(page, reponses, [this] { ++verifications; });
        lignes = possede.get();
        lignes->active(7);
    }
    void clique(int i, int reponse) {
        h.click(QStringLiteral("page/r%1/%2").arg(i).arg(reponse == V ? "bt01" : "bt02"));
    }
    int look(int i) { return h.look(QStringLiteral("page/r%1").arg(i)); }
};

} // namespace

TEST_F(LignesVraiFauxTest, unClicChoisitLeLookEtLaReponse) {
    EXPECT_EQ(look(5), 1);
    struct Pas {
        int ligne, reponse, look;
    } pas[] = {{5, V, 2}, {5, F, 3}, {5, V, 2}, {7, F, 3}, {1, F, 3}};
    int n = 0;
    for (const auto& p : pas) {
        clique(p.ligne, p.reponse);
        EXPECT_EQ(look(p.ligne), p.look);
        EXPECT_EQ(reponses[p.ligne], p.reponse);
        EXPECT_EQ(verifications, ++n) << "the check runs after every click";
    }
    EXPECT_EQ(reponses, (std::vector<int>{0, F, 0, 0, 0, V, 0, F}));
    // The other rows were not touched.
    for (int i : {2, 3, 4, 6})
        EXPECT_EQ(look(i), 1);
}

TEST_F(LignesVraiFauxTest, completudeEtErreurs) {
    // This list starts at row 1, while reponses starts at slot 0, hence the i - 1 below.
    const std::vector<int> attendues{F, F, F, V, V, V, F};
    for (int i = 1; i <= 7; ++i) {
        EXPECT_FALSE(lignes->toutesRepondues(7));
        clique(i, attendues[i - 1]);
    }
    EXPECT_TRUE(lignes->toutesRepondues(7));
    EXPECT_EQ(lignes->nombreErreurs(attendues), 0);
    // Row 4 expects V, so F makes one error; rows 1 and 7 expect F, so turning them to V makes
    // three.
    clique(4, F);
    EXPECT_EQ(lignes->nombreErreurs(attendues), 1);
    clique(1, V);
    clique(7, V);
    EXPECT_EQ(lignes->nombreErreurs(attendues), 3);
    // Fewer answers than expected ones: the missing rows count as errors.
    std::vector<int> courtes{0, V};
    LignesVraiFaux peu(page, courtes);
    // Row 1 matches; rows 2 and 3 have no entry in courtes, which gives 2.
    EXPECT_EQ(peu.nombreErreurs({V, V, F}), 2);
    EXPECT_FALSE(peu.toutesRepondues(2));
}

TEST_F(LignesVraiFauxTest, desactiverEtReinitialiser) {
    clique(2, V);
    const int apresUn = h.listeners();
    lignes->desactive();
    EXPECT_FALSE(lignes->actives());
    // Seven rows with two buttons each make 14 listeners.
    EXPECT_EQ(h.listeners(), apresUn - 14);
    clique(3, F);
    EXPECT_EQ(look(3), 1);
    EXPECT_EQ(reponses[3], 0);
    lignes->reinitialise(7);
    EXPECT_EQ(look(2), 1);
    EXPECT_EQ(reponses[2], V) << "the answers are the screen's to reset";
    // Hooking fewer rows leaves the others deaf.
    lignes->active(3);
    clique(3, F);
    clique(4, F);
    EXPECT_EQ(look(3), 3);
    EXPECT_EQ(look(4), 1);
    // Destroying the rows releases their listeners.
    possede.reset();
    // active(3) had added six listeners; the count falls back to the level with no row hooked.
    EXPECT_EQ(h.listeners(), apresUn - 14);
}

TEST_F(LignesVraiFauxTest, numerosHorsLimites) {
    lignes->selectV(0);
    lignes->selectF(-1);
    EXPECT_EQ(reponses, std::vector<int>(8, 0));
    // A row the page lacks only records the answer.
    lignes->selectF(9);
    // Recording row 9 grows the vector from 8 to 10 entries, so that index 9 exists.
    ASSERT_EQ(reponses.size(), 10u);
    EXPECT_EQ(reponses[9], F);
    // A page that is gone leaves the rows harmless.
    page->removeFromParent();
    lignes->selectV(1);
    lignes->active(7);
    EXPECT_FALSE(lignes->actives());
    EXPECT_EQ(reponses[1], V);
}
