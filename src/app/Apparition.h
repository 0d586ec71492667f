#pragma once
#include "platform/Tween.h"
#include <functional>

class Node;

// The pop-in of the shell's windows and panels: the node starts at half its final scale, at the
// centre of the screen and at `alphaDepart`, and grows to `echelle`, fully opaque, in `duree` seconds
// with the given easing; `fin` runs at the end.
void apparaitAuCentre(Node* n, double largeurScene, double hauteurScene, double echelle, double alphaDepart,
                      double duree, Ease ease, std::function<void()> fin);

// Their pop-out: the node shrinks to `echelle` and fades to `alphaFin` where it is, in `duree`
// seconds with the given easing; `fin` runs at the end (never if the node is gone by then).
void disparait(Node* n, double echelle, double alphaFin, double duree, Ease ease, std::function<void()> fin);
