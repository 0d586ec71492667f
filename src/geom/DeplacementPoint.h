#pragma once
#include "platform/Connection.h"
#include "platform/Node.h"
#include <QPointF>
#include <optional>
#include <vector>

class Grille;
class PointG;

// The dragging of a grid's movable points. A press on a movable point starts a drag: the point comes
// to the top, follows the pointer inside the grid's rectangle with its touch zone shown, and every
// pointer move redraws what depends on it. The next release ends the drag; a magnetic point then
// glides to the nearest grid node, half-way each frame, redrawing its dependants as it goes. Only
// one point moves at a time. Every registration is held here, so it ends with the grid.
class DeplacementPoint {
  public:
    explicit DeplacementPoint(Grille& grille) : grille_(grille) {}
    DeplacementPoint(const DeplacementPoint&) = delete;
    DeplacementPoint& operator=(const DeplacementPoint&) = delete;

    // Makes a point movable (again: its magnetism is updated, no second listener is added).
    void rendMobile(PointG* point, bool magnetique);
    // Makes it fixed: its press no longer starts a drag; a drag or snap of it stops where it is.
    void rendImmobile(PointG* point);
    bool estMobile(const PointG* point) const;
    // The point being dragged or snapping, or null.
    PointG* enMouvement() const { return point_.get(); }

    // One frame of the snap: both coordinates move half-way to the target while the horizontal
    // distance exceeds 1 px; once it is 1 px or less the point lands on the target (`arrive`).
    static QPointF pasAimante(QPointF position, QPointF cible, bool& arrive);

  private:
    struct Mobile {
        Ref<PointG> point;
        bool magnetique = false;
        Connection appui;
    };
    Mobile* mobile(const PointG* point);
    void debut(PointG* point);
    void fin();
    void image(); // one frame of the snap
    void termine();
    void majDependants();

    Grille& grille_;
    std::vector<Mobile> mobiles_;
    Ref<PointG> point_;
    bool magnetique_ = false;
    QPointF cible_;
    Connection mouvement_, relache_, frame_;
};
