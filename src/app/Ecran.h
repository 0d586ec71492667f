#pragma once
#include "platform/Connection.h"
#include "tools/Portee.h"

// A screen: constructing it runs its entry steps and its loader; destroying it releases everything it
// registered. What it registers for its whole visit goes through `portee()` (listeners, screen-wide
// watchers, frame callbacks, delayed calls, nodes it adds); the shell ends that scope the moment
// another screen is shown, before the object goes, so a screen-wide watcher never hears the rest of
// the click that left its screen. The shell removes the screen's background and content from the
// stage at the same moment, and destroys the object itself at the next safe point, so a screen may
// leave from inside one of its own handlers.
class Ecran {
  public:
    virtual ~Ecran() = default;

    // The screen's scope, for its whole visit.
    Portee& portee() { return portee_; }
    // Keeps a registration until the screen is left.
    void garde(Connection c) { portee_.garde(std::move(c)); }
    // Ends what the screen registered (called by the shell when the screen is left). A screen with
    // narrower scopes of its own (pages, questions) ends them too.
    virtual void libere() { portee_.ferme(); }

  private:
    Portee portee_;
};
