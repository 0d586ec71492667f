#pragma once
#include "activities/Bascule.h"
#include "activities/EcranActivite.h"
#include "activities/FigureCosinus.h"
#include "activities/FigureSinus.h"
#include "activities/LignesVraiFaux.h"
#include "tools/EtiquettesCibles.h"
#include <memory>
#include <vector>

class Appli;

// Screen 7, activity 3: from activity 1's figure to the sine and the tangent. Page 1 shows activity
// 1's live figure again; page 2 a richer one with six ratios, of which the pupil chooses those that
// keep their value when D moves (question 1); page 3 asks for the definitions of the sine and the
// tangent, built from labels (question 2); page 4 sums them up; page 5 holds seven true-or-false
// statements (question 3); page 6 closes the activity. One object per visit: constructing it enters
// the screen on page 1, leaving (or destroying it) releases everything it hooked.
class Activite3 : public EcranActivite {
  public:
    // The looks expected of bt01 … bt06 in question 1: only DE/AE (3) and the tangent DE/AD (5) chosen.
    static const std::vector<int> choixQ1;
    // The expected answers of question 3, row 1 first.
    static const std::vector<int> reponsesQ3;

    explicit Activite3(Appli& app);
    ~Activite3() override;

    /*---- State of the screen ----*/
    // The true-or-false answers of question 3, by row number from 1: 0 unanswered, 1 true, 2 false.
    std::vector<int> arrayRepVF;

    // The parts of the page shown (null when the page does not have them).
    FigureCosinus* figure1() const { return figure1_.get(); }
    FigureSinus* figure2() const { return figure2_.get(); }
    Bascules* boutons() const { return boutons_.get(); }
    LignesVraiFaux* lignes() const { return vraiFaux(); }

    /*---- Steps ----*/
    void chargeAP03();
    void goVersAP3Q1();
    void selectAP3Q1();
    void checkAP3Q1();
    void goVersAP3Q2();
    // The judgement of page 3's labels (hooked on the validate button by the slots themselves).
    void checkAP3Q2();
    void goVersAP3B1();
    void goVersAP3Q3();
    void selectAP3Q3V(int i);
    void selectAP3Q3F(int i);
    void checkAP3Q3();
    void valideAP3Q3();
    void goVersAP3Q4();
    void vireTriangle2();
    void quitterAP3() { quitter(); }

    // Ends what the pages hold (the figures' drags, the labels, the rows), then the scopes.
    void libere() override;

  private:
    // The group of page n's own parts.
    Node* groupe(int n) const;
    void relacheTout();

    std::unique_ptr<FigureCosinus> figure1_;
    std::unique_ptr<FigureSinus> figure2_;
    std::unique_ptr<Bascules> boutons_;
};
