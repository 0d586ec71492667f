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
// constructing it enters the screen on question 1, leaving (or destroying it) releases everything.
//
// The example to copy for a new activity: the art gives the pages, the constructor declares the
// continuation codes, each question opens on its page (`goVers…`) with the base's question of its
// kind (here true-or-false rows and what they expect) or its own steps (the table of question 3),
// and the base does the rest.
class Activite1 : public EcranActivite {
  public:
    // Expected answers of each series, row 1 first.
    static const std::vector<int> reponsesQ1, reponsesQ2, reponsesQ4;

    explicit Activite1(Appli& app);

    /*---- State of the screen ----*/
    // The true-or-false answers, by row number from 1: 0 unanswered, 1 true, 2 false.
    std::vector<int> arrayRepVF = std::vector<int>(5, 0);
    // The question shown, 1 to 4 (4 also on the summary).
    int question_courante = 1;
    // In question 3, the angle at A in whole degrees when C was last released.
    int angleDegre = 0;

    FigureCosinus& figure() { return *figure_; }
    LignesVraiFaux& lignes() { return *vraiFaux(); }

    /*---- Steps ----*/
    void selectV(int i) { lignes().selectV(i); }
    void selectF(int i) { lignes().selectF(i); }
    // The completeness check of questions 1, 2 and 4 (the validate button wakes once every row holds an
    // answer) and their judgement (the feedback window with the number of wrong rows); each acts only
    // while its question is shown.
    void checkAP1Q1() { checkSiCourante(1); }
    void checkAP1Q2() { checkSiCourante(2); }
    void checkAP1Q4() { checkSiCourante(4); }
    void valideAP1Q1() { valideSiCourante(1); }
    void valideAP1Q2() { valideSiCourante(2); }
    void valideAP1Q4() { valideSiCourante(4); }
    void startDraggingC2();
    void stopDraggingC2();
    void ajouterValeurDansTableau();
    void valideAP1Q3();
    void goVersAP1Q2();
    void goVersAP1Q3();
    void goVersAP1Bilan();
    void quitterAP1() { quitter(); }

    void libere() override;

  private:
    // Builds the screen: background, page 1, the figure and its drags, question 1.
    void chargeAP01();
    void checkSiCourante(int n);
    void valideSiCourante(int n);
    // Question n (1, 2 or 4) on its page: its true-or-false rows, C dragged as in questions 1 and 2.
    void question(int n, const std::vector<int>& reponses);
    void montreAjout(bool visible);

    std::unique_ptr<FigureCosinus> figure_;
};
