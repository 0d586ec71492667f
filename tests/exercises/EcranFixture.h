#pragma once
// A running application on one exercise screen, with a handle on the screen object (kept up to date
// when the screen is entered again, by the report's retry for instance).
#include "app/Appli.h"
#include "platform/Node.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "probe/Harness.h"
#include "screens/TableEcrans.h"
#include "support/FixtureEcran.h"
#include <QPainterPath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

template <class E, int N> class EcranFixture : public FixtureEcran<E, N> {
  protected:
    explicit EcranFixture(std::uint64_t graine = 7, int w = 1024, int hauteur = 768)
        : FixtureEcran<E, N>(graine, w, hauteur) {}

    using FixtureEcran<E, N>::h;
    using FixtureEcran<E, N>::ecran;
    using FixtureEcran<E, N>::entre;

    // A node by its chain of direct children from a node found by path: the options page names its
    // kind toggles "c1" and "c2" and the signs inside every toggle "c1" and "c2" too, so a search
    // among all descendants could stop at a sign.
    Node* enfant(const QString& depart, const QString& chemin) const {
        Node* n = h.find(depart);
        for (const QString& pas : chemin.split('/', Qt::SkipEmptyParts))
            n = n ? n->child(pas) : nullptr;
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

    // The hats drawn in the content, in drawing order.
    std::vector<const Node*> chapeaux() const {
        std::vector<const Node*> r;
        if (const Node* e = h.find("exercice"))
            for (const auto& c : e->children())
                if (c->name() == "chapeau") r.push_back(c.get());
        return r;
    }
    // The hat that sits over a field, with its polyline, colour and thickness as drawn: placed at
    // (field x + 1, field y), from (2, 0) to (width ÷ 2, −7) to (width − 4, 0).
    void verifieChapeau(const QString& champ, Color couleur) const {
        const auto* tf = dynamic_cast<const TextField*>(h.find("exercice/" + champ));
        ASSERT_NE(tf, nullptr) << champ.toStdString();
        const Node* hat = nullptr;
        for (const Node* c : chapeaux())
            if (c->x() == tf->x() + 1 && c->y() == tf->y()) hat = c;
        ASSERT_NE(hat, nullptr) << "no hat over " << champ.toStdString();
        const auto& formes = hat->graphics().shapes();
        ASSERT_EQ(formes.size(), 1u);
        EXPECT_EQ(formes[0].line, couleur);
        EXPECT_EQ(formes[0].lineWidth, 3);
        EXPECT_FALSE(formes[0].filled);
        const QPainterPath& p = *formes[0].path;
        const double w = tf->width();
        const QPointF attendus[] = {{2, 0}, {w / 2, -7}, {w - 4, 0}};
        ASSERT_EQ(p.elementCount(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(QPointF(p.elementAt(i)), attendus[i]) << champ.toStdString() << " point " << i;
    }

    // Every part named (a path under the content) lies whole inside the page's white card, at least
    // `marge` units from its edges, all its looks included.
    void dansLaCarte(const QStringList& parties, double marge) const {
        const Node* page = h.find("exercice");
        const Node* carte = h.find("exercice/carte");
        ASSERT_NE(page, nullptr);
        ASSERT_NE(carte, nullptr);
        const QRectF dedans = carte->bounds(page).adjusted(marge, marge, -marge, -marge);
        for (const QString& partie : parties) {
            const Node* n = h.find("exercice/" + partie);
            ASSERT_NE(n, nullptr) << partie.toStdString();
            const QRectF b = n->bounds(page);
            EXPECT_TRUE(dedans.contains(b))
                << partie.toStdString() << " spans x " << b.left() << ".." << b.right() << ", y " << b.top()
                << ".." << b.bottom() << "; the card leaves x " << dedans.left() << ".." << dedans.right()
                << ", y " << dedans.top() << ".." << dedans.bottom();
        }
    }

    // The colour a node drawn in white shows through its tint.
    static Color teinte(const Node* n) { return n ? n->colorTransform().apply(0xFFFFFF) : 0; }
    Color teinte(const QString& path) const { return teinte(h.find(path)); }
    // The colour of a progress counter's disc.
    Color disque(const QString& compteur) const { return teinte("exercice/" + compteur + "/roue"); }
};
