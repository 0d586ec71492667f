#pragma once
#include "platform/Tween.h"
#include <functional>

class Node;

// The pop-in of the shell's windows and panels: the node starts at half its final scale, at the
// centre of the screen and at `alphaDepart`, and grows to `echelle`, fully opaque, in `duree` seconds
// with the given easing; `fin` runs at the end.
void apparaitAuCentre(Node* n, double largeurScene, double hauteurScene, double echelle, double alphaDepart,
                      double duree, Ease ease, std::function<void()> fin);
