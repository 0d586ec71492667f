#pragma once
#include <memory>

class Node;

// The about panel "Infos": what Ortalis is, who made it, and the buttons "btMail", "btTwitter" and
// "btFermer". Drawn 1024 × 768 around its centre; named "infos".
namespace art {

std::unique_ptr<Node> infos();

} // namespace art
