#pragma once
#include <thread>

// Reads the system's font configuration on a thread of its own, started before the display is reached:
// the main thread meanwhile waits for the display and builds the window, and finds the configuration
// loaded when it first needs a font. Without fontconfig it does nothing.
class FontConfigWarmup {
  public:
    FontConfigWarmup();
    ~FontConfigWarmup();
    FontConfigWarmup(const FontConfigWarmup&) = delete;
    FontConfigWarmup& operator=(const FontConfigWarmup&) = delete;

    // Waits for the reading to end. Called before the first font is loaded, so that the main thread
    // never reads the configuration a second time while the thread still reads it.
    void finish();

  private:
    std::thread thread_;
};
