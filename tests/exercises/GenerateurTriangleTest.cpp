#include "exercises/GenerateurTriangle.h"
#include "app/Appli.h"
#include "geom/Angle.h"
#include "geom/NomsGeom.h"
#include "geom/PointG.h"
#include "geom/Segment.h"
#include "platform/Random.h"
#include "platform/TextField.h"
#include "probe/Harness.h"
#include <QLineF>
#include <QPolygonF>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The box of a text without its gutter, in stage coordinates.
QRectF encre(const TextField* t) {
    const QRectF b = t->bounds();
    return b.adjusted(TextField::Gutter, TextField::Gutter, -TextField::Gutter, -TextField::Gutter);
}

bool coupe(const QRectF& r, const QPolygonF& triangle) {
    const QPolygonF boite(r);
    if (!triangle.intersected(boite).isEmpty()) return true;
    for (int i = 0; i < 3; ++i) {
        const QLineF cote(triangle[i], triangle[(i + 1) % 3]);
        for (int j = 0; j < 4; ++j)
            if (cote.intersects(QLineF(boite[j], boite[(j + 1) % 4]), nullptr) == QLineF::BoundedIntersection)
                return true;
    }
    return false;
}

class GenerateurTriangleTest : public ::testing::Test {
  protected:
    Harness h;
    Grille* grille = nullptr;
    std::unique_ptr<GenerateurTriangle> gen;

    void SetUp() override {
        h.start();
        grille = h.root()->add<Grille>(480, 360, 16, 0xFFFFFF, false, 0xFFFFFF, false);
        grille->setPos(100, 50);
        gen = std::make_unique<GenerateurTriangle>(h.app(), grille, 7, 5);
    }

    // Draws the triangle of a seed for a question.
    void tire(std::uint64_t graine, const QuestionTrigo& q) {
        rng::seed(graine);
        grille->supprimeTout();
        gen->choisir3Lettres();
        gen->createTriangleRectangleT3(gen->lettre1, gen->lettre2, gen->lettre3, q);
    }
    PointG* point(const QString& l) const {
        for (PointG* p : grille->arrayPoint())
            if (p->getName() == l) return p;
        return nullptr;
    }
};

} // namespace

// Over many triangles: both marks lie inside the triangle (the studied one acute, the right angle a
// square), the studied mark's measure is angle1, and no letter touches the triangle, so none
// overlaps a side or a mark.
TEST_F(GenerateurTriangleTest, marquesDedansEtLettresDehors) {
    // The grid of exercises 1 and 2, then that of exercise 3.
    for (int grilleExo = 1; grilleExo <= 2; ++grilleExo)
        for (std::uint64_t graine = 1; graine <= 400; ++graine) {
            if (graine == 1) {
                grille->removeFromParent();
                grille = h.root()->add<Grille>(480, grilleExo == 1 ? 480 : 360, 16, 0xFFFFFF, false, 0xFFFFFF,
                                               false);
                grille->setPos(100, 50);
                gen = std::make_unique<GenerateurTriangle>(h.app(), grille, 7, grilleExo == 1 ? 7 : 5);
            }
            tire(graine, {"cos", 1, "adj"});
            ASSERT_EQ(grille->arrayAngle().size(), 2u);
            const Angle* etudie = grille->arrayAngle()[0];
            const Angle* droit = grille->arrayAngle()[1];
            EXPECT_GT(etudie->getMesure(), 0) << graine;
            EXPECT_LT(etudie->getMesure(), 90) << graine;
            EXPECT_TRUE(std::isnan(droit->getMesure())) << graine;
            EXPECT_EQ(etudie->getMesure(), gen->angle1) << graine;
            EXPECT_EQ(etudie->x(), point(gen->lettre1)->x());
            EXPECT_EQ(droit->x(), point(gen->lettre2)->x());
            EXPECT_EQ(droit->y(), point(gen->lettre2)->y());

            QPolygonF triangle;
            for (const QString& l : {gen->lettre1, gen->lettre2, gen->lettre3})
                triangle << point(l)->localToGlobal(QPointF(0, 0));
            // The check itself sees a box on a vertex.
            ASSERT_TRUE(coupe(QRectF(triangle[0] - QPointF(3, 3), QSizeF(6, 6)), triangle));
            for (const QString& l : {gen->lettre1, gen->lettre2, gen->lettre3})
                EXPECT_FALSE(coupe(encre(point(l)->lettre()), triangle))
                    << "graine " << graine << " lettre " << l.toStdString() << " "
                    << point(l)->getPositionLettre().toStdString() << " theta " << gen->triangle()->theta();
        }
}

TEST_F(GenerateurTriangleTest, nomsEtLongueursEnregistres) {
    tire(3, {"sin", 2, "angle"});
    const TriangleRectangle& t = *gen->triangle();
    EXPECT_EQ(gen->coteAdjacent.nom, gen->lettre1 + gen->lettre2);
    EXPECT_EQ(gen->coteOppose.nom, gen->lettre2 + gen->lettre3);
    EXPECT_EQ(gen->coteHypothenuse.nom, gen->lettre1 + gen->lettre3);
    EXPECT_EQ(gen->coteAdjacent.longueur, t.longueur(Cote::Adjacent));
    EXPECT_EQ(gen->coteOppose.longueur, t.longueur(Cote::Oppose));
    EXPECT_EQ(gen->coteHypothenuse.longueur, t.longueur(Cote::Hypotenuse));
    // The points are where the rotated vertices are, to the hundredth.
    for (int i = 1; i <= 3; ++i) {
        const QPointF p = grille->getCoordoPoint(t.lettre(i));
        EXPECT_NEAR(p.x(), t.sommet(i).x(), 0.005);
        EXPECT_NEAR(p.y(), t.sommet(i).y(), 0.005);
    }
}

