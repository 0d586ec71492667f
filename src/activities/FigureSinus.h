#pragma once
#include "activities/FigureCosinus.h"
#include "activities/GeometrieSinus.h"

// Activity 3's richer live figure (see art::figureSinus): activity 1's figure, dragged the same way,
// whose measures give BC and DE instead of the two cosines, and the six ratios l1 … l6.
class FigureSinus : public FigureCosinus {
  public:
    using FigureCosinus::FigureCosinus;

    /*---- Measures of the last redraw, besides the cosine figure's ----*/
    double BC = 0, DE = 0;

  protected:
    void ecritMesures() override;
};
