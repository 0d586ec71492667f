/*
 * Ties listeners, timers, owned nodes and deferred functions to one lifetime. Registrations are
 * kept as connections, and closing releases them all, then the nodes; the scope can be used again
 * afterwards. Deferred functions are not stored: they watch a shared flag that closing turns
 * false.
 */
#include "tools/Portee.h"
#include "platform/Node.h"
#include "platform/Stage.h"

Portee::Portee() : vie_(std::make_shared<bool>(true)) {}

Portee::~Portee() {
    ferme();
}

void Portee::ferme() {
    // A new life first, so that a handler ended here and still running sees its scope gone.
    *vie_ = false;
    // Functions wrapped earlier watch the old flag and stay silent; those wrapped from now on
    // follow the new one.
    vie_ = std::make_shared<bool>(true);
    // Moved out before being released: a release may run code that registers again in this scope.
    std::vector<Connection> c = std::move(connexions_);
    std::vector<Possede<Node>> n = std::move(noeuds_);
    connexions_.clear();
    noeuds_.clear();
    c.clear();
    // Last registered, first released, once the listeners are gone.
    for (auto it = n.rbegin(); it != n.rend(); ++it)
        it->reset();
}

void Portee::garde(Connection c) {
    if (c) connexions_.push_back(std::move(c));
}

void Portee::ecoute(Node* n, PointerType type, std::function<void(const PointerEvent&)> fn) {
    if (n) garde(n->on(type, std::move(fn)));
}

void Portee::clic(Node* n, std::function<void()> fn) {
    ecoute(n, PointerType::Click, [fn = std::move(fn)](const PointerEvent&) { fn(); });
}

void Portee::pression(Node* n, std::function<void()> fn) {
    ecoute(n, PointerType::Press, [fn = std::move(fn)](const PointerEvent&) { fn(); });
}

void Portee::ecouteScene(PointerType type, std::function<void(const PointerEvent&)> fn) {
    // Without a stage nothing is registered, and the caller is not told.
    if (Stage::exists()) ecoute(Stage::current().root(), type, std::move(fn));
}

void Portee::ecouteClavier(std::function<void(const KeyEvent&)> fn) {
    if (Stage::exists()) garde(Stage::current().onKey(std::move(fn)));
}

void Portee::chaqueImage(std::function<void()> fn) {
    if (Stage::exists()) garde(Stage::current().onFrame(std::move(fn)));
}

void Portee::apres(double secondes, std::function<void()> fn) {
    if (Stage::exists()) garde(Stage::current().after(secondes, std::move(fn)));
}

// The weak pointer lets the wrapper outlive the scope: it then finds no live flag and skips the
// call.
std::function<void()> Portee::tantQueVivante(std::function<void()> fn) const {
    std::weak_ptr<bool> vie = vie_;
    return [vie, fn = std::move(fn)] {
        auto v = vie.lock();
        if (v && *v && fn) fn();
    };
}

// The tween is not kept by any scope, so closing one does not stop it. Unlike the registrations
// above, this does not test that a stage exists.
Tween& Portee::anime(Node* n) {
    return Stage::current().tween(n);
}
