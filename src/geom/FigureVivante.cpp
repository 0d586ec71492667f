/*
 * Runs the dragging of a figure's handles. A press handler kept per handle starts a drag,
 * `commence` hooks move and release on the stage root, each move feeds the placement rule if there
 * is one and redraws, and the release unhooks both before the follow-up runs. The drag state is
 * shared, so one drag is held at a time and a new one first ends the old. The same object keeps
 * letters beside their points and gives handles their reading and keyboard step, which the
 * destructor withdraws.
 */
#include "geom/FigureVivante.h"
#include "platform/Acces.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

FigureVivante::FigureVivante(Node* figure, int indexDessin, const QString& nomDessin) : figure_(figure) {
    // With a null figure the object stays inert: `figure_` and `dessin_` are empty, and the
    // lookups by name answer null.
    if (!figure) return;
    auto layer = std::make_unique<Node>(nomDessin);
    layer->setMouseEnabled(false);
    layer->setMouseChildren(false);
    // Taken before the move below, after which `layer` no longer points at the node.
    Node* raw = layer.get();
    const int n = figure->numChildren();
    // An index outside the children falls back to the top: with 3 children, -1 and 7 both give 3,
    // while 0 puts the layer beneath them all.
    figure->insertChild(std::move(layer), indexDessin < 0 || indexDessin > n ? n : indexDessin);
    dessin_ = Ref<Node>(raw);
    // Read out as a figure: its points and the measures it writes; a screen may give its own reading.
    acces::Description& d = acces::description(figure);
    decrits_.emplace_back(figure);
    d.role = acces::Role::Figure;
    if (d.nom.isEmpty()) d.nom = QStringLiteral("Figure");
}

FigureVivante::~FigureVivante() {
    // The handlers capture `this`, so they are unhooked before the rest is torn down.
    desactiveTout();
    for (const auto& r : decrits_)
        if (Node* n = r.get()) acces::oublie(n);
}

Node* FigureVivante::point(const QString& nom) const {
    Node* f = figure_.get();
    return f ? f->child(nom) : nullptr;
}

TextField* FigureVivante::champ(const QString& nom) const {
    Node* f = figure_.get();
    return f ? f->findAs<TextField>(nom) : nullptr;
}

void FigureVivante::ecrit(const QString& nom, const QString& texte) const {
    if (TextField* t = champ(nom)) t->setText(texte);
}

void FigureVivante::suit(Node* lettre, Node* point, std::function<bool()> miroir) {
    // The offset is measured at this moment, so the letter must already stand in its normal place
    // beside the point.
    if (lettre && point)
        lettres_.push_back({Ref<Node>(lettre), Ref<Node>(point),
                            QPointF(lettre->x() - point->x(), lettre->y() - point->y()), std::move(miroir)});
}

// Moves each letter by its stored offset from the point's present position, skipping pairs whose
// letter or point is gone. With an offset of 5 and a letter 12 wide, the box normally spans 5 to
// 17 right of the point; mirrored, dx is -5 - 12 = -17 and it spans -17 to -5.
void FigureVivante::placeLettres() {
    for (const Lettre& l : lettres_)
        if (Node* n = l.lettre.get(); n && l.point) {
            // Mirrored about the point's vertical: the letter's box on the other side.
            const double dx = l.miroir && l.miroir() ? -l.ecart.x() - n->bounds(n).width() : l.ecart.x();
            n->setPos(l.point->x() + dx, l.point->y() + l.ecart.y());
        }
}

void FigureVivante::surPression(Node* poignee, std::function<void()> pression) {
    if (!poignee) return;
    // The handle answers as a whole: its halo, its cross and its touch zone are one target.
    poignee->setMouseChildren(false);
    // One entry per handle: a second call for the same handle replaces its press handler instead
    // of adding another.
    pressions_[poignee] = poignee->on(PointerType::Press, [fn = std::move(pression)](const PointerEvent&) {
        if (fn) fn();
    });
    acces::Description& d = acces::description(poignee);
    d.role = acces::Role::Curseur;
    // The default step is given only when none is set, so a step chosen earlier through
    // `pasClavier` survives; one chosen later simply overwrites the default.
    if (!d.pas) pasClavier(poignee, {});
}

