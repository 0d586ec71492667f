#include "activities/Activite3.h"
#include "app/Appli.h"
#include "art/Ap03.h"
#include "art/Fonds.h"
#include "tools/InstancesCibles.h"
#include <algorithm>

namespace {
constexpr int V = LignesVraiFaux::Vrai, F = LignesVraiFaux::Faux;
constexpr int NbRapports = 6;
} // namespace

const std::vector<int> Activite3::choixQ1{1, 1, 2, 1, 2, 1};
// In ABC, right-angled at B: [BC], not [AB], is opposite the angle at A; BC/AB is its tangent and
// BC/AC its sine, which differ for every acute angle; for the angle at C, [AB] is opposite and [AC]
// the hypotenuse; a sine of an acute angle lies between 0 and 1; enlarging the triangle keeps its
// angles, hence their sines; the tangent grows with the angle.
const std::vector<int> Activite3::reponsesQ3{F, F, F, V, V, V, F};

Activite3::Activite3(Appli& app) : EcranActivite(app, LigneErreur::EssaieEncore) {
    definitSuites(
        {{1, [this] { goVersAP3Q2(); }}, {2, [this] { goVersAP3B1(); }}, {3, [this] { goVersAP3Q4(); }}});
    chargeAP03();
}

Activite3::~Activite3() {
    relacheTout();
}

Node* Activite3::groupe(int n) const {
    Node* p = activite();
    return p ? requiertEnfant(p, QStringLiteral("page%1").arg(n)) : nullptr;
}

/*---- Page 1: activity 1's figure ----*/

void Activite3::chargeAP03() {
    Node* page = charge(art::fondVert(), art::ap03("activite"));
    if (!page) return;
    Node* p1 = groupe(1);
    figure1_ = std::make_unique<FigureCosinus>(p1 ? requiertEnfant(p1, "triangle") : nullptr);
    figure1_->traceFigure();
    figure1_->activePressionD();
    figure1_->activePressionC();
    // No question here: the validate button only turns the page.
    valider().active([this] { goVersAP3Q1(); });
}

/*---- Question 1: the ratios that keep their value when D moves ----*/

void Activite3::goVersAP3Q1() {
    figure1_.reset();
    allerPage(2);
    Node* p2 = groupe(2);
    figure2_ = std::make_unique<FigureSinus>(p2 ? requiertEnfant(p2, "triangle") : nullptr);
    figure2_->traceFigure();
    figure2_->activePressionD();
    figure2_->activePressionC();
    // A ratio is chosen (or unchosen) as soon as its button is pressed.
    boutons_ = std::make_unique<Bascules>(
        p2, NbRapports, pagePortee(), [this] { selectAP3Q1(); }, QStringLiteral("bt0"),
        Bascules::Geste::Pression);
}

void Activite3::selectAP3Q1() {
    // The button has just changed look: the validate button answers while one at least is chosen.
    if (!boutons_) return;
    bool unChoisi = false;
    for (int k = 1; k <= NbRapports; ++k)
        unChoisi = unChoisi || boutons_->etat(k) == 2;
    if (!unChoisi)
        valider().desactive();
    else if (!valider().estActif())
        valider().active([this] { checkAP3Q1(); });
}

void Activite3::checkAP3Q1() {
    bilan(boutons_ && boutons_->nombreErreurs(choixQ1) == 0 ? 0 : 1, 1);
}

void Activite3::vireTriangle2() {
    if (figure2_) figure2_->desactiveTout();
}

/*---- Question 2: the definitions, from labels ----*/

void Activite3::goVersAP3Q2() {
    vireTriangle2();
    allerPage(3);
    boutons_.reset();
    figure2_.reset();
    // Validate mode B: the check stays hooked, the button takes the pointer once the four targets
    // are filled.
    questionEtiquettes(groupe(3), descriptionAP3Q2(), 2);
}

void Activite3::checkAP3Q2() {
    if (EtiquettesCibles* q = page() == 3 ? etiquettes() : nullptr) q->check();
}

/*---- The interlude ----*/

void Activite3::goVersAP3B1() {
    finEtiquettes();
    allerPage(4);
    valider().active([this] { goVersAP3Q3(); });
}

/*---- Question 3: seven true-or-false statements ----*/

void Activite3::goVersAP3Q3() {
    allerPage(5);
    questionVraiFaux(groupe(5), arrayRepVF, reponsesQ3, 3);
}

void Activite3::selectAP3Q3V(int i) {
    if (LignesVraiFaux* l = lignes()) l->selectV(i);
}

void Activite3::selectAP3Q3F(int i) {
    if (LignesVraiFaux* l = lignes()) l->selectF(i);
}

void Activite3::checkAP3Q3() {
    checkVraiFaux();
}

void Activite3::valideAP3Q3() {
    // Right only when every row is; with no question open, wrong.
    bilan(lignes() && lignes()->nombreErreurs(reponsesQ3) == 0 ? 0 : 1, 3);
}

/*---- The end ----*/

void Activite3::goVersAP3Q4() {
    finVraiFaux();
    allerPage(6);
}

/*---- Leaving ----*/

void Activite3::relacheTout() {
    figure1_.reset();
    figure2_.reset();
    boutons_.reset();
    finEtiquettes();
    finVraiFaux();
}

void Activite3::libere() {
    relacheTout();
    EcranActivite::libere();
}
