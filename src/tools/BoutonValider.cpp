/*
 * Keeps the button's look, its pointer setting and its single click connection in step, the
 * connection itself serving as the active flag.
 */
#include "tools/BoutonValider.h"

void BoutonValider::lie(Node* bouton) {
    // Binding the same node again leaves an armed button armed.
    if (bouton == bouton_.get()) return;
    desactive();
    bouton_ = Ref<Node>(bouton);
    desactive();
}

void BoutonValider::active(std::function<void()> jugement) {
    Node* b = bouton_.get();
    clic_.reset();
    if (!b) return;
    b->setLook(2);
    b->setMouseEnabled(true);
    clic_ = b->on(PointerType::Click, [fn = std::move(jugement)](const PointerEvent&) {
        if (fn) fn();
    });
}

void BoutonValider::desactive() {
    clic_.reset();
    if (Node* b = bouton_.get()) {
        b->setLook(1);
        b->setMouseEnabled(false);
    }
}

void BoutonValider::regle(bool actif, const std::function<void()>& jugement) {
    if (!actif) {
        desactive();
    } else if (!estActif()) {
        // Reached only from the inactive state: an active button keeps the handler it has, and a
        // different `jugement` passed meanwhile is ignored.
        active(jugement);
    }
}
