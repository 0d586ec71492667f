#pragma once
#include "platform/Geometry.h"
#include <QString>
#include <memory>

class Node;

// The calculator "Calculatrice": a card with its display "affichage" ("0") and the keys "bt0" to
// "bt19", "btCarre" (look 1 square, look 2 square root), "btSeconde", "btBack", "btAC" and "btEXE".
// Named "calculatrice", the name of the field that holds it.
namespace art {

constexpr double CalculatriceLargeur = 350, CalculatriceHauteur = 498;

// Resting colours of the key families (the behaviour applies them again when it wires the keys).
constexpr Color ToucheOperation = 0xA0D468, ToucheFonction = 0x4FC0EC, ToucheSeconde = 0x65748B,
                ToucheEffacer = 0xFB6E53, ToucheCalcul = 0xA57EE8;

std::unique_ptr<Node> calculatrice(const QString& name = "calculatrice");

} // namespace art