// Once the grid has gone with its page, drawing does nothing.
TEST_F(GenerateurTriangleTest, grilleDisparue) {
    grille->removeFromParent();
    grille = nullptr;
    EXPECT_EQ(gen->grille(), nullptr);
    gen->choisir3Lettres();
    const QStringList r =
        gen->createTriangleRectangleT2(gen->lettre1, gen->lettre2, gen->lettre3, {"tan", 1, "opp"});
    EXPECT_EQ(r, (QStringList{"tan", gen->coteOppose.nom, gen->coteAdjacent.nom}));
}

// The hypotenuse's label is the length's shortest text with a decimal point: legs of 6 and 6 give
// 8.485 → "8.5", legs of 8 and 6 exactly "10". The triangles are found among fixed seeds.
TEST_F(GenerateurTriangleTest, longueurEcriteAvecUnPointSansZeroInutile) {
    struct Cas {
        double adjacent, oppose;
        const char* texte;
    } cas[] = {{6, 6, "8.5"}, {8, 6, "10"}, {6, 8, "10"}};
    for (const Cas& c : cas) {
        bool trouve = false;
        for (std::uint64_t graine = 1; graine <= 100000 && !trouve; ++graine) {
            rng::seed(graine);
            grille->supprimeTout();
            gen->choisir3Lettres();
            gen->createTriangleRectangleT2(gen->lettre1, gen->lettre2, gen->lettre3, {"cos", 1, "adj"});
            if (gen->coteAdjacent.longueur != c.adjacent || gen->coteOppose.longueur != c.oppose) continue;
            trouve = true;
            // A "cos" question asking the adjacent side shows the hypotenuse and a "?" on the adjacent.
            const Segment* hyp = grille->idSegmentByName(noms::segment(gen->lettre1, gen->lettre3));
            ASSERT_NE(hyp, nullptr);
            auto* tf = hyp->childAs<TextField>("_tf");
            ASSERT_NE(tf, nullptr);
            EXPECT_EQ(tf->text(), QString::fromLatin1(c.texte)) << "graine " << graine;
            const Segment* adj = grille->idSegmentByName(noms::segment(gen->lettre1, gen->lettre2));
            ASSERT_NE(adj, nullptr);
            EXPECT_EQ(adj->childAs<TextField>("_tf")->text(), "?");
            // The carrier is solid at opacity 0: only the triangle's edge shows.
            EXPECT_EQ(hyp->getDesign(), (Design{0, 0x454545, 0}));
        }
        EXPECT_TRUE(trouve) << c.adjacent << " " << c.oppose;
    }
}

// The marks' rays in the order the orientation asks (read on the unrotated triangle), in the three
// variants, with their designs; every letter placed by the rule of the rotated figure.
TEST_F(GenerateurTriangleTest, ordreDesRayonsEtPlacementDesLettres) {
    enum Variante { T1, T2, T3 };
    // What the studied mark shows: nothing, its measure in degrees, or "?".
    enum Libelle { Rien, Mesure, Question };
    const struct {
        Variante v;
        QuestionTrigo q;
        Libelle libelle;
    } variantes[] = {{T1, {}, Rien},
                     {T2, {"sin", 1, "opp"}, Mesure},
                     {T2, {"tan", 2, "angle"}, Question},
                     {T3, {"cos", 1, "hyp"}, Mesure},
                     {T3, {"cos", 2, "angle"}, Rien}};
    int horaires = 0, autres = 0;
    for (const auto& var : variantes)
        for (std::uint64_t graine = 1; graine <= 150; ++graine) {
            rng::seed(graine);
            grille->supprimeTout();
            gen->choisir3Lettres();
            const QString a = gen->lettre1, b = gen->lettre2, c = gen->lettre3;
            if (var.v == T1)
                gen->createTriangleRectangle(a, b, c);
            else if (var.v == T2)
                gen->createTriangleRectangleT2(a, b, c, var.q);
            else
                gen->createTriangleRectangleT3(a, b, c, var.q);
            const TriangleRectangle& t = *gen->triangle();
            const bool horaire = t.sensHoraire();
            (horaire ? horaires : autres)++;
            const Angle* etudie =
                grille->idAngleByName(horaire ? noms::angle(a, c, b) : noms::angle(a, b, c));
            const Angle* droit = grille->idAngleByName(horaire ? noms::angle(b, a, c) : noms::angle(b, c, a));
            ASSERT_NE(etudie, nullptr) << graine;
            ASSERT_NE(droit, nullptr) << graine;
            EXPECT_EQ(grille->arrayAngle().size(), 2u);
            EXPECT_EQ(etudie->getDesign(), h.app().designAngle);
            EXPECT_EQ(droit->getDesign(), h.app().designAngleDroit);
            EXPECT_EQ(droit->childAs<TextField>("_tf"), nullptr);
            const auto* libelle = etudie->childAs<TextField>("_tf");
            if (var.libelle == Rien) {
                EXPECT_EQ(libelle, nullptr) << graine;
            } else {
                ASSERT_NE(libelle, nullptr) << graine;
                EXPECT_EQ(libelle->text(),
                          var.libelle == Question
                              ? QStringLiteral("?")
                              : QString::number(static_cast<int>(std::floor(etudie->getMesure() + 0.5))) +
                                    QStringLiteral("°"))
                    << graine;
            }
            for (int i = 1; i <= 3; ++i)
                EXPECT_EQ(point(t.lettre(i))->getPositionLettre(), t.positionLettre(i)) << graine << " " << i;
        }
    EXPECT_GT(horaires, 0);
    EXPECT_GT(autres, 0);
}
