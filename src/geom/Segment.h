#pragma once
#include "geom/Design.h"
#include "platform/Node.h"
#include <QString>
#include <array>

class TextField;

// One segment between two ends given in grid pixels (the node sits at the grid's origin), with the
// markings of school geometry: length labels on coloured discs at the middle, codings of equal
// lengths, and the small square of a right angle. Design: [dashed, colour, opacity]; lines and
// codings are stroked 3 px wide in that colour and opacity. Layers, bottom to top: "_background"
// (line and label discs), "_background1" and "_background2" (coding markers, shared by all
// codings), "_backgroundAngle" (the square), then the labels in the order they were added.
class Segment : public Node {
  public:
    Segment(double x1, double y1, double x2, double y2, const Design& design);

    // The segment's own copy of its design array (the same list on every call).
    const Design& getDesign() const { return _design; }
    double getLongueur() const; // grid pixels

    // Adds a label at the midpoint: the text, or the length in pixels when the text is empty, in
    // white on a disc (blue for "?", purple otherwise). Each call adds one more label.
    void afficheLongueur(const QString& text);

    // Codings. A 1-coding marks the midpoint, a 2-coding the two quarter points; the marker is a
    // single stroke (code1), a double stroke (code2) or a small circle (code3).
    void add1code1();
    void add1code2();
    void add1code3();
    void add2code1();
    void add2code2();
    void add2code3();
    // The flags in the order 1code1, 1code2, 2code1, 2code2, 2code3, 1code3.
    std::array<bool, 6> getCode() const;

    // A red square of the given side at the midpoint, turned with the segment.
    void addAngleDroit(double side);
    bool getAngleDroit() const { return _hasAngleDroit; }

    QPointF debut() const { return {_x1, _y1}; }
    QPointF fin() const { return {_x2, _y2}; }
    // The direction that turns the markers: 90° for a vertical segment, otherwise
    // atan((y2 − y1) / (x2 − x1)) in degrees, in grid pixels (y down).
    double getAnglePourCode() const;

  private:
    enum class Marqueur { Trait, DoubleTrait, Cercle };
    void dessineMarqueur(Node* couche, Marqueur m);
    void place1(Marqueur m);
    void place2(Marqueur m, double tour);

    double _x1, _y1, _x2, _y2;
    Design _design;
    bool _has1code1 = false, _has1code2 = false, _has1code3 = false;
    bool _has2code1 = false, _has2code2 = false, _has2code3 = false;
    bool _hasAngleDroit = false;
    Node* _background = nullptr;
    Node* _background1 = nullptr;
    Node* _background2 = nullptr;
    Node* _backgroundAngle = nullptr;
};
