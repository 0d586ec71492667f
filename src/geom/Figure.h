#pragma once
#include "platform/Node.h"

// What is drawn between points (segments, angle marks, polygons, lines, circles, axes) never takes
// the pointer, so that a movable point lying under a line or a label can always be grabbed.
inline void rendTransparentAuPointeur(Node& n) {
    n.setMouseEnabled(false);
    n.setMouseChildren(false);
}
