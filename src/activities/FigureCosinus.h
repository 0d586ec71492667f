#pragma once
#include "activities/GeometrieCosinus.h"
#include "geom/FigureVivante.h"
#include "platform/Node.h"
#include <functional>

// The live figure of the cosine, on a figure clip `triangle` (see art::figureCosinus): it draws the
// right triangle ABC, the point E above D and the angle at A from the positions of the point clips,
// writes the measures, and lets the pupil drag D along [AB] and C on the perpendicular at B, redrawing
// at every move and at the release. The measures are those of the last redraw. The engine holds every
// listener: destroying the figure (or unhooking) leaves nothing registered and ends a drag. A figure
// that shows other measures overrides `ecritMesures`.
class FigureCosinus : public FigureVivante {
  public:
    // Puts the figure's drawing layer `dessin` into the clip, just above its fixed drawing; the layer
    // takes no pointer, C and D take it as a whole.
    explicit FigureCosinus(Node* triangle);

    /*---- Measures of the last redraw (design units, radians) ----*/
    double AB = 0, AC = 0, AD = 0, AE = 0;
    double angleAlpha = 0;

    /*---- Drawing ----*/
    // Measures, clears and redraws everything, then writes the texts.
    void traceFigure();
    void retrace() override { traceFigure(); }
    // E above D on the ray from A through C; writes AD and AE.
    void placePointE();
    // The angle mark at A for an angle in degrees.
    void traceAngleAP1(double degres);
    // The measures of the points where they stand now (not necessarily those of the last redraw).
    geometrieCosinus::Mesures mesures() const;

    /*---- Dragging ----*/
    // A press on D starts dragging D; a press on C runs `pressionC` (dragging C when none is given).
    void activePressionD();
    void activePressionC(std::function<void()> pressionC = {});
    bool pressionDActive() const { return pressionActive(point("ptD")); }
    bool pressionCActive() const { return pressionActive(point("ptC")); }
    void startDraggingD();
    void startDraggingC();
    // The release that ends either drag: the figure drawn once more.
    void stopDraggingD() { traceFigure(); }
    void stopDraggingC() { traceFigure(); }

  protected:
    // Writes the measures of the last redraw: AB, AC, the angle and the ratio AB/AC (twice).
    virtual void ecritMesures();
};
