#pragma once
#include "platform/Connection.h"
#include "platform/Node.h"
#include <functional>

// The validate button of a page (`btValider`): look 1 while inactive, when it does not take the
// pointer at all; look 2 while active, when a click runs the one judging handler it holds. Arming it
// again replaces the handler; a page never has two.
class BoutonValider {
  public:
    explicit BoutonValider(Node* bouton = nullptr) { lie(bouton); }

    // Works on another node (the previous one is left inactive).
    void lie(Node* bouton);
    // Active look; a click runs `jugement` (which replaces any earlier handler).
    void active(std::function<void()> jugement);
    // Inactive look, deaf.
    void desactive();
    // Active or not as `actif` says, with `jugement` when active (a readiness rule's result).
    void regle(bool actif, const std::function<void()>& jugement);
    bool estActif() const { return static_cast<bool>(clic_); }
    Node* noeud() const { return bouton_.get(); }

  private:
    Ref<Node> bouton_;
    Connection clic_;
};
