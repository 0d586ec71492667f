#pragma once
#include "geom/CadreGrille.h"
#include "geom/Design.h"
#include "geom/Registre.h"
#include "geom/Transformations.h"
#include "platform/Node.h"
#include <QPointF>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>

class Angle;
class Cercle;
class DeplacementPoint;
class Droite;
class PointG;
class Polygone;
class Segment;
class TextField;

// The drawing surface of the geometry toolkit: a rectangle of equal squares with a background, an
// optional grid of solid or dashed lines, and a user coordinate frame (one unit per square, origin
// on a grid node near the centre, y up; see CadreGrille). Points, segments, angle marks, polygons,
// lines, circles and axes are drawn on it from user coordinates, as child layers in the order they
// were drawn or last brought to the top, and registered in one list per kind under a display name
// built from their points' names (pointA, segment_pointA_pointB, angle_pointA_pointB_pointC,
// poly_A_B_C, droite_pointA_pointB, droiteE_2_-1_false, cercle_O_A, cercleR_O_2.5, cercleD_A_B).
//
// Every operation that cannot find what it is asked for writes one French line to the debug log,
// changes nothing, and answers its fallback. Drawing never looks for an existing object of the same
// name: a second one is added, and lookups answer the one lowest in the stacking order. Points are
// always brought back above what is drawn from them, so letters and crosses stay visible.
class Grille : public Node {
  public:
    // Width and height in px, squares across, background colour, grid lines shown, line colour,
    // dashed lines. The height is trimmed to a whole number of squares. The node is named
    // "myGrille", after the field that screens keep it in.
    Grille(double width, double height, int nbCarre, Color colorFond, bool afficheGrille, Color colorGrid,
           bool pointille);
    ~Grille() override;

    /*---- Frame ----*/
    const CadreGrille& cadre() const { return _cadre; }
    double largeur() const { return _cadre.largeur(); }
    double hauteur() const { return _cadre.hauteur(); }
    // The grid pixel position of a user point, each coordinate rounded to the hundredth.
    QPointF getCoordoXY(double x, double y) const;
    // The grid node nearest to the pointer, in whole user units.
    QPointF getCoordonneeWithTouch() const;
    int getNbCarresH() const { return _cadre.nbCarre(); }
    int getNbCarresV() const { return _cadre.nbCarreV(); }
    int getLongueurCarre() const; // the side of a square, truncated to whole pixels
    const std::vector<double>& arrayGrilleX() const { return _cadre.lignesX(); }
    const std::vector<double>& arrayGrilleY() const { return _cadre.lignesY(); }
    Color getColorFond() const { return _colorFond; }
    Color getColorGrid() const { return _colorGrid; }

    // Removes every drawn object of every kind (the background, grid lines and axes stay).
    void supprimeTout();

    /*---- Registries, in order of drawing ----*/
    const std::vector<PointG*>& arrayPoint() const { return _points.liste(); }
    const std::vector<Segment*>& arraySegment() const { return _segments.liste(); }
    const std::vector<Angle*>& arrayAngle() const { return _angles.liste(); }
    const std::vector<Polygone*>& arrayPolySommets() const { return _polygones.liste(); }
    const std::vector<Droite*>& arrayDroite() const { return _droites.liste(); }
    const std::vector<Droite*>& arrayDroiteE() const { return _droitesE.liste(); }
    const std::vector<Cercle*>& arrayCercle() const { return _cercles.liste(); }
    const std::vector<Cercle*>& arrayCercleR() const { return _cerclesR.liste(); }
    const std::vector<Cercle*>& arrayCercleD() const { return _cerclesD.liste(); }

    /*---- Points ----*/
    // A point at user (x, y) with design [size, cross colour, letter colour], on top of everything.
    PointG* addPoint(const QString& name, double x, double y, const Design& design);
    void removePoint(const QString& name); // objects drawn from it stay
    void removeAllPoints();
    void renamePoint(const QString& ancien, const QString& nouveau);
    QString getPositionLettrePoint(const QString& name); // "" when there is no such point
    // Restyles a point and places its letter by code ("H", "B", "G", "D"; others leave it).
    void setDesignPoint(const QString& name, const Design& design, const QString& code);
    // The design of creation; null when there is no such point.
    std::optional<Design> getDesignPoint(const QString& name);
    void affichePoint(const QString& name, bool visible); // cross and letter
    // The midpoint of two points in grid pixels, not rounded; null when either is missing.
    std::optional<QPointF> getMilieu(const QString& a, const QString& b);
    // A point's user coordinates to the hundredth, and its grid pixels (NaN for a missing point).
    QPointF getCoordoPoint(const QString& name) const;
    QPointF getCoordoPointXY(const QString& name) const;

