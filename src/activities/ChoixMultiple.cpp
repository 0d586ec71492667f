/*
 * Keeps the pupil's pick in the clip's look and nowhere else: look 1 is no choice and look c + 1
 * is choice c. Picking choice 2 shows look 3, from which choix() gives back 2 and the second radio
 * button reads as checked.
 */
#include "activities/ChoixMultiple.h"
#include "app/Requis.h"
#include "platform/Acces.h"
#include "tools/Portee.h"

ChoixMultiple::ChoixMultiple(Node* clip, int nbChoix, Portee& portee, std::function<void(int)> apresChoix)
    : clip_(clip), nbChoix_(nbChoix), apresChoix_(std::move(apresChoix)) {
    if (!clip) return;
    clip->setLook(1);
    for (int c = 1; c <= nbChoix; ++c) {
        Node* bt = requiertEnfant(clip, QStringLiteral("bt%1").arg(c));
        portee.clic(bt, [this, c] { chooseRep(c); });
        // Read out as radio buttons, the picked one checked.
        if (!bt) continue;
        acces::Description& d = acces::description(bt);
        d.role = acces::Role::BoutonRadio;
        d.coche = [r = Ref<Node>(clip), c] { return r && r->look() == c + 1; };
    }
}

void ChoixMultiple::chooseRep(int c) {
    Node* clip = clip_.get();
    if (!clip || c < 1 || c > nbChoix_) return;
    clip->setLook(c + 1);
    // Called once the look has changed, so that the callback can already read the new pick through
    // choix().
    if (apresChoix_) apresChoix_(c);
}

int ChoixMultiple::choix() const {
    Node* clip = clip_.get();
    return clip && clip->look() >= 2 ? clip->look() - 1 : 0;
}
