/*
 * Builds the drawing surface and answers questions about its frame. The constructor fixes the
 * layout in `_cadre`, ties one registry per kind of object to this node, then draws the background
 * and the grid lines as two child nodes. Pixel and user positions are both worked out by `_cadre`,
 * so drawing and conversions agree on the same squares.
 */
#include "geom/Grille.h"
#include "geom/Angle.h"
#include "geom/Cercle.h"
#include "geom/DeplacementPoint.h"
#include "geom/Droite.h"
#include "geom/Etiquette.h"
#include "geom/PointG.h"
#include "geom/Pointilles.h"
#include "geom/Polygone.h"
#include "geom/Segment.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include <cmath>

/*---- Construction ----*/

Grille::Grille(double width, double height, int nbCarre, Color colorFond, bool afficheGrille, Color colorGrid,
               bool pointille)
    : Node(QStringLiteral("myGrille")), _cadre(width, height, nbCarre), _colorFond(colorFond),
      _colorGrid(colorGrid), _afficheGrille(afficheGrille), _pointille(pointille), _points(this),
      _segments(this), _angles(this), _polygones(this), _droites(this), _droitesE(this), _cercles(this),
      _cerclesR(this), _cerclesD(this), _deplacement(std::make_unique<DeplacementPoint>(*this)) {
    drawGrid(afficheGrille, pointille);
}

// Defined here, where `DeplacementPoint` is a complete type, as the `unique_ptr` member needs to
// delete it; the header only declares that class.
Grille::~Grille() = default;

void Grille::drawGrid(bool afficheGrille, bool pointille) {
    const double w = _cadre.largeur(), h = _cadre.hauteur(), side = _cadre.cote(), off = _cadre.decalage();

    _background = add<Node>("_background");
    Graphics& fond = _background->graphics();
    fond.lineStyle(2, _colorGrid, 1);
    fond.beginFill(_colorFond, 1);
    fond.drawRect(0, 0, w, h);
    fond.endFill();

    _grille = add<Node>("_grille");
    if (pointille) {
        // Verticals stop before the right edge, which the background's outline already marks: 10
        // squares give lines at 0 to 9 sides. Horizontals start at `off` and include both ends, so
        // 6 rows give 7 lines. The solid branch follows the same counts.
        for (int k = 0; k < _cadre.nbCarre(); ++k)
            linePointille(_grille, k * side, 0, k * side, h, 4, 3, _colorGrid);
        for (int k = 0; k <= _cadre.nbCarreV(); ++k)
            linePointille(_grille, 0, off + k * side, w, off + k * side, 4, 3, _colorGrid);
    } else {
        Graphics& g = _grille->graphics();
        g.lineStyle(1, _colorGrid, 1);
        for (int k = 0; k < _cadre.nbCarre(); ++k) {
            g.moveTo(k * side, 0);
            g.lineTo(k * side, h);
        }
        for (int k = 0; k <= _cadre.nbCarreV(); ++k) {
            g.moveTo(0, off + k * side);
            g.lineTo(w, off + k * side);
        }
        g.noLine();
    }
    // The lines are drawn even when the grid is hidden, so showing it later takes only a change of
    // visibility.
    _grille->setVisible(afficheGrille);
}

void Grille::linePointille(Node* layer, double x1, double y1, double x2, double y2, double dash, double gap,
                           Color colour) {
    Graphics& g = layer->graphics();
    g.lineStyle(2, colour, 0.6);
    pointilles::dessine(g, {x1, y1}, {x2, y2}, dash, gap);
    g.noLine();
}

std::unique_ptr<TextField> Grille::metEnForme(const QString& label, Color couleur) const {
    auto tf = etiquette::cree(QStringLiteral("graduation"), label, 14, couleur);
    // Filled with the grid's own background colour so that the lines do not run through the text.
    tf->setBackground(true, _colorFond);
    return tf;
}

/*---- Frame ----*/

QPointF Grille::getCoordoXY(double x, double y) const {
    return _cadre.versPixels(x, y);
}

QPointF Grille::getCoordonneeWithTouch() const {
    // The pointer is in stage pixels and must be brought into the grid's frame first. Without a
    // stage, the grid's top-left corner stands in for it.
    const QPointF pointeur = Stage::exists() ? globalToLocal(Stage::current().pointer()) : QPointF();
    return _cadre.noeudLePlusProche(pointeur);
}

int Grille::getLongueurCarre() const {
    // A side of 33.75 px answers 33, so multiplying this value drifts from the drawn lines;
    // positions should come from `_cadre`.
    return static_cast<int>(std::trunc(_cadre.cote()));
}

// Each kind has its own registry, so a new kind must be emptied here too.
void Grille::supprimeTout() {
    _points.retireTout();
    _segments.retireTout();
    _droites.retireTout();
    _droitesE.retireTout();
    _cercles.retireTout();
    _cerclesR.retireTout();
    _cerclesD.retireTout();
    _angles.retireTout();
    _polygones.retireTout();
}

PointG* Grille::pointEnMouvement() const {
    return _deplacement->enMouvement();
}
