#pragma once
#include <QString>
#include <memory>

class Node;

// Exercise 3's options page `OptionsT3`, 1024 × 768 centred on its origin: the question counts
// `q3`, `q6`, `q9`, `q12` (a mark `coche` in a ring and a text `val`; all drawn idle: a 16 × 16 mark
// and both tinted 0x65748B), the ratio toggles `f1`..`f3` and the kind toggles `c1`, `c2` (a text
// `val`, a left part `g` with the "off" sign `c2`, a right part `d` with the "on" sign `c1`; all drawn
// on), `btValider` (two looks) and `btQuitter`. Counts and toggles take the pointer as a whole.
namespace art {

constexpr double OptionsCocheIdle = 16, OptionsCocheChoisie = 40;

std::unique_ptr<Node> optionsT3(const QString& name = "options");

} // namespace art
