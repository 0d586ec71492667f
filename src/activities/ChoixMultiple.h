#pragma once
#include "platform/Node.h"
#include <functional>

class Portee;

// A multiple-choice clip (see art::choixMultiple): buttons `bt1`…`btN`, looks 1 to N + 1. It rests on
// look 1 (no choice) when first shown; a click on choice c shows look c + 1 and runs the screen's
// `apresChoix(c)` (which typically sets `choose` and wakes the validate button). The pupil may pick
// another choice at any time; the clip shows the last one. Its handlers live in the given scope.
class ChoixMultiple {
  public:
    ChoixMultiple(Node* clip, int nbChoix, Portee& portee, std::function<void(int)> apresChoix = {});

    // The click handler of choice c.
    void chooseRep(int c);
    // The choice shown, 1 to N, or 0 when none is.
    int choix() const;
    Node* clip() const { return clip_.get(); }

  private:
    Ref<Node> clip_;
    int nbChoix_;
    std::function<void(int)> apresChoix_;
};
