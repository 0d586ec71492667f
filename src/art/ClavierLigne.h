#pragma once
#include <QString>
#include <memory>

class Node;

// The line keypad "ClavierLigne": one row of keys "bt0" to "bt9", "bt11" (decimal comma) and "btBack",
// with no display of its own. Named "clavier", the name of the field that holds it.
namespace art {

constexpr double ClavierLigneLargeur = 950, ClavierLigneHauteur = 100;

std::unique_ptr<Node> clavierLigne(const QString& name = "clavier");

} // namespace art
