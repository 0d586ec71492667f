#include "activities/Activite2.h"
#include "app/Appli.h"
#include "art/Ap02.h"
#include "art/Fonds.h"
#include "platform/TextField.h"
#include "tools/InstancesCibles.h"

/*---- Answers ----*/

std::vector<int> Activite2::etatsAttendusQ4(const QString& f4) {
    // With AD × AC = AB × AE: AD = AB × AE / AC (=), AC ≠ AD × AB / AE, AB = AD × AC / f4 only when f4
    // is AE, AB = AD × AC / f3 only when f3 is AE (f4 is AB), AD/AB ≠ AC/AE, AD/AE = AB/AC,
    // AC/AE = AB/AD, AD × AB ≠ AC × AE. The page's statements say why, row by row.
    const bool f4EstAE = f4 == QStringLiteral("AE");
    return {1, 2, f4EstAE ? 1 : 2, f4EstAE ? 2 : 1, 2, 1, 1, 2};
}

bool Activite2::rapportSurligne(const QString& numerateur) {
    static const QStringList cotes{"AD", "AE", "AB", "AC"};
    return cotes.contains(numerateur);
}

/*---- Entering and leaving ----*/

Activite2::Activite2(Appli& app) : EcranActivite(app, LigneErreur::EssaieEncore) {
    choose = 0;
    arrayRepAP2Q2.clear();
    arrayRepAP2Q3.clear();
    definitSuites({{1, [this] { goVersAP2Q2(); }},
                   {2, [this] { goVersAP2Q3(); }},
                   {3, [this] { goVersAP2Q4(); }},
                   {4, [this] { goVersAP2Q5(); }}});
    chargeAP02();
}

Activite2::~Activite2() {
    libere();
}

void Activite2::libere() {
    // The scopes end first, so that no handler of the questions outlives them; the slots then stop a
    // drag still in progress and drop their own hooks.
    EcranActivite::libere();
    question1_.reset();
    bascules_.reset();
}

void Activite2::ecrit(const QString& chemin, const QString& texte) const {
    if (auto* t = requis<TextField>(chemin)) t->setText(texte);
}

/*---- Question 1: why the lines are parallel ----*/

void Activite2::chargeAP02() {
    if (!charge(art::fondViolet(), art::ap02("activite"))) return;
    question1_ = std::make_unique<ChoixMultiple>(requis("q1/question1"), 4, pagePortee(), [this](int) {
        if (choose == 0) choose = 1;
        waitForRepQ1();
    });
}

// The validate button wakes with the first choice, and stays awake whatever the pupil picks next.
void Activite2::waitForRepQ1() {
    if (choose == 1 && !valider().estActif()) valider().active([this] { valideAp2Q1(); });
}

void Activite2::valideAp2Q1() {
    bilan(question1_ && question1_->choix() == bonChoixQ1 ? 0 : 1, 1);
}

/*---- Question 2: the three equal ratios ----*/

void Activite2::goVersAP2Q2() {
    allerPage(2);
    question1_.reset();
    arrayRepAP2Q2.clear();
    questionEtiquettes(requis("q2"), descriptionAP2Q2(), 2);
}

void Activite2::checkAP2Q2() {
    if (EtiquettesCibles* q = ciblesQ2()) q->check();
}

/*---- Question 3: the cross products ----*/

void Activite2::goVersAP2Q3() {
    // Question 2's answer, judged right, is what questions 3 and 4 work on.
    if (page() == 2) arrayRepAP2Q2 = finEtiquettes();
    allerPage(3);
    for (int i = 1; i <= 6; ++i)
        ecrit(QStringLiteral("q3/t%1").arg(i), arrayRepAP2Q2.value(i - 1));
    for (int i = 1; i <= 3; ++i)
        if (Node* sel = requis(QStringLiteral("q3/sel%1").arg(i)))
            sel->setLook(rapportSurligne(arrayRepAP2Q2.value(i - 1)) ? 2 : 1);
    arrayRepAP2Q3.clear();
    // prod1 lies on its target from the start: a first count says so, or that target would take a
    // second label before any drop had been counted.
    questionEtiquettes(requis("q3"), descriptionAP2Q3(), 3)->checkCibles();
}

void Activite2::checkAP2Q3() {
    if (EtiquettesCibles* q = ciblesQ3()) q->check();
}

/*---- Question 4: what the equality gives ----*/

void Activite2::goVersAP2Q4() {
    if (page() == 3) arrayRepAP2Q3 = finEtiquettes();
    allerPage(4);
    for (int i = 1; i <= 4; ++i) {
        ecrit(QStringLiteral("q4/t%1").arg(i), arrayRepAP2Q3.value(i - 1));
        ecrit(QStringLiteral("q4/f%1").arg(i), arrayRepAP2Q3.value(i - 1));
    }
    bascules_ = std::make_unique<Bascules>(requis("q4"), 8, pagePortee());
    valider().active([this] { checkAP2Q4(); });
}

void Activite2::checkAP2Q4() {
    if (!bascules_) return;
    auto* f4 = requis<TextField>("q4/f4");
    bilan(bascules_->nombreErreurs(etatsAttendusQ4(f4 ? f4->text() : QString())), 4);
}

/*---- The end ----*/

void Activite2::goVersAP2Q5() {
    allerPage(5);
    bascules_.reset();
}
