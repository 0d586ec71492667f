#pragma once
#include "platform/Connection.h"
#include <vector>

// A screen: constructing it runs its entry steps and its loader; destroying it releases everything it
// registered (keep Connections as members, or hand them to `garde`). The shell removes the screen's
// background and content from the stage as soon as another screen is shown, and destroys the object
// itself at the next safe point, so a screen may leave from inside one of its own handlers.
class Ecran {
public:
    virtual ~Ecran() = default;

    // Keeps a registration (a screen-wide watcher, a frame callback, a delayed call) until the screen
    // is left. The shell releases these the moment another screen is shown, before the object goes,
    // so a screen-wide watcher never hears the rest of the click that left its screen.
    void garde(Connection c) { connexions_.push_back(std::move(c)); }
    // Releases what `garde` kept (called by the shell when the screen is left).
    void libere() { connexions_.clear(); }

private:
    std::vector<Connection> connexions_;
};
