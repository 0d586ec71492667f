#pragma once
#include "platform/Connection.h"
#include "platform/Node.h"
#include "tools/DescriptionCibles.h"
#include "tools/Portee.h"
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

// A drag-to-target question: the pupil drags the page's labels onto its targets to build an answer.
// A pressed label comes to the top and follows the pointer inside its rectangle; at the release,
// wherever the pointer is, it snaps in 0.4 s onto the first target that overlaps it and was free at the last
// recount, or goes home. Each snap ends with a recount, which alone brings the occupancy flags and the answer
// up to date, and which enables the validate button once every target is filled. The check compares the
// answer with the accepted ones and reports the number of errors (0 or 1) to the host, which opens
// its feedback window.
//
// Every label is at home, being dragged, on its way or lying on a target. The object keeps weak
// handles only: once the page is gone nothing runs. The labels' hooks and the recounts that end
// their snaps belong to one scope, which `desactiveSelecteurs` and the object's end close: a label
// still on its way then lands without a recount.
class EtiquettesCibles {
  public:
    // Set-up: writes the label texts, makes every label take the pointer as a whole, sends the
    // movable labels home, gathers the targets, clears the flags, hooks the labels and shows the
    // validate button inactive. `resultat` receives the number of errors of each check.
    EtiquettesCibles(Node* page, Node* btValider, DescriptionCibles description,
                     std::function<void(int nbErreurs)> resultat);
    ~EtiquettesCibles();
    EtiquettesCibles(const EtiquettesCibles&) = delete;
    EtiquettesCibles& operator=(const EtiquettesCibles&) = delete;

    // A press on a movable label picks it up, a release anywhere drops it. Hooking again starts
    // afresh: the snaps under way end without their recount.
    void activeSelecteurs();
    // Unhooks the labels and the check and hides every label of the question, the fixed ones too.
    void desactiveSelecteurs();
    // The pick-up.
    void dragObject(Node* etiquette);
    // The drop, when the pointer is released while the label is being dragged.
    void stopDragObject(Node* etiquette);
    // The recount; gives back the occupancy flags.
    const std::vector<bool>& checkCibles();
    // Compares the answer and reports the number of errors.
    void check();
    // The comparison alone: the answer equals an accepted one, or passes the direct comparison.
    bool estJuste() const;

    // For a host that keeps its own answer (exercise 2): called at a drop that a target takes, with
    // the target's number (from 1) and the label's text.
    std::function<void(int cible, const QString& texte)> surDepot;
    // For ModeValider::Hote: called after every recount with the flags.
    std::function<void(const std::vector<bool>&)> apresRecompte;

    const DescriptionCibles& description() const { return d_; }
    // Target k occupied, as found by the last recount (`arrayCible`).
    const std::vector<bool>& arrayCible() const { return arrayCible_; }
    // Text on target k at k − 1, a null text for an empty target, as found by the last recount
    // (`arrayRep`).
    const QStringList& arrayRep() const { return arrayRep_; }
    Node* etiquette(int n) const;
    Node* cible(int k) const;
    // The number of a label: the single character after the prefix (0 when it is none).
    int numero(const Node* etiquette) const;
    // The check is hooked on the validate button.
    bool valideBranche() const { return static_cast<bool>(clicValider_); }

  private:
    void brancheValider();
    void debrancheValider();
    QString texteDe(const Node* etiquette) const;
    void anime(Node* etiquette, QPointF vers);

    Ref<Node> btValider_;
    DescriptionCibles d_;
    std::function<void(int)> resultat_;
    std::vector<Ref<Node>> etiquettes_; // label n at n − 1
    std::vector<Ref<Node>> objetCible_; // target k at k − 1
    std::vector<bool> arrayCible_;
    QStringList arrayRep_;
    Portee selecteurs_;
    Connection clicValider_;
    Ref<Node> enCours_; // the label being dragged
};
