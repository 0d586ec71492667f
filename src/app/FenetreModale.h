#pragma once
#include "platform/Connection.h"
#include "platform/Node.h"
#include "tools/Possede.h"
#include <functional>
#include <memory>
#include <vector>

class Appli;

// One modal window over the running screen, with its cover. The cover (the screen's size, 0x7E8DA4
// at 65 %) lies over everything from the first moment and takes every press until the window is
// gone. The window pops in at the centre (half its final size, growing in 0.3 s with an overshoot);
// its close handlers are registered only when that growth ends and released when the pop-out starts.
// The pop-out fades the cover and shrinks the window to a quarter in 0.3 s; then both are removed
// and the closing action runs.
class FenetreModale {
  public:
    static constexpr double Duree = 0.3;
    static constexpr Color CouleurCache = 0x7E8DA4;
    static constexpr double OpaciteCache = 0.65;

    enum class Etat { Entree, Ouverte, Sortie };

    // `fenetre` is drawn around its origin; `hauteur` is its final height in screen pixels,
    // `alphaDepart` its opacity when the pop-in starts; `quandOuverte` registers the close handlers
    // (through `garde`) once the pop-in has ended.
    FenetreModale(Appli& app, std::unique_ptr<Node> fenetre, double hauteur, double alphaDepart,
                  std::function<void()> quandOuverte);
    ~FenetreModale();
    FenetreModale(const FenetreModale&) = delete;
    FenetreModale& operator=(const FenetreModale&) = delete;

    // The cover: the screen's size from its top-left corner, in the cover colour, over everything
    // shown, at opacity 0 (the caller fades it in). It takes every press from the first moment.
    static Node* addCache(Appli& app);

    Node* cache() const { return cache_.get(); }
    Node* fenetre() const { return fenetre_.get(); }
    Etat etat() const { return etat_; }
    // Final size in screen pixels.
    double largeurFinale() const { return largeur_; }
    double hauteurFinale() const { return hauteur_; }

    // Holds a close handler's registration until the pop-out starts.
    void garde(Connection c) { connexions_.push_back(std::move(c)); }
    // A close handler: `action` runs on a click on `n` whose press also came once the window was
    // open, so a press made during the pop-in does nothing even if it is released after it.
    void surClic(Node* n, std::function<void()> action);
    // Pop-out; `fin` runs once the window and the cover are removed. Ignored unless open. `fin` may
    // destroy this object.
    void ferme(std::function<void()> fin);

  private:
    Possede<Node> cache_, fenetre_;
    double largeur_ = 0, hauteur_ = 0;
    Etat etat_ = Etat::Entree;
    std::vector<Connection> connexions_;
};