    /*---- Segments (a and b in any order) ----*/
    // Design [dashed, colour, opacity]. Answers the segment, or null when a point is missing.
    Segment* traceSegment(const QString& a, const QString& b, const Design& design);
    void removeSegment(const QString& a, const QString& b);
    void removeAllSegments();
    // A length label: the text, or the length in pixels when it is empty.
    void afficheInfoSegment(const QString& a, const QString& b, const QString& text);
    Design getDesignSegment(const QString& a, const QString& b); // [0, 0, 1] when missing
    void set1code1(const QString& a, const QString& b);
    void set1code2(const QString& a, const QString& b);
    void set1code3(const QString& a, const QString& b);
    void set2code1(const QString& a, const QString& b);
    void set2code2(const QString& a, const QString& b);
    void set2code3(const QString& a, const QString& b);
    // The right-angle square, of side one quarter of a square.
    void setAngleDroit(const QString& a, const QString& b);

    /*---- Angle marks (vertex v, first ray towards p, second towards q) ----*/
    // The mark swept counter-clockwise on screen from ray vp to ray vq, of radius two squares.
    Angle* addAngle(const QString& v, const QString& p, const QString& q, const Design& design,
                    bool afficheMesure);
    // The same mark without its measure, with a text on a disc instead.
    Angle* addAngle2(const QString& v, const QString& p, const QString& q, const Design& design,
                     const QString& text);
    // Inclination of the line from a to b to the horizontal, whole degrees from −90 to 90; 0 when
    // a point is missing.
    int getAngleAvecH(const QString& a, const QString& b);
    double getMesureAngle(const QString& v, const QString& p, const QString& q); // NaN when missing
    Design getDesignAngle(const QString& v, const QString& p, const QString& q); // [0, 0, 1] when missing
    void removeAngle(const QString& v, const QString& p, const QString& q);
    void removeAllAngles();

    /*---- Polygons ----*/
    // Design [outline width, outline colour, fill colour]. Needs at least three existing points.
    Polygone* tracePolySommets(const QStringList& names, const Design& design);
    void removePolySommets(const QStringList& names);
    void removeAllPolySommets();
    // The design of the polygon of that display name; null when there is none.
    std::optional<Design> getDesignPolySommets(const QString& name);

    /*---- Transformations, in user coordinates; nothing changes ----*/
    QPointF getRotationAvecCoordo(double x, double y, double cx, double cy, double angle) const; // 5 decimals
    QPointF getRotation(const QString& point, const QString& centre, double angle) const;        // 2 decimals
    QPointF getSymetrieCentraleAvecCoordo(double x, double y, double cx, double cy) const;       // 1 decimal
    QPointF getSymetrieCentrale(const QString& point, const QString& centre) const;
    QPointF getTranslationAvecCoordo(double x, double y, double ax, double ay, double bx, double by) const;
    QPointF getTranslation(const QString& point, const QString& a, const QString& b) const;
    QPointF getHomothetieAvecCoordo(double x, double y, double cx, double cy, double k) const;
    QPointF getHomothetie(const QString& point, const QString& centre, double k) const;
    QPointF getSymetrieAxialeEquationAvecCoordo(double x, double y, const EquationDroite& droite) const;
    QPointF getSymetrieAxialeEquation(const QString& point, const EquationDroite& droite) const;
    QPointF getSymetrieAxialePoint(const QString& point, const QString& a, const QString& b) const;

    /*---- Lines ----*/
    Droite* traceDroite(const QString& a, const QString& b, Color colour);
    void removeDroite(const QString& a, const QString& b);
    void removeAllDroites();
    Droite* idDroite(const QString& a, const QString& b) const; // null when a point or the line is missing
    Droite* idDroiteByName(const QString& name) const;
    Color getCouleurDroite(const QString& a, const QString& b); // 0 when missing
    // The line y = m·x + p, or x = p when vertical, in user coordinates.
    Droite* traceDroiteAvecEquation(double m, double p, bool vertical, Color colour);
    void removeDroiteAvecEquation(double m, double p, bool vertical);
    void removeAllDroiteAvecEquation();
    // [a, b, c] of a·x + b·y = c for the line by equation of that display name.
    std::array<double, 3> getEquationNonReduiteDroiteEquation(const QString& name) const;

