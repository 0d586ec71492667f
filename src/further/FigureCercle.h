#pragma once
#include "further/CercleTrigo.h"
#include "geom/FigureVivante.h"
#include "platform/Node.h"

class TextField;

// The live unit circle on the page `PlusLoin1`: A on the quarter circle about O (the position of the
// clip `cercle`), dragged by its drawn shape, and everything drawn from its angle — the triangle OAB,
// the angle mark, the radius, the sides or the dashed projections, the right-angle marks, the
// letters, the tangent at I and the values of cos x, sin x and tan x. The drawing layer sits just
// above the drawn circle and is cut by the page's `masque`. Only the pointer's direction from O
// counts; a pointer outside the first quadrant leaves A where it is.
class FigureCercle : public FigureVivante {
  public:
    explicit FigureCercle(Node* page);

    /*---- State ----*/
    cercleTrigo::Drapeaux drapeaux;
    // The angle of the pointer at the last move (degrees, page orientation).
    double angle = -45;
    // The angle of A in whole degrees, page orientation (−90 to 0).
    int newAngle = -45;
    // The angle shown to the pupil, 0 to 90.
    int x() const { return -newAngle; }
    QPointF origine() const;
    // What the last redraw placed.
    const cercleTrigo::Placements& trace() const { return trace_; }

    /*---- Moving A ----*/
    // A press on A drags it for as long as the press lasts, in the pointer's direction from the press on.
    void activeGlisse();
    // A on the circle at angle a (page orientation).
    void position(int a);
    // The placement rule of a drag: the pointer's direction from O, in the page's frame.
    void deplace(QPointF pointeur);

    /*---- Drawing ----*/
    void effectueTraces();
    void retrace() override { effectueTraces(); }

    Node* point() const { return point_; }

  private:
    void placeTextes(const cercleTrigo::Placements& p);
    void placeLettreB(const cercleTrigo::Placements& p);
    void placeLettreT(const cercleTrigo::Placements& p);

    Node* page_ = nullptr;
    Node* cercle_ = nullptr;
    Node* point_ = nullptr;
    Node *droitH_ = nullptr, *droitV_ = nullptr;
    Node* letB_ = nullptr;
    TextField *letA_ = nullptr, *letT_ = nullptr, *lettreB_ = nullptr, *lettreI_ = nullptr;
    TextField *angleTxt_ = nullptr, *cosTxt_ = nullptr, *sinTxt_ = nullptr, *tanTxt_ = nullptr;
    cercleTrigo::Placements trace_;
};
