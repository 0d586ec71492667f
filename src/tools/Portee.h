#pragma once
#include "platform/Connection.h"
#include "platform/Events.h"
#include "tools/Possede.h"
#include <functional>
#include <memory>
#include <vector>

class Node;
class Tween;

// A scope: the listeners, screen-wide watchers, frame callbacks, delayed calls and nodes registered
// through it all end together when it ends (`ferme`, or destruction), and callbacks wrapped by
// `tantQueVivante` (a tween's completion) do nothing from then on. A screen has one for its whole
// visit; each page or question has its own, so that moving on drops the previous page's handlers
// by construction. A closed scope can be used again: it starts a new life.
class Portee {
  public:
    Portee();
    ~Portee();
    Portee(const Portee&) = delete;
    Portee& operator=(const Portee&) = delete;

    // Ends everything held now.
    void ferme();
    // Nothing registered.
    bool vide() const { return connexions_.empty() && noeuds_.empty(); }

    void garde(Connection c);
    // A pointer listener on `n` (nothing when `n` is null).
    void ecoute(Node* n, PointerType type, std::function<void(const PointerEvent&)> fn);
    // A click on `n` runs `fn`.
    void clic(Node* n, std::function<void()> fn);
    // A press on `n` runs `fn`.
    void pression(Node* n, std::function<void()> fn);
    // A screen-wide watcher: every event of that type anywhere on the stage.
    void ecouteScene(PointerType type, std::function<void(const PointerEvent&)> fn);
    // A key listener on the stage.
    void ecouteClavier(std::function<void(const KeyEvent&)> fn);
    // Runs `fn` on every frame.
    void chaqueImage(std::function<void()> fn);
    // Runs `fn` once, `secondes` from now.
    void apres(double secondes, std::function<void()> fn);

    // Wraps `fn` so that it runs only while this scope is still in the life it had when wrapped.
    std::function<void()> tantQueVivante(std::function<void()> fn) const;
    // A tween on `n` (the stage's), for chaining; give its completion through `tantQueVivante`.
    static Tween& anime(Node* n);

    // Adds `n` to `parent`; it is removed from the stage when the scope ends. Returns it.
    template <class T> T* possede(Node* parent, std::unique_ptr<T> n) {
        T* raw = n.get();
        if (!parent || !n) return nullptr;
        noeuds_.emplace_back(parent, std::unique_ptr<Node>(std::move(n)));
        return raw;
    }

  private:
    std::vector<Connection> connexions_;
    std::vector<Possede<Node>> noeuds_;
    std::shared_ptr<bool> vie_;
};
