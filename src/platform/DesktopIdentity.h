#pragma once
#include <QImage>

// Tells the desktop who the program is: its name and version, the desktop entry it is started from
// (task bars and Wayland compositors match its windows to that entry by it), and its icon, drawn from
// the scalable icon embedded in the program. Needs the application object.
void applyDesktopIdentity();
// The embedded icon drawn at `size` × `size` pixels, transparent around the tile; a null image if the
// icon is missing.
QImage applicationIconImage(int size);
