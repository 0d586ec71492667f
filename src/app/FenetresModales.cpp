/*
 * Builds each modal window from its art, hands it to a FenetreModale held in `courante_`, and
 * wires the clicks from the callback passed along with it. That one pointer is the whole state:
 * the public requests test it before building anything, and the accessors read from it. Closing
 * goes through `ferme`, which empties the pointer before running what comes next, whereas
 * `abandonne` empties it directly.
 */
#include "app/FenetresModales.h"
#include "app/Appli.h"
#include "app/FenetreModale.h"
#include "art/FenBilanExos.h"
#include "art/FenBilanQuestion.h"
#include "art/FenExit.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include <algorithm>

FenetresModales::FenetresModales(Appli& app) : app_(app) {}

FenetresModales::~FenetresModales() = default;

Node* FenetresModales::cache() const {
    return courante_ ? courante_->cache() : nullptr;
}

Node* FenetresModales::fenExit() const {
    // `courante_` doesn't record which window it holds, so the node's name tells them apart; the
    // question window matches neither accessor.
    Node* f = courante_ ? courante_->fenetre() : nullptr;
    return f && f->name() == QLatin1String("fenExit") ? f : nullptr;
}

Node* FenetresModales::fenBilanExo() const {
    Node* f = courante_ ? courante_->fenetre() : nullptr;
    return f && f->name() == QLatin1String("fenBilanExo") ? f : nullptr;
}

void FenetresModales::abandonne() {
    courante_.reset();
}

// Codes 1 to 3 have their own page and everything else falls to page 4: 2 gives 2, while 0, -1 and
// 7 give 4.
int FenetresModales::pageBilanExo(int codeReponse) {
    return codeReponse >= 1 && codeReponse <= 3 ? codeReponse : 4;
}

FenetreModale* FenetresModales::ouvre(std::unique_ptr<Node> fenetre, double hauteur, double alphaDepart,
                                      std::function<void()> quandOuverte) {
    // `courante_` is assigned only after the constructor returns, and the callbacks given here
    // dereference it, so they must not run during construction.
    courante_ = std::make_unique<FenetreModale>(app_, std::move(fenetre), hauteur, alphaDepart,
                                                std::move(quandOuverte));
    return courante_.get();
}

void FenetresModales::ferme(std::function<void()> action) {
    if (!courante_) return;
    courante_->ferme([this, action = std::move(action)] {
        // Copied to a local first, because the reset destroys the window this closure was handed
        // to and could take `action` with it. `courante_` must be null before `suite` runs, or a
        // window it opens would be refused.
        auto suite = action;
        courante_.reset();
        if (suite) suite();
    });
}

/*---- Quit confirmation of the exercises ----*/

void FenetresModales::quitterExEnCours(std::function<void()> avantDeQuitter) {
    if (courante_) return;
    ouvre(art::fenExit(), app_.hauteurScene / 4, 0.1, [this, avantDeQuitter = std::move(avantDeQuitter)] {
        Node* f = courante_->fenetre();
        courante_->surClic(f->child(QStringLiteral("btContinuer")), [this] { ferme({}); });
        courante_->surClic(f->child(QStringLiteral("btQuitter")), [this, avantDeQuitter] {
            // Runs at the click, with the window still up; the return to the menu waits until the
            // window is gone.
            if (avantDeQuitter) avantDeQuitter();
            ferme([this] { app_.retourMenu(); });
        });
    });
}

/*---- Problem result window ----*/

void FenetresModales::afficheBilanExo(int codeReponse, const QString& taReponse) {
    if (courante_) return;
    auto fenetre = art::fenBilanExos(taReponse);
    fenetre->setLook(pageBilanExo(codeReponse));
    ouvre(std::move(fenetre), app_.hauteurScene / 3, 1, [this] {
        courante_->surClic(courante_->fenetre()->child(QStringLiteral("btFermer")), [this] { ferme({}); });
    });
}

/*---- Question feedback window ----*/

void FenetresModales::afficheBilanQuestion(LigneErreur style, int numErreur, int codeSuite,
                                           SuitesBilan suites) {
    if (courante_) return;
    numErreur = std::max(0, numErreur); // a negative count counts as none
    auto fenetre = art::fenBilanQuestion();
    if (numErreur == 0) {
        fenetre->setLook(1);
    } else {
        fenetre->setLook(2);
        if (auto* rep = fenetre->findAs<TextField>(QStringLiteral("rep")))
            rep->setText(ligneErreur(style, numErreur));
    }
    std::function<void()> action;
    // Only a faultless answer looks up a follow-up. With errors, or a code absent from `suites`,
    // `action` stays empty and the click just closes the window.
    if (numErreur == 0) {
        if (auto it = suites.find(codeSuite); it != suites.end()) action = it->second;
    }
    ouvre(std::move(fenetre), app_.hauteurScene / 4, 1, [this, action] {
        // A click anywhere closes it, on the window or elsewhere.
        courante_->surClic(Stage::current().root(), [this, action] { ferme(action); });
    });
}
