#pragma once
#include <QString>
#include <memory>

class Node;

// The round progress counter: "roue", a disc of radius 90 that the behaviour tints and masks;
// "masque", an empty drawing layer centred on the origin; "val", the text in the middle.
namespace art {

constexpr double CompteurRayon = 90;

std::unique_ptr<Node> compteur(const QString& name);

} // namespace art
