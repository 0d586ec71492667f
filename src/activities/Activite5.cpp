/*
 * Runs eight pages in a row, with label questions on pages 1, 3 and 5 and multiple choices on
 * pages 2, 4 and 6. Each judgement passes a continuation code to the feedback window, and code n
 * leads to page n + 1. Page 7 has nothing to judge: its validate button turns straight to page 8.
 */
#include "activities/Activite5.h"
#include "art/Ap05.h"
#include "tools/InstancesCibles.h"

Activite5::Activite5(Appli& app) : ActiviteGuidee(app, LigneErreur::EssaieEncore) {
    definitSuites({{1, [this] { goVersAP5Q2(); }},
                   {2, [this] { goVersAP5Q3(); }},
                   {3, [this] { goVersAP5Q4(); }},
                   {4, [this] { goVersAP5Q5(); }},
                   {5, [this] { goVersAP5Q6(); }},
                   {6, [this] { goVersAP5Q7(); }}});
    chargeAP05();
}

void Activite5::chargeAP05() {
    // No background of its own: activity 4's stays under the page, and goes when this screen does.
    if (!charge(nullptr, art::ap05("activite"))) return;
    questionEtiquettes(QStringLiteral("q1"), descriptionAP5Q1(), 1);
}

void Activite5::goVersAP5Q2() {
    allerPage(2);
    questionChoix(QStringLiteral("q2/question2"), 3, [this] { valideAP5Q2(); });
}

void Activite5::valideAP5Q2() {
    valideChoix(choixJusteQ2, 2);
}

void Activite5::goVersAP5Q3() {
    allerPage(3);
    questionEtiquettes(QStringLiteral("q3"), descriptionAP5Q3(), 3);
}

void Activite5::goVersAP5Q4() {
    allerPage(4);
    questionChoix(QStringLiteral("q4/question2"), 3, [this] { valideAP5Q4(); });
}

void Activite5::valideAP5Q4() {
    valideChoix(choixJusteQ4, 4);
}

void Activite5::goVersAP5Q5() {
    allerPage(5);
    questionEtiquettes(QStringLiteral("q5"), descriptionAP5Q5(), 5);
}

void Activite5::goVersAP5Q6() {
    allerPage(6);
    questionChoix(QStringLiteral("q6/question2"), 3, [this] { valideAP5Q6(); });
}

void Activite5::valideAP5Q6() {
    valideChoix(choixJusteQ6, 6);
}

void Activite5::goVersAP5Q7() {
    // No new question opens on page 7 to end the one before, so it is ended here. The validate
    // button is hooked after allerPage, which would otherwise switch it off again.
    finQuestion();
    allerPage(7);
    valider().active([this] { goVersAP5Bilan(); });
}

void Activite5::goVersAP5Bilan() {
    allerPage(8);
}
