/*
 * Turns the display tree into what a keyboard or a screen reader can use: reachable controls,
 * names, roles and a nested tree of elements. Descriptions sit in one table keyed by node address,
 * consulted before anything is derived from the node itself. Reachability rests on pointAtteint,
 * which asks the stage's own hit test, so the list of controls, activation and the tree agree on
 * what is covered. To build the tree, elements turns one node into elements while enfantsDe
 * orders, filters and numbers siblings, each calling the other. A change counter tells the holder
 * of a tree when to rebuild it.
 */
#include "platform/Acces.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace acces {

namespace {

/*---- Descriptions ----*/

struct Entree {
    // An address can be taken by a new node once the old one is gone, so the key alone proves
    // nothing: lookups also compare this reference with the node asked about.
    Ref<Node> noeud;
    Description d;
};

std::unordered_map<const Node*, Entree>& registre() {
    static std::unordered_map<const Node*, Entree> r;
    return r;
}

// Entries of destroyed nodes go now and then, so that the table stays the size of what is shown.
void purge() {
    auto& r = registre();
    // The limit follows the survivors, so that sweeps stay rare as the table grows. With 256
    // entries of which 200 are alive, the next sweep waits for 400 entries; with 50 alive, it
    // waits for 256.
    static size_t seuil = 256;
    if (r.size() < seuil) return;
    std::erase_if(r, [](const auto& e) { return !e.second.noeud; });
    seuil = std::max<size_t>(256, r.size() * 2);
}

/*---- Naming ----*/

// Icon controls and containers by node name.
const QHash<QString, QString>& tableNoms() {
    static const QHash<QString, QString> t = {
        {"btQuitter", QStringLiteral("Quitter")},
        {"btValider", QStringLiteral("Valider")},
        {"btSuite", QStringLiteral("Suivant")},
        {"btFermer", QStringLiteral("Fermer")},
        {"btBack", QStringLiteral("Effacer")},
        {"btAC", QStringLiteral("Tout effacer")},
        {"btEXE", QStringLiteral("Calculer")},
        {"btSeconde", QStringLiteral("Seconde fonction")},
        {"btCarre", QStringLiteral("Carré")},
        {"btZoom", QStringLiteral("Agrandir la figure")},
        {"btMinimize", QStringLiteral("Réduire la figure")},
        {"btInfos", QStringLiteral("Informations")},
        {"btMail", QStringLiteral("Envoyer par courriel")},
        {"btTwitter", QStringLiteral("Partager")},
        {"btPub", QStringLiteral("Site d’Ortalis")},
        {"btDownload", QStringLiteral("Télécharger")},
        {"btGenereQR", QStringLiteral("Créer le code QR")},
        {"btAgain", QStringLiteral("Recommencer")},
        {"btAjout", QStringLiteral("Ajouter au tableau")},
        {"btModifier", QStringLiteral("Modifier")},
        {"btContinuer", QStringLiteral("Continuer")},
        {"btAnnuler", QStringLiteral("Annuler")},
        {"btSwitchMode", QStringLiteral("Changer de mode")},
        {"clavier", QStringLiteral("Pavé numérique")},
        {"calculatrice", QStringLiteral("Calculatrice")},
        {"affichage", QStringLiteral("Réponse")},
        {"titre", QStringLiteral("Titre")},
        {"menu", QStringLiteral("Menu")},
        {"figure", QStringLiteral("Figure")},
        {"fenExit", QStringLiteral("Fenêtre de confirmation")},
        {"fenBilanExo", QStringLiteral("Fenêtre de résultat")},
    };
    return t;
}

// Keys and signs that read badly as they are written.
const QHash<QString, QString>& tableSymboles() {
    static const QHash<QString, QString> t = {
        {",", QStringLiteral("virgule")},
        {"+", QStringLiteral("plus")},
        {"-", QStringLiteral("moins")},
        {"−", QStringLiteral("moins")},
        {"×", QStringLiteral("multiplié par")},
        {"÷", QStringLiteral("divisé par")},
        {"(", QStringLiteral("parenthèse ouvrante")},
        {")", QStringLiteral("parenthèse fermante")},
        {"²", QStringLiteral("carré")},
        {"√", QStringLiteral("racine carrée")},
        {"?", QStringLiteral("vide")},
        {"=", QStringLiteral("égal")},
    };
    return t;
}

// A label broken over several lines has to read as one phrase: breaks become spaces and runs of
// spaces shrink to one. Text made only of blanks ends up empty, and textesDe drops it.
QString propre(QString s) {
    s.replace(QChar('\n'), QChar(' '));
    s.replace(QChar(0x2028), QChar(' '));
    return s.simplified();
}

// Goes depth first, a field's own text ahead of its children's. A hidden node cuts off its whole
// branch.
void textesDe(const Node* n, QStringList& out) {
    if (!n->shown()) return;
    if (auto* t = dynamic_cast<const TextField*>(n)) {
        const QString s = propre(t->text());
        if (!s.isEmpty()) out << s;
    }
    std::vector<const Node*> enfants;
    for (const auto& c : n->children())
        enfants.push_back(c.get());
    for (const Node* c : enfants)
        textesDe(c, out);
}

// The whole text is looked up: "+" alone becomes "plus", while "2 + 3" stays as it is.
QString ditSymbole(const QString& s) {
    const auto& t = tableSymboles();
    auto it = t.find(s);
    return it == t.end() ? s : *it;
}

// The roles a user can act on. Nodes with such a role become leaves in elements.
bool estControle(Role r) {
    return r == Role::Bouton || r == Role::CaseACocher || r == Role::BoutonRadio || r == Role::Curseur ||
           r == Role::EtiquetteMobile || r == Role::TexteEditable;
}

/*---- Reading order ----*/

QRectF boite(const Node* n) {
    // With no reference node the bounds come in stage coordinates, the space in which the hit test
    // and the reading order work.
    return n->bounds(nullptr);
}

} // namespace

