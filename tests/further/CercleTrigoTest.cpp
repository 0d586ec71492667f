/*
 * Checks the geometry and labels of a trigonometric circle of radius 400 centred on O, in picture
 * coordinates where y grows downwards. On the pointer side, returnAngle gives a signed angle,
 * negative above the axis, which angleSaisi accepts or rejects and position turns into offsets
 * from O. On the drawing side, placements takes a positive angle in whole degrees with display
 * flags, and its result feeds extremiteTangente and extremiteRayon, which bound what is drawn near
 * 90°.
 */
#include "further/CercleTrigo.h"
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace cercleTrigo;

namespace {
const QPointF O{-395, 262};

// A point at `degres` above the horizontal axis, `r` units from O.
QPointF pointeur(double degres, double r = 250) {
    // The sine is subtracted because y grows downwards: 30° at 10 units is 8.66 to the right and 5
    // up.
    const double t = degres * std::numbers::pi / 180;
    return {O.x() + r * std::cos(t), O.y() - r * std::sin(t)};
}
} // namespace

TEST(CercleTrigo, angleDuPointeurVuDeO) {
    EXPECT_DOUBLE_EQ(returnAngle(O, O.x() + 100, O.y()), 0);
    EXPECT_DOUBLE_EQ(returnAngle(O, O.x(), O.y() - 100), -90);
    EXPECT_DOUBLE_EQ(returnAngle(O, O.x() + 100, O.y() - 100), -45);
    // Straight left is expected as +180, not −180.
    EXPECT_DOUBLE_EQ(returnAngle(O, O.x() - 100, O.y() + 0.0), 180);
    EXPECT_DOUBLE_EQ(returnAngle(O, O.x() + 100, O.y() + 100), 45);
    // Only the direction counts.
    EXPECT_NEAR(returnAngle(O, pointeur(30, 10).x(), pointeur(30, 10).y()), -30, 1e-9);
    EXPECT_NEAR(returnAngle(O, pointeur(30, 900).x(), pointeur(30, 900).y()), -30, 1e-9);
}

