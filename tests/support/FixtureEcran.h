#pragma once
// A running application on one screen, with a handle on the screen object: the screen table builds
// screen N as usual except that the test keeps the object (kept up to date when the screen is entered
// again, by a retry for instance). `auMenu` is the live count of the menu, before the screen.
#include "app/Appli.h"
#include "probe/Harness.h"
#include "screens/TableEcrans.h"
#include <gtest/gtest.h>
#include <memory>

template <class E, int N> class FixtureEcran : public ::testing::Test {
  protected:
    explicit FixtureEcran(std::uint64_t graine = 1, int largeur = 1024, int hauteur = 768)
        : h(largeur, hauteur, graine) {}

    Harness h;
    E* ecran = nullptr;
    int auMenu = 0;

    void SetUp() override {
        h.start();
        h.app().fabriqueEcran = [this](int n, Appli& app) -> std::unique_ptr<Ecran> {
            if (n != N) return creeEcran(n, app);
            auto e = std::make_unique<E>(app);
            ecran = e.get();
            return e;
        };
        h.frames(1);
        auMenu = h.listeners();
        entre();
    }

    void entre() {
        ecran = nullptr;
        h.app().afficheEcran(N);
        h.frames(1);
        ASSERT_NE(ecran, nullptr);
    }
};
