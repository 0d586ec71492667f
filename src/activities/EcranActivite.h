#pragma once
#include "activities/LignesVraiFaux.h"
#include "app/BilanQuestion.h"
#include "app/Ecran.h"
#include "app/Requis.h"
#include "platform/Node.h"
#include "tools/BoutonValider.h"
#include "tools/DescriptionCibles.h"
#include "tools/EtiquettesCibles.h"
#include "tools/Portee.h"
#include <QString>
#include <memory>

class Appli;

// The base of every paged screen (the activities, the unit circle): a background, one drawn page
// whose looks are its pages, the quit button, the page's validate button and the question feedback
// window whose continuation codes lead from question to question. A screen built on it gives its
// art, declares its steps (`suites()`: code → step) and writes its questions: what each asks, how it
// is judged and where a right answer leads.
//
// Two scopes: `portee()` for the whole visit, `pagePortee()` for the page shown — `allerPage` ends
// the page scope before showing the next page, so a question's handlers go with it. Leaving (the
// quit button, or the shell) ends both.
class EcranActivite : public Ecran {
  public:
    ~EcranActivite() override;

    Node* fond() const { return fond_.get(); }
    Node* activite() const { return activite_.get(); }
    // The page shown (the look of the drawn page), from 1.
    int page() const;
    BoutonValider& valider() { return valider_; }
    Portee& pagePortee() { return pagePortee_; }
    const SuitesBilan& suites() const { return suites_; }
    // The slot question open (labels dragged onto targets), or null.
    EtiquettesCibles* etiquettes() const { return etiquettes_.get(); }
    // The true-or-false question open, or null.
    LignesVraiFaux* vraiFaux() const { return vraiFaux_.get(); }

    void libere() override;

  protected:
    EcranActivite(Appli& app, LigneErreur styleErreur);

    // Lays the screen out: `fondEcran` stretched to the whole screen (null keeps the current
    // background, as activity 5 keeps activity 4's), `pageDessinee` scaled to the screen's height and
    // centred under the name `champ`, on its first look; hooks `btQuitter` to `quitter` and finds the
    // page's `btValider` (inactive). Returns the page.
    Node* charge(std::unique_ptr<Node> fondEcran, std::unique_ptr<Node> pageDessinee,
                 const QString& champ = QStringLiteral("activite"));

    // Shows page `look`: the previous page's scope ends first, the validate button goes inactive.
    void allerPage(int look);
    // The question feedback window: no error shows the right-answer page and, once it is closed,
    // runs the step of `codeSuite`; errors show the wrong-answer line and change nothing.
    void bilan(int numErreur, int codeSuite);
    // A slot question on `conteneur`, a part of the page (see InstancesCibles.h): its check, hooked on
    // the validate button as the description's mode says, opens the feedback window with
    // `codeSuite`. The slot question open before ends first.
    EtiquettesCibles* questionEtiquettes(Node* conteneur, DescriptionCibles description, int codeSuite);
    // Ends the slot question open, its labels unhooked and hidden; gives its answer, the texts on its
    // targets (none when no question was open). Leaving ends it too.
    QStringList finEtiquettes();
    // A true-or-false question on the rows `r1`… of `conteneur`, one for each answer of `attendues`
    // (Vrai or Faux, row 1 first): the rows show nothing chosen and write the pupil's choices into
    // `reponses` (reset to zeros, indexed from 1); once every row holds one, the validate button
    // judges them (`valideVraiFaux`) and opens the feedback window with the number of wrong rows and
    // `codeSuite`. The rows' handlers go with the page; the question, with its answers, stays open
    // until the next one or `finVraiFaux`.
    LignesVraiFaux* questionVraiFaux(Node* conteneur, std::vector<int>& reponses, std::vector<int> attendues,
                                     int codeSuite);
    void finVraiFaux();
    // Wakes the validate button once every row holds an answer (each choice runs it); the judgement
    // (with no question open, one error).
    void checkVraiFaux();
    void valideVraiFaux();
    // The steps of the continuation codes (set once, by the screen's constructor).
    void definitSuites(SuitesBilan suites) { suites_ = std::move(suites); }

    // Leaves for the menu: both scopes end first. Screens that must stop more override it and call it.
    virtual void quitter();

    // A required part of the page by its path (reported by name when missing).
    template <class T = Node> T* requis(const QString& chemin) const {
        return requiert<T>(activite(), chemin);
    }

    Appli& app_;

  private:
    LigneErreur styleErreur_;
    Ref<Node> fond_, activite_;
    BoutonValider valider_;
    SuitesBilan suites_;
    Portee pagePortee_;
    std::unique_ptr<EtiquettesCibles> etiquettes_;
    std::unique_ptr<LignesVraiFaux> vraiFaux_;
    std::vector<int> attendues_;
    int suiteVraiFaux_ = 0;
};
