#pragma once
#include "activities/EcranActivite.h"
#include "activities/FigureCosinus.h"
#include "activities/LignesVraiFaux.h"
#include "platform/Node.h"
#include <memory>
#include <vector>

class Appli;

// Screen 5, activity 1: the pupil discovers the cosine of an acute angle on the live figure, answers
// two series of four true-or-false statements, fills a table of cosines by setting the angle to 15°,
// 30°, 35° and 45°, answers three more statements, and reads the summary. One object per visit:
// constructing it enters the screen on question 1, destroying it releases everything it hooked.
//
// The example to copy for a new activity: the art gives the pages, the constructor declares the
// continuation codes, each question has its page (`goVers…`), its readiness rule (`check…`) and its
// judgement (`valide…`), and the base does the rest.
class Activite1 : public EcranActivite {
  public:
    // Expected answers of each series, row 1 first.
    static const std::vector<int> reponsesQ1, reponsesQ2, reponsesQ4;

    explicit Activite1(Appli& app);
    ~Activite1() override;

    /*---- State of the screen ----*/
    // The true-or-false answers, by row number from 1: 0 unanswered, 1 true, 2 false.
    std::vector<int> arrayRepVF;
    // The question shown, 1 to 4 (4 also on the summary).
    int question_courante = 1;
    // In question 3, the angle at A in whole degrees when C was last released.
    int angleDegre = 0;

    FigureCosinus& figure() { return *figure_; }
    LignesVraiFaux& lignes() { return *lignes_; }

    /*---- Steps ----*/
    void chargeAP01();
    void selectV(int i);
    void selectF(int i);
    void checkAP1Q1();
    void checkAP1Q2();
    void checkAP1Q4();
    void valideAP1Q1();
    void valideAP1Q2();
    void valideAP1Q4();
    void startDraggingC2();
    void stopDraggingC2();
    void ajouterValeurDansTableau();
    void valideAP1Q3();
    void goVersAP1Q2();
    void goVersAP1Q3();
    void goVersAP1Bilan();
    void quitterAP1() { quitter(); }

  protected:
    void quitter() override;

  private:
    void apresChoix();
    void montreAjout(bool visible);

    std::unique_ptr<FigureCosinus> figure_;
    std::unique_ptr<LignesVraiFaux> lignes_;
    Node* btAjout_ = nullptr;
    Connection ajout_;
};
