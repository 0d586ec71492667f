#pragma once
#include <QImage>
#include <QList>

// Tells the desktop who the program is: its name and version, the desktop entry it is started from
// (task bars and Wayland compositors match its windows to that entry by it), and its icon, drawn from
// the scalable icon embedded in the program (drawn here unless `icons` holds it drawn already at
// `desktopIconSizes`). Needs the application object.
void applyDesktopIdentity(const QList<QImage>& icons = {});
// The sizes task bars and window switchers ask for, so none is scaled from another.
QList<int> desktopIconSizes();
// The embedded icon drawn at `size` × `size` pixels, transparent around the tile; a null image if the
// icon is missing.
QImage applicationIconImage(int size);
