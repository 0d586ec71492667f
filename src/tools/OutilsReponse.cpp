/*
 * Swaps the answer tools of a screen and reads the display of the current one. Both kinds of
 * keypad share one owning pointer, so adding either destroys the one before. The flag hasClavier,
 * set with the numeric keypad and cleared with its removal, decides which tool is read and which
 * one a switch brings. The pointers returned are borrowed and end with the tool's replacement or
 * removal.
 */
#include "tools/OutilsReponse.h"

ClavierNum* OutilsReponse::ajouteClavierNum(Node* hote, double x, double y, double w, double h) {
    // The old keypad goes before the new one is built, so that the two do not overlap in time.
    clavier.reset();
    auto c = std::make_unique<ClavierNum>(hote, x, y, w, h);
    ClavierNum* raw = c.get();
    clavier = std::move(c);
    hasClavier = true;
    return raw;
}

ClavierNum* OutilsReponse::addClavierNum(Node* hote) {
    return ajouteClavierNum(hote, 315, 128, 350, 390);
}
ClavierNum* OutilsReponse::addClavierNum2(Node* hote) {
    return ajouteClavierNum(hote, 225, 163, 260, 290);
}
ClavierNum* OutilsReponse::addClavierNum3(Node* hote) {
    return ajouteClavierNum(hote, 313, 140, 294, 327);
}

void OutilsReponse::removeClavierNum(Node*) {
    clavier.reset();
    hasClavier = false;
}

void OutilsReponse::removeClavierNum2(Node* hote) {
    removeClavierNum(hote);
}

// Leaves hasClavier as it was, unlike the numeric keypad.
ClavierLigne* OutilsReponse::addClavierLigne(Node* hote, TextField* champ, int limite) {
    clavier.reset();
    auto c = std::make_unique<ClavierLigne>(hote, champ, limite);
    ClavierLigne* raw = c.get();
    clavier = std::move(c);
    return raw;
}

void OutilsReponse::removeClavierLigne() {
    clavier.reset();
}

Node::PointerListener OutilsReponse::switchClavier(Node* hote, int n) {
    // A weak handle: a click arriving after the page is gone does nothing.
    const Ref<Node> page(hote);
    return [this, page, n](const PointerEvent&) {
        Node* h = page.get();
        if (!h) return;
        auto* champ = h->findAs<TextField>(QStringLiteral("val%1").arg(n));
        if (!champ) return;
        removeClavierLigne();
        addClavierLigne(h, champ, n <= 2 ? 6 : 2);
    };
}

Calculatrice* OutilsReponse::addCalculatrice(Node* hote) {
    calculatrice = std::make_unique<Calculatrice>(hote);
    return calculatrice.get();
}

void OutilsReponse::removeCalculatrice(Node*) {
    calculatrice.reset();
}

ClavierNum* OutilsReponse::montreClavier(Node* hote, const Place& p) {
    removeCalculatrice();
    return ajouteClavierNum(hote, p.x, p.y, p.largeur, p.hauteur);
}

Calculatrice* OutilsReponse::montreCalculatrice(Node* hote, const Place& p) {
    // Also clears hasClavier, which makes affichage() read the calculator.
    removeClavierNum();
    Calculatrice* c = addCalculatrice(hote);
    if (Node* n = c ? c->noeud() : nullptr) {
        n->setWidth(p.largeur);
        n->setHeight(p.hauteur);
        n->setPos(p.x, p.y);
    }
    return c;
}

// The two places hide the members of the same names inside this method. With hasClavier false,
// even when no tool is shown, the keypad comes and the result is 1.
int OutilsReponse::changeOutil(Node* hote, const Place& clavier, const Place& calculatrice) {
    if (hasClavier) {
        montreCalculatrice(hote, calculatrice);
        return 2;
    }
    montreClavier(hote, clavier);
    return 1;
}

QString OutilsReponse::affichage() const {
    if (hasClavier) return clavier ? clavier->texte() : QString();
    return calculatrice ? calculatrice->texte() : QString();
}
