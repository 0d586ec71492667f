/*
 * Builds the main menu screen and runs its entries. The constructor lays the background, then the
 * title bar, then the menu, which is scaled to the height the title bar leaves, so that order
 * matters. initMenu puts every entry in its resting look and ties press, roll-out and click to it;
 * the feedback methods then tween the entry's parts by name. A click goes through goFrame, which
 * clears the menu before asking the application for the next screen. The connections held here are
 * what keep the entry handlers registered.
 */
#include "app/EcranMenu.h"
#include "app/Appli.h"
#include "app/NumerosEcrans.h"
#include "app/Panneaux.h"
#include "art/Fonds.h"
#include "art/Menu01.h"
#include "art/Titre.h"
#include "platform/Stage.h"

namespace {

// Look of `indicateur` on tp1 to tp6.
constexpr int LookIndicateur[6] = {2, 3, 3, 2, 1, 1};

// Returns the running tween by reference, so callers chain their target values onto it and every
// feedback effect shares one duration.
Tween& anime(Node* n) {
    return Stage::current().tween(n).duration(EcranMenu::DureePression);
}

} // namespace

EcranMenu::EcranMenu(Appli& app) : app_(app) {
    app_.chargeFond(art::fondMenu());
    addTitre();
    addMenu();
}

EcranMenu::~EcranMenu() {
    connexions_.clear();
}

// Reads a single digit: "btAP3" at position 4 gives 3, while "tp12" at position 2 would give 1.
// The callers reject 0, so a name without a digit there changes nothing.
int EcranMenu::numeroEntree(const QString& nom, int position) {
    if (position < 0 || position >= nom.size() || !nom.at(position).isDigit()) return 0;
    return nom.at(position).digitValue();
}

int EcranMenu::ecranDeLEntree(const QString& nom) {
    return ecran::ecranDeLEntree(nom);
}

/*---- Building ----*/

void EcranMenu::addTitre() {
    auto t = art::titre();
    const QRectF b = t->bounds(t.get());
    // Full width, proportions kept, top-left corner at the screen's.
    const double s = b.width() > 0 ? app_.largeurScene / b.width() : 1;
    t->setScale(s);
    // Cancels the artwork's own offset: with bounds starting at x = -10 and a scale of 2, the node
    // sits at x = 20 and its left edge at 0.
    t->setPos(-b.x() * s, -b.y() * s);
    Node* titre = app_.ajouteSurScene(std::move(t));
    titre_ = Possede<Node>(titre);
    app_.panneaux().activeBoutonsTitre(titre);
}

void EcranMenu::addMenu() {
    auto m = art::menu01();
    const QRectF b = m->bounds(m.get());
    // Needs addTitre to have run; without a title bar the height counts as 0 and the menu takes
    // the whole screen height. With a 68-pixel bar on a 768-pixel screen, artwork 350 units high
    // gets a scale of (768 - 68) / 350 = 2.
    const double hauteurTitre = titre_ ? titre_->bounds(nullptr).height() : 0;
    // One scale that fills the height left under the title bar; the middle of the top edge, the
    // menu's reference point, at the middle of the title bar's lower edge.
    const double s = b.height() > 0 ? (app_.hauteurScene - hauteurTitre) / b.height() : 1;
    m->setScale(s);
    m->setPos(app_.largeurScene / 2, hauteurTitre);
    menu_ = Possede<Node>(app_.ajouteSurScene(std::move(m)));
    initMenu();
}

void EcranMenu::initMenu() {
    Node* m = menu_.get();
    if (!m) return;
    // Dropping the earlier registrations first means a second call does not make an entry react
    // twice.
    connexions_.clear();
    auto relie = [this](Node* e, void (EcranMenu::*over)(Node*), void (EcranMenu::*out)(Node*), int ecran) {
        Ref<Node> ref(e);
        connexions_.push_back(e->on(PointerType::Press, [this, ref, over](const PointerEvent&) {
            if (Node* n = ref.get()) (this->*over)(n);
        }));
        connexions_.push_back(e->on(PointerType::RollOut, [this, ref, out](const PointerEvent&) {
            if (Node* n = ref.get()) (this->*out)(n);
        }));
        connexions_.push_back(e->on(PointerType::Click, goFrame(ecran)));
    };
    // Activities 1 to 4 open screens 5 to 8. The colour arrays are indexed without a check here,
    // so Appli::demarrage must have filled them before this screen is built.
    for (int n = 1; n <= 4; ++n)
        if (Node* e = m->child(QStringLiteral("btAP%1").arg(n))) {
            e->setLook(n);
            e->setMouseChildren(false);
            if (Node* f = e->child(QStringLiteral("fond"))) f->removeTint();
            if (Node* c = e->child(QStringLiteral("cercle"))) c->setTint(app_.btColorAP[n - 1]);
            relie(e, &EcranMenu::btAP_over, &EcranMenu::btAP_out, 4 + n);
        }
    // Exercises 1 to 3 open screens 10 to 12. The resting tints set here must stay the same as
    // those te_out returns to, or an entry would look different after its first press.
    for (int n = 1; n <= 3; ++n)
        if (Node* e = m->child(QStringLiteral("te%1").arg(n))) {
            e->setLook(n);
            e->setMouseChildren(false);
            if (Node* f = e->child(QStringLiteral("fond"))) f->setTint(app_.btColor[n - 1].first);
            if (Node* c = e->child(QStringLiteral("cercle"))) c->setTint(app_.btColor[n - 1].second);
            relie(e, &EcranMenu::te_over, &EcranMenu::te_out, 9 + n);
        }
    // Problems 1 to 6 open screens 13 to 18. The scale and height of `icone` are not set here, so
    // the artwork has to rest at the values tp_out restores: scale 1 and YIconeRepos.
    for (int n = 1; n <= 6; ++n)
        if (Node* e = m->child(QStringLiteral("tp%1").arg(n))) {
            e->setMouseChildren(false);
            if (Node* i = e->child(QStringLiteral("icone"))) i->setLook(n);
            if (Node* t = e->child(QStringLiteral("texte"))) t->setLook(n);
            if (Node* d = e->child(QStringLiteral("indicateur"))) d->setLook(LookIndicateur[n - 1]);
            relie(e, &EcranMenu::tp_over, &EcranMenu::tp_out, 12 + n);
        }
    if (Node* e = m->child(QStringLiteral("btPlus1"))) {
        e->setMouseChildren(false);
        if (Node* f = e->child(QStringLiteral("fond"))) f->setTint(art::CouleurPlus1);
        relie(e, &EcranMenu::plus_over, &EcranMenu::plus_out1, 20);
    }
    if (Node* e = m->child(QStringLiteral("btPlus2"))) {
        e->setMouseChildren(false);
        if (Node* f = e->child(QStringLiteral("fond"))) f->setTint(art::CouleurPlus2);
        relie(e, &EcranMenu::plus_over, &EcranMenu::plus_out2, 21);
    }
}

