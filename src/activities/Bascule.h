#pragma once
#include "platform/Node.h"
#include <QString>
#include <functional>
#include <vector>

class Portee;

// The two-state toggles of a page (`b1`, `b2`…, see art::bascule): each starts on look 1 and a
// click (or, for toggles that answer at once, a press) flips it between looks 1 and 2
// (`basculeSwipe`). A frozen toggle shows its look and takes no click. The handlers live in the
// given scope.
class Bascules {
  public:
    // What flips a toggle: a click (press and release on it) or the press alone.
    enum class Geste { Clic, Pression };

    // Toggles `prefixe`1 … `prefixe`n among the page's parts.
    Bascules(Node* page, int nombre, Portee& portee, std::function<void()> apresBascule = {},
             const QString& prefixe = QStringLiteral("b"), Geste geste = Geste::Clic);

    // The click handler: look 1 → 2, look 2 → 1.
    void basculeSwipe(Node* b);
    // The look of toggle i (1 or 2; 0 when it is missing).
    int etat(int i) const;
    // Shows toggle i on `look` for good: it no longer flips.
    void gele(int i, int look);
    // Toggles 1 to n on look 1.
    void reinitialise();
    // The toggles whose look differs from the expected one (`attendus[0]` is toggle 1's).
    int nombreErreurs(const std::vector<int>& attendus) const;
    Node* bascule(int i) const;
    int nombre() const { return static_cast<int>(bascules_.size()); }

  private:
    std::vector<Ref<Node>> bascules_;
    std::vector<bool> geles_;
    std::function<void()> apres_;
};
