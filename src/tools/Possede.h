#pragma once
#include "platform/Node.h"
#include "platform/Stage.h"
#include <memory>
#include <utility>

// An owning handle to a node that lives in the display tree: when the handle goes (or is reset), the
// node is removed from its parent and destroyed, if it still exists. As `Connection` is to a
// listener, so is `Possede` to a node a screen or a controller adds: nobody removes nodes by hand.
template <class T = Node> class Possede {
  public:
    Possede() = default;
    // Adds `n` on top of `parent`'s children (a null parent destroys it at once).
    Possede(Node* parent, std::unique_ptr<T> n) {
        if (parent && n) ref_ = Ref<T>(parent->addChild(std::move(n)));
    }
    // Takes charge of a node already in the tree.
    explicit Possede(T* dejaPlace) : ref_(dejaPlace) {}
    Possede(const Possede&) = delete;
    Possede& operator=(const Possede&) = delete;
    Possede(Possede&& o) noexcept : ref_(std::exchange(o.ref_, Ref<T>())) {}
    Possede& operator=(Possede&& o) noexcept {
        if (this != &o) {
            reset();
            ref_ = std::exchange(o.ref_, Ref<T>());
        }
        return *this;
    }
    ~Possede() { reset(); }

    T* get() const { return ref_.get(); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

    // Removes the node now (harmless when it is already gone).
    void reset() {
        T* n = ref_.get();
        ref_.reset();
        if (n && n->parent()) n->removeFromParent();
    }
    // Removes the node once the event or frame being dispatched is done, for when one of its own
    // handlers may be the code running; the handle is empty at once.
    void retireEnSuite() {
        if (!get()) return;
        auto reste = std::make_shared<Possede>(std::move(*this));
        Stage::current().atSafePoint([reste] { reste->reset(); });
    }
    // Leaves the node where it is, to whoever owns its parent.
    T* relache() {
        T* n = ref_.get();
        ref_.reset();
        return n;
    }

  private:
    Ref<T> ref_;
};
