#include "app/Appli.h"
#include "app/FenetresModales.h"
#include "app/NumerosEcrans.h"
#include "app/Panneaux.h"
#include "platform/Stage.h"
#include "platform/System.h"
#include <algorithm>

Appli::Appli(Stage& stage)
    : stage_(stage), fenetres_(std::make_unique<FenetresModales>(*this)),
      panneaux_(std::make_unique<Panneaux>(*this)) {}

Appli::~Appli() {
    ecran_.reset();
    fenetres_->abandonne();
    retireNoeudsEcran(GardeFond::Non);
}

Node* Appli::scene() {
    return stage_.root();
}

/*---- Start-up ----*/

bool Appli::pleinEcranInteractif() {
    return sys::osName().contains(QStringLiteral("Windows"));
}

void Appli::demarrage() {
    ecranCourant_ = 1;
    // Tints, tint removal and arrays of numbers are part of the tweening facility; the window does no
    // scaling of its own and is anchored at the top left. Its size is read here, once.
    largeurScene = stage_.width();
    hauteurScene = stage_.height();
    designPoint = {1, 0x3BAEDA, 0x3BAEDA};
    designAngle = {0x7CBB46, 0.5};
    designAngleDroit = {0xE9573E, 1};
    designTriangle = {2, 0x65748B, 0xFFFFFF};
    btColor = {{0xA0D468, 0x7CBB46}, {0x4FC0EC, 0x3BAEDA}, {0xFB6E53, 0xE9573E}};
    btColorAP = {0x7CBB46, 0x7D5ABE, 0x3BAEDA, 0xE9573E};
    nom.clear();
    prenom.clear();
    numExoPourQRCode = 0;
    afficheEcran(ecran::Menu);
}

/*---- Screens ----*/

bool Appli::ecranExiste(int n) {
    return ecran::decrit(n).has_value();
}

void Appli::afficheEcran(int n) {
    changeEcran(n, GardeFond::Non);
}

void Appli::afficheEcranGardantFond(int n) {
    changeEcran(n, GardeFond::Oui);
}

void Appli::changeEcran(int n, GardeFond garde) {
    if (n == ecran::Demarrage || !ecranExiste(n)) return;
    const int generation = ++generation_;
    // What the leaving screen showed goes now, so the next screen is built on a clean stage.
    fenetres_->abandonne();
    panneaux_->abandonne();
    retireNoeudsEcran(garde);
    if (ecran_) {
        ecran_->libere();
        // The old screen's code may still be running (a quit handler): destroy it once it is done.
        std::shared_ptr<Ecran> old(std::move(ecran_));
        stage_.atSafePoint([old] {});
    }
    ecranCourant_ = n;
    std::unique_ptr<Ecran> e = fabriqueEcran ? fabriqueEcran(n, *this) : nullptr;
    if (generation == generation_) {
        ecran_ = std::move(e);
    } else if (e) {
        // The new screen left at once, from its own entry steps: it is already replaced.
        std::shared_ptr<Ecran> gone(std::move(e));
        stage_.atSafePoint([gone] {});
    }
}

void Appli::retireNoeudsEcran(GardeFond garde) {
    // Everything on the stage belongs to the screen being left, whether it came through the layout
    // functions or not, except the kept background and the shell's layers still finishing (a panel
    // that is closing).
    Node* root = stage_.root();
    Node* fondGarde = garde == GardeFond::Oui ? fond_.get() : nullptr;
    auto estCalque = [this](Node* n) {
        return std::any_of(calques_.begin(), calques_.end(),
                           [n](const Ref<Node>& r) { return r.get() == n; });
    };
    for (int i = root->numChildren() - 1; i >= 0; --i) {
        if (i >= root->numChildren()) continue;
        Node* n = root->childAt(i);
        if (n != fondGarde && !estCalque(n)) root->removeChild(n);
    }
    if (!fondGarde) fond_.reset();
}

/*---- Layout ----*/

int Appli::indexSousCalques() {
    Node* root = stage_.root();
    int index = root->numChildren();
    for (const Ref<Node>& r : calques_)
        if (Node* c = r.get(); c && c->parent() == root) index = std::min(index, root->childIndex(c));
    return index;
}

Node* Appli::chargeFond(std::unique_ptr<Node> asset) {
    if (!asset) return nullptr;
    fond_.reset();
    asset->setName(QStringLiteral("fond"));
    QRectF b = asset->bounds(asset.get());
    if (b.isNull() || b.width() <= 0 || b.height() <= 0) b = QRectF(0, 0, 1024, 768);
    asset->setScaleX(largeurScene / b.width());
    asset->setScaleY(hauteurScene / b.height());
    asset->setPos(-b.x() * asset->scaleX(), -b.y() * asset->scaleY());
    Node* f = asset.get();
    stage_.root()->insertChild(std::move(asset), 0);
    fond_ = Possede<Node>(f);
    return f;
}

Node* Appli::chargeContenu(std::unique_ptr<Node> asset, const QString& champ) {
    if (!asset) return nullptr;
    asset->setName(champ);
    asset->setScale(echelle());
    asset->setPos(largeurScene / 2, hauteurScene / 2);
    return ajouteSurScene(std::move(asset));
}

Node* Appli::ajouteSurScene(std::unique_ptr<Node> n) {
    if (!n) return nullptr;
    Node* raw = n.get();
    stage_.root()->insertChild(std::move(n), indexSousCalques());
    return raw;
}

Node* Appli::ajouteCalque(std::unique_ptr<Node> n) {
    if (!n) return nullptr;
    Node* raw = stage_.root()->addChild(std::move(n));
    std::erase_if(calques_, [](const Ref<Node>& r) { return !r; });
    calques_.emplace_back(raw);
    return raw;
}

/*---- Modal windows ----*/

void Appli::quitterExEnCours(std::function<void()> avantDeQuitter) {
    fenetres_->quitterExEnCours(std::move(avantDeQuitter));
}

void Appli::afficheBilanExo(int codeReponse, const QString& taReponse) {
    fenetres_->afficheBilanExo(codeReponse, taReponse);
}

void Appli::MembreBilan::operator()(int numErreur, int codeSuite, SuitesBilan suites) const {
    app_.afficheBilanQuestionAvec(style_, numErreur, codeSuite, std::move(suites));
}

void Appli::afficheBilanQuestionAvec(LigneErreur style, int numErreur, int codeSuite, SuitesBilan suites) {
    fenetres_->afficheBilanQuestion(style, numErreur, codeSuite, std::move(suites));
}

Node* Appli::addFondTrans() {
    return panneaux_->addFondTrans();
}

bool Appli::fenetreOuverte() const {
    return fenetres_->ouverte();
}
