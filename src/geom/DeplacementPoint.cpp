/*
 * Runs a drag as a chain of callbacks: the press listener calls debut(), which hooks the stage's
 * moves and release; fin() unhooks them and, for a magnetic point, hooks a frame callback that
 * runs image() until the point lands. point_ stays set through both the drag and the glide, so it
 * tells whether something is moving. termine() cuts the chain at whatever stage it has reached.
 */
#include "geom/DeplacementPoint.h"
#include "geom/Grille.h"
#include "geom/PointG.h"
#include "platform/Stage.h"
#include <algorithm>
#include <cmath>

namespace {
constexpr double ZoneAuRepos = 0;
constexpr double ZoneEnMouvement = 0.4;
} // namespace

// Only the horizontal gap decides arrival. From x = 10 to 20 the frames give 15, 17.5, 18.75,
// 19.375, then 20; a point that is off only vertically lands in one frame.
QPointF DeplacementPoint::pasAimante(QPointF position, QPointF cible, bool& arrive) {
    arrive = !(std::abs(position.x() - cible.x()) > 1);
    if (arrive) return cible;
    return position + (cible - position) / 2;
}

// Entries whose point has been destroyed are dropped first, so the returned pointer is into the
// cleaned list and holds only until mobiles_ next changes.
DeplacementPoint::Mobile* DeplacementPoint::mobile(const PointG* point) {
    std::erase_if(mobiles_, [](const Mobile& m) { return !m.point; });
    for (Mobile& m : mobiles_)
        if (m.point.get() == point) return &m;
    return nullptr;
}

bool DeplacementPoint::estMobile(const PointG* point) const {
    return std::any_of(mobiles_.begin(), mobiles_.end(),
                       [point](const Mobile& m) { return m.point && m.point.get() == point; });
}

void DeplacementPoint::rendMobile(PointG* point, bool magnetique) {
    if (!point) return;
    if (Mobile* m = mobile(point)) {
        m->magnetique = magnetique;
    } else {
        Ref<PointG> ref(point);
        mobiles_.push_back({ref, magnetique, point->on(PointerType::Press, [this, ref](const PointerEvent&) {
                                if (PointG* p = ref.get()) debut(p);
                            })});
    }
    point->dessineZoneTactile(ZoneAuRepos);
}

void DeplacementPoint::rendImmobile(PointG* point) {
    if (!point) return;
    // Stopping comes before the erase and the wipe: termine() redraws the resting touch zone of a
    // point still listed, and effaceZoneTactile() then removes it.
    if (point_.get() == point) termine();
    std::erase_if(mobiles_, [point](const Mobile& m) { return !m.point || m.point.get() == point; });
    point->effaceZoneTactile();
}

void DeplacementPoint::debut(PointG* point) {
    const Mobile* m = mobile(point);
    if (!m || !Stage::exists()) return;
    // A press while another point is still moving stops that one where it is.
    if (point_) termine();
    point_ = Ref<PointG>(point);
    magnetique_ = m->magnetique;

    grille_.moveToTop(point);
    point->startDrag(false, QRectF(0, 0, grille_.largeur(), grille_.hauteur()));
    point->dessineZoneTactile(ZoneEnMouvement);
    Node* scene = Stage::current().root();
    mouvement_ = scene->on(PointerType::Move, [this](const PointerEvent&) { majDependants(); });
    relache_ = scene->on(PointerType::Release, [this](const PointerEvent&) { fin(); });
}

void DeplacementPoint::fin() {
    PointG* point = point_.get();
    mouvement_.reset();
    relache_.reset();
    if (!point) {
        termine();
        return;
    }
    point->stopDrag();
    point->dessineZoneTactile(ZoneAuRepos);
    if (!magnetique_) {
        majDependants();
        point_.reset();
        return;
    }
    const CadreGrille& c = grille_.cadre();
    // Each axis snaps on its own; one with no line near enough keeps its present coordinate as the
    // target.
    cible_ = {c.ligneProcheX(point->x()).value_or(point->x()),
              c.ligneProcheY(point->y()).value_or(point->y())};
    frame_ = Stage::current().onFrame([this] { image(); });
}

void DeplacementPoint::image() {
    PointG* point = point_.get();
    if (!point) {
        termine();
        return;
    }
    bool arrive = false;
    const QPointF p = pasAimante(point->getCoordo(), cible_, arrive);
    point->setPos(p.x(), p.y());
    majDependants();
    if (arrive) {
        frame_.reset();
        point_.reset();
    }
}

void DeplacementPoint::termine() {
    mouvement_.reset();
    relache_.reset();
    frame_.reset();
    if (PointG* p = point_.get()) {
        p->stopDrag();
        // The touch zone is redrawn only for a point still registered as movable.
        if (estMobile(p)) p->dessineZoneTactile(ZoneAuRepos);
    }
    point_.reset();
}

void DeplacementPoint::majDependants() {
    // The redrawn objects tell the renderer what changed.
    if (PointG* p = point_.get()) grille_.redessineDependants(p);
}
