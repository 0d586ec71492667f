#pragma once
#include <QSize>
#include <functional>

class Stage;

// Opens the window that shows the stage, turns pointer, touch and key events into stage calls,
// drives frames while something animates, and repaints on request. Full screen where asked.
// Returns the event loop's exit code. With `firstFrame`, the window is a check: once its first frame is
// painted, `firstFrame` is told the window's size and whether it is full screen, and the loop ends.
using FirstFrameReport = std::function<void(QSize windowSize, bool fullScreen)>;
int runStageWindow(Stage& stage, bool fullScreen, FirstFrameReport firstFrame = {});
// Same, with `prepare` run once the window is asked for and before its first paint: the work that
// fills the stage (fonts, the first screen) overlaps with the display mapping the window.
int runStageWindow(Stage& stage, bool fullScreen, FirstFrameReport firstFrame,
                   const std::function<void()>& prepare);
// The window size to open with: the available area of the primary screen.
QSize initialWindowSize();
