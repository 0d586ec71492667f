#pragma once
#include "activities/EcranActivite.h"
#include "further/Courbes.h"
#include "geom/FigureVivante.h"
#include "platform/Node.h"
#include "platform/TextField.h"
#include "tools/OutilsReponse.h"
#include "tools/Portee.h"
#include <QPointF>
#include <array>
#include <memory>

class Appli;

// Screen 21, the sine and cosine curves: one graph of cos and sin from 0° to 90°, a marker on each
// curve that the pupil drags to read its coordinates, five answers typed on the line keypad and one
// check of the five. One object per visit: constructing it opens the screen, destroying it releases
// everything it hooked.
class PlusLoin2 : public EcranActivite {
  public:
    explicit PlusLoin2(Appli& app);
    ~PlusLoin2() override;

    /*---- State of the screen ----*/
    Node* grid() const { return grid_.get(); }
    Node* axes() const { return axes_.get(); }
    Node* cosCourbe() const { return cosCourbe_.get(); }
    Node* sinCourbe() const { return sinCourbe_.get(); }
    Node* ptM1() const { return ptM1_.get(); }
    Node* ptM2() const { return ptM2_.get(); }
    // The marker being dragged (both false when none is).
    bool hitM1() const;
    bool hitM2() const;
    // The five answers were found right: everything but the quit button has stopped.
    bool reussi() const { return reussi_; }
    // A try-again panel is waiting for the next press to fade out.
    bool bilanEnAttente() const { return !attenteBilan_.vide(); }
    OutilsReponse& outils() { return outils_; }

    /*---- Steps ----*/
    void chargePL2();
    void traceCosinus();
    void traceSinus();
    // A press on a marker's drawn shape: M1 first, where the curves cross.
    void onDownMarqueur();
    void verifAPL2();
    void verifResultatAPL2();
    void quitterPL2() { quitter(); }

  protected:
    void quitter() override;

  private:
    void deplace(Node* marqueur, courbes::Fonction f, QPointF pointeur);
    void litMarqueur(Node* marqueur);
    QStringList textes() const;
    void montreBilan(int look);

    OutilsReponse outils_;
    std::unique_ptr<FigureVivante> figure_;
    // What runs while the pupil works: the field buttons and the per-frame check. Ends at success.
    Portee travail_;
    // The dismissal of the try-again panel by the next press.
    Portee attenteBilan_;
    Ref<Node> graphe_, grid_, axes_, cosCourbe_, sinCourbe_, ptM1_, ptM2_, bilan_, quitter_;
    // The help in the band under the keypad, and its icon and words, which give way to the try-again
    // message.
    Ref<Node> aide_, contenuAide_;
    Ref<TextField> t1_, t2_;
    std::array<Ref<TextField>, courbes::NbChamps> champs_;
    std::array<Ref<Node>, courbes::NbChamps> cadres_;
    bool reussi_ = false;
};
