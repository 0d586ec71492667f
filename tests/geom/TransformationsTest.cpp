// The plane transformations on numbers and on named points, and their roundings.
#include "geom/Transformations.h"
#include "GeomFixture.h"

namespace {

using TransformationsFixture = GeomFixture;

TEST_F(TransformationsFixture, ResultsOnNumbers) {
    struct Cas {
        const char* nom;
        QPointF resultat, attendu;
    };
    // The calls run while the table is built, before the first check. Rotations keep five
    // decimals: 2 cos 30 - sin 30 = 1.2320508 gives 1.23205. Central symmetry and homothety keep
    // one, as 2 / 3 gives 0.7, with halves going upwards, so -0.25 gives -0.2. The translation
    // vector runs from the second pair to the third. An axis is slope, intercept and a vertical
    // flag; with the flag set, the second value is the x of the line.
    const Cas cas[] = {
        {"rotation 90", g->getRotationAvecCoordo(1, 0, 0, 0, 90), {0, 1}}, // the tiny cosine vanishes
        {"rotation -90", g->getRotationAvecCoordo(1, 0, 0, 0, -90), {0, -1}},
        {"rotation 30", g->getRotationAvecCoordo(2, 1, 0, 0, 30), {1.23205, 1.86603}},
        {"rotation about (1, 1)", g->getRotationAvecCoordo(2, 1, 1, 1, 180), {0, 1}},
        {"symétrie centrale", g->getSymetrieCentraleAvecCoordo(0.25, 0, 0, 0), {-0.2, 0}}, // -0.25 rounds up
        {"symétrie centrale 2", g->getSymetrieCentraleAvecCoordo(1, 2, 3, -1), {5, -4}},
        {"translation", g->getTranslationAvecCoordo(1, 1, 0, 0, 2, 3), {3, 4}},
        {"homothétie", g->getHomothetieAvecCoordo(2, 2, 0, 0, 1.0 / 3), {0.7, 0.7}},
        {"homothétie négative", g->getHomothetieAvecCoordo(1, 1, 0, 0, -0.25), {-0.2, -0.2}},
        {"axe y = x", g->getSymetrieAxialeEquationAvecCoordo(3, 0, {1, 0, false}), {0, 3}},
        {"axe x = 2", g->getSymetrieAxialeEquationAvecCoordo(5, 1, {0, 2, true}), {-1, 1}},
        {"axe y = 1", g->getSymetrieAxialeEquationAvecCoordo(2, 4, {0, 1, false}), {2, -2}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_DOUBLE_EQ(c.resultat.x() + 0.0, c.attendu.x()); // + 0.0: -0 and 0 alike
        EXPECT_DOUBLE_EQ(c.resultat.y() + 0.0, c.attendu.y());
    }
}

TEST_F(TransformationsFixture, ResultsOnNamedPointsReadToTheHundredth) {
    g->addPoint("M", 2, 1, designPoint);
    g->addPoint("O", 0, 0, designPoint);
    g->addPoint("A", 1, 1, designPoint);
    g->addPoint("B", 3, 3, designPoint);
    g->addPoint("C", 1, -2, designPoint);
    g->addPoint("D", 1, 5, designPoint);
    struct Cas {
        const char* nom;
        QPointF resultat, attendu;
    };
    // The rotation that gave 1.23205 and 1.86603 on numbers is rounded to two decimals here, while
    // the homothety still rounds to one: 1 / 3 gives 0.3. The translation follows the vector from
    // O to A, (1, 1). C and D share x = 1, so their axis has no slope and sends x = 2 to 0.
    const Cas cas[] = {
        {"rotation", g->getRotation("M", "O", 30), {1.23, 1.87}}, // 2 decimals
        {"symétrie centrale", g->getSymetrieCentrale("M", "A"), {0, 1}},
        {"translation", g->getTranslation("M", "O", "A"), {3, 2}},
        {"homothétie", g->getHomothetie("M", "O", 1.0 / 3), {0.7, 0.3}},
        {"axe équation", g->getSymetrieAxialeEquation("M", {1, 0, false}), {1, 2}},
        {"axe AB (y = x)", g->getSymetrieAxialePoint("M", "A", "B"), {1, 2}},
        {"axe CD vertical", g->getSymetrieAxialePoint("M", "C", "D"), {0, 1}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_DOUBLE_EQ(c.resultat.x() + 0.0, c.attendu.x());
        EXPECT_DOUBLE_EQ(c.resultat.y() + 0.0, c.attendu.y());
    }
    // Nothing drawn or moved.
    EXPECT_EQ(g->arrayPoint().size(), 6u);
    EXPECT_EQ(g->getCoordoPoint("M"), QPointF(2, 1));
}

TEST(Transformations, LineCoefficients) {
    using A = std::array<double, 3>;
    // The three values are a, b and c in ax + by = c: y = 2x - 1 becomes -2x + y = -1.
    EXPECT_EQ(transformations::coefficients(EquationDroite{2, -1, false}), (A{-2, 1, -1}));
    // A vertical line ignores the slope, here 7, and reads x = 3.
    EXPECT_EQ(transformations::coefficients(EquationDroite{7, 3, true}), (A{1, 0, 3}));
    // The slope is (5 - 1) / (3 - 1) = 2 and the intercept 1 - 2 = -1, the same line as in the
    // first check.
    EXPECT_EQ(transformations::coefficients(QPointF(1, 1), QPointF(3, 5)), (A{-2, 1, -1}));
    // Equal x values would make the slope a division by zero, so this pair must take the vertical
    // form x = 2.
    EXPECT_EQ(transformations::coefficients(QPointF(2, 1), QPointF(2, 5)), (A{1, 0, 2}));
}

} // namespace
