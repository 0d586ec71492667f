#pragma once
#include <memory>

class Node;

// The question feedback window "FenBilanQuestion": look 1 a right answer, look 2 a wrong one with the
// text field "rep" that the code fills. Drawn around its centre; named "fenBilanExo".
namespace art {

std::unique_ptr<Node> fenBilanQuestion();

} // namespace art