    /*---- Circles ----*/
    Cercle* traceCercleCentrePoint(const QString& c, const QString& p, Color colour);
    void removeCercleCentrePoint(const QString& c, const QString& p);
    Color getCouleurCercle(const QString& c, const QString& p);
    // Radius in user units.
    Cercle* traceCercleCentreRayon(const QString& c, double r, Color colour);
    void removeCercleCentreRayon(const QString& c, double r);
    Color getCouleurCercleR(const QString& c, double r);
    Cercle* traceCercleDiametre(const QString& a, const QString& b, Color colour);
    void removeCercleDiametre(const QString& a, const QString& b);
    Color getCouleurCercleD(const QString& a, const QString& b);
    void removeAllCercles();

    /*---- By display name (as the redrawing of a moved point finds objects) ----*/
    Segment* idSegmentByName(const QString& name) const;
    void removeSegmentByName(const QString& name);
    Design getDesignSegmentByName(const QString& name);            // [0, 0, 1] when missing
    std::array<bool, 6> getCodeSegmentByName(const QString& name); // all false when missing
    bool getAngleDroitSegmentByName(const QString& name);
    Angle* idAngleByName(const QString& name) const;
    void removeAngleByName(const QString& name);
    void removePolySommetsByName(const QString& name);
    void removeDroiteByName(const QString& name);
    Color getCouleurDroiteByName(const QString& name); // 0 when missing

    /*---- Axes ----*/
    // Axes with arrow heads, ticks and labels: centred on the origin with labels step × the user
    // coordinate, or in first-quadrant form near the bottom-left corner. A second call replaces them.
    void addRepere(bool axesCentres, double pas, Color couleurAxes, Color couleurLabels);
    void removeRepere();
    bool getAxesCentres() const { return _axesCentres; }
    double getPas() const { return _pas; }

    /*---- Movable points ----*/
    // Makes a point draggable within the grid, snapping to the nearest grid node on release when
    // magnetic; what is drawn from it follows.
    void setMobilePoint(const QString& nom, bool magnetique);
    PointG* addMobilePoint(const QString& name, double x, double y, const Design& design, bool magnetique);
    // Replaces the point by a fixed one at its position (to the hundredth) in its design of creation.
    void setImmobilePoint(const QString& name);
    // The point being dragged or gliding to a node, or null.
    PointG* pointEnMouvement() const;

  private:
    friend class DeplacementPoint;

    void drawGrid(bool afficheGrille, bool pointille);
    void linePointille(Node* layer, double x1, double y1, double x2, double y2, double dash, double gap,
                       Color colour);
    std::unique_ptr<TextField> metEnForme(const QString& label, Color couleur) const;
    void dessineAxesCentres(Node* axes, Node* graduations, Color couleurAxes, Color couleurLabels);
    void dessineAxesPremierQuadrant(Node* axes, Node* graduations, Color couleurAxes, Color couleurLabels);

    PointG* idPoint(const QString& name) const;
    bool checkPoint(const QString& name) const;
    void metPointsDessus(const QStringList& names);
    // Direction of the ray from v to x, whole degrees from −90 to 270.
    int direction(const PointG* v, const PointG* x) const;
    int angleAvecH(QPointF a, QPointF b) const;
    Angle* construitAngle(const QString& v, const QString& p, const QString& q, const Design& design,
                          bool afficheMesure, const QString* texte);

    Segment* idSegment(const QString& a, const QString& b) const;
    Segment* segmentACoder(const QString& a, const QString& b, const char* message);

    double getCoeffDirecteurDroiteEquation(const QString& name) const;
    double getOrdonneeDroiteEquation(const QString& name) const;
    bool getVerticalDroiteEquation(const QString& name) const;

    Cercle* idCercle(const QString& c, const QString& p) const;
    Cercle* idCercleR(const QString& c, double r) const;
    Cercle* idCercleD(const QString& a, const QString& b) const;

    // Removes and draws again, from the current positions of their points, every object drawn
    // from the point (segments, angle marks, lines, circles, polygons, in that order).
    void redessineDependants(const PointG* point);

    CadreGrille _cadre;
    Color _colorFond, _colorGrid;
    bool _afficheGrille, _pointille;
    bool _axesCentres = false;
    double _pas = 1;
    Node* _background = nullptr;
    Node* _grille = nullptr;
    Node* _axes = nullptr;
    Node* _graduations = nullptr;

    Registre<PointG> _points;
    Registre<Segment> _segments;
    Registre<Angle> _angles;
    Registre<Polygone> _polygones;
    Registre<Droite> _droites;
    Registre<Droite> _droitesE;
    Registre<Cercle> _cercles;
    Registre<Cercle> _cerclesR;
    Registre<Cercle> _cerclesD;
    std::unique_ptr<DeplacementPoint> _deplacement;
};
