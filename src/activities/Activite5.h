#pragma once
#include "activities/ActiviteGuidee.h"

class Appli;

// Screen 9, activity 5, opened from activity 4's first page on its background: in the right
// triangle ABC right-angled at B with the angle x at A, the pupil writes cos x and sin x as
// quotients, squares them, adds the squares, writes Pythagoras' equality and concludes that
// cos² x + sin² x = 1. Leaving removes the background too. One object per visit.
class Activite5 : public ActiviteGuidee {
  public:
    // The right choice of questions 2, 4 and 6.
    static constexpr int choixJusteQ2 = 2, choixJusteQ4 = 1, choixJusteQ6 = 2;

    explicit Activite5(Appli& app);

    /*---- Steps ----*/
    void chargeAP05();
    void goVersAP5Q2();
    void goVersAP5Q3();
    void goVersAP5Q4();
    void goVersAP5Q5();
    void goVersAP5Q6();
    void goVersAP5Q7();
    void goVersAP5Bilan();
    void checkAP5Q1() { checkEtiquettes(1); }
    void valideAP5Q2();
    void checkAP5Q3() { checkEtiquettes(3); }
    void valideAP5Q4();
    void checkAP5Q5() { checkEtiquettes(5); }
    void valideAP5Q6();
    void quitterAP5() { quitter(); }
};
