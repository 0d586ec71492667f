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

Activite1::Activite1(Appli& app) : app_(app) {
    arrayRepVF.assign(5, 0);
    question_courante = 1;
    chargeAP01();
}

Activite1::~Activite1() {
    // Connections go with the members; the figure also ends a drag still in progress.
    figure_.reset();
    lignes_.reset();
}

Node* Activite1::enfant(const QString& nom) const {
    Node* a = activite_.get();
    return a ? a->find(nom) : nullptr;
}

/*---- Building the screen ----*/

void Activite1::chargeAP01() {
    fond_ = Ref<Node>(app_.chargeFond(art::fondBleu()));
    activite_ = Ref<Node>(app_.chargeContenu(art::ap01("activite"), "activite"));
    Node* page = activite_.get();
    figure_ = std::make_unique<FigureCosinus>(page ? page->child("triangle") : nullptr);
    lignes_ = std::make_unique<LignesVraiFaux>(page, arrayRepVF, [this] { apresChoix(); });
    if (!page) return;
    page->setLook(1);

    figure_->traceFigure();
    figure_->activePressionD();
    figure_->activePressionC();

    lignes_->reinitialise(4);
    lignes_->active(4);

    if (Node* q = page->child("btQuitter"))
        quitter_ = q->on(PointerType::Click, [this](const PointerEvent&) { quitterAP1(); });
    desactiveValider();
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
    if (lignes_->toutesRepondues(4) && !valider_) activeValider(&Activite1::valideAP1Q1);
}

void Activite1::checkAP1Q2() {
    if (lignes_->toutesRepondues(4) && !valider_) activeValider(&Activite1::valideAP1Q2);
}

void Activite1::checkAP1Q4() {
    if (lignes_->toutesRepondues(3) && !valider_) activeValider(&Activite1::valideAP1Q4);
}

void Activite1::activeValider(void (Activite1::*jugement)()) {
    Node* b = activite_ ? activite_->child("btValider") : nullptr;
    if (!b) return;
    b->setLook(2);
    b->setMouseEnabled(true);
    valider_ = b->on(PointerType::Click, [this, jugement](const PointerEvent&) { (this->*jugement)(); });
}

void Activite1::desactiveValider() {
    valider_.reset();
    if (Node* b = activite_ ? activite_->child("btValider") : nullptr) {
        b->setLook(1);
        b->setMouseEnabled(false);
    }
}

/*---- Judgement ----*/

void Activite1::valideAP1Q1() {
    afficheBilanQuestion(lignes_->nombreErreurs(reponsesQ1), 1);
}

void Activite1::valideAP1Q2() {
    afficheBilanQuestion(lignes_->nombreErreurs(reponsesQ2), 2);
}

void Activite1::valideAP1Q4() {
    afficheBilanQuestion(lignes_->nombreErreurs(reponsesQ4), 4);
}

void Activite1::afficheBilanQuestion(int numErreur, int codeSuite) {
    app_.afficheBilanQuestion(
        numErreur, codeSuite,
        {{1, [this] { goVersAP1Q2(); }}, {2, [this] { goVersAP1Q3(); }}, {4, [this] { goVersAP1Bilan(); }}});
}

/*---- Pages ----*/

void Activite1::goVersAP1Q2() {
    Node* page = activite_.get();
    if (!page) return;
    valider_.reset();
    page->setLook(2);
    desactiveValider();
    arrayRepVF.assign(5, 0);
    lignes_->reinitialise(4);
    question_courante = 2;
}

void Activite1::goVersAP1Q3() {
    Node* page = activite_.get();
    if (!page) return;
    lignes_->desactive();
    valider_.reset();
    // C now answers question 3; a drag in progress (there is none once the window is closed) ends.
    figure_->finGlisse();
    figure_->activePressionC([this] { startDraggingC2(); });
    page->setLook(3);
    desactiveValider();
    arrayRepVF.assign(5, 0);
    question_courante = 3;
    montreAjout(false);
}

void Activite1::valideAP1Q3() {
    Node* page = activite_.get();
    if (!page) return;
    valider_.reset();
    figure_->finGlisse();
    figure_->activePressionC();
    page->setLook(4);
    desactiveValider();
    question_courante = 4;
    lignes_->reinitialise(3);
    lignes_->active(3);
}

void Activite1::goVersAP1Bilan() {
    Node* page = activite_.get();
    if (!page) return;
    figure_->desactiveTout();
    valider_.reset();
    lignes_->desactive();
    page->setLook(5);
}

/*---- The table of cosines ----*/

void Activite1::montreAjout(bool visible) {
    Node* b = enfant("btAjout");
    if (!b) return;
    b->setVisible(visible);
    if (visible)
        ajout_ = b->on(PointerType::Click, [this](const PointerEvent&) { ajouterValeurDansTableau(); });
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
    if (auto* v = dynamic_cast<TextField*>(enfant(QStringLiteral("val%1").arg(cellule))))
        v->setText(tableau[cellule - 1].cosinus);
    for (size_t i = 0; i < tableau.size(); ++i) {
        auto* v = dynamic_cast<TextField*>(enfant(QStringLiteral("val%1").arg(i + 1)));
        if (!v || v->text() != tableau[i].cosinus) return;
    }
    montreAjout(false);
    activeValider(&Activite1::valideAP1Q3);
}

/*---- Leaving ----*/

void Activite1::quitterAP1() {
    quitter_.reset();
    valider_.reset();
    ajout_.reset();
    figure_->desactiveTout();
    lignes_->desactive();
    app_.retourMenu();
}