void FigureVivante::pasClavier(Node* poignee, Pas pas) {
    if (!poignee) return;
    decrits_.emplace_back(poignee);
    // The step outlives this call inside the description, so it holds a `Ref` and answers nothing
    // once the handle is gone, where a raw pointer would dangle.
    const Ref<Node> p(poignee);
    if (!pas)
        pas = [p](int dx, int dy) -> std::optional<QPointF> {
            Node* n = p.get();
            if (!n) return std::nullopt;
            // From (40, 25), the left arrow (dx = -1, dy = 0) asks for (30, 25).
            return QPointF(n->x() + dx * PasClavier, n->y() + dy * PasClavier);
        };
    // The step is given where the handle's position is; the keyboard layer works in stage pixels.
    acces::description(poignee).pas = [p, pas = std::move(pas)](int dx, int dy) -> std::optional<QPointF> {
        Node* n = p.get();
        if (!n || !n->parent()) return std::nullopt;
        const auto vers = pas(dx, dy);
        if (!vers) return std::nullopt;
        return n->parent()->localToGlobal(*vers);
    };
}

void FigureVivante::rendGlissable(Node* poignee, Placement placement, std::function<void()> relache) {
    // The rule and the follow-up are copied at each press, not moved out, so the handle can be
    // dragged again and again.
    surPression(poignee, [this, poignee, placement = std::move(placement), relache = std::move(relache)] {
        glisse(poignee, placement, relache);
    });
}

// Affects later presses only; a drag of this handle already under way continues until its release
// or `finGlisse`.
void FigureVivante::retirePression(Node* poignee) {
    pressions_.erase(poignee);
}

bool FigureVivante::pressionActive(const Node* poignee) const {
    auto it = pressions_.find(poignee);
    return it != pressions_.end() && it->second;
}

void FigureVivante::glisse(Node* poignee, const QRectF& zone, std::function<void()> relache) {
    if (!poignee || !Stage::exists()) return;
    // Must come before `startDrag`: when the same handle was already being dragged, ending the old
    // drag afterwards would stop the new one. It also clears `placement_`, so moves in this mode
    // only redraw.
    finGlisse();
    poignee->startDrag(false, zone);
    commence(poignee, std::move(relache));
}

void FigureVivante::glisse(Node* poignee, Placement placement, std::function<void()> relache) {
    if (!poignee || !Stage::exists()) return;
    finGlisse();
    // Set after `finGlisse`, which would otherwise clear the new rule.
    placement_ = std::move(placement);
    commence(poignee, std::move(relache));
}

void FigureVivante::commence(Node* poignee, std::function<void()> relache) {
    // Listening on the root rather than on the handle keeps the drag going when the pointer leaves
    // the handle's shape.
    Node* scene = Stage::current().root();
    glisse_ = Ref<Node>(poignee);
    deplacement_ = scene->on(PointerType::Move, [this](const PointerEvent& e) {
        if (placement_) {
            Node* f = figure_.get();
            if (!f) return;
            placement_(f->globalToLocal(e.stage));
        }
        retrace();
    });
    relachement_ = scene->on(PointerType::Release, [this, fn = std::move(relache)](const PointerEvent&) {
        // The release ends the drag before the screen's own step runs (which may start another).
        auto suite = fn;
        // Resets the very connection that holds this handler, hence the local copy `suite`, which
        // remains usable afterwards.
        finGlisse();
        if (suite) suite();
    });
}

// Does no harm when nothing is being dragged. Ending a drag this way drops its `relache` without
// running it; only a real release does that.
void FigureVivante::finGlisse() {
    if (Node* p = glisse_.get()) p->stopDrag();
    glisse_.reset();
    placement_ = nullptr;
    deplacement_.reset();
    relachement_.reset();
}

void FigureVivante::desactiveTout() {
    finGlisse();
    pressions_.clear();
}
