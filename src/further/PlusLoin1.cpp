/*
 * Runs the eleven pages of the unit-circle screen around one figure that lasts from page to page.
 * Typed answers go from the keypad through jugeSaisie to bilan, with a code that the table given
 * to definitSuites links to the step opening the next page; label questions pass such a code as
 * well, and pages that only explain move on by the validate button. The figure's flags carry over
 * between pages, so a step sets just those that change and then redraws.
 */
#include "further/PlusLoin1.h"
#include "app/Appli.h"
#include "art/Fonds.h"
#include "art/PlusLoin1.h"
#include "tools/InstancesCibles.h"
#include "tools/Saisie.h"

PlusLoin1::PlusLoin1(Appli& app) : EcranActivite(app, LigneErreur::EssaieEncore) {
    // Code 3 opens nothing: page 3 turns by its own button.
    definitSuites({{1, [this] { goVersPL1Q2(); }},
                   {2, [this] { goVersPL1Q3(); }},
                   {4, [this] { goVersPL1Q5(); }},
                   {5, [this] { goVersPL1Q6(); }},
                   {6, [this] { goVersBilan2(); }},
                   {7, [this] { goVersBilan3(); }},
                   {8, [this] { goFinAllerPluLoin1(); }}});
    chargePL1();
}

PlusLoin1::~PlusLoin1() {
    PlusLoin1::libere();
}

void PlusLoin1::libere() {
    outils_.removeClavierNum();
    if (figure_) figure_->desactiveTout();
    EcranActivite::libere();
}

/*---- Building the screen ----*/

void PlusLoin1::chargePL1() {
    Node* page = charge(art::fondBleu(), art::plusLoin1("activite"));
    // Created before the page is tested, so that figure() has an object to return even without a
    // page.
    figure_ = std::make_unique<FigureCercle>(page);
    if (!page) return;
    figure_->drapeaux = {};
    figure_->angle = -45;
    // The angle must be set before the redraw, which draws everything from it but does not move A.
    figure_->position(-45);
    figure_->effectueTraces();
    figure_->activeGlisse();

    outils_.addClavierNum2(page);
    brancheRegle([this] { checkPL1Q1(); });
}

void PlusLoin1::brancheRegle(std::function<void()> jugement) {
    // The rule below runs only at a click, so the button has to start switched off. Call this
    // after allerPage, since the listener belongs to the current page.
    valider().desactive();
    pagePortee().ecouteScene(PointerType::Click, [this, jugement = std::move(jugement)](const PointerEvent&) {
        valider().regle(saisiePrete(outils_.affichage()), jugement);
    });
}

void PlusLoin1::jugeSaisie(const QString& attendu, int codeSuite) {
    // Nothing happens when there is no entry to judge. The texts must match exactly: "0,2756"
    // passes 0 to bilan, "0,27560" passes 1.
    if (const auto aJuger = saisieAJuger(outils_.affichage(), valider()))
        bilan(*aJuger == attendu ? 0 : 1, codeSuite);
}

/*---- Judgements ----*/

void PlusLoin1::checkPL1Q1() {
    jugeSaisie(reponseQ1, 1);
}
void PlusLoin1::checkPL1Q4() {
    jugeSaisie(reponseQ4, 4);
}
void PlusLoin1::checkPL1Q5() {
    jugeSaisie(reponseQ5, 5);
}
void PlusLoin1::checkPL1Q8() {
    jugeSaisie(reponseQ8, 8);
}

/*---- Pages ----*/

void PlusLoin1::goVersPL1Q2() {
    outils_.removeClavierNum();
    allerPage(2);
    questionEtiquettes(requis(QStringLiteral("questionPL1Q2")), descriptionPL1Q2(), 2);
}

void PlusLoin1::goVersPL1Q3() {
    finEtiquettes();
    allerPage(3);
    // Both flags stay on through pages 3 to 5, until goVersPL1Q6 clears them.
    figure_->drapeaux.valeurs = true;
    figure_->drapeaux.pointilles = true;
    figure_->effectueTraces();
    valider().active([this] { checkPL1Q3(); });
}

void PlusLoin1::checkPL1Q3() {
    allerPage(4);
    outils_.addClavierNum3(activite());
    brancheRegle([this] { checkPL1Q4(); });
}

void PlusLoin1::goVersPL1Q5() {
    allerPage(5);
    // The keypad is kept from page 4, so the answer typed there has to be wiped.
    if (outils_.clavier) outils_.clavier->vide();
    brancheRegle([this] { checkPL1Q5(); });
}

void PlusLoin1::goVersPL1Q6() {
    outils_.removeClavierNum();
    allerPage(6);
    figure_->drapeaux.valeurs = false;
    figure_->drapeaux.tangente = true;
    figure_->drapeaux.pointilles = false;
    // A drag still under way is ended first, otherwise the next pointer move would take A away
    // from 45°.
    figure_->finGlisse();
    figure_->position(-45);
    figure_->effectueTraces();
    questionEtiquettes(requis(QStringLiteral("questionPL1Q6")), descriptionPL1Q6(), 6);
}

void PlusLoin1::goVersBilan2() {
    finEtiquettes();
    allerPage(7);
    valider().active([this] { goVersPL1Q7(); });
}

void PlusLoin1::goVersPL1Q7() {
    allerPage(8);
    questionEtiquettes(requis(QStringLiteral("questionPL1Q7")), descriptionPL1Q7(), 7);
}

void PlusLoin1::goVersBilan3() {
    finEtiquettes();
    allerPage(9);
    valider().active([this] { goVersPL1Q8(); });
}

void PlusLoin1::goVersPL1Q8() {
    allerPage(10);
    // goVersPL1Q6 took the keypad away, so it is added anew; the tangent flag set there is still
    // on.
    outils_.addClavierNum3(activite());
    figure_->drapeaux.valeurs = true;
    figure_->drapeaux.pointilles = true;
    figure_->effectueTraces();
    brancheRegle([this] { checkPL1Q8(); });
}

void PlusLoin1::goFinAllerPluLoin1() {
    outils_.removeClavierNum();
    allerPage(11);
}
