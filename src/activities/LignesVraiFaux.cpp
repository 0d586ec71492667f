/*
 * Links the true and false buttons of numbered rows to an answer list owned by the caller. A click
 * sets the row's look, stores the answer at the row's number, then runs the caller's callback. The
 * judging functions read only that list, not the looks, so resetting the rows leaves the answers
 * as they were.
 */
#include "activities/LignesVraiFaux.h"
#include "platform/Acces.h"

// `reponses` is kept by reference, so the vector must outlive this object.
LignesVraiFaux::LignesVraiFaux(Node* page, std::vector<int>& reponses, std::function<void()> apresChoix)
    : page_(page), reponses_(reponses), apresChoix_(std::move(apresChoix)) {}

Node* LignesVraiFaux::ligne(int i) const {
    Node* p = page_.get();
    return p ? p->child(QStringLiteral("r%1").arg(i)) : nullptr;
}

void LignesVraiFaux::active(int nbLignes) {
    // Dropping the old connections first keeps a second call from hooking a button twice, which
    // would run the callback twice per click.
    desactive();
    for (int i = 1; i <= nbLignes; ++i) {
        Node* r = ligne(i);
        if (!r) continue;
        if (Node* v = r->child("bt01"))
            connexions_.push_back(v->on(PointerType::Click, [this, i](const PointerEvent&) { selectV(i); }));
        if (Node* f = r->child("bt02"))
            connexions_.push_back(f->on(PointerType::Click, [this, i](const PointerEvent&) { selectF(i); }));
        // Read out as a pair of radio buttons, the row as « Affirmation i ».
        acces::description(r).nom = QStringLiteral("Affirmation %1").arg(i);
        const Ref<Node> ref(r);
        for (const auto& [nom, look] : {std::pair{"bt01", 2}, std::pair{"bt02", 3}})
            if (Node* b = r->child(QString::fromLatin1(nom))) {
                acces::Description& d = acces::description(b);
                d.role = acces::Role::BoutonRadio;
                d.coche = [ref, look] { return ref && ref->look() == look; };
            }
    }
}

void LignesVraiFaux::desactive() {
    connexions_.clear();
}

void LignesVraiFaux::reinitialise(int nbLignes) {
    for (int i = 1; i <= nbLignes; ++i)
        if (Node* r = ligne(i)) r->setLook(1);
}

void LignesVraiFaux::selectV(int i) {
    choisit(i, Vrai);
}

void LignesVraiFaux::selectF(int i) {
    choisit(i, Faux);
}

void LignesVraiFaux::choisit(int i, int reponse) {
    if (i < 1) return;
    if (Node* r = ligne(i)) r->setLook(reponse == Vrai ? 2 : 3);
    // Grows the list up to row i, the skipped rows unanswered: choosing row 3 in a list of size 1
    // makes it size 4. Slot 0 stays unused.
    if (static_cast<int>(reponses_.size()) <= i) reponses_.resize(i + 1, SansReponse);
    reponses_[i] = reponse;
    // Last, so that the callback already sees this answer.
    if (apresChoix_) apresChoix_();
}

bool LignesVraiFaux::toutesRepondues(int nbLignes) const {
    for (int i = 1; i <= nbLignes; ++i)
        if (i >= static_cast<int>(reponses_.size()) || reponses_[i] == SansReponse) return false;
    return true;
}

// A row past the end of the answers counts as wrong: expected {1, 2, 1} against answers {0, 1, 1}
// gives 2, row 2 differing and row 3 having none.
int LignesVraiFaux::nombreErreurs(const std::vector<int>& attendues) const {
    int erreurs = 0;
    for (size_t k = 0; k < attendues.size(); ++k) {
        const size_t i = k + 1;
        if (i >= reponses_.size() || reponses_[i] != attendues[k]) ++erreurs;
    }
    return erreurs;
}