// n must name an existing screen: afficheEcran ignores unknown numbers, and the menu is already
// gone by then.
Node::PointerListener EcranMenu::goFrame(int n) {
    return [this, n](const PointerEvent&) {
        clearMenu();
        app_.afficheEcran(n);
    };
}

// Leaves the background alone; Appli removes it when the screen changes.
void EcranMenu::clearMenu() {
    connexions_.clear();
    app_.panneaux().desactiveBoutonsTitre();
    titre_.reset();
    menu_.reset();
}

/*---- Press feedback ----*/

void EcranMenu::btAP_over(Node* e) {
    if (Node* f = e->child(QStringLiteral("fond"))) anime(f).tint(TonPressionAP);
    if (Node* c = e->child(QStringLiteral("cercle"))) anime(c).tint(TonCerclePression);
}

void EcranMenu::btAP_out(Node* e) {
    const int n = numeroEntree(e->name(), 4);
    if (n < 1 || n > static_cast<int>(app_.btColorAP.size())) return;
    if (Node* f = e->child(QStringLiteral("fond"))) anime(f).removeTint();
    if (Node* c = e->child(QStringLiteral("cercle"))) anime(c).tint(app_.btColorAP[n - 1]);
}

// The circle takes the colour the background had at rest, so the entry keeps its hue while its
// background darkens.
void EcranMenu::te_over(Node* e) {
    const int n = numeroEntree(e->name(), 2);
    if (n < 1 || n > static_cast<int>(app_.btColor.size())) return;
    if (Node* f = e->child(QStringLiteral("fond"))) anime(f).tint(TonPression);
    if (Node* c = e->child(QStringLiteral("cercle"))) anime(c).tint(app_.btColor[n - 1].first);
}

void EcranMenu::te_out(Node* e) {
    const int n = numeroEntree(e->name(), 2);
    if (n < 1 || n > static_cast<int>(app_.btColor.size())) return;
    if (Node* f = e->child(QStringLiteral("fond"))) anime(f).tint(app_.btColor[n - 1].first);
    if (Node* c = e->child(QStringLiteral("cercle"))) anime(c).tint(app_.btColor[n - 1].second);
}

// The icon doubles in size and moves to the entry's origin while the text and the indicator fade
// out to leave it the room.
void EcranMenu::tp_over(Node* e) {
    if (Node* f = e->child(QStringLiteral("fond"))) anime(f).tint(TonPression);
    if (Node* i = e->child(QStringLiteral("icone")))
        anime(i).to(Prop::ScaleX, 2).to(Prop::ScaleY, 2).to(Prop::Y, 0);
    if (Node* t = e->child(QStringLiteral("texte"))) anime(t).to(Prop::Alpha, 0);
    if (Node* d = e->child(QStringLiteral("indicateur"))) anime(d).to(Prop::Alpha, 0);
}

void EcranMenu::tp_out(Node* e) {
    if (Node* f = e->child(QStringLiteral("fond"))) anime(f).removeTint();
    if (Node* i = e->child(QStringLiteral("icone")))
        anime(i).to(Prop::ScaleX, 1).to(Prop::ScaleY, 1).to(Prop::Y, YIconeRepos);
    if (Node* t = e->child(QStringLiteral("texte"))) anime(t).to(Prop::Alpha, 1);
    if (Node* d = e->child(QStringLiteral("indicateur"))) anime(d).to(Prop::Alpha, 1);
}

// Both entries share this press effect but need separate leave handlers, because their resting
// colours differ.
void EcranMenu::plus_over(Node* e) {
    if (Node* f = e->child(QStringLiteral("fond"))) anime(f).tint(TonPression);
}

void EcranMenu::plus_out1(Node* e) {
    if (Node* f = e->child(QStringLiteral("fond"))) anime(f).tint(art::CouleurPlus1);
}

void EcranMenu::plus_out2(Node* e) {
    if (Node* f = e->child(QStringLiteral("fond"))) anime(f).tint(art::CouleurPlus2);
}