void decrit(Node* n, Description d) {
    if (!n) return;
    purge();
    // The whole entry is replaced, callbacks included: a part left unset in `d` does not keep its
    // earlier setting.
    registre()[n] = Entree{Ref<Node>(n), std::move(d)};
}

Description& description(Node* n) {
    auto& r = registre();
    auto it = r.find(n);
    // An entry left by a dead node at the same address counts as missing and is overwritten, so
    // its callbacks are not taken for the new node's.
    if (it == r.end() || it->second.noeud.get() != n) {
        purge();
        it = r.insert_or_assign(n, Entree{Ref<Node>(n), {}}).first;
    }
    // Later insertions do not move the entries of an unordered_map, so this reference holds until
    // the node's own entry is erased.
    return it->second.d;
}

void oublie(const Node* n) {
    registre().erase(n);
}

const Description* trouve(const Node* n) {
    auto& r = registre();
    auto it = r.find(n);
    if (it == r.end() || it->second.noeud.get() != n) return nullptr;
    return &it->second.d;
}

/*---- Controls ----*/

bool actionnable(const Node* n) {
    // The root has no parent, which keeps listeners on the stage itself from making it a button.
    if (!n || !n->parent()) return false;
    return n->hasListeners(PointerType::Click) || n->hasListeners(PointerType::Press);
}

std::optional<QPointF> pointAtteint(const Stage& stage, const Node* n) {
    if (!n || !n->shown()) return std::nullopt;
    const QRectF b = boite(n);
    if (b.isNull() || b.width() <= 0 || b.height() <= 0) return std::nullopt;
    const QRectF scene(0, 0, stage.width(), stage.height());
    // The node hit may be a descendant: hitting the label inside a button reaches the button.
    // Points off the stage are refused before the hit test.
    auto atteint = [&](QPointF p) {
        if (!scene.contains(p)) return false;
        const Node* t = stage.hitTarget(p);
        return t && n->contains(t);
    };
    const QPointF origine = n->localToGlobal({0, 0});
    // A node may be drawn away from its origin, so the origin is tried only when it lies within
    // the bounds.
    if (b.contains(origine) && atteint(origine)) return origine;
    if (atteint(b.center())) return b.center();
    // Last resort for a partly covered node: the centres of a 7 by 7 grid, row by row. On a node
    // 70 wide they lie at 5, 15 and so on up to 65 from its left edge.
    constexpr int N = 7;
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j) {
            const QPointF p(b.left() + b.width() * (j + 0.5) / N, b.top() + b.height() * (i + 0.5) / N);
            if (atteint(p)) return p;
        }
    return std::nullopt;
}

