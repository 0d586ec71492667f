#pragma once
// A stage with one grid of 480 × 480 px and 16 squares (side 30, origin at pixel (240, 240)) placed
// at (100, 50) on the stage, the debug log recorded, and the application's default designs.
#include "geom/Grille.h"
#include "geom/PointG.h"
#include "platform/Stage.h"
#include "platform/System.h"
#include <gtest/gtest.h>

inline QPointF pos(const Node* n) {
    return {n->x(), n->y()};
}

struct GeomFixture : ::testing::Test {
    static constexpr double GX = 100, GY = 50;
    Stage stage{1024, 768};
    Grille* g = nullptr;
    const Design designPoint{1, 0x3BAEDA, 0x3BAEDA};
    const Design designAngle{0x7CBB46, 0.5};
    const Design designAngleDroit{0xE9573E, 1};
    const Design designTriangle{2, 0x65748B, 0xFFFFFF};
    const Design trait{0, 0x65748B, 1};

    GeomFixture() {
        g = stage.root()->add<Grille>(480, 480, 16, 0xFFFFFF, true, 0xB0C5E5, false);
        g->setPos(GX, GY);
        sys::setRecording(true);
        sys::clearRecords();
    }
    ~GeomFixture() override {
        sys::clearRecords();
        sys::setRecording(false);
    }

    const QStringList& log() const { return sys::recordedLog(); }
    // The stage position of a grid pixel.
    QPointF scene(QPointF grillePx) const { return grillePx + QPointF(GX, GY); }

    // Indices in the grid's stacking order, for "above" checks.
    int rang(const QString& nom) const { return g->childIndex(g->child(nom)); }

    // A snapshot of every registry, to show that a failed operation changed nothing.
    QStringList etat() const {
        QStringList s;
        for (int i = 0; i < g->numChildren(); ++i)
            s << g->childAt(i)->name();
        s << QString::number(g->arrayPoint().size()) << QString::number(g->arraySegment().size())
          << QString::number(g->arrayAngle().size()) << QString::number(g->arrayPolySommets().size())
          << QString::number(g->arrayDroite().size()) << QString::number(g->arrayDroiteE().size())
          << QString::number(g->arrayCercle().size()) << QString::number(g->arrayCercleR().size())
          << QString::number(g->arrayCercleD().size());
        return s;
    }
};
