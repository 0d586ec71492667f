#pragma once
#include "app/Ecran.h"
#include "platform/Node.h"
#include "problems/DonneesProbleme.h"
#include "tools/BoutonValider.h"
#include "tools/OutilsReponse.h"
#include "tools/Portee.h"
#include <QPointF>
#include <functional>

class Appli;

// Screens 13 to 18, the six word problems: one class, the problem's data (DonneesProbleme) saying
// what differs. The statement and the figure, the keypad first and the calculator on demand; the
// pupil types one number and judges it as often as wanted (right, close or wrong in the result
// window). The figure can be enlarged over the problem's area and shrunk back.
//
// Scopes: `portee()` holds what lasts the whole visit (the buttons, the screen-wide readiness check);
// `figurePortee_` the click on the figure while it rests; `agrandiePortee_` the delayed fade of an
// enlargement; `minimizePortee_` the shrink button's click, from the end of an enlargement to the
// next shrinking (an enlargement played again keeps it); `retourPortee_` the arrival of a shrinking.
// Leaving ends them all.
class EcranProbleme : public Ecran {
  public:
    // Where the figure rests, in the content's design units (its bottom-left corner).
    static constexpr QPointF PlaceFigure{-452, 256};
    static constexpr double DureeZoom = 0.5, DureeFondu = 0.4, DelaiRetour = 0.3;

    EcranProbleme(Appli& app, int numero);
    ~EcranProbleme() override;

    void libere() override;

    /*---- The family's handlers, which the buttons call ----*/
    // Keypad to calculator and back, the new tool empty.
    void changeOutil();
    // Enlarges the figure (again, when it is enlarged), then fades its shrink button in.
    void agrandit();
    // Fades the shrink button out, then brings the figure back to its place.
    void reduit();
    // Judges a ready entry and shows the result window with it.
    void juge();
    void checkSaisiePb();
    // The quit handler bound to problem n: on this problem's screen it stops the readiness check,
    // releases every handler, removes the content and the background and shows the menu; on
    // another problem's screen it does nothing. It must not outlive this screen.
    std::function<void()> quitterProbleme(int n);

    /*---- The same handlers under each problem's own name ----*/
    // Each acts only on its own problem: called while another problem is shown, it does nothing.
    void switchMode() { duProbleme(1, &EcranProbleme::changeOutil); }
    void switchMode02() { duProbleme(2, &EcranProbleme::changeOutil); }
    void switchMode03() { duProbleme(3, &EcranProbleme::changeOutil); }
    void switchMode04() { duProbleme(4, &EcranProbleme::changeOutil); }
    void switchMode05() { duProbleme(5, &EcranProbleme::changeOutil); }
    void switchMode06() { duProbleme(6, &EcranProbleme::changeOutil); }
    void zoom01() { duProbleme(1, &EcranProbleme::agrandit); }
    void zoom02() { duProbleme(2, &EcranProbleme::agrandit); }
    void zoom03() { duProbleme(3, &EcranProbleme::agrandit); }
    void zoom04() { duProbleme(4, &EcranProbleme::agrandit); }
    void zoom05() { duProbleme(5, &EcranProbleme::agrandit); }
    void zoom06() { duProbleme(6, &EcranProbleme::agrandit); }
    void deZoom01() { duProbleme(1, &EcranProbleme::reduit); }
    void deZoom02() { duProbleme(2, &EcranProbleme::reduit); }
    void deZoom03() { duProbleme(3, &EcranProbleme::reduit); }
    void deZoom04() { duProbleme(4, &EcranProbleme::reduit); }
    void deZoom05() { duProbleme(5, &EcranProbleme::reduit); }
    void deZoom06() { duProbleme(6, &EcranProbleme::reduit); }
    void validerPb01() { duProbleme(1, &EcranProbleme::juge); }
    void validerPb02() { duProbleme(2, &EcranProbleme::juge); }
    void validerPb03() { duProbleme(3, &EcranProbleme::juge); }
    void validerPb04() { duProbleme(4, &EcranProbleme::juge); }
    void validerPb05() { duProbleme(5, &EcranProbleme::juge); }
    void validerPb06() { duProbleme(6, &EcranProbleme::juge); }

    const DonneesProbleme& donnees() const { return d_; }
    Node* exercice() const { return exercice_.get(); }
    Node* figure() const { return figure_.get(); }
    OutilsReponse& outils() { return outils_; }
    BoutonValider& valider() { return valider_; }

  private:
    // The loaders under each problem's name, the constructor calling its own problem's.
    void chargeTPB01() { duProbleme(1, &EcranProbleme::chargeTPB); }
    void chargeTPB02() { duProbleme(2, &EcranProbleme::chargeTPB); }
    void chargeTPB03() { duProbleme(3, &EcranProbleme::chargeTPB); }
    void chargeTPB04() { duProbleme(4, &EcranProbleme::chargeTPB); }
    void chargeTPB05() { duProbleme(5, &EcranProbleme::chargeTPB); }
    void chargeTPB06() { duProbleme(6, &EcranProbleme::chargeTPB); }
    void chargeTPB();
    // Runs `handler` when this screen shows problem n.
    void duProbleme(int n, void (EcranProbleme::*handler)()) {
        if (n == d_.numero) (this->*handler)();
    }
    void quitte();
    // The figure listens for a click that enlarges it.
    void ecouteFigure();
    // Scale of the figure for a size of the table.
    QPointF echelle(const QSizeF& taille) const;

    Appli& app_;
    const DonneesProbleme& d_;
    Ref<Node> exercice_, figure_, btMinimize_, donneesFigure_, btSwitchMode_;
    QSizeF tailleDessin_;
    BoutonValider valider_;
    OutilsReponse outils_;
    Portee figurePortee_, agrandiePortee_, minimizePortee_, retourPortee_;
};
