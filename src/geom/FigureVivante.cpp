#include "geom/FigureVivante.h"
#include "platform/Stage.h"

FigureVivante::FigureVivante(Node* figure, int indexDessin) : figure_(figure) {
    if (!figure) return;
    auto layer = std::make_unique<Node>("dessin");
    layer->setMouseEnabled(false);
    layer->setMouseChildren(false);
    Node* raw = layer.get();
    const int n = figure->numChildren();
    figure->insertChild(std::move(layer), indexDessin < 0 || indexDessin > n ? n : indexDessin);
    dessin_ = Ref<Node>(raw);
}

FigureVivante::~FigureVivante() { desactiveTout(); }

void FigureVivante::surPression(Node* poignee, std::function<void()> pression) {
    if (!poignee) return;
    // The handle answers as a whole: its halo, its cross and its touch zone are one target.
    poignee->setMouseChildren(false);
    pressions_[poignee] = poignee->on(PointerType::Press, [fn = std::move(pression)](const PointerEvent&) {
        if (fn) fn();
    });
}

void FigureVivante::rendGlissable(Node* poignee, Placement placement, std::function<void()> relache) {
    surPression(poignee, [this, poignee, placement = std::move(placement), relache = std::move(relache)] {
        glisse(poignee, placement, relache);
    });
}

void FigureVivante::retirePression(Node* poignee) { pressions_.erase(poignee); }

bool FigureVivante::pressionActive(const Node* poignee) const {
    auto it = pressions_.find(poignee);
    return it != pressions_.end() && it->second;
}

void FigureVivante::glisse(Node* poignee, const QRectF& zone, std::function<void()> relache) {
    if (!poignee || !Stage::exists()) return;
    finGlisse();
    poignee->startDrag(false, zone);
    commence(poignee, std::move(relache));
}

void FigureVivante::glisse(Node* poignee, Placement placement, std::function<void()> relache) {
    if (!poignee || !Stage::exists()) return;
    finGlisse();
    placement_ = std::move(placement);
    commence(poignee, std::move(relache));
}

void FigureVivante::commence(Node* poignee, std::function<void()> relache) {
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
        finGlisse();
        if (suite) suite();
    });
}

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
