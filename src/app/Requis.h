#pragma once
#include "platform/Node.h"
#include "platform/System.h"
#include <QString>

// Named parts of a drawn asset that a screen needs. A missing part is a fault of the asset or of the
// screen, never of the pupil: it is said loudly, by name, where it is looked up ("Partie manquante :
// <chemin>" in the debug log; tests fail), instead of a null found later. Look parts up once and keep
// the result as a member.

// A required part by its path under `parent` (see Node::find), of type T; null when it is missing or
// of another type.
template <class T = Node> T* requiert(const Node* parent, const QString& chemin) {
    T* p = parent ? dynamic_cast<T*>(parent->find(chemin)) : nullptr;
    if (!p) sys::reportMissingPart(chemin);
    return p;
}

// The same among the direct children of `parent` only.
template <class T = Node> T* requiertEnfant(const Node* parent, const QString& nom) {
    T* p = parent ? dynamic_cast<T*>(parent->child(nom)) : nullptr;
    if (!p) sys::reportMissingPart(nom);
    return p;
}
