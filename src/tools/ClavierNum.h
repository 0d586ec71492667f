#pragma once
#include "tools/Clavier.h"

// The numeric keypad: its own display "affichage" ("?" at first), at most 9 characters. Built inside
// a host content at one of three places and sizes (OutilsReponse::addClavierNum, …2, …3), centred
// on the given point in the host's design units.
class ClavierNum : public Clavier {
  public:
    static constexpr int Limite = 9;

    ClavierNum(Node* hote, double x, double y, double largeur, double hauteur);

    // The display.
    TextField* affichage() const { return cible(); }

    // Labels the keys and hooks their press handlers.
    void initClavierNum(Node* hote);
    Node::PointerListener appuieToucheClavierNum(Node* touche, const QString& label);
    void deleteLastCharNum(Node* touche);

  protected:
    Node::PointerListener handlerTouche(Node* touche, const QString& label) override;
    Node::PointerListener handlerRetour(Node* touche) override;
};
