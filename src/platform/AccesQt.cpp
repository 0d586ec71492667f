/*
 * Presents the tree built by acces::arbre to assistive technology through Qt's accessibility
 * interfaces. Each AccesScene makes one Modele, which holds the last tree, indexes it by node and
 * caches an interface per node; InterfaceScene stands for the root and InterfaceNoeud for an
 * element below it. Queries about the tree first rebuild it if the change counter has moved, so
 * element pointers must not be kept from one query to the next. Actions go back to the stage as
 * pointer events, keys or focus moves. Focus and value changes are announced from callbacks set on
 * the stage's navigation.
 */
#include "platform/AccesQt.h"
#include "platform/Acces.h"
#include "platform/Navigation.h"
#include "platform/Stage.h"
#include <QAccessible>
#include <QAccessibleObject>
#include <QHash>
#include <QWindow>
#include <unordered_map>

namespace {

/*---- The model: the last tree built, by node ----*/

// One per stage object: the tree as last built, rebuilt when anything happened since.
struct Modele {
    Stage* stage = nullptr;
    QObject* objet = nullptr;
    acces::Element racine;
    // These pointers lead into `racine`, so the index has to be refilled whenever the tree is
    // replaced; actualise does both together.
    std::unordered_map<const Node*, const acces::Element*> parNoeud;
    std::unordered_map<const Node*, const Node*> parents;
    // The values at the last announcement, with which annonceValeurs compares the current ones.
    QHash<const Node*, QString> valeurs;
    long long generation = -1;
    // Kept across rebuilds, so that a client holds the same interface for a node. The reference
    // tells the node from a later one at the same address, and the id is what Qt needs to find or
    // delete the interface.
    std::unordered_map<const Node*, std::pair<Ref<Node>, QAccessible::Id>> interfaces;

    void indexe(const acces::Element& e, const Node* parent) {
        parNoeud[e.noeud.get()] = &e;
        parents[e.noeud.get()] = parent;
        for (const auto& c : e.enfants)
            indexe(c, e.noeud.get());
    }
    void actualise() {
        if (generation == acces::generation()) return;
        // Noted before the build, so that a change made during it causes another rebuild at the
        // next query.
        generation = acces::generation();
        racine = acces::arbre(*stage);
        parNoeud.clear();
        parents.clear();
        indexe(racine, nullptr);
    }
    // Null for a node that is not an element of the current tree, such as a hidden one or a label
    // merged into its button, and for a null node. The result lasts until the next rebuild.
    const acces::Element* element(const Node* n) {
        actualise();
        auto it = parNoeud.find(n);
        return it == parNoeud.end() ? nullptr : it->second;
    }
    QAccessibleInterface* interface(Node* n);
};

// Qt hands fabrique nothing but an object; this table leads from it to the model.
std::unordered_map<const QObject*, Modele*>& modeles() {
    static std::unordered_map<const QObject*, Modele*> m;
    return m;
}

QAccessible::Role roleQt(acces::Role r) {
    switch (r) {
    case acces::Role::Bouton:
    case acces::Role::EtiquetteMobile:
        return QAccessible::Button;
    case acces::Role::CaseACocher:
        return QAccessible::CheckBox;
    case acces::Role::BoutonRadio:
        return QAccessible::RadioButton;
    case acces::Role::TexteEditable:
        return QAccessible::EditableText;
    // A draggable point moves by steps, which suits the increase and decrease actions of a slider.
    case acces::Role::Curseur:
        return QAccessible::Slider;
    case acces::Role::Texte:
        return QAccessible::StaticText;
    case acces::Role::Figure:
        return QAccessible::Graphic;
    case acces::Role::Groupe:
        return QAccessible::Grouping;
    case acces::Role::Aucun:
        break;
    }
    return QAccessible::NoRole;
}

QRect rectDe(const Modele& m, const Node* n) {
    const QRectF b = n->bounds(nullptr);
    QPoint o;
    if (auto* w = qobject_cast<QWindow*>(m.objet)) o = w->mapToGlobal(QPoint(0, 0));
    // Clients work in screen coordinates: with the window at (100, 50), a node at (10, 20) is
    // given at (110, 70). Fractions round outwards, and nothing is added when the object is not a
    // window.
    return b.toAlignedRect().translated(o);
}

/*---- One element ----*/

class InterfaceNoeud : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    InterfaceNoeud(Modele& m, Node* n) : m_(m), noeud_(n) {}

    // Turns false once the node is gone; element then finds nothing, and the other methods give
    // empty answers.
    bool isValid() const override { return static_cast<bool>(noeud_); }
    // A node is not a QObject, so Qt knows this interface by the id it got when registered.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return qobject_cast<QWindow*>(m_.objet); }

