#pragma once
// A small screen for the shell's tests, independent of the real screens: a background, a content with
// a quit button (through the quit confirmation when asked) and a button that counts its clicks.
#include "app/Appli.h"
#include "art/Controls.h"
#include "art/Fonds.h"
#include "platform/Node.h"
#include "probe/Harness.h"
#include "screens/TableEcrans.h"
#include <memory>
#include <set>

class EcranEssai : public Ecran {
  public:
    EcranEssai(Appli& app, bool confirmation, int* clics) : app_(app) {
        app.chargeFond(art::fondVert());
        auto page = std::make_unique<Node>();
        art::carte(page.get(), QRectF(-400, -300, 800, 600));
        page->addChild(art::boutonQuitter())->setPos(440, -330);
        page->addChild(art::bouton("compteur", "Compter", 200, 60, art::couleur::Bleu))->setPos(0, 0);
        Node* c = app.chargeContenu(std::move(page), "exercice");
        quitter_ = c->child("btQuitter")->on(PointerType::Click, [this, confirmation](const PointerEvent&) {
            if (confirmation)
                app_.quitterExEnCours();
            else
                app_.retourMenu();
        });
        compteur_ = c->child("compteur")->on(PointerType::Click, [clics](const PointerEvent&) {
            if (clics) ++*clics;
        });
    }

  private:
    Appli& app_;
    Connection quitter_, compteur_;
};

// Starts the program with the test screen in place of every screen but the menu.
inline void demarreAvecEcranEssai(Harness& h, int* clics = nullptr) {
    h.start();
    h.app().fabriqueEcran = [clics](int n, Appli& app) -> std::unique_ptr<Ecran> {
        if (n == 2) return creeEcran(n, app);
        return std::make_unique<EcranEssai>(app, n >= 10 && n <= 12, clics);
    };
}
