#include "activities/Activite4.h"
#include "app/Appli.h"
#include "app/NumerosEcrans.h"
#include "art/Ap04.h"
#include "art/Fonds.h"
#include "tools/InstancesCibles.h"

// In ABC right-angled at B, [BC] is opposite the angle x and [AB] adjacent to it (b2 and b3 on
// their second look); the product BC/AC × AC/AB simplifies by AC, and the ratio BC/AB does not
// change when the triangle is enlarged (b1 and b4 on their first look).
const std::vector<int> Activite4::reponsesQ4{1, 2, 2, 1};

Activite4::Activite4(Appli& app) : ActiviteGuidee(app, LigneErreur::EssaieEncore) {
    definitSuites({{1, [this] { goVersAP4Q2(); }},
                   {2, [this] { goVersAP4Q3(); }},
                   {3, [this] { goVersAP4Q4(); }},
                   {4, [this] { goVersAP4Q5(); }},
                   {5, [this] { goVersAP4Bilan(); }}});
    chargeAP04();
}

Activite4::~Activite4() {
    bascules_.reset();
}

void Activite4::libere() {
    bascules_.reset();
    ActiviteGuidee::libere();
}

/*---- Page 1: the two ways on ----*/

void Activite4::chargeAP04() {
    if (!charge(art::fondRouge(), art::ap04("activite"))) return;
    // Both buttons go with page 1: once the questions are chosen, activity 5 is reached only by
    // opening this activity again.
    pagePortee().clic(requis("bt02"), [this] { chargeAP4Q1(); });
    pagePortee().clic(requis("bt01"), [this] { gotoAP5(); });
}

void Activite4::gotoAP5() {
    libere();
    app_.afficheEcranGardantFond(ecran::Activite5);
}

/*---- The questions ----*/

void Activite4::chargeAP4Q1() {
    allerPage(2);
    questionEtiquettes(QStringLiteral("q1"), descriptionAP4Q1(), 1);
}

void Activite4::goVersAP4Q2() {
    allerPage(3);
    questionChoix(QStringLiteral("q2/question2"), 3, [this] { valideAP4Q2(); });
}

void Activite4::valideAP4Q2() {
    valideChoix(choixJusteQ2, 2);
}

void Activite4::goVersAP4Q3() {
    allerPage(4);
    questionEtiquettes(QStringLiteral("q3"), descriptionAP4Q3(), 3);
}

void Activite4::goVersAP4Q4() {
    finQuestion();
    allerPage(5);
    bascules_ = std::make_unique<Bascules>(activite(), 4, pagePortee());
    valider().active([this] { checkAP4Q4(); });
}

void Activite4::basculeSwipeAP4Q4(Node* b) {
    if (!bascules_ || page() != 5 || !b) return;
    for (int i = 1; i <= bascules_->nombre(); ++i)
        if (bascules_->bascule(i) == b) bascules_->basculeSwipe(b);
}

void Activite4::checkAP4Q4() {
    if (bascules_) bilan(bascules_->nombreErreurs(reponsesQ4), 4);
}

void Activite4::goVersAP4Q5() {
    allerPage(6);
    if (bascules_) {
        bascules_->gele(2, 2);
        bascules_->gele(3, 2);
    }
    questionEtiquettes(QStringLiteral("q5"), descriptionAP4Q5(), 5);
}

void Activite4::goVersAP4Bilan() {
    finQuestion();
    allerPage(7);
}
