#pragma once
#include "activities/ActiviteGuidee.h"
#include "activities/Bascule.h"
#include <memory>
#include <vector>

class Appli;

// Screen 8, activity 4: in the right triangle ABC right-angled at B with the angle x at A, the pupil
// writes cos x and sin x as quotients, learns that dividing by a fraction is multiplying by its
// inverse, writes sin x / cos x as a product of two fractions, completes four sentences with
// toggles and names the ratio obtained: tan x = sin x / cos x. The first page offers either these
// questions or activity 5, which keeps this screen's background. One object per visit.
class Activite4 : public ActiviteGuidee {
  public:
    // Question 2: the right choice. Question 4: the expected look of each toggle, b1 first.
    static constexpr int choixJusteQ2 = 3;
    static const std::vector<int> reponsesQ4;

    explicit Activite4(Appli& app);
    ~Activite4() override;

    // The toggles of questions 4 and 5 (null before question 4).
    Bascules* bascules() const { return bascules_.get(); }

    /*---- Steps ----*/
    void chargeAP04();
    void gotoAP5();
    void chargeAP4Q1();
    void goVersAP4Q2();
    void goVersAP4Q3();
    void goVersAP4Q4();
    void goVersAP4Q5();
    void goVersAP4Bilan();
    void checkAP4Q1() { checkEtiquettes(2); }
    void valideAP4Q2();
    void checkAP4Q3() { checkEtiquettes(4); }
    void checkAP4Q4();
    void checkAP4Q5() { checkEtiquettes(6); }
    // The toggles' click handler: flips a toggle of question 4 (nothing else, nor a frozen one).
    void basculeSwipeAP4Q4(Node* b);
    void quitterAP4() { quitter(); }

    void libere() override;

  private:
    std::unique_ptr<Bascules> bascules_;
};
