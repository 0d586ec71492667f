#include "platform/FontConfigWarmup.h"
#ifdef ORTALIS_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

FontConfigWarmup::FontConfigWarmup() {
#ifdef ORTALIS_HAS_FONTCONFIG
    // Qt's font database starts by the same call, which then finds the configuration and the caches
    // already loaded: about 5 ms taken off the way to the first frame.
    thread_ = std::thread([] { FcInit(); });
#endif
}

FontConfigWarmup::~FontConfigWarmup() {
    finish();
}

void FontConfigWarmup::finish() {
    if (thread_.joinable()) thread_.join();
}
