#pragma once
#include "app/BilanQuestion.h"
#include <QString>
#include <functional>
#include <memory>

class Appli;
class FenetreModale;
class Node;

// The shell's modal windows: the quit confirmation of the exercises (`FenExit`), the problem result
// window (`FenBilanExos`) and the question feedback window (`FenBilanQuestion`). At most one is
// shown at a time: a request while one is shown is ignored. A window's action runs only after it and
// its cover are gone, so the action may open the next window or leave the screen.
class FenetresModales {
  public:
    explicit FenetresModales(Appli& app);
    ~FenetresModales();

    // The cover and the shown window, or null.
    Node* cache() const;
    Node* fenExit() const;
    Node* fenBilanExo() const;
    bool ouverte() const { return courante_ != nullptr; }

    void quitterExEnCours(std::function<void()> avantDeQuitter);
    void afficheBilanExo(int codeReponse, const QString& taReponse = QString());
    void afficheBilanQuestion(LigneErreur style, int numErreur, int codeSuite, SuitesBilan suites);
    // The screen under the window is being left: the window and its cover go at once, without action.
    void abandonne();

    // The page of `FenBilanExos` for a result code.
    static int pageBilanExo(int codeReponse);

  private:
    FenetreModale* ouvre(std::unique_ptr<Node> fenetre, double hauteur, double alphaDepart,
                         std::function<void()> quandOuverte);
    // Pops the window out; `action` runs once it is gone.
    void ferme(std::function<void()> action);

    Appli& app_;
    std::unique_ptr<FenetreModale> courante_;
};
