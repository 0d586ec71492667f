/*
 * Hooks two-look buttons into the caller's scope and compares their looks with an expected list.
 * Toggles are numbered from 1 but stored from 0, and a missing one still takes its place in both
 * vectors, so that the numbers after it stay right.
 */
#include "activities/Bascule.h"
#include "app/Requis.h"
#include "platform/Acces.h"
#include "tools/Portee.h"

Bascules::Bascules(Node* page, int nombre, Portee& portee, std::function<void()> apresBascule,
                   const QString& prefixe, Geste geste)
    : apres_(std::move(apresBascule)) {
    for (int i = 1; i <= nombre; ++i) {
        Node* b = requiert(page, prefixe + QString::number(i));
        bascules_.emplace_back(b);
        geles_.push_back(false);
        if (!b) continue;
        b->setLook(1);
        b->setMouseChildren(false);
        // The frozen flag is read at each click, so gele works long after the hooking. The handler
        // holds `this` and must not run once this object is gone.
        auto bascule = [this, i] {
            if (!geles_[i - 1]) basculeSwipe(bascules_[i - 1].get());
        };
        if (geste == Geste::Pression)
            portee.pression(b, bascule);
        else
            portee.clic(b, bascule);
        // Read out as a check box, ticked on its second look.
        acces::Description& d = acces::description(b);
        d.role = acces::Role::CaseACocher;
        d.coche = [r = Ref<Node>(b)] { return r && r->look() == 2; };
    }
}

void Bascules::basculeSwipe(Node* b) {
    if (!b) return;
    b->setLook(b->look() == 1 ? 2 : 1);
    if (apres_) apres_();
}

int Bascules::etat(int i) const {
    Node* b = bascule(i);
    return b ? b->look() : 0;
}

void Bascules::gele(int i, int look) {
    if (Node* b = bascule(i)) {
        b->setLook(look);
        b->setMouseEnabled(false);
        geles_[i - 1] = true;
    }
}

void Bascules::reinitialise() {
    for (int i = 1; i <= nombre(); ++i)
        if (Node* b = bascule(i); b && !geles_[i - 1]) b->setLook(1);
}

// Looks 1, 2, 1, 1 against {1, 2, 2, 1} give 1 error. A missing toggle reads 0, so it counts as
// wrong when 1 or 2 is expected.
int Bascules::nombreErreurs(const std::vector<int>& attendus) const {
    int n = 0;
    for (size_t i = 0; i < attendus.size(); ++i)
        if (etat(static_cast<int>(i) + 1) != attendus[i]) ++n;
    return n;
}

Node* Bascules::bascule(int i) const {
    return i >= 1 && i <= nombre() ? bascules_[i - 1].get() : nullptr;
}
