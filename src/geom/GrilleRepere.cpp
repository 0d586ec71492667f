// The grid's axes: arrow heads, ticks and numbered graduations, centred on the origin or in
// first-quadrant form near the bottom-left corner.
#include "geom/Figure.h"
#include "geom/Grille.h"
#include "parsers/Numbers.h"
#include "platform/TextField.h"

namespace {
// Length of an arrow head and half of its base, in pixels.
constexpr double Fleche = 7;
// Half the length of a tick, which reaches 5 pixels to either side of its axis.
constexpr double DemiTrait = 5;

// The two points are the tips of the arrows. Ordinates grow downwards, so the base of the upper
// arrow lies at +Fleche. A right tip at (400, 200) has its base from (393, 193) to (393, 207).
void fleches(Graphics& g, QPointF droite, QPointF haut, Color c) {
    g.noLine();
    g.beginFill(c, 1);
    g.drawPolygon({droite, droite + QPointF(-Fleche, -Fleche), droite + QPointF(-Fleche, Fleche)});
    g.endFill();
    g.beginFill(c, 1);
    g.drawPolygon({haut, haut + QPointF(Fleche, Fleche), haut + QPointF(-Fleche, Fleche)});
    g.endFill();
}

// Both axes cross the whole grid, and their far ends, at the right edge and at the top, are the
// tips given to fleches.
void axes(Graphics& g, double xAxe, double yAxe, double w, double h, Color c) {
    g.lineStyle(2, c, 1);
    g.moveTo(0, yAxe);
    g.lineTo(w, yAxe);
    g.moveTo(xAxe, 0);
    g.lineTo(xAxe, h);
    g.noLine();
    fleches(g, {w, yAxe}, {xAxe, 0}, c);
}

// A graduation value: the product of a coordinate and the step in its shortest text, like every
// number the toolkit writes, "+" before positive values.
QString valeurSignee(double v) {
    // Zero and negative values get no added sign: 3 gives +3, 0 gives 0 and -2 gives -2.
    return (v > 0 ? QStringLiteral("+") : QString()) + numberToText(v);
}
} // namespace

// The previous axes are removed first, so a second call replaces the drawing instead of adding to
// it.
void Grille::addRepere(bool axesCentres, double pas, Color couleurAxes, Color couleurLabels) {
    removeRepere();
    _axesCentres = axesCentres;
    _pas = pas;
    // One axes layer for the grid's whole life, brought to the top at each call; a new container
    // of graduations each time.
    if (_axes) {
        // The kept layer is already blank here: removeRepere cleared its drawing if there was one.
        moveToTop(_axes);
    } else {
        _axes = add<Node>("_axes");
        rendTransparentAuPointeur(*_axes);
    }
    _graduations = add<Node>("_graduations");
    rendTransparentAuPointeur(*_graduations);
    if (axesCentres)
        dessineAxesCentres(_axes, _graduations, couleurAxes, couleurLabels);
    else
        dessineAxesPremierQuadrant(_axes, _graduations, couleurAxes, couleurLabels);
}

void Grille::removeRepere() {
    // _graduations doubles as the mark that axes are drawn. addRepere sets it after _axes, so when
    // it is not null _axes can be used without a test.
    if (!_graduations) return;
    _axes->graphics().clear();
    removeChild(_graduations);
    // Without this reset, the next call would work on a container already removed.
    _graduations = nullptr;
}

void Grille::dessineAxesCentres(Node* axesNode, Node* graduations, Color couleurAxes, Color couleurLabels) {
    const double w = largeur(), h = hauteur(), side = _cadre.cote();
    const double x0 = _cadre.originX(), y0 = _cadre.originY();
    axes(axesNode->graphics(), x0, y0, w, h, couleurAxes);

    Graphics& traits = graduations->graphics();
    traits.lineStyle(3, couleurAxes, 1);
    // Ticks stand on the inner lines of the grid and not on its edges: 10 squares give 9 ticks, at
    // 1 to 9 sides from the left.
    for (int i = 1; i <= _cadre.nbCarre() - 1; ++i) {
        const double x = i * side;
        traits.moveTo(x, y0 - DemiTrait);
        traits.lineTo(x, y0 + DemiTrait);
        // The pixel position is turned back into a user coordinate and multiplied by the step:
        // coordinate 3 with a step of 2 reads +6, and -2 with a step of 0.5 reads -1.
        auto tf = metEnForme(valeurSignee(_cadre.versUtilisateur({x, y0}).x() * _pas), couleurLabels);
        tf->setPos(x - tf->width() / 2, y0 + 5);
        graduations->addChild(std::move(tf));
    }
    for (int i = 1; i <= _cadre.nbCarreV() - 1; ++i) {
        const double y = i * side;
        traits.moveTo(x0 - DemiTrait, y);
        traits.lineTo(x0 + DemiTrait, y);
        auto tf = metEnForme(valeurSignee(_cadre.versUtilisateur({x0, y}).y() * _pas), couleurLabels);
        // The label's width is subtracted so that labels of different lengths all end 10 pixels
        // left of the axis.
        tf->setPos(x0 - 10 - tf->width(), y - tf->height() / 2);
        graduations->addChild(std::move(tf));
    }
    traits.noLine();
    graduations->setAlpha(0.75);
}

void Grille::dessineAxesPremierQuadrant(Node* axesNode, Node* graduations, Color couleurAxes,
                                        Color couleurLabels) {
    const double w = largeur(), h = hauteur(), side = _cadre.cote();
    const int n = _cadre.nbCarre(), nv = _cadre.nbCarreV();
    const double yAxe = h - side;
    // With a side of 40, the vertical axis stands at 40 for an even number of squares and at 20
    // for an odd one. The horizontal axis is one square above the bottom edge in both cases.
    const double xAxe = n % 2 == 0 ? side : side / 2;
    axes(axesNode->graphics(), xAxe, yAxe, w, h, couleurAxes);

    Graphics& traits = graduations->graphics();
    traits.lineStyle(3, couleurAxes, 1);
    for (int i = 2; i <= n - 1; ++i) {
        const double x = i * side;
        traits.moveTo(x, yAxe - DemiTrait);
        traits.lineTo(x, yAxe + DemiTrait);
        auto tf = metEnForme(numberToText(i - 1), couleurLabels);
        tf->setPos(x - tf->width() / 2, yAxe + 10);
        graduations->addChild(std::move(tf));
    }
    for (int i = 1; i <= nv - 1; ++i) {
        const double y = i * side;
        traits.moveTo(xAxe - DemiTrait, y);
        traits.lineTo(xAxe + DemiTrait, y);
        // Lines are counted from the top but values from the horizontal axis. With 8 squares in
        // height, i = 1 gives 6 and i = 7 gives 0, on the axis.
        const int valeur = nv - i - 1;
        auto tf = metEnForme(numberToText(valeur), couleurLabels);
        // The 0 sits at the corner, below the horizontal axis like that axis's labels.
        tf->setPos(xAxe - 10 - tf->width(), valeur == 0 ? yAxe + 10 : y - tf->height() / 2);
        graduations->addChild(std::move(tf));
    }
    traits.noLine();
    graduations->setAlpha(1);
}
