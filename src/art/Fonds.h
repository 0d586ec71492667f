#pragma once
#include <memory>

class Node;

// The screens' backgrounds, each drawn at 1024 × 768 from (0, 0) and named "fond", the field that
// holds it; the loaders stretch them to the screen.
namespace art {

std::unique_ptr<Node> fondBleu();   // activity 1, unit circle
std::unique_ptr<Node> fondViolet(); // activity 2
std::unique_ptr<Node> fondVert();   // activity 3
std::unique_ptr<Node> fondRouge();  // activities 4 and 5, curves
std::unique_ptr<Node> fondT1();     // exercise 1 (Fondt1)
std::unique_ptr<Node> fondT2();     // exercise 2 (Fondt2)
std::unique_ptr<Node> fondT3();     // exercise 3 (FondT3)
std::unique_ptr<Node> fondPb();     // the problems
std::unique_ptr<Node> fondMenu();   // the menu, under the title bar and the entries

} // namespace art
