#pragma once
#include "platform/Geometry.h"
#include <QString>
#include <memory>

class Node;

// The numeric keypad "Clavier" and the keys shared by every keypad and the calculator.
namespace art {

// Size of the numeric keypad as drawn, centred on its origin.
constexpr double ClavierLargeur = 350, ClavierHauteur = 390;

// Resting colours of the keys.
constexpr Color ToucheChiffre = 0xE8EEF7, ToucheChiffreTexte = 0x454E5D, ToucheRetour = 0xFB6E53;

// A key: "fond", a rounded rectangle of w × h centred on the key's origin, and "val", its label
// centred on it. The key takes the pointer as a whole.
std::unique_ptr<Node> touche(const QString& name, const QString& label, double w, double h, Color fond,
                             Color texte, double taille);

// The back key: "fond" and "icone", a left-pointing tag with a cross drawn in white.
std::unique_ptr<Node> toucheRetour(const QString& name, double w, double h, Color fond = ToucheRetour);

// The numeric keypad: a card with its display "affichage" ("?") above the keys "bt0" to "bt9", "bt11"
// (decimal comma) and "btBack". Named "clavier", the name of the field that holds it.
std::unique_ptr<Node> clavier(const QString& name = "clavier");

} // namespace art
