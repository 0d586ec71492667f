/*
 * Keeps at most one question open: both ways of opening one first call finQuestion, which drops
 * labels and multiple choice alike. A pick hooks the screen's judgement on the validate button,
 * and that judgement comes back through valideChoix to reach the feedback window.
 */
#include "activities/ActiviteGuidee.h"

// When the base destructor calls libere(), the override below is no longer reached, so the open
// question is ended here.
ActiviteGuidee::~ActiviteGuidee() {
    finQuestion();
}

void ActiviteGuidee::libere() {
    finQuestion();
    EcranActivite::libere();
}

void ActiviteGuidee::finQuestion() {
    finEtiquettes();
    choix_.reset();
}

void ActiviteGuidee::questionEtiquettes(const QString& conteneur, DescriptionCibles description,
                                        int codeSuite) {
    finQuestion();
    EcranActivite::questionEtiquettes(requis(conteneur), std::move(description), codeSuite);
}

void ActiviteGuidee::checkEtiquettes(int pageQuestion) {
    if (EtiquettesCibles* q = etiquettes(); q && page() == pageQuestion) q->check();
}

void ActiviteGuidee::questionChoix(const QString& chemin, int nbChoix, std::function<void()> jugement) {
    finQuestion();
    valider().desactive();
    choix_ = std::make_unique<ChoixMultiple>(requis(chemin), nbChoix, pagePortee(),
                                             [this, jugement = std::move(jugement)](int) {
                                                 if (choose == 0) choose = 1;
                                                 valider().active(jugement);
                                             });
}

void ActiviteGuidee::valideChoix(int juste, int codeSuite) {
    if (!valider().estActif() || !choix_ || choix_->choix() == 0) return;
    bilan(choix_->choix() == juste ? 0 : 1, codeSuite);
}
