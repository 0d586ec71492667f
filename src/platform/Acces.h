#pragma once
#include "platform/Node.h"
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class Stage;

// What the keyboard and assistive technology know of the display tree. Most controls need nothing
// said about them: a node that answers the pointer is a button, named by the texts it shows or, for
// an icon, by the naming table of its node name. A node carries a description only where the tree
// cannot tell (a toggle, a choice, a draggable point, a figure read out by its measures). Everything
// here acts through the pointer's own paths: activating a control is a press and a release where the
// pointer would reach it, so the keyboard does exactly what a click does.
namespace acces {

enum class Role {
    Aucun,
    Bouton,
    CaseACocher,
    BoutonRadio,
    TexteEditable,
    Curseur,
    EtiquetteMobile,
    Texte,
    Groupe,
    Figure
};

struct Description {
    Role role = Role::Aucun; // Aucun: derived from the tree
    QString nom;             // empty: derived from the tree
    // The value read out: a field's text, a point's angle, a figure's measures.
    std::function<QString()> valeur;
    // Checked (a toggle on, a choice picked).
    std::function<bool()> coche;
    // A draggable point's keyboard step: where its origin goes, in stage pixels, for an arrow key
    // (dx, dy each −1, 0 or 1, y downwards); none when it cannot move that way.
    std::function<std::optional<QPointF>(int dx, int dy)> pas;
    // A movable label's drop places: the stage points where its centre may be brought.
    std::function<std::vector<QPointF>()> places;
};

// Gives `n` a description (replacing any); it goes with the node.
void decrit(Node* n, Description d);
// The node's description, created empty when missing, for a module to fill one part of it.
Description& description(Node* n);
// Forgets the node's description (its owner, whose callbacks it holds, is going).
void oublie(const Node* n);
// The node's description, or null.
const Description* trouve(const Node* n);

/*---- Controls ----*/

// A node that answers a press or a click (the stage itself excluded), or is described as a control.
bool actionnable(const Node* n);
// A stage point where a press reaches `n` (its origin first, then its centre, then a grid over its
// bounds); none when it is hidden or covered everywhere (under a window's cover).
std::optional<QPointF> pointAtteint(const Stage& stage, const Node* n);
// The controls the pointer can reach now, in reading order (rows from the top, each from the left).
std::vector<Node*> controles(const Stage& stage);
// The first reachable control named `nom`, or null.
Node* controleNomme(const Stage& stage, const QString& nom);
// Press and release where the pointer reaches `n`; false when it cannot be reached.
bool active(Stage& stage, Node* n);
// Sorts nodes in reading order by their stage bounds.
void ordreDeLecture(std::vector<Node*>& noeuds);

/*---- Roles and names ----*/

Role role(const Node* n);
// The French name: the description's, else the texts it shows (symbols spelt out), else the naming
// table of its node name.
QString nom(const Node* n);
QString valeur(const Node* n);
bool coche(const Node* n);

/*---- The tree read out ----*/

// One element of the tree given to assistive technology.
struct Element {
    Ref<Node> noeud;
    Role role = Role::Aucun;
    QString nom;
    QString valeur;
    bool coche = false;
    std::vector<Element> enfants;
};
// The tree of the stage: the reachable controls, the texts shown, the figures, grouped by the
// containers that hold several of them, each level in reading order; siblings' names made distinct.
Element arbre(const Stage& stage);

} // namespace acces

namespace acces {
// Counts what may change the tree (input, frames): the tree read out is rebuilt when it moves.
long long generation();
void change();
} // namespace acces
