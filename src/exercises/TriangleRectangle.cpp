/*
 * Draws a random right triangle and derives its names, lengths and angle from the vertices. tire
 * picks the legs first, then tries rotations until the figure fits the box, and the constructor
 * stores the vertices before and after turning. Orientation is read from the unrotated vertices,
 * whereas letter placement and lengths use the rotated ones. Values are recomputed on request, so
 * nothing needs refreshing.
 */
#include "exercises/TriangleRectangle.h"
#include "geom/Transformations.h"
#include "parsers/Numbers.h"
#include "platform/Random.h"
#include "tools/Aides.h"
#include <algorithm>
#include <cmath>
#include <numbers>

const QStringList TriangleRectangle::Alphabet = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J",
                                                 "K", "L", "M", "N", "O", "P", "R", "S", "T", "V"};

namespace {
constexpr double JambeMin = 6;
constexpr double VersDegres = 180 / std::numbers::pi;
} // namespace

std::array<QString, 3> TriangleRectangle::choisir3Lettres() {
    QStringList restantes = Alphabet;
    std::array<QString, 3> choix;
    for (QString& lettre : choix) {
        // The last index is reachable because the factor is count − 1 with rounding: 0.5 × 19 =
        // 9.5 gives index 10 on the first draw.
        const auto i =
            static_cast<qsizetype>(roundHalfUp(rng::uniform() * static_cast<double>(restantes.size() - 1)));
        lettre = restantes.takeAt(std::clamp<qsizetype>(i, 0, restantes.size() - 1));
    }
    return choix;
}

TriangleRectangle TriangleRectangle::tire(const std::array<QString, 3>& lettres, double xMax, double yMax) {
    // The excluded value 0.1 is on no multiple of 0.5: it excludes nothing.
    double x1 = 0, y1 = 0, x2 = 0, y3 = 0;
    // The box must be at least 6 units wide and high, otherwise no pair of values ends this loop.
    do {
        x1 = alea(-xMax, xMax, 0.5, 0.1);
        y1 = alea(-yMax, yMax, 0.5, 0.1);
        x2 = alea(-xMax, xMax, 0.5, x1);
        y3 = alea(-yMax, yMax, 0.5, y1);
    } while (std::abs(x1 - x2) < JambeMin || std::abs(y1 - y3) < JambeMin);

    auto dansLaBoite = [&](const TriangleRectangle& t) {
        for (const QPointF& p : t.sommets_)
            if (std::abs(p.x()) > xMax || std::abs(p.y()) > yMax) return false;
        return true;
    };
    // Ends because the unrotated vertices are built from coordinates drawn within the box, so a
    // rotation of 0 is accepted.
    for (;;) {
        // The excluded 12 is on no multiple of 10.
        TriangleRectangle t(lettres, x1, y1, x2, y3, alea(-90, 90, 10, 12));
        if (dansLaBoite(t)) return t;
    }
}

TriangleRectangle::TriangleRectangle(const std::array<QString, 3>& lettres, double x1, double y1, double x2,
                                     double y3, double theta)
    : lettres_(lettres), avant_{QPointF(x1, y1), QPointF(x2, y1), QPointF(x2, y3)}, theta_(theta) {
    // Rounding to 5 decimals matters to positionLettre: after a 90° turn the two ends of a
    // vertical leg must have exactly equal x, which raw floating-point results might miss.
    for (size_t i = 0; i < 3; ++i)
        sommets_[i] = transformations::rotation(avant_[i], {0, 0}, theta, 5);
}

bool TriangleRectangle::sensHoraire() const {
    // With vertices (0, 0), (8, 0), (8, 6) and y up, the path turns counter-clockwise and the
    // result is false; with y3 = −6 it is true.
    const double x1 = avant_[0].x(), y1 = avant_[0].y(), x2 = avant_[1].x(), y3 = avant_[2].y();
    return (x1 > x2 && y1 < y3) || (x1 < x2 && y1 > y3);
}

QString TriangleRectangle::positionLettre(int i) const {
    const double x[3] = {sommets_[0].x(), sommets_[1].x(), sommets_[2].x()};
    const double xmax = std::max({x[0], x[1], x[2]});
    const double xmin = std::min({x[0], x[1], x[2]});
    const size_t k = static_cast<size_t>(i - 1);
    // Exact comparisons: two vertices on a vertical leg share the extreme x and both go to that side.
    if (x[k] == xmax) return QStringLiteral("D");
    if (x[k] == xmin) return QStringLiteral("G");
    // The vertex between the others goes above or below, judged against its neighbour on the legs.
    const double y = sommets_[k].y();
    // Vertex 2 is compared with vertex 1, while vertices 1 and 3 are compared with vertex 2, so
    // the reference is the other end of a leg and not of the hypotenuse.
    const double reference = k == 1 ? sommets_[0].y() : sommets_[1].y();
    return y >= reference ? QStringLiteral("H") : QStringLiteral("B");
}

QString TriangleRectangle::nom(Cote c, Crochets crochets) const {
    QString n;
    switch (c) {
    case Cote::Adjacent:
        n = lettres_[0] + lettres_[1];
        break;
    case Cote::Oppose:
        n = lettres_[1] + lettres_[2];
        break;
    case Cote::Hypotenuse:
        n = lettres_[0] + lettres_[2];
        break;
    }
    return crochets == Crochets::Oui ? QStringLiteral("[") + n + QStringLiteral("]") : n;
}

QString TriangleRectangle::nomAngle() const {
    return lettres_[1] + lettres_[0] + lettres_[2];
}

QString TriangleRectangle::lettresTriees() const {
    QStringList l{lettres_[0], lettres_[1], lettres_[2]};
    l.sort();
    return l.join(QString());
}

double TriangleRectangle::longueur(Cote c) const {
    const QPointF &s1 = sommets_[0], &s2 = sommets_[1], &s3 = sommets_[2];
    // Legs are multiples of 0.5, so rounding to the tenth removes the small error left by the
    // rotated coordinates; the hypotenuse really loses precision: legs 6 and 6.5 give 8.846, shown
    // as 8.8.
    switch (c) {
    case Cote::Adjacent:
        return getLongueur(s1.x(), s1.y(), s2.x(), s2.y());
    case Cote::Oppose:
        return getLongueur(s3.x(), s3.y(), s2.x(), s2.y());
    case Cote::Hypotenuse:
        return roundHalfUp(hypotenuseExacte() * 10) / 10;
    }
    return 0;
}

double TriangleRectangle::hypotenuseExacte() const {
    return getLongueurNoRound(sommets_[0].x(), sommets_[0].y(), sommets_[2].x(), sommets_[2].y());
}

int TriangleRectangle::angle1() const {
    // Divides by the exact hypotenuse, unlike reponseT3, which uses the rounded one. Legs 6 and
    // 6.5 give acos(6 ÷ 8.846) ≈ 47.3°, hence 47.
    return static_cast<int>(
        roundHalfUp(std::acos(longueur(Cote::Adjacent) / hypotenuseExacte()) * VersDegres));
}
