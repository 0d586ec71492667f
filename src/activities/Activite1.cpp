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
    definitSuites(
        {{1, [this] { goVersAP1Q2(); }}, {2, [this] { goVersAP1Q3(); }}, {4, [this] { goVersAP1Bilan(); }}});
    chargeAP01();
}

void Activite1::chargeAP01() {
    Node* page = charge(art::fondBleu(), art::ap01("activite"));
    figure_ = std::make_unique<FigureCosinus>(page ? requiertEnfant(page, "triangle") : nullptr);
    figure_->traceFigure();
    figure_->activePressionD();
    question(1, reponsesQ1);
}

void Activite1::libere() {
    figure_->desactiveTout();
    EcranActivite::libere();
}

/*---- Questions 1, 2 and 4: true-or-false rows ----*/

void Activite1::question(int n, const std::vector<int>& reponses) {
    if (n > 1) allerPage(n);
    question_courante = n;
    // A drag of question 3 in progress (there is none once the window is closed) ends.
    figure_->finGlisse();
    figure_->activePressionC();
    questionVraiFaux(activite(), arrayRepVF, reponses, n);
}

void Activite1::checkSiCourante(int n) {
    if (question_courante == n && page() == n) checkVraiFaux();
}

void Activite1::valideSiCourante(int n) {
    if (question_courante == n && page() == n) valideVraiFaux();
}

void Activite1::goVersAP1Q2() {
    question(2, reponsesQ2);
}

void Activite1::valideAP1Q3() {
    question(4, reponsesQ4);
}

void Activite1::goVersAP1Bilan() {
    figure_->desactiveTout();
    allerPage(5);
}

/*---- Question 3: the table of cosines ----*/

void Activite1::goVersAP1Q3() {
    allerPage(3);
    question_courante = 3;
    arrayRepVF.assign(5, 0);
    // C now answers question 3; the add button, hidden until C is let go at an angle of the table.
    figure_->activePressionC([this] { startDraggingC2(); });
    pagePortee().clic(requis("btAjout"), [this] { ajouterValeurDansTableau(); });
    montreAjout(false);
}

void Activite1::montreAjout(bool visible) {
    if (Node* b = requis("btAjout")) b->setVisible(visible);
}

void Activite1::startDraggingC2() {
    montreAjout(false);
    if (Node* b = figure_->point("ptB"))
        figure_->glisse(figure_->point("ptC"), geometrieCosinus::zoneC({b->x(), b->y()}),
                        [this] { stopDraggingC2(); });
}

void Activite1::stopDraggingC2() {
    // The angle where C was let go (the release may have moved it since the last redraw), C snapped to
    // the exact height of an angle of the table.
    angleDegre = geometrieCosinus::angleArrondi(figure_->mesures().angleAlpha);
    const auto h = geometrieCosinus::hauteurAimantee(angleDegre);
    if (Node* c = figure_->point("ptC"); c && h) c->setY(*h);
    montreAjout(h.has_value());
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
