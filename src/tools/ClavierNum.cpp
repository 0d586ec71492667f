/*
 * Places the numeric keypad's drawing, makes its text field the typing target, then routes each
 * key press to the typing and erasing of the base class.
 */
#include "tools/ClavierNum.h"
#include "art/Clavier.h"

ClavierNum::ClavierNum(Node* hote, double x, double y, double largeur, double hauteur)
    : Clavier(hote, art::clavier("clavier"), Limite) {
    Node* n = noeud();
    if (!n) return;
    n->setWidth(largeur);
    n->setHeight(hauteur);
    n->setPos(x, y);
    setCible(n->childAs<TextField>("affichage"));
    vide();
    initClavierNum(hote);
}

// Runs from this class's constructor: a virtual call made here reaches the handlers below, which
// it would not from the base constructor.
void ClavierNum::initClavierNum(Node*) {
    relieTouches();
}

Node::PointerListener ClavierNum::appuieToucheClavierNum(Node* touche, const QString& label) {
    return [this, touche, label](const PointerEvent&) { tape(touche, label); };
}

void ClavierNum::deleteLastCharNum(Node* touche) {
    efface(touche);
}

Node::PointerListener ClavierNum::handlerTouche(Node* touche, const QString& label) {
    return appuieToucheClavierNum(touche, label);
}

Node::PointerListener ClavierNum::handlerRetour(Node* touche) {
    return [this, touche](const PointerEvent&) { deleteLastCharNum(touche); };
}
