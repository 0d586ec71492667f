#include "app/Apparition.h"
#include "platform/Stage.h"

namespace {

// While it grows or shrinks, the node is painted as a picture of itself made at `echelle` (its inside
// does not change meanwhile); at the end it paints as vectors again, before `fin`.
std::function<void()> enImage(Node* n, double echelle, std::function<void()> fin) {
    n->setPictureScale(echelle);
    return [ref = Ref<Node>(n), fin = std::move(fin)] {
        if (Node* m = ref.get()) m->setPictureScale(std::nullopt);
        if (fin) fin();
    };
}

} // namespace

void apparaitAuCentre(Node* n, double largeurScene, double hauteurScene, double echelle, double alphaDepart,
                      double duree, Ease ease, std::function<void()> fin) {
    if (!n) return;
    fin = enImage(n, echelle, std::move(fin));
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
    if (!n) return;
    fin = enImage(n, n->scaleX(), std::move(fin));
    Stage::current()
        .tween(n)
        .to(Prop::ScaleX, echelle)
        .to(Prop::ScaleY, echelle)
        .to(Prop::Alpha, alphaFin)
        .duration(duree)
        .ease(ease)
        .then(std::move(fin));
}
