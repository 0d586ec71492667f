/*
 * Draws an angle mark in the constructor, which picks one of two shapes from the sweep: a
 * many-sided polygon for a slice, or a small square when estDroit() holds. Either shape goes into
 * _background, which is attached last, after the optional label of the slice. afficheMesure()
 * relies on that layer: it adds a disc to the same drawing, then attaches its own text above it.
 * The points come from pointA(), so angles stay in degrees everywhere else.
 */
#include "geom/Angle.h"
#include "geom/Etiquette.h"
#include "geom/Figure.h"
#include "parsers/Numbers.h"
#include "platform/System.h"
#include "platform/TextField.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {
constexpr Color DisqueTexte = 0x3BAEDA;
// Far more than a turn: a mark drawn from absurd directions stays a bounded drawing.
constexpr double MaxPas = 3600;
} // namespace

QPointF Angle::pointA(double r, double theta) {
    const double t = theta * std::numbers::pi / 180;
    return {r * std::cos(t), -r * std::sin(t)};
}

// The sweep is rounded to a tenth before the test, so 88.96 counts as 89.0 and gives a square,
// while 88.9 is 1.1 away and gives a slice.
bool Angle::estDroit() const {
    return !(std::abs(roundHalfUp(_fin - _debut, 1) - 90) > 1);
}

Angle::Angle(double rayon, double debut, double fin, const Design& design, bool afficheMesureLabel)
    : _rayon(rayon), _debut(debut), _fin(fin), _mesure(std::numeric_limits<double>::quiet_NaN()),
      _design(design) {
    rendTransparentAuPointeur(*this);
    const Color couleur = designCouleur(_design, 0);
    const double opacite = designValeur(_design, 1, 1);
    const double d = _fin - _debut;
    const QPointF S = pointA(_rayon, _debut);

    auto fond = std::make_unique<Node>("_background");
    Graphics& g = fond->graphics();
    g.noLine();
    if (!estDroit()) {
        // The slice: from the vertex (from S for a full turn) through the points at every whole
        // degree from the truncated start up to the end, then closed.
        std::vector<QPointF> contour;
        if (d != 360) contour.push_back({0, 0});
        QPointF E = S;
        const double k0 = std::trunc(_debut);
        for (double i = 0; i <= MaxPas && k0 + i <= _fin; ++i) {
            E = pointA(_rayon, k0 + i);
            contour.push_back(E);
        }
        g.beginFill(couleur, opacite);
        g.drawPolygon(contour);
        g.endFill();
        _mesure = d;

        if (afficheMesureLabel) {
            auto tf =
                etiquette::cree("_tf", numberToText(roundHalfUp(d, 0)) + QStringLiteral("°"), 20, couleur);
            if (d <= 180) {
                // With a radius of 50 from 0° to 60°, S is (50, 0) and E about (25, -43.3), so the
                // label's centre is near (30, -17.3), inside the slice.
                etiquette::centreSur(*tf, (S.x() + E.x()) / 2.5, (S.y() + E.y()) / 2.5);
            } else {
                tf->setPos(-(S.x() + E.x()) / 3, -tf->height() / 2);
                sys::debugLog(numberToText(d));
            }
            // Under the slice, so the translucent fill lies over the label.
            addChild(std::move(tf));
        }
    } else {
        const QPointF A = pointA(_rayon / 3, _debut);
        const QPointF B = pointA(_rayon / 3, _fin);
        g.beginFill(couleur, std::min(1.0, opacite + 0.3));
        // A + B is the corner opposite the vertex. This branch leaves _mesure at the NaN set by
        // the initialiser.
        g.drawPolygon({{0, 0}, A, A + B, B});
        g.endFill();
    }
    _background = addChild(std::move(fond));
}

void Angle::afficheMesure(const QString& text) {
    const QPointF S = pointA(_rayon, _debut);
    const QPointF E = pointA(_rayon, _fin);
    const QPointF M = (S + E) / 2;
    auto tf = etiquette::cree("_tf", text, 18, 0xFFFFFF);
    QPointF centre = M;
    if (_fin - _debut > 180) {
        tf->setPos(-(S.x() + E.x()) / 3, -tf->height() / 2);
        // The label was just centred vertically on the vertex, so the disc's centre has ordinate
        // 0.
        centre = {tf->x() + tf->width() / 2, 0};
    } else {
        etiquette::centreSur(*tf, M.x(), M.y());
    }
    Graphics& g = _background->graphics();
    g.noLine();
    g.beginFill(DisqueTexte, 0.9);
    g.drawCircle(centre.x(), centre.y(), etiquette::demiDiagonale(*tf));
    g.endFill();
    addChild(std::move(tf));
}
