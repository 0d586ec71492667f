// Display names of the grid's objects, and the points read back from them.
#include "geom/NomsGeom.h"
#include <gtest/gtest.h>

namespace {

TEST(NomsGeom, BuiltFromThePointsOrderedWhereTheOrderDoesNotMatter) {
    struct Cas {
        QString nom, attendu;
    };
    // The segment, line and diameter-circle rows pass their points reversed and get them back in
    // character-code order, so a figure has one name whichever end is given first. Order is kept
    // where it carries meaning: "cercle" leaves O ahead of A, and "poly" leaves B, D, A as listed.
    const Cas cas[] = {
        {noms::point("A"), "pointA"},
        {noms::segment("B", "A"), "segment_pointA_pointB"},
        {noms::segment("A", "C"), "segment_pointA_pointC"},
        {noms::segment("a", "B"), "segment_pointB_pointa"}, // character codes: capitals first
        {noms::angle("A", "C", "B"), "angle_pointA_pointC_pointB"},
        {noms::poly({"B", "D", "A"}), "poly_B_D_A"},
        {noms::droite("B", "A"), "droite_pointA_pointB"},
        {noms::droiteE(2, -1, false), "droiteE_2_-1_false"},
        {noms::droiteE(0, 3, true), "droiteE_0_3_true"},
        {noms::droiteE(0.5, 1e-7, false), "droiteE_0.5_1e-7_false"},
        {noms::cercle("O", "A"), "cercle_O_A"},
        {noms::cercleR("O", 2.5), "cercleR_O_2.5"},
        {noms::cercleR("O", 2), "cercleR_O_2"},
        {noms::cercleD("B", "A"), "cercleD_A_B"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(c.nom, c.attendu);
}

TEST(NomsGeom, PointsReadBackFromTheNames) {
    struct Cas {
        QString nom;
        QStringList points;
    };
    // Segment, angle and line names carry a "point" prefix that is stripped, while polygon and
    // circle names hold bare letters. "pointAB" must come back whole, as AB and not as A and B.
    // The radius in "cercleR_O_2.5" is dropped, and a name without points gives an empty list.
    const Cas cas[] = {
        {"segment_pointA_pointB", {"A", "B"}},
        {"segment_pointAB_pointD", {"AB", "D"}},
        {"angle_pointV_pointP_pointQ", {"V", "P", "Q"}},
        {"droite_pointA_pointB", {"A", "B"}},
        {"poly_C_B_A", {"C", "B", "A"}},
        {"cercle_O_A", {"O", "A"}},
        {"cercleR_O_2.5", {"O"}},
        {"cercleD_A_B", {"A", "B"}},
        {"droiteE_2_-1_false", {}},
        {"myGrille", {}},
        {"", {}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(noms::pointsDe(c.nom), c.points) << c.nom.toStdString();
}

} // namespace
