#pragma once
#include "activities/ChoixMultiple.h"
#include "activities/EcranActivite.h"
#include "tools/DescriptionCibles.h"
#include "tools/EtiquettesCibles.h"
#include <memory>

// An activity made of guided questions of two kinds, asked one page at a time: labels dragged onto
// slots (a question described by data, see InstancesCibles.h) and a multiple choice. Each question
// leads, once answered right, to the step of its continuation code. At most one question is open;
// opening another, or leaving, ends the one before with all its hooks.
class ActiviteGuidee : public EcranActivite {
  public:
    ~ActiviteGuidee() override;

    // 0 until the pupil has picked a choice in a multiple choice of this visit, then 1.
    int choose = 0;

    // The multiple choice open, or null.
    ChoixMultiple* choix() const { return choix_.get(); }

    void libere() override;

  protected:
    using EcranActivite::EcranActivite;

    // The slot question of the container `conteneur` of the page, the question open before ended.
    using EcranActivite::questionEtiquettes;
    void questionEtiquettes(const QString& conteneur, DescriptionCibles description, int codeSuite);
    // The multiple choice `chemin` of `nbChoix` choices: a pick wakes the validate button, whose
    // click runs `jugement` (the screen's, calling `valideChoix`).
    void questionChoix(const QString& chemin, int nbChoix, std::function<void()> jugement);
    // The judgement of the multiple choice, right on choice `juste`: nothing while the validate
    // button is inactive (no choice yet), else the feedback window with 0 or 1 error and `codeSuite`.
    void valideChoix(int juste, int codeSuite);
    // Ends the question open: its labels unhooked and hidden, its clip's handlers gone with the page.
    void finQuestion();
    // The judgement of the slot question of page `pageQuestion` (what its validate button runs):
    // nothing on another page.
    void checkEtiquettes(int pageQuestion);

  private:
    std::unique_ptr<ChoixMultiple> choix_;
};
