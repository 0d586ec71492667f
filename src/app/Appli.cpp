#include "app/Appli.h"
#include "platform/Stage.h"

Appli::Appli(Stage& stage) : stage_(stage) {}

Appli::~Appli() = default;

Node* Appli::scene() { return stage_.root(); }

void Appli::demarrage() {
    ecranCourant_ = 1;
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
    afficheEcran(2);
}

void Appli::afficheEcran(int n) {
    ecranCourant_ = n;
    if (ecran_) {
        // The old screen's code may still be running (a quit handler): destroy it once it is done.
        std::shared_ptr<Ecran> old(std::move(ecran_));
        stage_.atSafePoint([old] {});
    }
    if (fabriqueEcran) ecran_ = fabriqueEcran(n, *this);
}