void ordreDeLecture(std::vector<Node*>& noeuds) {
    std::vector<std::pair<QRectF, Node*>> v;
    for (Node* n : noeuds)
        v.emplace_back(boite(n), n);
    // The sorts are stable, so nodes with equal positions keep the order they came in.
    std::stable_sort(v.begin(), v.end(),
                     [](const auto& a, const auto& b) { return a.first.top() < b.first.top(); });
    // Rows: nodes whose tops lie within half the row's first height of it read left to right.
    size_t debut = 0;
    while (debut < v.size()) {
        const double haut = v[debut].first.top();
        // A first node with its top at 100 and a height of 40 gives a tolerance of 20: tops at 110
        // and 120 join its row, 125 opens the next. Measuring from the first node keeps a
        // staircase of nodes from stretching one row without end; the minimum of 8 serves very
        // flat nodes.
        const double tolerance = std::max(8.0, v[debut].first.height() / 2);
        size_t fin = debut + 1;
        while (fin < v.size() && v[fin].first.top() - haut <= tolerance)
            ++fin;
        std::stable_sort(v.begin() + static_cast<long>(debut), v.begin() + static_cast<long>(fin),
                         [](const auto& a, const auto& b) { return a.first.left() < b.first.left(); });
        debut = fin;
    }
    for (size_t i = 0; i < v.size(); ++i)
        noeuds[i] = v[i].second;
}

namespace {
void collecte(const Stage& stage, Node* n, std::vector<Node*>& out) {
    if (!n->shown()) return;
    if (actionnable(n) && pointAtteint(stage, n)) out.push_back(n);
    // A control does not end the walk, so controls nested in it are listed too; only a node that
    // shuts its children off from the pointer does.
    if (!n->mouseChildren()) return;
    for (const auto& c : n->children())
        collecte(stage, c.get(), out);
}
} // namespace

std::vector<Node*> controles(const Stage& stage) {
    std::vector<Node*> out;
    // The const is cast away only to call root(); the walk changes nothing in the stage.
    Node* racine = const_cast<Stage&>(stage).root();
    for (const auto& c : racine->children())
        collecte(stage, c.get(), out);
    ordreDeLecture(out);
    return out;
}

Node* controleNomme(const Stage& stage, const QString& nomNoeud) {
    for (Node* n : controles(stage))
        if (n->name() == nomNoeud) return n;
    return nullptr;
}

bool active(Stage& stage, Node* n) {
    // The point is worked out once, before any event: a handler may move or hide `n`, and the
    // release still lands where the press did. True means that the events were sent, not that
    // something answered them.
    const auto p = pointAtteint(stage, n);
    if (!p) return false;
    stage.pointerMove(*p);
    stage.pointerPress(*p);
    stage.pointerRelease(*p);
    return true;
}

/*---- Roles and names ----*/

Role role(const Node* n) {
    if (!n) return Role::Aucun;
    // A control's own role holds while it answers the pointer; unhooked, it reads as what it shows.
    if (const Description* d = trouve(n); d && d->role != Role::Aucun)
        if (!estControle(d->role) || d->role == Role::TexteEditable || actionnable(n)) return d->role;
    // Editable fields are tested before the listeners, or a field that listens to presses would
    // pass for a button.
    if (auto* t = dynamic_cast<const TextField*>(n); t && t->editable()) return Role::TexteEditable;
    if (actionnable(n)) return Role::Bouton;
    if (dynamic_cast<const TextField*>(n)) return Role::Texte;
    return Role::Aucun;
}

