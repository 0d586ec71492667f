#pragma once

// A screen: constructing it runs its entry steps and its loader; destroying it releases everything it
// registered (keep Connections as members). The shell removes the screen's background and content
// from the stage as soon as another screen is shown, and destroys the object itself at the next safe
// point, so a screen may leave from inside one of its own handlers.
class Ecran {
public:
    virtual ~Ecran() = default;
};
