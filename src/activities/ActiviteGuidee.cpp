#include "activities/ActiviteGuidee.h"

ActiviteGuidee::~ActiviteGuidee() {
    finQuestion();
}

void ActiviteGuidee::libere() {
    finQuestion();
    EcranActivite::libere();
}

void ActiviteGuidee::finQuestion() {
    if (etiquettes_) etiquettes_->desactiveSelecteurs();
    etiquettes_.reset();
    choix_.reset();
}

void ActiviteGuidee::questionEtiquettes(const QString& conteneur, DescriptionCibles description,
                                        int codeSuite) {
    finQuestion();
    etiquettes_ =
        std::make_unique<EtiquettesCibles>(requis(conteneur), valider().noeud(), std::move(description),
                                           [this, codeSuite](int erreurs) { bilan(erreurs, codeSuite); });
}

void ActiviteGuidee::questionChoix(const QString& chemin, int nbChoix, std::function<void()> jugement) {
    finQuestion();
    valider().desactive();
    choix_ = std::make_unique<ChoixMultiple>(
        requis(chemin), nbChoix, pagePortee(),
        [this, jugement = std::move(jugement)](int) { valider().active(jugement); });
}

void ActiviteGuidee::valideChoix(int juste, int codeSuite) {
    if (!valider().estActif() || !choix_ || choix_->choix() == 0) return;
    bilan(choix_->choix() == juste ? 0 : 1, codeSuite);
}
