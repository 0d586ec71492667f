#pragma once
#include <memory>

class Node;

// The quit confirmation of the exercises "FenExit": a white card with its question and the buttons
// "btContinuer" (go on) and "btQuitter" (leave). Drawn around its centre; named "fenExit".
namespace art {

std::unique_ptr<Node> fenExit();

} // namespace art
