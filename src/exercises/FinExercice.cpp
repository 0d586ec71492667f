/*
 * Shows the final score over an exercise and offers what can follow it. The constructor computes
 * the score, then starts two animations with the same delay, duration and linear easing: one
 * slides the gauge, the other counts the percentage. When the count ends, `arrivee` writes the
 * verdict and connects the buttons, so no click is handled earlier. The QR window calls back into
 * `texte` to get its text.
 */
#include "exercises/FinExercice.h"
#include "app/Appli.h"
#include "app/Reglages.h"
#include "art/FinExo.h"
#include "exercises/FenetreQR.h"
#include "parsers/Numbers.h"
#include "platform/Stage.h"
#include "platform/System.h"
#include "platform/TextField.h"

namespace {
TextField* niveauVal(Node* f) {
    Node* niveau = f ? f->child(QStringLiteral("niveau")) : nullptr;
    return niveau ? niveau->childAs<TextField>(QStringLiteral("val")) : nullptr;
}
} // namespace

FinExercice::FinExercice(Appli& app, Node* exercice, int score, int numQuestion, Parametres p)
    : app_(app), p_(std::move(p)) {
    scoreFinal_ = verdict::scoreFinal(score, numQuestion, p_.pointsParQuestion);
    // Without a parent node the score is still computed, but `finExo_` stays empty, nothing is
    // animated and `pret_` remains false.
    if (!exercice) return;
    finExo_ = Possede<Node>(exercice, art::finExo());
    Node* f = finExo_.get();
    f->setPos(p_.position);
    if (p_.largeur) f->setWidth(*p_.largeur);
    if (auto* bilan = f->childAs<TextField>(QStringLiteral("bilan"))) bilan->setText(QString());
    if (Node* again = f->child(QStringLiteral("btAgain"))) again->setVisible(false);

    auto* val = niveauVal(f);
    if (val) val->setText(QStringLiteral("0%"));
    Node* niveau = f->child(QStringLiteral("niveau"));
    if (niveau)
        tween(niveau)
            .to(Prop::X, niveau->x() + art::FinExoJaugeLongueur * scoreFinal_)
            .delay(Delai)
            .duration(DureeJauge)
            .ease(Ease::Linear);
    // The update handler holds a `Ref` and checks it on every frame, since the field belongs to
    // the report's tree and not to the handler.
    const Ref<TextField> texteVal(val);
    Stage::current()
        .tweenValues(f, {0}, {100 * scoreFinal_})
        .delay(Delai)
        .duration(DureeJauge)
        .ease(Ease::Linear)
        .onUpdate([texteVal](const std::vector<double>& v) {
            if (TextField* t = texteVal.get(); t && !v.empty())
                t->setText(numberToText(roundHalfUp(v[0])) + QLatin1Char('%'));
        })
        .then([this] { arrivee(); });
}

FinExercice::~FinExercice() {
    // The QR window sits inside the report and its text callback captures `this`, so it goes
    // first, while both still exist.
    qr_.reset();
    boutons_.clear();
}

void FinExercice::arrivee() {
    Node* f = finExo_.get();
    if (!f) return;
    pret_ = true;
    if (auto* val = niveauVal(f)) val->setText(verdict::pourcentage(scoreFinal_));

    const verdict::Verdict v = verdict::pour(scoreFinal_);
    if (auto* bilan = f->childAs<TextField>(QStringLiteral("bilan"))) bilan->setText(v.bilan);
    auto ecoute = [&](const char* name, std::function<void()> action) {
        if (Node* b = f->child(QString::fromLatin1(name)))
            boutons_.push_back(b->on(PointerType::Click, [action](const PointerEvent&) { action(); }));
    };
    ecoute("btQuitter", [this] { app_.retourMenu(); });
    ecoute("btGenereQR", [this] { gestionQRCode(); });
    ecoute("btDownload", [] { sys::openLink(reglages::pageTelechargement()); });
    if (!v.recommencer) {
        // Without the retry, the two buttons under it move up halfway into its room, so the report
        // keeps no hole.
        Node* again = f->child(QStringLiteral("btAgain"));
        // With a button at y 200 and `btAgain` at 120, the button moves to 160.
        for (const char* name : {"btGenereQR", "btDownload"})
            if (Node* b = f->child(QString::fromLatin1(name)); b && again) b->setY((b->y() + again->y()) / 2);
    }
    if (v.recommencer) {
        if (Node* again = f->child(QStringLiteral("btAgain"))) again->setVisible(true);
        ecoute("btAgain", [this] {
            if (p_.recommencer) p_.recommencer();
        });
    }
}

QString FinExercice::texte() const {
    // Works on a copy filled at each call: `FenetreQR::valider` stores the new names in `Appli`
    // just before asking for this text.
    ResultatQR r = p_.resultat;
    r.numExo = app_.numExoPourQRCode;
    r.nom = app_.nom;
    r.prenom = app_.prenom;
    r.scoreFinal = scoreFinal_;
    return texteQR(r);
}

void FinExercice::gestionQRCode() {
    // No closing callback is passed, so a closed window's object stays in `qr_` until the next
    // click replaces it.
    if (qr_ && qr_->ouverte()) return;
    qr_.reset();
    qr_ = std::make_unique<FenetreQR>(
        app_, finExo_.get(), [this] { return texte(); }, nullptr);
}
