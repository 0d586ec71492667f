/*
 * Types into one target field and erases from it, on behalf of keypads that bring their own
 * drawing and handlers. A derived keypad chooses the field with setCible, then calls relieTouches,
 * which labels the keys and gets their listeners from the virtual functions; those listeners come
 * back to tape and efface. The field's text is the only record of the entry, "?" standing for
 * none.
 */
#include "tools/Clavier.h"
#include "platform/Acces.h"
#include "tools/Allumage.h"

namespace {
constexpr Color AllumeFond = 0x4FC0EC, AllumeLabel = 0xFFFFFF;
constexpr Color RetourAllume = 0xA57EE8, RetourRepos = 0xFB6E53;
} // namespace

Clavier::Clavier(Node* hote, std::unique_ptr<Node> dessin, int limite) : limite_(limite) {
    noeud_ = Possede<Node>(hote, std::move(dessin));
}

Clavier::~Clavier() {
    // Listeners first, then the keypad's node (the owning handle removes it).
    connexions_.clear();
}

QString Clavier::texte() const {
    return cible_ ? cible_->text() : QString();
}

void Clavier::vide() {
    if (TextField* c = cible_.get()) c->setText(Vide);
}

// Must not be called from this class's own constructor: handlerTouche and handlerRetour are pure
// virtual until the derived part exists.
void Clavier::relieTouches() {
    Node* n = noeud_.get();
    if (!n) return;
    for (int i = 0; i <= 11; ++i) {
        // Number 10 is passed over, and bt11 is the comma.
        if (i == 10) continue;
        Node* touche = n->child(QStringLiteral("bt%1").arg(i));
        if (!touche) continue;
        const QString label = i == 11 ? QStringLiteral(",") : QString::number(i);
        if (auto* val = touche->childAs<TextField>("val")) val->setText(label);
        touche->setMouseChildren(false);
        connexions_.push_back(touche->on(PointerType::Press, handlerTouche(touche, label)));
    }
    if (Node* retour = n->child("btBack")) {
        retour->setMouseChildren(false);
        connexions_.push_back(retour->on(PointerType::Press, handlerRetour(retour)));
    }
}

void Clavier::tape(Node* touche, const QString& label) {
    TextField* c = cible_.get();
    if (!c) return;
    // With a limit of 2, "?" becomes "7", then "75"; a third key changes nothing and stays unlit.
    if (c->text() == Vide)
        c->setText(label);
    else if (c->text().size() < limite_)
        c->setText(c->text() + label);
    else
        return;
    allumeTouche(touche, AllumeFond, AllumeLabel);
}

void Clavier::efface(Node* touche) {
    if (TextField* c = cible_.get()) {
        const QString t = c->text();
        c->setText(t.size() <= 1 ? Vide : t.left(t.size() - 1));
    }
    allumeToucheCalculatrice(touche, RetourAllume, std::nullopt, RetourRepos, std::nullopt);
}

void Clavier::setCible(TextField* cible) {
    cible_ = Ref<TextField>(cible);
    if (!cible) return;
    acces::Description& d = acces::description(cible);
    d.role = acces::Role::TexteEditable;
    // A name already given to the field is kept.
    if (d.nom.isEmpty()) d.nom = QStringLiteral("Réponse");
    const Ref<TextField> c(cible);
    d.valeur = [c] {
        if (!c) return QString();
        return c->text() == Vide ? QStringLiteral("vide") : c->text();
    };
}
