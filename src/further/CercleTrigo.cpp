/*
 * Computes the geometry and texts of a trigonometric circle figure restricted to the quarter from
 * 0 to 90 degrees. Screen y grows downward, so an upward angle is negative in returnAngle,
 * angleSaisi and position, while placements and secteurAngle take it as positive. placements
 * gathers the points, texts and label positions, and the two extremite functions then shorten the
 * lines that would run too far near 90 degrees.
 */
#include "further/CercleTrigo.h"
#include <algorithm>
#include <cmath>
#include <numbers>

namespace cercleTrigo {

double returnAngle(QPointF centre, double x, double y) {
    return std::atan2(y - centre.y(), x - centre.x()) * 180 / std::numbers::pi;
}

std::optional<int> angleSaisi(double a) {
    // Written as a negated range test so that NaN is rejected too.
    if (!(a >= -90 && a <= 0)) return std::nullopt;
    // Rounds halves upward, even for negative angles: −30.5 becomes −30 and −45.6 becomes −46.
    return static_cast<int>(std::floor(a + 0.5));
}

Position position(QPointF O, int a) {
    Position p;
    p.rad = a * std::numbers::pi / 180;
    p.cos = distance * std::cos(p.rad);
    p.sin = distance * std::sin(p.rad);
    p.tan = distance * std::tan(p.rad);
    p.A = QPointF(O.x() + p.cos, O.y() + p.sin);
    return p;
}

QString texteValeur(double v) {
    double r = std::floor(v * 10000 + 0.5) / 10000;
    if (r == 0) r = 0; // no "-0"
    QString t = QString::number(r, 'f', 4);
    // The four decimals guarantee a point, which stops the trimming before the whole part:
    // "10.0000" becomes "10." and then "10".
    while (t.endsWith('0'))
        t.chop(1);
    if (t.endsWith('.')) t.chop(1);
    return t;
}

QString texteTangente(int x) {
    // The floating-point tangent of 90° is a huge finite number, so this case needs its own text.
    if (x >= 90) return QStringLiteral("infinie");
    return texteValeur(std::tan(x * std::numbers::pi / 180));
}

std::vector<QLineF> pointilles(QPointF p1, QPointF p2, double tiret, double espace) {
    std::vector<QLineF> traits;
    const QLineF segment(p1, p2);
    const double l = segment.length(), periode = tiret + espace;
    if (l <= 0 || tiret <= 0 || periode <= 0) return traits;
    const QPointF u = (p2 - p1) / l;
    // For length 12, dash 3 and gap 2, two full periods give dashes at 0–3 and 5–8; the remaining
    // 2 units give a shortened dash at 10–12.
    const int periodes = static_cast<int>(std::floor(l / periode));
    for (int i = 0; i < periodes; ++i) {
        const QPointF debut = p1 + u * (i * periode);
        traits.emplace_back(debut, debut + u * tiret);
    }
    const double reste = l - periodes * periode;
    // The tolerance avoids a speck of a dash when the length is a whole number of periods apart
    // from rounding error.
    if (reste > 1e-9) {
        const QPointF debut = p1 + u * (periodes * periode);
        traits.emplace_back(debut, debut + u * std::min(tiret, reste));
    }
    return traits;
}

std::vector<QPointF> secteurAngle(QPointF O, int x, double rayon) {
    std::vector<QPointF> pts;
    if (x >= 89.5) return pts;
    pts.push_back(O);
    // One point per degree, both ends included: 30 degrees give 31 arc points after the centre. At
    // 90 the list is empty.
    for (int d = 0; d <= x; ++d) {
        const double r = d * std::numbers::pi / 180;
        pts.emplace_back(O.x() + rayon * std::cos(r), O.y() - rayon * std::sin(r));
    }
    return pts;
}

Placements placements(QPointF O, int x, const Drapeaux& d, const Tailles& t) {
    x = std::clamp(x, 0, 90);
    Placements p;
    // The sign flips here: position works with screen angles, where up is negative.
    const Position pos = position(O, -x);
    p.x = x;
    p.O = O;
    p.A = pos.A;
    p.H = QPointF(pos.A.x(), O.y());
    p.T = QPointF(O.x() + distance, O.y() + pos.tan);
    p.pied = QPointF(O.x(), pos.A.y());
    p.angle = QString::number(x) + QStringLiteral("°");

    // From 84 degrees on, droitVY keeps its initial value; between 45 and 83 it moves down by the
    // mark's height.
    if (d.pointilles) {
        if (x < 45)
            p.droitVY = p.A.y();
        else if (x <= 83)
            p.droitVY = p.A.y() + t.hauteurDroitH;
    }
    p.letBY = x >= 82 ? O.y() + baisseLettreB : O.y();
    if (x >= 30)
        p.droitHX = p.A.x();
    else if (x >= 1)
        p.droitHX = p.A.x() - t.largeurDroitH;

    const double rad = x * std::numbers::pi / 180;
    if (d.valeurs) {
        p.cosTexte = texteValeur(std::cos(rad));
        p.sinTexte = texteValeur(std::sin(rad));
    }
    if (d.tangente) {
        if (x <= 50) p.letTY = p.T.y() - t.hauteurLettreT / 2;
        if (d.valeurs) {
            p.tanTexte = texteTangente(x);
            // pos.tan is negative upward, so max limits how high the text's centre can climb when
            // the tangent grows.
            p.tanCentreY = O.y() + std::max(-hauteurMaxTangente, pos.tan / 2);
        }
    }
    return p;
}

QPointF extremiteTangente(const Placements& p, double portee) {
    const double iy = p.O.y();
    return QPointF(p.T.x(), std::clamp(p.T.y(), iy - portee, iy + portee));
}

QPointF extremiteRayon(const Placements& p, double portee) {
    if (std::abs(p.T.y() - p.O.y()) <= portee) return p.T;
    // T out of reach: A is above the axis, so (OA) climbs to that height.
    const double hauteurA = p.O.y() - p.A.y();
    // Scales OA until its height equals portee. With a radius of 100, 60 degrees and a reach of
    // 150, A is 86.6 high, the factor is 1.732 and the end lies 86.6 right of O and 150 above it.
    // The height is not zero here, since T out of reach implies an angle above 0.
    return p.O + (p.A - p.O) * (portee / hauteurA);
}

} // namespace cercleTrigo
