#pragma once
#include "app/Ecran.h"
#include "platform/Connection.h"
#include "platform/Node.h"
#include "tools/Possede.h"
#include <vector>

class Appli;

// Screen 2: the title bar (`titre`) across the top and the main menu (`menu`) under it, with its
// fifteen entries. An entry reacts to a press with a short colour and size change, comes back to its
// resting look when the pointer leaves it, and opens its screen when clicked. Built afresh on every
// entry into screen 2, so every entry starts in its resting look.
class EcranMenu : public Ecran {
  public:
    // Tones of the press feedback.
    static constexpr Color TonPression =
        0x454E5D; // fond of the pressed exercise, problem, going-further entry
    static constexpr Color TonPressionAP = 0xB0C5E5;     // fond of the pressed activity entry
    static constexpr Color TonCerclePression = 0x454E5D; // cercle of the pressed activity entry
    static constexpr double DureePression = 0.4;
    static constexpr double YIconeRepos = -20.25;

    explicit EcranMenu(Appli& app);
    ~EcranMenu() override;

    void addTitre();
    void addMenu();
    void initMenu();
    // Removes the title bar and the menu with all their handlers.
    void clearMenu();
    // The click handler of a menu entry: clears the menu, then shows screen n.
    Node::PointerListener goFrame(int n);

    Node* titre() const { return titre_.get(); }
    Node* menu() const { return menu_.get(); }

    // Press and leave feedback of the entries.
    void btAP_over(Node* entree);
    void btAP_out(Node* entree);
    void te_over(Node* entree);
    void te_out(Node* entree);
    void tp_over(Node* entree);
    void tp_out(Node* entree);
    void plus_over(Node* entree);
    void plus_out1(Node* entree);
    void plus_out2(Node* entree);

    // The screen each entry opens, 0 for a name that is no entry.
    static int ecranDeLEntree(const QString& nom);
    // The entry's number read from its name: the fifth character of "btAP1", the third of "te1";
    // 0 when there is no digit there.
    static int numeroEntree(const QString& nom, int position);

  private:
    Appli& app_;
    Possede<Node> titre_, menu_;
    std::vector<Connection> connexions_;
};
