#pragma once
#include <functional>
#include <utility>

// A registration token: while it lives, the listener, frame callback or delayed call it stands for is
// registered; destroying or resetting it removes the registration. Move-only.
class Connection {
  public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& o) noexcept : disconnect_(std::exchange(o.disconnect_, nullptr)) {}
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            reset();
            disconnect_ = std::exchange(o.disconnect_, nullptr);
        }
        return *this;
    }
    ~Connection() { reset(); }

    // Removes the registration now (harmless if it is already gone).
    void reset() {
        if (auto d = std::exchange(disconnect_, nullptr)) d();
    }
    // Keeps the registration alive for as long as its owner (node) lives, dropping the token.
    void detach() { disconnect_ = nullptr; }
    explicit operator bool() const { return static_cast<bool>(disconnect_); }

  private:
    std::function<void()> disconnect_;
};
