#include "app/Apparition.h"
#include "platform/Stage.h"

void apparaitAuCentre(Node* n, double largeurScene, double hauteurScene, double echelle, double alphaDepart,
                      double duree, Ease ease, std::function<void()> fin) {
    if (!n) return;
    n->setScale(echelle / 2);
    n->setPos(largeurScene / 2, hauteurScene / 2);
    n->setAlpha(alphaDepart);
    Stage::current()
        .tween(n)
        .to(Prop::ScaleX, echelle)
        .to(Prop::ScaleY, echelle)
        .to(Prop::Alpha, 1)
        .duration(duree)
        .ease(ease)
        .then(std::move(fin));
}

void disparait(Node* n, double echelle, double alphaFin, double duree, Ease ease, std::function<void()> fin) {
    Stage::current()
        .tween(n)
        .to(Prop::ScaleX, echelle)
        .to(Prop::ScaleY, echelle)
        .to(Prop::Alpha, alphaFin)
        .duration(duree)
        .ease(ease)
        .then(std::move(fin));
}
