/*
 * Loads an activity's drawing, turns its pages and sends each judgement to the feedback window
 * with the table of continuations. A page is a look of the drawing. Label and true-or-false
 * questions are opened and ended here, and both are judged through bilan with an error count and a
 * code.
 */
#include "activities/EcranActivite.h"
#include "app/Appli.h"

EcranActivite::EcranActivite(Appli& app, LigneErreur styleErreur) : app_(app), styleErreur_(styleErreur) {}

EcranActivite::~EcranActivite() {
    // In a destructor this runs this class's own version, so a derived screen must release its own
    // members itself.
    libere();
}

void EcranActivite::libere() {
    finEtiquettes();
    finVraiFaux();
    pagePortee_.ferme();
    valider_.desactive();
    Ecran::libere();
}

Node* EcranActivite::charge(std::unique_ptr<Node> fondEcran, std::unique_ptr<Node> pageDessinee,
                            const QString& champ) {
    if (fondEcran)
        fond_ = Ref<Node>(app_.chargeFond(std::move(fondEcran)));
    else
        fond_ = Ref<Node>(app_.fond());
    activite_ = Ref<Node>(app_.chargeContenu(std::move(pageDessinee), champ));
    Node* p = activite_.get();
    if (!p) return nullptr;
    p->setLook(1);
    portee().clic(requiertEnfant(p, QStringLiteral("btQuitter")), [this] { quitter(); });
    valider_.lie(p->child(QStringLiteral("btValider")));
    valider_.desactive();
    return p;
}

int EcranActivite::page() const {
    Node* p = activite_.get();
    return p ? p->look() : 0;
}

// Clears the page's handlers and the validate button before the look changes, so a step hooks its
// new ones after this call. An open label question is not ended here: its answers can still be
// collected by finEtiquettes.
void EcranActivite::allerPage(int look) {
    pagePortee_.ferme();
    if (vraiFaux_) vraiFaux_->desactive();
    valider_.desactive();
    if (Node* p = activite_.get()) p->setLook(look);
}

void EcranActivite::bilan(int numErreur, int codeSuite) {
    app_.afficheBilanQuestionAvec(styleErreur_, numErreur, codeSuite, suites_);
}

EtiquettesCibles* EcranActivite::questionEtiquettes(Node* conteneur, DescriptionCibles description,
                                                    int codeSuite) {
    finEtiquettes();
    etiquettes_ =
        std::make_unique<EtiquettesCibles>(conteneur, valider_.noeud(), std::move(description),
                                           [this, codeSuite](int erreurs) { bilan(erreurs, codeSuite); });
    return etiquettes_.get();
}

QStringList EcranActivite::finEtiquettes() {
    if (!etiquettes_) return {};
    // The answers are copied before the question is destroyed; with none open the list is empty.
    const QStringList reponse = etiquettes_->arrayRep();
    etiquettes_->desactiveSelecteurs();
    etiquettes_.reset();
    return reponse;
}

LignesVraiFaux* EcranActivite::questionVraiFaux(Node* conteneur, std::vector<int>& reponses,
                                                std::vector<int> attendues, int codeSuite) {
    const int n = static_cast<int>(attendues.size());
    // Index 0 is unused, so seven statements need eight entries. A longer vector keeps its length,
    // but its old answers are wiped too.
    reponses.assign(std::max(reponses.size(), attendues.size() + 1), LignesVraiFaux::SansReponse);
    attendues_ = std::move(attendues);
    suiteVraiFaux_ = codeSuite;
    vraiFaux_ = std::make_unique<LignesVraiFaux>(conteneur, reponses, [this] { checkVraiFaux(); });
    vraiFaux_->reinitialise(n);
    vraiFaux_->active(n);
    return vraiFaux_.get();
}

void EcranActivite::finVraiFaux() {
    vraiFaux_.reset();
}

void EcranActivite::checkVraiFaux() {
    // The judgement is hooked once, when the last row is answered. Later changes need no new hook,
    // since valideVraiFaux counts the errors at the click.
    if (vraiFaux_ && vraiFaux_->actives() &&
        vraiFaux_->toutesRepondues(static_cast<int>(attendues_.size())) && !valider_.estActif())
        valider_.active([this] { valideVraiFaux(); });
}

void EcranActivite::valideVraiFaux() {
    // With no question open, nothing answered is wrong.
    bilan(vraiFaux_ ? vraiFaux_->nombreErreurs(attendues_) : 1, suiteVraiFaux_);
}

void EcranActivite::quitter() {
    libere();
    app_.retourMenu();
}
