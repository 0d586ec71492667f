#pragma once
// A headless stage with one host content laid out as a screen's content: drawn for 1024 × 768 with its
// origin at the centre, scaled to the stage height. Pointer input at a node's centre or at a point
// of the host's design space.
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Render.h"
#include "platform/Stage.h"
#include <memory>

struct Scene {
    explicit Scene(int largeur = 1024, int hauteur = 768) {
        embeddedFontFamily();
        rng::seed(7);
        stage = std::make_unique<Stage>(largeur, hauteur);
        hote = stage->root()->add<Node>("exercice");
        hote->setScale(hauteur / 768.0);
        hote->setPos(largeur / 2.0, hauteur / 2.0);
    }

    Node* n(const QString& path) const { return hote->find(path); }
    QPointF centre(const Node* node) const { return node->bounds(nullptr).center(); }
    // A point of the host's design space, on the stage.
    QPointF ecran(double x, double y) const { return hote->localToGlobal(QPointF(x, y)); }

    void pressAt(QPointF p) {
        stage->pointerMove(p);
        stage->pointerPress(p);
    }
    void releaseAt(QPointF p) {
        stage->pointerMove(p);
        stage->pointerRelease(p);
    }
    void moveTo(QPointF p) {
        stage->pointerMove(p);
        stage->advanceFrame();
    }
    void press(const Node* node) { pressAt(centre(node)); }
    void release(const Node* node) { releaseAt(centre(node)); }
    void click(const Node* node) {
        press(node);
        release(node);
    }
    void press(const QString& path) { press(n(path)); }
    void advance(double s) { stage->advance(s); }

    std::unique_ptr<Stage> stage;
    Node* hote = nullptr;
};