    QAccessibleInterface* parent() const override {
        const Node* n = noeud_.get();
        // element may rebuild the tree, so it has to run before `parents` is read.
        if (!n || !m_.element(n)) return nullptr;
        const Node* p = m_.parents[n];
        // The root element gets no InterfaceNoeud: the object's own interface stands for it.
        if (!p || p == m_.racine.noeud.get()) return QAccessible::queryAccessibleInterface(m_.objet);
        return m_.interface(const_cast<Node*>(p));
    }
    QAccessibleInterface* child(int i) const override {
        const acces::Element* e = m_.element(noeud_.get());
        if (!e || i < 0 || i >= static_cast<int>(e->enfants.size())) return nullptr;
        return m_.interface(e->enfants[static_cast<size_t>(i)].noeud.get());
    }
    int childCount() const override {
        const acces::Element* e = m_.element(noeud_.get());
        return e ? static_cast<int>(e->enfants.size()) : 0;
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        const acces::Element* e = m_.element(noeud_.get());
        if (!e || !c) return -1;
        // Comparing pointers works because Modele::interface gives the same object each time for a
        // living node.
        for (size_t i = 0; i < e->enfants.size(); ++i)
            if (m_.interface(e->enfants[i].noeud.get()) == c) return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Searches one level only, and the first match in reading order wins; the caller can put
        // the same question to the child.
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y)) return c;
        return nullptr;
    }

    QString text(QAccessible::Text t) const override {
        const acces::Element* e = m_.element(noeud_.get());
        if (!e) return {};
        switch (t) {
        case QAccessible::Name:
            return e->nom;
        case QAccessible::Value:
            return e->valeur;
        case QAccessible::Description:
            if (e->role == acces::Role::Curseur) return QStringLiteral("Point à déplacer avec les flèches");
            if (e->role == acces::Role::EtiquetteMobile)
                return QStringLiteral(
                    "Étiquette : Entrée pour la prendre, les flèches pour la porter, Entrée pour la poser");
            return {};
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return noeud_ ? rectDe(m_, noeud_.get()) : QRect(); }
    QAccessible::Role role() const override {
        const acces::Element* e = m_.element(noeud_.get());
        return e ? roleQt(e->role) : QAccessible::NoRole;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        const acces::Element* e = m_.element(noeud_.get());
        if (!e) {
            // A client may still hold this interface after its node has left the tree.
            s.invisible = true;
            return s;
        }
        const bool controle =
            e->role != acces::Role::Texte && e->role != acces::Role::Groupe && e->role != acces::Role::Figure;
        s.focusable = controle;
        // This is the focus of the stage's own keyboard navigation, as the nodes have no window of
        // their own.
        s.focused = controle && m_.stage->navigation().focus() == noeud_.get();
        s.checkable = e->role == acces::Role::CaseACocher || e->role == acces::Role::BoutonRadio;
        s.checked = e->coche;
        s.editable = e->role == acces::Role::TexteEditable;
        s.movable = e->role == acces::Role::EtiquetteMobile || e->role == acces::Role::Curseur;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // The class has two bases at different addresses, so the cast has to pick the action part
        // before the type is lost in a void pointer.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    /*---- Actions ----*/
    QStringList actionNames() const override {
        const acces::Element* e = m_.element(noeud_.get());
        if (!e || e->role == acces::Role::Texte || e->role == acces::Role::Groupe ||
            e->role == acces::Role::Figure)
            return {};
        // A draggable point offers steps instead of a press, and a field without listeners offers
        // the focus alone.
        QStringList a{setFocusAction()};
        if (e->role == acces::Role::Curseur)
            a << increaseAction() << decreaseAction();
        else if (acces::actionnable(noeud_.get()))
            a.prepend(pressAction());
        return a;
    }
    void doAction(const QString& action) override {
        Node* n = noeud_.get();
        if (!n) return;
        Stage& s = *m_.stage;
        if (action == pressAction()) {
            // A movable label is worked by keyboard, Enter taking it and Enter again putting it
            // down, so a press becomes that key.
            if (acces::role(n) == acces::Role::EtiquetteMobile) {
                s.navigation().setFocus(n);
                s.keyInput(KeyEvent{Key::Enter, {}});
            } else {
                acces::active(s, n);
            }
        } else if (action == setFocusAction()) {
            s.navigation().setFocus(n);
        } else if (action == increaseAction() || action == decreaseAction()) {
            // keyInput names no target, so the focus has to be on the point before the arrow key
            // is sent.
            s.navigation().setFocus(n);
            s.keyInput(KeyEvent{action == increaseAction() ? Key::Right : Key::Left, {}});
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    Modele& m_;
    Ref<Node> noeud_;
};

// The one place where node interfaces are made: the first request creates and registers one, later
// ones get it back by its id.
QAccessibleInterface* Modele::interface(Node* n) {
    if (!n) return nullptr;
    auto it = interfaces.find(n);
    if (it != interfaces.end()) {
        if (it->second.first.get() == n) return QAccessible::accessibleInterface(it->second.second);
        // A node gone, its address taken again.
        QAccessible::deleteAccessibleInterface(it->second.second);
        interfaces.erase(it);
    }
    auto* iface = new InterfaceNoeud(*this, n);
    // Registration hands the object over to Qt; it is then deleted through its id, not with
    // delete.
    const QAccessible::Id id = QAccessible::registerAccessibleInterface(iface);
    interfaces[n] = {Ref<Node>(n), id};
    return iface;
}

/*---- The root: the window ----*/

class InterfaceScene : public QAccessibleObject {
  public:
    InterfaceScene(QObject* o, Modele& m) : QAccessibleObject(o), m_(m) {}
    QWindow* window() const override { return qobject_cast<QWindow*>(m_.objet); }
    QAccessibleInterface* parent() const override { return nullptr; }
    QAccessibleInterface* child(int i) const override {
        // The root's list is read directly, without element, so the refresh has to be asked for
        // here.
        m_.actualise();
        const auto& e = m_.racine.enfants;
        return i >= 0 && i < static_cast<int>(e.size()) ? m_.interface(e[static_cast<size_t>(i)].noeud.get())
                                                        : nullptr;
    }
    int childCount() const override {
        m_.actualise();
        return static_cast<int>(m_.racine.enfants.size());
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        for (int i = 0; i < childCount(); ++i)
            if (child(i) == c) return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y)) return c;
        return nullptr;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? QStringLiteral("Ortalis") : QString();
    }
    QRect rect() const override {
        if (auto* w = window()) return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
        // Without a window there is no screen position, so the stage's size is given from the
        // origin.
        return QRect(0, 0, static_cast<int>(m_.stage->width()), static_cast<int>(m_.stage->height()));
    }
    QAccessible::Role role() const override { return QAccessible::Window; }
    QAccessible::State state() const override { return {}; }

  private:
    Modele& m_;
};

QAccessibleInterface* fabrique(const QString&, QObject* o) {
    auto it = modeles().find(o);
    // Qt puts this question for objects of other kinds too; null lets it try its other factories.
    if (it == modeles().end()) return nullptr;
    return new InterfaceScene(o, *it->second);
}

/*---- Announcements ----*/

void annonceFocus(Modele& m, Node* n) {
    // Nothing is said of a null node or of one outside the tree, which a client could not find
    // there.
    if (!m.element(n)) return;
    QAccessibleEvent ev(m.interface(n), QAccessible::Focus);
    QAccessible::updateAccessibility(&ev);
}

// After a key: every element whose value changed says so.
void annonceValeurs(Modele& m) {
    m.actualise();
    // The table is refilled from the current tree, so that nodes which have left it are forgotten.
    QHash<const Node*, QString> avant = std::move(m.valeurs);
    m.valeurs.clear();
    for (const auto& [n, e] : m.parNoeud) {
        // A value that goes from "12" to empty passes this test, being in `avant`, and is
        // announced.
        if (e->valeur.isEmpty() && !avant.contains(n)) continue;
        m.valeurs.insert(n, e->valeur);
        if (avant.contains(n) && avant.value(n) != e->valeur) {
            QAccessibleValueChangeEvent ev(m.interface(const_cast<Node*>(n)), e->valeur);
            QAccessible::updateAccessibility(&ev);
        }
    }
}

} // namespace

