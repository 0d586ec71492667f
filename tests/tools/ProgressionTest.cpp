// The round progress counters: the masked slice of the disc, its colour and its text.
#include "tools/Progression.h"
#include "Scene.h"
#include "art/Compteur.h"
#include "platform/TextField.h"
#include <QPainterPath>
#include <cmath>
#include <gtest/gtest.h>

namespace {

struct ProgressionTest : ::testing::Test {
    Scene scene;
    Node* compteur = nullptr;
    Progression progression{10, 3, 0, 0};

    void SetUp() override {
        compteur = scene.hote->addChild(art::compteur("compteur1"));
        compteur->setPos(0, 0);
    }
    QString texte() const { return compteur->childAs<TextField>("val")->text(); }
    // The colour on screen at a point of the counter, at radius 80 (on the ring), `degres` clockwise
    // from the top.
    Color couleurA(const RenderedImage& img, double degres) const {
        const double a = degres * M_PI / 180;
        const QPointF p = compteur->localToGlobal(QPointF(80 * std::sin(a), -80 * std::cos(a)));
        return img.pixel(static_cast<int>(p.x()), static_cast<int>(p.y())) & 0xFFFFFF;
    }
};

} // namespace

TEST_F(ProgressionTest, SliceTurnsClockwiseFromTheTop) {
    const struct {
        double f;
        std::vector<double> montres, caches;
    } cas[] = {{0, {}, {5, 90, 180, 270, 355}},
               {0.25, {5, 45, 85}, {95, 180, 270, 355}},
               {0.5, {5, 90, 175}, {185, 270, 355}},
               {0.75, {5, 90, 180, 265}, {275, 355}},
               {1, {5, 90, 180, 270, 355}, {}}};
    for (const auto& c : cas) {
        setIndexCompteur(compteur, c.f, 0xE9573E, TexteCompteur::Pourcentage, progression);
        const RenderedImage img = renderTree(scene.stage->root(), 1024, 768);
        for (double d : c.montres)
            EXPECT_EQ(couleurA(img, d), 0xE9573Eu) << c.f << " at " << d;
        for (double d : c.caches)
            EXPECT_NE(couleurA(img, d), 0xE9573Eu) << c.f << " at " << d;
    }
}

TEST_F(ProgressionTest, SliceIsDrawnInOneDegreeSteps) {
    // The centre, then one point per whole degree up to f × 360.
    const struct {
        double f;
        int points;
    } cas[] = {{0, 2}, {0.5, 182}, {1, 362}, {1.0 / 3, 122}, {0.999, 361}};
    for (const auto& c : cas) {
        setIndexCompteur(compteur, c.f, 0x7CBB46, TexteCompteur::Question, progression);
        const auto& formes = compteur->child("masque")->graphics().shapes();
        ASSERT_EQ(formes.size(), 1u);
        // Closing the shape may add one element back to the centre.
        EXPECT_GE(formes[0].path->elementCount(), c.points) << c.f;
        EXPECT_LE(formes[0].path->elementCount(), c.points + 1) << c.f;
    }
}

TEST_F(ProgressionTest, TextIsAPercentageOrTheQuestionNumber) {
    const struct {
        double f;
        TexteCompteur mode;
        QString texte;
    } cas[] = {{0.5, TexteCompteur::Pourcentage, "50%"},
               {2.0 / 3, TexteCompteur::Pourcentage, "67%"},
               {0, TexteCompteur::Pourcentage, "0%"},
               {0.005, TexteCompteur::Pourcentage, "1%"},
               {0.3, TexteCompteur::Question, "3/10"},
               {0, TexteCompteur::Question, "3/10"},
               // A rate that is not a number (no question yet) shows no slice, and reads as none.
               {std::nan(""), TexteCompteur::Pourcentage, "0%"},
               {INFINITY, TexteCompteur::Pourcentage, "0%"}};
    for (const auto& c : cas) {
        setIndexCompteur(compteur, c.f, 0x7CBB46, c.mode, progression);
        EXPECT_EQ(texte(), c.texte) << c.f;
    }
}

TEST_F(ProgressionTest, ColourOfTheDisc) {
    initCompteur(compteur, 0xA57EE8);
    EXPECT_EQ(compteur->child("roue")->colorTransform().apply(0xFFFFFF), 0xA57EE8u);
    setIndexCompteur(compteur, 0.5, 0x3BAEDA, TexteCompteur::Pourcentage, progression);
    EXPECT_EQ(compteur->child("roue")->colorTransform().apply(0xFFFFFF), 0x3BAEDAu);
}
