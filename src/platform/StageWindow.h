#pragma once
#include <QSize>

class Stage;

// Opens the window that shows the stage, turns pointer, touch and key events into stage calls,
// drives frames while something animates, and repaints on request. Full screen where asked.
// Returns the event loop's exit code.
int runStageWindow(Stage& stage, bool fullScreen);
// The window size to open with: the available area of the primary screen.
QSize initialWindowSize();
