#pragma once
#include "platform/Connection.h"
#include "platform/Node.h"
#include <QPointF>
#include <QRectF>
#include <functional>
#include <map>
#include <optional>
#include <vector>

// The engine of a live figure: a figure node whose points the pupil drags, redrawn at every move.
// It owns a drawing layer `dessin` (pointer-transparent) where the figure's moving lines go, the
// press handlers of the draggable handles and, during a drag, the move and release handlers. Every
// handler is held here: destroying the figure or `desactiveTout` leaves nothing registered and ends
// a drag in progress.
//
// A drag either moves the handle itself inside a rectangle of the figure's frame, keeping its offset
// from the pointer (`Zone`), or hands the pointer, in the figure's frame, to the screen's placement
// rule (`Placement`: a point on a circle, a marker on a curve). Either way `retrace` runs after
// every move.
class TextField;

class FigureVivante {
  public:
    using Placement = std::function<void(QPointF pointeurDansFigure)>;

    // Puts the layer `dessin` into `figure` at `indexDessin` (-1: on top of what is there), under the
    // name of the field that holds it on its screen.
    explicit FigureVivante(Node* figure, int indexDessin = -1,
                           const QString& nomDessin = QStringLiteral("dessin"));
    virtual ~FigureVivante();
    FigureVivante(const FigureVivante&) = delete;
    FigureVivante& operator=(const FigureVivante&) = delete;

    Node* figure() const { return figure_.get(); }
    Node* dessin() const { return dessin_.get(); }

    // Redraws the figure (after every move of a drag). The default does nothing.
    virtual void retrace() {}

    /*---- Parts ----*/
    // A child of the figure (a point clip, a mark) by name, or null.
    Node* point(const QString& nom) const;
    // A text field of the figure by name, or null; `ecrit` writes one when it is there.
    TextField* champ(const QString& nom) const;
    void ecrit(const QString& nom, const QString& texte) const;
    // Keeps `lettre` where it is now relative to `point` at every `placeLettres` (a point's letter);
    // while `miroir`, when given, says so, it goes to the other side of the point's vertical instead.
    void suit(Node* lettre, Node* point, std::function<bool()> miroir = {});
    void placeLettres();

    /*---- Handles ----*/
    // A press on `poignee` (its drawn shape, taken as a whole) runs `pression` — typically `glisse`.
    void surPression(Node* poignee, std::function<void()> pression);
    // A press on `poignee` drags it by `placement`; its release runs `relache`.
    void rendGlissable(Node* poignee, Placement placement, std::function<void()> relache = {});
    void retirePression(Node* poignee);
    // The keyboard step of a handle: where its origin goes, in its parent's frame (the figure's), for an
    // arrow key (dx, dy each −1, 0 or 1, y downwards; none: it does not move that way). A handle with no step
    // of its own moves `PasClavier` units along the arrow; the move is a drag like the pointer's.
    using Pas = std::function<std::optional<QPointF>(int dx, int dy)>;
    void pasClavier(Node* poignee, Pas pas);
    static constexpr double PasClavier = 10;
    bool pressionActive(const Node* poignee) const;

    /*---- A drag ----*/
    // Starts dragging `poignee` inside `zone` (the figure's frame), keeping its offset from the pointer.
    void glisse(Node* poignee, const QRectF& zone, std::function<void()> relache = {});
    // Starts a drag whose every move hands the pointer to `placement`.
    void glisse(Node* poignee, Placement placement, std::function<void()> relache = {});
    // Ends the current drag, if any, and unhooks its move and release handlers (no redraw).
    void finGlisse();
    bool glissementEnCours() const { return static_cast<bool>(deplacement_); }
    Node* poigneeGlissee() const { return glisse_.get(); }

    // Unhooks every press, move and release handler.
    void desactiveTout();

  private:
    void commence(Node* poignee, std::function<void()> relache);

    struct Lettre {
        Ref<Node> lettre, point;
        QPointF ecart;
        std::function<bool()> miroir;
    };
    std::vector<Lettre> lettres_;
    Ref<Node> figure_, dessin_, glisse_;
    std::map<const Node*, Connection> pressions_;
    std::vector<Ref<Node>> decrits_; // the nodes whose reading this figure gave: forgotten with it
    Connection deplacement_, relachement_;
    Placement placement_;
};
