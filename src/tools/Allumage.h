#pragma once
#include "platform/Geometry.h"
#include <optional>

class Node;

// Key light-ups: a key's background "fond" and label "val" are tinted to the lit colours in 0.1 s,
// then brought back in 0.3 s.

// Lit colours, then both tints removed (the key's drawn colours show again).
void allumeTouche(Node* touche, Color fond, Color label);

// Lit colours, then the resting colours, as tints. A label colour left empty leaves the label alone.
void allumeToucheCalculatrice(Node* touche, Color fondAllume, std::optional<Color> labelAllume,
                              Color fondRepos, std::optional<Color> labelRepos);
