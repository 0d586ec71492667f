#pragma once
#include "app/BilanQuestion.h"
#include "app/Ecran.h"
#include "app/NumerosEcrans.h"
#include "platform/Geometry.h"
#include "platform/Node.h"
#include "tools/Possede.h"
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class Stage;
class FenetresModales;
class Panneaux;

// The application object: the root of everything shown and the holder of what lives for the whole
// run (screen size, design arrays, colour arrays, the pupil's names) and of the current screen. It
// also gives every screen the shell's shared pieces: the layout rule, the modal windows and the
// way back to the menu.
//
// A screen's life: `afficheEcran(n)` removes the current screen's background and content from the
// stage at once (with any window still over them), builds screen n through `fabriqueEcran`, and
// destroys the old screen object at the next safe point. So a screen's quit handler may simply call
// `app.retourMenu()`.
class Appli {
  public:
    explicit Appli(Stage& stage);
    ~Appli();
    Appli(const Appli&) = delete;
    Appli& operator=(const Appli&) = delete;

    Stage& stage() { return stage_; }
    Node* scene();

    // Start-up (screen 1): measures the screen, sets the defaults, then shows screen 2.
    void demarrage();
    // Whether the display goes to interactive full screen: only on a system named "Windows…".
    static bool pleinEcranInteractif();

    /*---- Screens ----*/
    // Shows screen n: the current screen is left (its background and content removed now, the object
    // destroyed at the next safe point) and n's entry steps run. Numbers that name no screen (and 1,
    // which only start-up shows) are ignored.
    void afficheEcran(int n);
    // The same, keeping the current background for the next screen (activity 4 → activity 5). The
    // kept background goes when that next screen is left.
    void afficheEcranGardantFond(int n);
    // The end of every quit path: shows screen 2, the title bar and menu built afresh.
    void retourMenu() { afficheEcran(ecran::Menu); }
    int ecranCourant() const { return ecranCourant_; }
    static bool ecranExiste(int n);

    /*---- Layout rule, used by every loader ----*/
    // The screen's background (`fond`): stretched to the whole screen (proportions not kept) and laid
    // under everything else. Returns it.
    Node* chargeFond(std::unique_ptr<Node> asset);
    // The screen's content, drawn for 1024 × 768 around its origin: named `champ` ("activite",
    // "exercice", "options"…), scaled by hauteurScene / 768 on both axes and centred on the screen,
    // above the background. The screen adds its own parts inside it, in design units.
    Node* chargeContenu(std::unique_ptr<Node> asset, const QString& champ);
    // Adds any other node of the current screen on top of it, in screen pixels (under the windows).
    // Whatever a screen put on the stage is removed when it is left.
    Node* ajouteSurScene(std::unique_ptr<Node> n);
    // The current background, or null.
    Node* fond() const { return fond_.get(); }
    // Design units to screen pixels: hauteurScene / 768.
    double echelle() const { return hauteurScene / 768.0; }

    /*---- Modal windows ----*/
    // Click handler of `btQuitter` on the exercise screens: the quit confirmation. `avantDeQuitter`
    // runs when the pupil confirms, before the window pops out (the exercises end their question there);
    // once it is gone the screen is left for the menu.
    void quitterExEnCours(std::function<void()> avantDeQuitter = {});
    // The problem result window at the page of `codeReponse` (1, 2, 3; anything else page 4), with
    // the pupil's entry `taReponse` as typed when given. The screen stays as it was once it is closed.
    void afficheBilanExo(int codeReponse, const QString& taReponse = QString());
    // The question feedback window: page 1 when `numErreur` is 0, else page 2 with the screen's
    // wrong-answer line. A click anywhere closes it once it has popped in; after a right answer the
    // step of `codeSuite` in `suites` runs (none when the code is missing), after a wrong one nothing.
    void afficheBilanQuestionAvec(LigneErreur style, int numErreur, int codeSuite, SuitesBilan suites);
    // That operation under the name each screen gives it, with the screen's wrong-answer line:
    // `app.afficheBilanQuestionAP2(numErreur, codeSuite, suites)`.
    class MembreBilan {
      public:
        MembreBilan(Appli& app, LigneErreur style) : app_(app), style_(style) {}
        void operator()(int numErreur, int codeSuite, SuitesBilan suites) const;

      private:
        Appli& app_;
        LigneErreur style_;
    };
    const MembreBilan afficheBilanQuestion{*this, LigneErreur::CompteLesErreurs}; // activity 1
    const MembreBilan afficheBilanQuestionAP2{*this, LigneErreur::EssaieEncore};  // activity 2
    const MembreBilan afficheBilanQuestionAP3{*this, LigneErreur::EssaieEncore};  // activity 3
    const MembreBilan afficheBilanQuestionAP4{*this, LigneErreur::EssaieEncore};  // activity 4
    const MembreBilan afficheBilanQuestionAP5{*this, LigneErreur::EssaieEncore};  // activity 5
    const MembreBilan afficheBilanQuestionPL1{*this, LigneErreur::EssaieEncore};  // unit circle
    // The darker cover of the about and other-apps panels, over everything, fully visible at once.
    Node* addFondTrans();
    // True from the first moment of a window's pop-in to the end of its pop-out.
    bool fenetreOuverte() const;

    FenetresModales& fenetres() { return *fenetres_; }
    Panneaux& panneaux() { return *panneaux_; }

    /*---- Whole-run state ----*/
    double largeurScene = 0;
    double hauteurScene = 0;
    std::vector<double> designPoint;
    std::vector<double> designAngle;
    std::vector<double> designAngleDroit;
    std::vector<double> designTriangle;
    std::vector<std::pair<Color, Color>> btColor;
    std::vector<Color> btColorAP;
    QString nom;
    QString prenom;
    int numExoPourQRCode = 0;

    // Builds the screen object for a number (the screen table); set by the program.
    std::function<std::unique_ptr<Ecran>(int, Appli&)> fabriqueEcran;

    /*---- For the shell: the stage layers ----*/
    // Adds a node above everything (covers, windows, panels).
    Node* ajouteCalque(std::unique_ptr<Node> n);

  private:
    enum class GardeFond { Non, Oui };
    void changeEcran(int n, GardeFond garde);
    void retireNoeudsEcran(GardeFond garde);
    int indexSousCalques();

    Stage& stage_;
    int ecranCourant_ = 0;
    int generation_ = 0;
    std::unique_ptr<Ecran> ecran_;
    Possede<Node> fond_;
    std::vector<Ref<Node>> calques_;
    std::unique_ptr<FenetresModales> fenetres_;
    std::unique_ptr<Panneaux> panneaux_;
};
