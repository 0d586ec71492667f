#pragma once
#include "app/Ecran.h"
#include "platform/Node.h"
#include "problems/DonneesProbleme.h"
#include "tools/BoutonValider.h"
#include "tools/OutilsReponse.h"
#include "tools/Portee.h"
#include <QPointF>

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

    /*---- The family's handlers ----*/
    void switchMode();
    void zoom();
    void deZoom();
    void validerPb();
    void checkSaisiePb();
    void quitterProbleme();

    const DonneesProbleme& donnees() const { return d_; }
    Node* exercice() const { return exercice_.get(); }
    Node* figure() const { return figure_.get(); }
    OutilsReponse& outils() { return outils_; }
    BoutonValider& valider() { return valider_; }

  private:
    void chargeTPB();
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
