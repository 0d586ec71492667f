/*
 * Places a keypad across the host page, has the base class type into a field of that page, and
 * marks which of the page's fields is the target.
 */
#include "tools/ClavierLigne.h"
#include "art/ClavierLigne.h"

ClavierLigne::ClavierLigne(Node* hote, TextField* champ, int limite)
    : Clavier(hote, art::clavierLigne("clavier"), limite) {
    if (Node* n = noeud()) {
        // Across the page, inside the safe area with its shadow (x −468…468).
        n->setWidth(936);
        n->setHeight(100);
        n->setPos(0, 215);
    }
    initClavierLigne(champ);
    marqueChamps(hote, champ);
}

void ClavierLigne::initClavierLigne(TextField* champ) {
    setCible(champ);
    relieTouches();
}

Node::PointerListener ClavierLigne::appuieToucheClavierLigne(Node* touche, const QString& label) {
    return [this, touche, label](const PointerEvent&) { tape(touche, label); };
}

void ClavierLigne::deleteLastCharLigne(Node* touche) {
    efface(touche);
}

Node::PointerListener ClavierLigne::handlerTouche(Node* touche, const QString& label) {
    return appuieToucheClavierLigne(touche, label);
}

Node::PointerListener ClavierLigne::handlerRetour(Node* touche) {
    return [this, touche](const PointerEvent&) { deleteLastCharLigne(touche); };
}

void ClavierLigne::marqueChamps(Node* hote, TextField* champ) {
    if (!hote) return;
    for (int i = 1; i <= 5; ++i)
        if (auto* v = hote->findAs<TextField>(QStringLiteral("val%1").arg(i))) v->setColor(CouleurChamp);
    // Coloured after the loop, which gives val1 to val5 the plain field colour, the target
    // included when it is one of them.
    if (champ) champ->setColor(CouleurCible);
    // The target's marker is named after the last character of the field's name ("val3" gives "f3").
    const QString suffixe = champ && !champ->name().isEmpty() ? champ->name().right(1) : QString();
    // For "val3" the suffix is "3", so f3 takes look 2 and the other markers look 1. With no
    // target, or an unnamed one, the suffix is empty and each marker found takes look 1.
    for (int i = 1; i <= 5; ++i)
        if (Node* f = hote->find(QStringLiteral("f%1").arg(i)))
            f->setLook(QString::number(i) == suffixe ? 2 : 1);
}