// Tries the sources in turn: the description, the keys with a fixed meaning, the texts shown, the
// texts of covered siblings, the naming table, then the letter of a point. Empty means that none
// gave a name; elements then supplies a general word for a control and drops a text.
QString nom(const Node* n) {
    if (!n) return {};
    const Description* d = trouve(n);
    if (d && !d->nom.isEmpty()) return d->nom;
    const auto& table = tableNoms();
    // Keys whose face changes (the square key in second mode) say what they do now.
    if (n->name() == QLatin1String("btCarre") && n->look() == 2) return QStringLiteral("Racine carrée");
    // A field is named for its purpose; what was typed in it is its value, which valeur gives.
    if (auto* t = dynamic_cast<const TextField*>(n); t && t->editable())
        return table.value(n->name(), QStringLiteral("Champ de saisie"));
    // The keys and buttons whose face is a sign or an abbreviation say what they do.
    static const QStringList prioritaires = {"btAC",      "btEXE",     "btSeconde", "btBack",
                                             "btQuitter", "btValider", "btFermer"};
    if (prioritaires.contains(n->name())) return table.value(n->name());
    QStringList textes;
    textesDe(n, textes);
    // A hit zone drawn over its label (a pill, a card): the texts of the siblings it covers.
    if (textes.isEmpty() && n->parent()) {
        const QRectF zone = boite(n);
        for (const auto& c : n->parent()->children()) {
            if (c.get() == n || !c->shown()) continue;
            // The sibling's centre decides, so a label that sticks out of the zone a little still
            // counts.
            const QRectF b = boite(c.get());
            if (!b.isNull() && zone.contains(b.center())) textesDe(c.get(), textes);
        }
    }
    const bool curseur = d && d->role == Role::Curseur;
    if (textes == QStringList{QStringLiteral("?")}) {
        // An answer box still empty, numbered as its node.
        QString numero = n->name();
        // Everything ahead of the first digit goes: "rep12" gives "12" and reads "case 12, vide",
        // while a name without digits reads "case vide".
        numero.remove(QRegularExpression(QStringLiteral("^\\D*")));
        return numero.isEmpty() ? QStringLiteral("case vide") : QStringLiteral("case %1, vide").arg(numero);
    }
    if (!textes.isEmpty()) {
        // At most one character on a node known to the table is taken for an icon: a "btSuite"
        // showing ">" reads "Suivant". Longer texts win over the table.
        const bool icone = table.contains(n->name()) && textes.join(QString()).size() <= 1;
        if (!icone) {
            const QString s = ditSymbole(textes.join(QChar(' ')));
            return curseur ? QStringLiteral("point ") + s : s;
        }
    }
    if (auto it = table.find(n->name()); it != table.end()) return *it;
    if (curseur) {
        // Points are named after their letter: "ptC", "pointA".
        static const QRegularExpression lettre(QStringLiteral("^(?:pt|point)_?([A-Z][0-9']*)$"));
        // "ptC" gives "point C" and "point_A1" gives "point A1". "ptCentre" gives nothing, as only
        // digits and primes may follow the letter.
        if (const auto m = lettre.match(n->name()); m.hasMatch())
            return QStringLiteral("point ") + m.captured(1);
    }
    return {};
}

QString valeur(const Node* n) {
    // A described value wins over the typed text, and its callback runs at each call.
    if (const Description* d = trouve(n); d && d->valeur) return d->valeur();
    if (auto* t = dynamic_cast<const TextField*>(n); t && t->editable()) return t->text();
    return {};
}

bool coche(const Node* n) {
    const Description* d = trouve(n);
    return d && d->coche && d->coche();
}

/*---- The tree read out ----*/

