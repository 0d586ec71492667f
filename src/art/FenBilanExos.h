#pragma once
#include <memory>

class Node;

// The result window of the problems "FenBilanExos", four looks: 1 right, 2 close, 3 of the right
// order of magnitude (problem 2's wide band), 4 wrong; one button "btFermer" on every look. Drawn
// around its centre; named "fenBilanExo".
namespace art {

std::unique_ptr<Node> fenBilanExos();

} // namespace art
