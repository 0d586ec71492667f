#pragma once
#include "platform/Connection.h"
#include "platform/Node.h"
#include <functional>
#include <vector>

// The true-or-false rows of a page (see art::ligneVraiFaux): rows `r1`…`rN`, children of the page,
// each with a button `bt01` (true) and `bt02` (false). A click on a button shows the row's look 2 or
// 3, writes 1 or 2 at the row's number in the screen's answers, then runs the screen's check. A row's
// answer may change any number of times. The answers are the screen's (indexed from 1, 0 unanswered);
// the rows only write them.
class LignesVraiFaux {
  public:
    static constexpr int SansReponse = 0, Vrai = 1, Faux = 2;

    LignesVraiFaux(Node* page, std::vector<int>& reponses, std::function<void()> apresChoix = {});
    LignesVraiFaux(const LignesVraiFaux&) = delete;
    LignesVraiFaux& operator=(const LignesVraiFaux&) = delete;

    // Hooks the buttons of rows 1 to n (and unhooks any others).
    void active(int nbLignes);
    void desactive();
    bool actives() const { return !connexions_.empty(); }
    // Shows rows 1 to n with nothing chosen (the answers are the screen's to reset).
    void reinitialise(int nbLignes);

    // The handlers of row i's buttons.
    void selectV(int i);
    void selectF(int i);

    // Every row from 1 to n holds an answer.
    bool toutesRepondues(int nbLignes) const;
    // The rows whose answer differs from the expected one (`attendues[0]` is row 1's: Vrai or Faux).
    int nombreErreurs(const std::vector<int>& attendues) const;

    Node* ligne(int i) const;

  private:
    void choisit(int i, int reponse);

    Ref<Node> page_;
    std::vector<int>& reponses_;
    std::function<void()> apresChoix_;
    std::vector<Connection> connexions_;
};
