#include "activities/ChoixMultiple.h"
#include "app/Portee.h"
#include "app/Requis.h"

ChoixMultiple::ChoixMultiple(Node* clip, int nbChoix, Portee& portee, std::function<void(int)> apresChoix)
    : clip_(clip), nbChoix_(nbChoix), apresChoix_(std::move(apresChoix)) {
    if (!clip) return;
    clip->setLook(1);
    for (int c = 1; c <= nbChoix; ++c)
        portee.clic(requiertEnfant(clip, QStringLiteral("bt%1").arg(c)), [this, c] { chooseRep(c); });
}

void ChoixMultiple::chooseRep(int c) {
    Node* clip = clip_.get();
    if (!clip || c < 1 || c > nbChoix_) return;
    clip->setLook(c + 1);
    if (apresChoix_) apresChoix_(c);
}

int ChoixMultiple::choix() const {
    Node* clip = clip_.get();
    return clip && clip->look() >= 2 ? clip->look() - 1 : 0;
}
