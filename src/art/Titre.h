#pragma once
#include <memory>

class Node;

// The title bar "Titre": the name Ortalis and its subtitle on the left, the buttons "btInfos" (about)
// and "btPub" (other apps) on the right. Drawn 1024 × 76 from (0, 0); named "titre".
namespace art {

constexpr double TitreLargeur = 1024, TitreHauteur = 76;

std::unique_ptr<Node> titre();

} // namespace art
