#pragma once
// A running application on one exercise screen, with a handle on the screen object (kept up to date
// when the screen is entered again, by the report's retry for instance).
#include "app/Appli.h"
#include "platform/Node.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "probe/Harness.h"
#include "screens/TableEcrans.h"
#include <gtest/gtest.h>
#include <memory>

template <class E, int N> class EcranFixture : public ::testing::Test {
  protected:
    explicit EcranFixture(std::uint64_t graine = 7, int w = 1024, int hauteur = 768)
        : h(w, hauteur, graine) {}

    Harness h;
    E* ecran = nullptr;

    void SetUp() override {
        h.start();
        h.app().fabriqueEcran = [this](int n, Appli& app) -> std::unique_ptr<Ecran> {
            if (n != N) return creeEcran(n, app);
            auto e = std::make_unique<E>(app);
            ecran = e.get();
            return e;
        };
        entre();
    }

    void entre() {
        ecran = nullptr;
        h.app().afficheEcran(N);
        h.frames(1);
        ASSERT_NE(ecran, nullptr);
    }

    // A node by its chain of direct children from a node found by path: the options page names its
    // kind toggles "c1" and "c2" and the signs inside every toggle "c1" and "c2" too, so a search
    // among all descendants could stop at a sign.
    Node* enfant(const QString& depart, const QString& chemin) const {
        Node* n = h.find(depart);
        for (const QString& pas : chemin.split('/', Qt::SkipEmptyParts)) n = n ? n->child(pas) : nullptr;
        return n;
    }
    // A click at the centre of a node's bounds.
    void clicSur(const Node* n) {
        ASSERT_NE(n, nullptr);
        const QPointF c = n->bounds().center();
        h.clickAt(c.x(), c.y());
    }
    static QString texte(const Node* n) {
        auto* t = dynamic_cast<const TextField*>(n);
        return t ? t->text() : QString();
    }

    // The colour a node drawn in white shows through its tint.
    static Color teinte(const Node* n) { return n ? n->colorTransform().apply(0xFFFFFF) : 0; }
    Color teinte(const QString& path) const { return teinte(h.find(path)); }
    // The colour of a progress counter's disc.
    Color disque(const QString& compteur) const { return teinte("exercice/" + compteur + "/roue"); }
};