AccesScene::AccesScene(Stage& stage, QObject* objet) : stage_(stage) {
    if (!objet) {
        // Without a window, Qt still needs an object to attach the root interface to.
        propre_ = std::make_unique<QObject>();
        propre_->setObjectName(QStringLiteral("Ortalis"));
        objet = propre_.get();
    }
    objet_ = objet;
    static bool installee = false;
    // The factory finds its model through modeles(), so one installation serves all scenes.
    if (!installee) {
        QAccessible::installFactory(fabrique);
        installee = true;
    }
    auto* m = new Modele;
    m->stage = &stage;
    m->objet = objet;
    modeles()[objet] = m;
    stage.navigation().surFocus = [m](Node* n) { annonceFocus(*m, n); };
    stage.navigation().surChangement = [m](Node*) { annonceValeurs(*m); };
    // The first call has no earlier values to compare with, so it announces nothing and only
    // records the starting ones.
    annonceValeurs(*m);
}

AccesScene::~AccesScene() {
    // The callbacks hold a bare pointer to the model, so they are removed before it is deleted.
    stage_.navigation().surFocus = {};
    stage_.navigation().surChangement = {};
    auto it = modeles().find(objet_);
    if (it == modeles().end()) return;
    Modele* m = it->second;
    // With the entry gone, fabrique cannot build a new interface on this model when the object is
    // queried below.
    modeles().erase(it);
    // These interfaces hold a reference to the model and have to go before it does.
    for (auto& [n, p] : m->interfaces)
        QAccessible::deleteAccessibleInterface(p.second);
    // The root's interface is Qt's own, cached for the object: it goes with the object.
    if (QAccessibleInterface* r = QAccessible::queryAccessibleInterface(objet_))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(r));
    delete m;
}

QAccessibleInterface* AccesScene::racine() const {
    return QAccessible::queryAccessibleInterface(objet_);
}