// The range −90 to 0 is tested before rounding: 0.01 is refused although it would round to 0, and
// so is −90.01. Halves round upwards, so −44.5 gives −44 and −89.5 gives −89. NaN yields no angle.
TEST(CercleTrigo, angleSaisiEnDegresEntiersDansLePremierQuadrant) {
    struct Cas {
        double a;
        std::optional<int> attendu;
    } cas[] = {
        {-45, -45},   {-44.5, -44}, {-44.6, -45}, {-44.4, -44}, {-0.5, 0},  {-0.2, 0},
        {0, 0},       {-89.5, -89}, {-89.6, -90}, {-90, -90},   {0.01, {}}, {10, {}},
        {-90.01, {}}, {180, {}},    {-135, {}},   {-180, {}},   {NAN, {}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(angleSaisi(c.a), c.attendu) << c.a;
}

// The three values are scaled by the radius and keep the sign of the picture: at −45°, 400 × cos
// 45° = 282.8427 to the right and as much upwards, hence a negative sin and tan.
TEST(CercleTrigo, positionDeASurLeCercle) {
    const Position p45 = position(O, -45);
    EXPECT_NEAR(p45.cos, 282.8427, 1e-4);
    EXPECT_NEAR(p45.sin, -282.8427, 1e-4);
    EXPECT_NEAR(p45.tan, -400, 1e-9);
    EXPECT_NEAR(p45.A.x(), O.x() + 282.8427, 1e-4);
    EXPECT_NEAR(p45.A.y(), O.y() - 282.8427, 1e-4);
    const Position p0 = position(O, 0);
    EXPECT_EQ(p0.A, QPointF(O.x() + 400, O.y()));
    EXPECT_EQ(p0.tan, 0);
    const Position p90 = position(O, -90);
    EXPECT_NEAR(p90.A.x(), O.x(), 1e-9);
    EXPECT_NEAR(p90.A.y(), O.y() - 400, 1e-9);
    // In floating point the cosine of 90° is tiny rather than zero, so only a very large negative
    // value is required, not an exact one.
    EXPECT_LT(p90.tan, -1e6);
}

// Values are rounded to four decimals and trailing zeros dropped, so 57.28996 gives "57.29". A
// tiny negative value must read "0", without a minus sign.
TEST(CercleTrigo, valeursAuDixMillièmeAvecUnPoint) {
    struct Cas {
        double v;
        const char* texte;
    } cas[] = {
        {std::sqrt(0.5), "0.7071"},
        {0.5, "0.5"},
        {1, "1"},
        {0, "0"},
        {6.123e-17, "0"},
        {-1e-17, "0"},
        {0.27564, "0.2756"},
        {0.67451, "0.6745"},
        {std::sqrt(3.0), "1.7321"},
        {0.93969, "0.9397"},
        {0.12345, "0.1235"},
        {0.99999, "1"},
        {57.28996, "57.29"},
        {0.34202, "0.342"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(texteValeur(c.v), QString::fromUtf8(c.texte)) << c.v;
    EXPECT_EQ(texteTangente(45), "1");
    EXPECT_EQ(texteTangente(60), "1.7321");
    EXPECT_EQ(texteTangente(34), "0.6745");
    EXPECT_EQ(texteTangente(0), "0");
    // The right angle has its own word, since the computed tangent would be a huge finite number.
    EXPECT_EQ(texteTangente(90), "infinie");
}

// A period is 12 units, 6 of dash then 6 of gap, and the last dash is cut at the end of the line.
// For 100 units, dashes start at 0, 12, up to 96: nine of them, the last 4 long. At exactly 12 a
// second dash would have no length, so there is one.
TEST(CercleTrigo, pointillesCoupesALaFin) {
    struct Cas {
        double longueur;
        int traits;
        double dernier; // length of the last dash
    } cas[] = {
        {0, 0, 0},  {4, 1, 4},  {6, 1, 6},   {9, 1, 6},    {12, 1, 6},
        {14, 2, 2}, {18, 2, 6}, {100, 9, 4}, {120, 10, 6},
    };
    for (const auto& c : cas) {
        const auto t = pointilles(QPointF(10, 50), QPointF(10, 50 - c.longueur));
        ASSERT_EQ(static_cast<int>(t.size()), c.traits) << c.longueur;
        // Calling back() on an empty vector is undefined, and the line of zero length has no dash.
        if (t.empty()) continue;
        EXPECT_NEAR(t.back().length(), c.dernier, 1e-9) << c.longueur;
        for (size_t i = 0; i < t.size(); ++i) {
            // Each dash starts a period from the first end, going towards the second.
            EXPECT_NEAR(t[i].p1().y(), 50 - 12.0 * i, 1e-9);
            EXPECT_LE(t[i].p2().y(), t[i].p1().y());
            EXPECT_GE(t[i].p2().y(), 50 - c.longueur - 1e-9);
        }
    }
    // A slanting line: the dashes lie on it.
    const auto t = pointilles(QPointF(0, 0), QPointF(30, 40));
    // The line is 50 units long, so dashes start at 0, 12, 24, 36 and 48.
    ASSERT_EQ(t.size(), 5u);
    EXPECT_NEAR(t[4].p1().x(), 28.8, 1e-9); // 48 units along, 2 left
    EXPECT_NEAR(t[4].p2().x(), 30, 1e-9);
}

// The outline is O followed by one point per degree from 0 to x on an arc of radius 40, hence x +
// 2 points: 47 for 45°. At 90° it is empty.
TEST(CercleTrigo, secteurDeLAngleJusquaXDegres) {
    EXPECT_TRUE(secteurAngle(O, 90).empty());
    const auto s0 = secteurAngle(O, 0);
    ASSERT_EQ(s0.size(), 2u);
    const auto s45 = secteurAngle(O, 45);
    ASSERT_EQ(s45.size(), 47u);
    EXPECT_EQ(s45.front(), O);
    EXPECT_NEAR(s45[1].x(), O.x() + 40, 1e-9);
    EXPECT_NEAR(s45.back().x(), O.x() + 40 * std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(s45.back().y(), O.y() - 40 * std::sqrt(0.5), 1e-9);
    EXPECT_EQ(secteurAngle(O, 89).size(), 91u);
}

// The rows sit on both sides of each change: the horizontal mark appears at 1° and moves to A.x at
// 30°, the vertical one moves down at 45° and disappears at 84°, and the letter drops at 82°.
TEST(CercleTrigo, marquesEtLettresAuxAnglesDeBascule) {
    const Drapeaux pointilles{true, false, true, true};
    const Drapeaux cotes{};
    const Tailles t{14, 14, 28};
    struct Cas {
        int x;
        bool droitH, droitHAuPied; // shown; at A.x (else A.x − width)
        bool droitV, droitVAuPied; // shown with dashes; at A.y (else A.y + height of droitH)
        bool lettreBasse;
    } cas[] = {
        {0, false, false, true, true, false}, {1, true, false, true, true, false},
        {29, true, false, true, true, false}, {30, true, true, true, true, false},
        {44, true, true, true, true, false},  {45, true, true, true, false, false},
        {81, true, true, true, false, false}, {82, true, true, true, false, true},
        {83, true, true, true, false, true},  {84, true, true, false, false, true},
        {90, true, true, false, false, true},
    };
    for (const auto& c : cas) {
        const Placements p = placements(O, c.x, pointilles, t);
        // A fatal assertion, because the optional is dereferenced just below.
        ASSERT_EQ(p.droitHX.has_value(), c.droitH) << c.x;
        if (c.droitH) {
            EXPECT_DOUBLE_EQ(*p.droitHX, c.droitHAuPied ? p.A.x() : p.A.x() - 14) << c.x;
        }
        ASSERT_EQ(p.droitVY.has_value(), c.droitV) << c.x;
        if (c.droitV) {
            EXPECT_DOUBLE_EQ(*p.droitVY, c.droitVAuPied ? p.A.y() : p.A.y() + 14) << c.x;
        }
        EXPECT_DOUBLE_EQ(p.letBY, c.lettreBasse ? O.y() + 14 : O.y()) << c.x;
        // Without dashes the mark on the vertical axis never shows.
        EXPECT_FALSE(placements(O, c.x, cotes, t).droitVY.has_value()) << c.x;
        EXPECT_EQ(p.angle, QString::number(c.x) + QString::fromUtf8("°"));
    }
}

// The text of the tangent needs both the values and the tangent switched on; the letter of T needs
// the tangent alone, up to 50° included.
TEST(CercleTrigo, valeursEtTangenteSelonLesDrapeaux) {
    const Drapeaux rien{};
    const Drapeaux valeurs{true, false, true, true};
    const Drapeaux tout{true, true, true, true};
    const Drapeaux tangente{false, true, false, true};

    const Placements p45 = placements(O, 45, rien);
    EXPECT_TRUE(p45.cosTexte.isEmpty());
    EXPECT_TRUE(p45.sinTexte.isEmpty());
    EXPECT_TRUE(p45.tanTexte.isEmpty());
    EXPECT_FALSE(p45.letTY.has_value());

    const Placements v45 = placements(O, 45, valeurs);
    EXPECT_EQ(v45.cosTexte, "0.7071");
    EXPECT_EQ(v45.sinTexte, "0.7071");
    EXPECT_TRUE(v45.tanTexte.isEmpty()); // no tangent, no tan
    EXPECT_EQ(placements(O, 0, valeurs).sinTexte, "0");
    EXPECT_EQ(placements(O, 0, valeurs).cosTexte, "1");
    EXPECT_EQ(placements(O, 90, valeurs).cosTexte, "0");
    EXPECT_EQ(placements(O, 90, valeurs).sinTexte, "1");

    const Placements t60 = placements(O, 60, tout);
    EXPECT_EQ(t60.tanTexte, "1.7321");
    // Halfway up the tangent would be 200 × tan 60° = 346 units above O, but the text is held at
    // 150. At 20° it sits at the true middle, about 73 units up.
    EXPECT_DOUBLE_EQ(t60.tanCentreY, O.y() - 150);
    EXPECT_FALSE(t60.letTY.has_value()); // above 50°
    const Placements t20 = placements(O, 20, tout);
    EXPECT_NEAR(t20.tanCentreY, O.y() - 200 * std::tan(20 * std::numbers::pi / 180), 1e-9);
    ASSERT_TRUE(t20.letTY.has_value());
    EXPECT_NEAR(*t20.letTY, t20.T.y() - 14, 1e-9);
    const Placements t50 = placements(O, 50, tout);
    EXPECT_TRUE(t50.letTY.has_value());
    EXPECT_FALSE(placements(O, 51, tout).letTY.has_value());
    const Placements t90 = placements(O, 90, tout);
    EXPECT_EQ(t90.tanTexte, "infinie");
    EXPECT_FALSE(t90.letTY.has_value());
    EXPECT_DOUBLE_EQ(t90.tanCentreY, O.y() - 150);
    EXPECT_EQ(placements(O, 0, tout).tanTexte, "0");
    EXPECT_DOUBLE_EQ(placements(O, 0, tout).tanCentreY, O.y());

    // The tangent without the values: T's letter, no text.
    const Placements s34 = placements(O, 34, tangente);
    EXPECT_TRUE(s34.letTY.has_value());
    EXPECT_TRUE(s34.tanTexte.isEmpty());
    EXPECT_TRUE(s34.cosTexte.isEmpty());
}

TEST(CercleTrigo, pointsDeLaFigure) {
    const Placements p = placements(O, 30, Drapeaux{});
    EXPECT_NEAR(p.A.x(), O.x() + 400 * std::sqrt(3.0) / 2, 1e-9);
    EXPECT_NEAR(p.A.y(), O.y() - 200, 1e-9);
    EXPECT_EQ(p.H, QPointF(p.A.x(), O.y()));
    EXPECT_EQ(p.pied, QPointF(O.x(), p.A.y()));
    EXPECT_NEAR(p.T.x(), O.x() + 400, 1e-9);
    EXPECT_NEAR(p.T.y(), O.y() - 400 / std::sqrt(3.0), 1e-9);
    // The drawn tangent stays finite at 90°, and is T itself below the limit.
    const Placements p90 = placements(O, 90, Drapeaux{});
    EXPECT_TRUE(std::isfinite(extremiteTangente(p90).y()));
    // The cut is made 4000 units above O.
    EXPECT_DOUBLE_EQ(extremiteTangente(p90).y(), O.y() - 4000);
    EXPECT_EQ(extremiteTangente(p), p.T);
    // The drawn [AT] stays on the line (OA) at every angle: T itself while it is within reach, else
    // the point of (OA) at that height.
    for (int x = 0; x <= 90; ++x) {
        // T is within reach while 400 × tan x stays at or below 4000: at 84° it is 3806 units up
        // and is kept, at 85° it would be 4572 and the end is cut.
        const Placements q = placements(O, x, Drapeaux{});
        const QPointF e = extremiteRayon(q, 4000), u = q.A - O, v = e - O;
        // The cross product divided by both lengths is the sine of the angle between (OA) and the
        // drawn end, so the tolerance does not depend on how far that end lies.
        EXPECT_NEAR((u.x() * v.y() - u.y() * v.x()) / (std::hypot(u.x(), u.y()) * std::hypot(v.x(), v.y())),
                    0, 1e-12)
            << x;
        EXPECT_GE(e.y(), O.y() - 4000 - 1e-9) << x;
        // As y grows downwards, this keeps the end at A's height or above it.
        EXPECT_LE(e.y(), q.A.y() + 1e-9) << x;
        if (std::abs(q.T.y() - O.y()) <= 4000) {
            EXPECT_EQ(e, q.T) << x;
        } else {
            EXPECT_NEAR(e.y(), O.y() - 4000, 1e-6) << x;
        }
    }
    // Angles beyond the quadrant are brought back into it.
    EXPECT_EQ(placements(O, 120, Drapeaux{}).x, 90);
    EXPECT_EQ(placements(O, -5, Drapeaux{}).x, 0);
}
