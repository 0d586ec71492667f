#include "activities/GeometrieCosinus.h"
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace geometrieCosinus;

namespace {
// The figure as drawn: A and B 400 units apart on the line y = 150.
constexpr QPointF A{-200, 150}, B{200, 150};
} // namespace

TEST(GeometrieCosinus, longueursAuMilliemeAvecVirgule) {
    struct Cas {
        double unites;
        const char* texte;
    } cas[] = {
        {412, "4,12"},     {410, "4,1"},       {400, "4"},
        {412.37, "4,124"}, {412.34, "4,123"},  {6.25, "0,063"}, // exactly half a thousandth: up
        {30, "0,3"},       {565.685, "5,657"}, {0, "0"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(texteLongueur(c.unites), QString::fromUtf8(c.texte)) << c.unites;
}

TEST(GeometrieCosinus, anglesAuDixiemeEtRapportsAuMillieme) {
    EXPECT_EQ(texteAngle(35.6), QString::fromUtf8("35,6°"));
    EXPECT_EQ(texteAngle(45), QString::fromUtf8("45°"));
    EXPECT_EQ(texteAngle(29.96), QString::fromUtf8("30°"));
    EXPECT_EQ(texteAngle(4.289), QString::fromUtf8("4,3°"));
    EXPECT_EQ(texteRapport(std::cos(std::numbers::pi / 4)), QString::fromUtf8("0,707"));
    EXPECT_EQ(texteRapport(0.86651), QString::fromUtf8("0,867"));
    EXPECT_EQ(texteRapport(0.86649), QString::fromUtf8("0,866"));
    EXPECT_EQ(texteRapport(1), QString::fromUtf8("1"));
    EXPECT_EQ(texteRapport(0.5), QString::fromUtf8("0,5"));
}

TEST(GeometrieCosinus, zonesDeDeplacement) {
    const QRectF d = zoneD(A, B);
    EXPECT_DOUBLE_EQ(d.left(), -170);
    EXPECT_DOUBLE_EQ(d.right(), 200);
    EXPECT_DOUBLE_EQ(d.top(), 150);
    EXPECT_DOUBLE_EQ(d.height(), 0);
    const QRectF c = zoneC(B);
    EXPECT_DOUBLE_EQ(c.left(), 200);
    EXPECT_DOUBLE_EQ(c.width(), 0);
    EXPECT_DOUBLE_EQ(c.top(), -250);
    EXPECT_DOUBLE_EQ(c.bottom(), 120);
}

// The angle at A over C's whole range: about 4.3° with C lowest, exactly 45° with C highest.
TEST(GeometrieCosinus, angleAuxBoutsDeLaCourse) {
    EXPECT_EQ(texteAngle(enDegres(mesure(A, B, {200, 120}, {0, 150}).angleAlpha)), QString::fromUtf8("4,3°"));
    const Mesures haut = mesure(A, B, {200, -250}, {0, 150});
    EXPECT_NEAR(enDegres(haut.angleAlpha), 45, 1e-9);
    EXPECT_EQ(texteRapport(haut.AB / haut.AC), QString::fromUtf8("0,707"));
}

// E lies on the ray from A through C, right above D, and the small triangle has the same ratio.
TEST(GeometrieCosinus, pointESurLaDemiDroite) {
    const QPointF C{200, -70};
    for (double xD : {-170.0, -50.0, 0.0, 133.0, 200.0}) {
        const Mesures m = mesure(A, B, C, {xD, 150});
        EXPECT_DOUBLE_EQ(m.E.x(), xD);
        // Collinear with A and C: the cross product of AE and AC is zero.
        const double croix = (m.E.x() - A.x()) * (C.y() - A.y()) - (m.E.y() - A.y()) * (C.x() - A.x());
        EXPECT_NEAR(croix, 0, 1e-6) << xD;
        EXPECT_NEAR(distance(A, m.E), m.AE, 1e-9) << xD;
        EXPECT_NEAR(m.AD / m.AE, m.AB / m.AC, 1e-12) << xD;
    }
    // D on B puts E on C.
    const Mesures surB = mesure(A, B, C, B);
    EXPECT_NEAR(surB.E.y(), C.y(), 1e-9);
}

TEST(GeometrieCosinus, triangleDegenereSansNaN) {
    const Mesures m = mesure(A, A, A, A);
    EXPECT_EQ(m.angleAlpha, 0);
    EXPECT_EQ(m.AE, 0);
    EXPECT_TRUE(std::isfinite(m.E.y()));
}

TEST(GeometrieCosinus, secteurDeLAngle) {
    const auto pts = secteurAngle(A, 30.7);
    ASSERT_EQ(pts.size(), 1u + 31u); // the centre, then 0° to 30°
    EXPECT_EQ(pts.front(), A);
    EXPECT_NEAR(pts[1].x(), A.x() + 40, 1e-9);
    EXPECT_NEAR(pts[1].y(), A.y(), 1e-9);
    // Upwards on screen: 30° is above A.
    EXPECT_NEAR(pts.back().x(), A.x() + 40 * std::cos(std::numbers::pi / 6), 1e-9);
    EXPECT_NEAR(pts.back().y(), A.y() - 20, 1e-9);
    EXPECT_EQ(secteurAngle(A, std::nan("")).size(), 1u);
}

// Under 15° the mark grows so that it stays as wide where it meets the ray as at 15° (10,5 units),
// and it stays inside the triangle (AB is 400 long).
TEST(GeometrieCosinus, marqueDeLAngleVisibleAuxPetitsAngles) {
    const double largeur15 = 40 * std::sin(15 * std::numbers::pi / 180);
    for (double degres : {4.3, 5.0, 8.0, 12.5, 14.9, 15.0, 30.0, 45.0}) {
        const double r = rayonAngle(degres);
        EXPECT_GE(r * std::sin(degres * std::numbers::pi / 180), largeur15 - 1e-9) << degres;
        EXPECT_LE(r, 160) << degres;
        EXPECT_EQ(r == 40, degres >= 15) << degres;
    }
    EXPECT_NEAR(rayonAngle(4.3), 600 / 4.3, 1e-9);
    EXPECT_EQ(rayonAngle(0), 160);
    EXPECT_EQ(rayonAngle(std::nan("")), 40);
}

// The right-angle mark at D leaves ADE when its corner would come within 4 units of the ray; D's
// letter changes side only near A, where B is always far from the mark.
TEST(GeometrieCosinus, equerreEtLettreDeDSansChevauchement) {
    const struct {
        double AD, DE;
        bool dessous;
    } cas[] = {{200, 100, false}, {200, 15, true}, {30, 30, true}, {60, 60, false},
               {400, 30, false},  {0, 0, true},    {14, 14, true}};
    for (const auto& c : cas)
        EXPECT_EQ(equerreSousAB(c.AD, c.DE), c.dessous) << c.AD << " " << c.DE;
    EXPECT_TRUE(lettreDADroite(30));
    EXPECT_FALSE(lettreDADroite(60));
    // From 60 units on (letter on the left) the mark may go under [AB] only on the right, and only
    // while D is within 254 units of A at the smallest angle (tan 4.3° = 30/400).
    for (double AD = 60; AD <= 400; AD += 1)
        EXPECT_TRUE(!equerreSousAB(AD, AD * 30 / 400) || AD < 255) << AD;
}

TEST(GeometrieCosinus, arrondiAuDegreDemiHaut) {
    struct Cas {
        double degres;
        int arrondi;
    } cas[] = {{29.6, 30}, {30.5, 31}, {30.49, 30}, {14.5, 15}, {44.99, 45}, {34.4, 34}};
    for (const auto& c : cas)
        EXPECT_EQ(angleArrondi(c.degres * std::numbers::pi / 180), c.arrondi) << c.degres;
}

// Each snap height gives its angle to within 0.03°, and the figure then writes the same cosine as
// the table.
TEST(GeometrieCosinus, hauteursAimanteesCoherentesAvecLeTableau) {
    ASSERT_EQ(tableauCosinus().size(), 4u);
    int cellule = 0;
    for (const auto& l : tableauCosinus()) {
        EXPECT_EQ(caseTableau(l.degres), ++cellule);
        ASSERT_EQ(hauteurAimantee(l.degres), l.hauteurC);
        const QPointF C{B.x(), l.hauteurC};
        const Mesures m = mesure(A, B, C, {0, 150});
        EXPECT_NEAR(enDegres(m.angleAlpha), l.degres, 0.03) << l.degres;
        EXPECT_EQ(texteAngle(enDegres(m.angleAlpha)), QString::number(l.degres) + QStringLiteral("°"));
        EXPECT_EQ(angleArrondi(m.angleAlpha), l.degres);
        EXPECT_EQ(texteRapport(m.AB / m.AC), l.cosinus) << l.degres;
        EXPECT_EQ(texteRapport(std::cos(l.degres * std::numbers::pi / 180)), l.cosinus) << l.degres;
        EXPECT_GE(l.hauteurC, yHautC);
        EXPECT_LE(l.hauteurC, yBasC);
    }
    for (int autre : {0, 14, 16, 31, 40, 90, -15}) {
        EXPECT_EQ(caseTableau(autre), 0) << autre;
        EXPECT_FALSE(hauteurAimantee(autre)) << autre;
    }
}