namespace {

// Takes a snapshot: name, value and checked state are copied here and do not follow the node
// afterwards.
Element feuille(Node* n, Role r) {
    Element e;
    e.noeud = Ref<Node>(n);
    e.role = r;
    e.nom = nom(n);
    e.valeur = valeur(n);
    e.coche = coche(n);
    return e;
}

void elements(const Stage& stage, Node* n, std::vector<Element>& out);

// Gathers the elements of the children, sorts them, drops labels already read out, then numbers
// equal names. The filter has to come before the numbering, or a dropped label would turn its
// button into "Valider, 2 sur 2".
std::vector<Element> enfantsDe(const Stage& stage, Node* n) {
    std::vector<Element> v;
    for (const auto& c : n->children())
        elements(stage, c.get(), v);
    // Reading order over the elements' nodes.
    std::vector<Node*> noeuds;
    for (auto& e : v)
        noeuds.push_back(e.noeud.get());
    ordreDeLecture(noeuds);
    // The sort only moves node pointers, so this index finds their elements again. It relies on a
    // node appearing once in `v`, since its element is moved out.
    QHash<const Node*, size_t> place;
    for (size_t i = 0; i < v.size(); ++i)
        place.insert(v[i].noeud.get(), i);
    std::vector<Element> tries;
    for (Node* x : noeuds)
        tries.push_back(std::move(v[place.value(x)]));
    // A text that a hit zone over it already reads out (a pill's label) is not read twice.
    std::vector<bool> lu(tries.size(), false);
    for (size_t i = 0; i < tries.size(); ++i) {
        const Element& t = tries[i];
        if (t.role != Role::Texte || !t.noeud) continue;
        const QPointF c = boite(t.noeud.get()).center();
        // The control must bear the same name and also cover the text's centre: a text that merely
        // repeats the name of a button elsewhere is kept.
        for (const Element& e : tries)
            if (&e != &t && estControle(e.role) && e.nom == t.nom && e.noeud &&
                boite(e.noeud.get()).contains(c))
                lu[i] = true;
    }
    std::vector<Element> gardes;
    for (size_t i = 0; i < tries.size(); ++i)
        if (!lu[i]) gardes.push_back(std::move(tries[i]));
    tries = std::move(gardes);
    // Siblings that would read the same are told apart by their rank.
    QHash<QString, int> vus;
    // A full count comes before the first renaming, as each name carries the total: three elements
    // called "Point" become "Point, 1 sur 3" to "Point, 3 sur 3".
    for (auto& e : tries)
        vus[e.nom] += 1;
    QHash<QString, int> rang;
    for (auto& e : tries)
        if (vus.value(e.nom) > 1)
            e.nom = QStringLiteral("%1, %2 sur %3").arg(e.nom).arg(++rang[e.nom]).arg(vus.value(e.nom));
    return tries;
}

void elements(const Stage& stage, Node* n, std::vector<Element>& out) {
    // A hidden node, a mask or a fully transparent node takes its whole branch out of the tree.
    if (!n->shown() || n->isMask() || n->alpha() <= 0) return;
    const Description* d = trouve(n);
    // Unlike a plain container, a figure is kept even with fewer than two elements inside.
    if (d && d->role == Role::Figure) {
        Element e = feuille(n, Role::Figure);
        e.enfants = enfantsDe(stage, n);
        out.push_back(std::move(e));
        return;
    }
    const Role r = role(n);
    if (estControle(r)) {
        // A text field stays in the tree even when no point of it can be hit; other controls then
        // drop out.
        if (pointAtteint(stage, n) || r == Role::TexteEditable) {
            Element e = feuille(n, r);
            if (e.nom.isEmpty())
                e.nom = r == Role::Curseur ? QStringLiteral("point mobile") : QStringLiteral("bouton");
            out.push_back(std::move(e));
        }
        return;
    }
    if (r == Role::Texte) {
        Element e = feuille(n, r);
        if (!e.nom.isEmpty()) out.push_back(std::move(e));
        return;
    }
    std::vector<Element> sous = enfantsDe(stage, n);
    // A container of one element would only add a level to go through, so the element takes its
    // place, and an empty container vanishes. Several wrappers around one button come down to the
    // button.
    if (sous.size() < 2) {
        for (auto& e : sous)
            out.push_back(std::move(e));
        return;
    }
    // A container of several elements is a group, named by the table or by its first text.
    Element g;
    g.noeud = Ref<Node>(n);
    g.role = Role::Groupe;
    g.nom = d && !d->nom.isEmpty() ? d->nom : tableNoms().value(n->name());
    if (g.nom.isEmpty())
        for (const auto& e : sous)
            if (e.role == Role::Texte) {
                g.nom = e.nom.left(80);
                break;
            }
    if (g.nom.isEmpty()) g.nom = sous.front().nom.left(80);
    // `sous` is emptied here, so the group's name has to be settled before.
    g.enfants = std::move(sous);
    out.push_back(std::move(g));
}

} // namespace

// The root is a group whatever it holds, so even an empty stage gives a tree with its top element.
Element arbre(const Stage& stage) {
    Element racine;
    Node* r = const_cast<Stage&>(stage).root();
    racine.noeud = Ref<Node>(r);
    racine.role = Role::Groupe;
    racine.nom = QStringLiteral("Ortalis");
    racine.enfants = enfantsDe(stage, r);
    return racine;
}

} // namespace acces

namespace acces {
namespace {
// Readers only compare this count with the one they noted. It starts at 0, so a reader that starts
// from -1 builds its tree at the first request.
long long g_generation = 0;
}
long long generation() {
    return g_generation;
}
void change() {
    ++g_generation;
}
} // namespace acces
