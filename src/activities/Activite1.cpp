#include "activities/Activite1.h"
#include "activities/GeometrieCosinus.h"
#include "app/Appli.h"
#include "art/Ap01.h"
#include "art/Fonds.h"
#include "platform/TextField.h"

namespace {
constexpr int V = LignesVraiFaux::Vrai, F = LignesVraiFaux::Faux;
} // namespace

// Question 1: [AB] is not the hypotenuse of ABC, [AB] is adjacent to the angle at A, [DE] is not
// adjacent to it in ADE, [AE] is the hypotenuse of ADE. Question 2: four facts of the figure, all
// true. Question 4: three misreadings of the table, all false.
const std::vector<int> Activite1::reponsesQ1{F, V, F, V};
const std::vector<int> Activite1::reponsesQ2{V, V, V, V};
const std::vector<int> Activite1::reponsesQ4{F, F, F};

Activite1::Activite1(Appli& app) : EcranActivite(app, LigneErreur::CompteLesErreurs) {
    arrayRepVF.assign(5, 0);
    question_courante = 1;
    definitSuites(
        {{1, [this] { goVersAP1Q2(); }}, {2, [this] { goVersAP1Q3(); }}, {4, [this] { goVersAP1Bilan(); }}});
    chargeAP01();
}

Activite1::~Activite1() {
    // The figure also ends a drag still in progress.
    figure_.reset();
    lignes_.reset();
}

/*---- Building the screen ----*/

void Activite1::chargeAP01() {
    Node* page = charge(art::fondBleu(), art::ap01("activite"));
    figure_ = std::make_unique<FigureCosinus>(page ? requiertEnfant(page, "triangle") : nullptr);
    lignes_ = std::make_unique<LignesVraiFaux>(page, arrayRepVF, [this] { apresChoix(); });
    if (!page) return;
    btAjout_ = requis("btAjout");

    figure_->traceFigure();
    figure_->activePressionD();
    figure_->activePressionC();

    lignes_->reinitialise(4);
    lignes_->active(4);
}

/*---- True-or-false rows ----*/

void Activite1::selectV(int i) {
    lignes_->selectV(i);
}

void Activite1::selectF(int i) {
    lignes_->selectF(i);
}

void Activite1::apresChoix() {
    switch (question_courante) {
    case 1:
        checkAP1Q1();
        break;
    case 2:
        checkAP1Q2();
        break;
    case 4:
        checkAP1Q4();
        break;
    default:
        break;
    }
}

void Activite1::checkAP1Q1() {
    if (lignes_->toutesRepondues(4) && !valider().estActif()) valider().active([this] { valideAP1Q1(); });
}

void Activite1::checkAP1Q2() {
    if (lignes_->toutesRepondues(4) && !valider().estActif()) valider().active([this] { valideAP1Q2(); });
}

void Activite1::checkAP1Q4() {
    if (lignes_->toutesRepondues(3) && !valider().estActif()) valider().active([this] { valideAP1Q4(); });
}

/*---- Judgement ----*/

void Activite1::valideAP1Q1() {
    bilan(lignes_->nombreErreurs(reponsesQ1), 1);
}

void Activite1::valideAP1Q2() {
    bilan(lignes_->nombreErreurs(reponsesQ2), 2);
}

void Activite1::valideAP1Q4() {
    bilan(lignes_->nombreErreurs(reponsesQ4), 4);
}

/*---- Pages ----*/

void Activite1::goVersAP1Q2() {
    allerPage(2);
    arrayRepVF.assign(5, 0);
    lignes_->reinitialise(4);
    question_courante = 2;
}

void Activite1::goVersAP1Q3() {
    lignes_->desactive();
    // C now answers question 3; a drag in progress (there is none once the window is closed) ends.
    figure_->finGlisse();
    figure_->activePressionC([this] { startDraggingC2(); });
    allerPage(3);
    arrayRepVF.assign(5, 0);
    question_courante = 3;
    montreAjout(false);
}

void Activite1::valideAP1Q3() {
    figure_->finGlisse();
    figure_->activePressionC();
    allerPage(4);
    question_courante = 4;
    lignes_->reinitialise(3);
    lignes_->active(3);
}

void Activite1::goVersAP1Bilan() {
    figure_->desactiveTout();
    lignes_->desactive();
    allerPage(5);
}

/*---- The table of cosines ----*/

void Activite1::montreAjout(bool visible) {
    if (!btAjout_) return;
    btAjout_->setVisible(visible);
    if (visible)
        ajout_ =
            btAjout_->on(PointerType::Click, [this](const PointerEvent&) { ajouterValeurDansTableau(); });
    else
        ajout_.reset();
}

void Activite1::startDraggingC2() {
    montreAjout(false);
    Node* b = figure_->point("ptB");
    if (!b) return;
    figure_->glisse(figure_->point("ptC"), geometrieCosinus::zoneC({b->x(), b->y()}),
                    [this] { stopDraggingC2(); });
}

void Activite1::stopDraggingC2() {
    figure_->finGlisse();
    Node* c = figure_->point("ptC");
    if (!c) return;
    // The angle where C was let go (the release may have moved it since the last redraw).
    angleDegre = geometrieCosinus::angleArrondi(figure_->mesures().angleAlpha);
    if (const auto h = geometrieCosinus::hauteurAimantee(angleDegre)) {
        c->setY(*h);
        montreAjout(true);
    } else {
        montreAjout(false);
    }
    figure_->traceFigure();
}

void Activite1::ajouterValeurDansTableau() {
    const int cellule = geometrieCosinus::caseTableau(angleDegre);
    if (cellule == 0) return;
    const auto& tableau = geometrieCosinus::tableauCosinus();
    if (auto* v = requis<TextField>(QStringLiteral("val%1").arg(cellule)))
        v->setText(tableau[cellule - 1].cosinus);
    for (size_t i = 0; i < tableau.size(); ++i) {
        auto* v = requis<TextField>(QStringLiteral("val%1").arg(i + 1));
        if (!v || v->text() != tableau[i].cosinus) return;
    }
    montreAjout(false);
    valider().active([this] { valideAP1Q3(); });
}

/*---- Leaving ----*/

void Activite1::quitter() {
    ajout_.reset();
    figure_->desactiveTout();
    lignes_->desactive();
    EcranActivite::quitter();
}
