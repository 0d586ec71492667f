#pragma once
#include "platform/Connection.h"
#include "platform/Events.h"
#include "platform/Node.h"
#include "tools/Possede.h"
#include <functional>
#include <vector>

class Appli;

// The two panels of the title bar on screen 2: the about panel (`Infos`: a mail to the author, the
// maker's social page) and the other-apps panel (`ShowMore`: twelve cards, each a page of the
// maker's site). Both lie on the darker panel cover and close with their own button; while one is
// open the title buttons do nothing. The panels belong to the shell, not to the menu screen, so a
// panel still closing when the menu is left finishes and is removed with nothing registered again.
class Panneaux {
  public:
    static constexpr Color CouleurFondTrans = 0x303940;
    static constexpr double OpaciteFondTrans = 0.7;

    explicit Panneaux(Appli& app);
    ~Panneaux();

    // Wires the title bar's buttons: a click on `btInfos` opens the about panel, on `btPub` the
    // other-apps panel. The title bar is remembered so they can be wired again when a panel closes.
    void activeBoutonsTitre(Node* titre);
    void desactiveBoutonsTitre();

    // The panel cover: the screen's size, 0x303940 at 70 %, over everything, fully visible at once.
    Node* addFondTrans();
    // Click handlers of the title buttons.
    void showAPropos();
    void showMoreApplis();
    // The roll-over handler of a card (the glow spreading from the pointer) and its roll-out handler.
    Node::PointerListener materialize2(Node* card);
    Node::PointerListener supprimeMaterialize(Node* card);

    Node* fondTrans() const { return fondTrans_.get(); }
    Node* infos() const { return infos_.get(); }
    Node* showMore() const { return showMore_.get(); }

    // The screen is being left: a panel still open (not closing) and its cover go at once.
    void abandonne();

    // Page of the maker's site for a card name ("card7" → 209), 0 for any other name.
    static int pageDeCarte(const QString& nomCarte);

  private:
    // The final scale of a panel: the largest that fits 95 % of the screen both ways.
    double echellePanneau(Node* panneau) const;
    void ouvre(Node* panneau, std::function<void()> quandOuvert = {});
    // Shrinks a panel to 75 % of its size at opacity 0 in 0.3 s, then runs `quandFerme`.
    void ferme(Node* panneau, std::function<void()> quandFerme);
    void fermeAPropos();
    void fermeShowMore();

    Appli& app_;
    Ref<Node> titre_;
    Connection infosClic_, pubClic_;
    Possede<Node> fondTrans_, infos_, showMore_;
    bool infosFerme_ = false, showMoreFerme_ = false;
    std::vector<Connection> connexionsInfos_, connexionsShowMore_;
    std::vector<Connection> sorties_; // roll-out handlers armed by a roll-over, one per card
};
