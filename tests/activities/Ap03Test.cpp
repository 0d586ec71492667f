#include "art/Ap03.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "probe/Harness.h"
#include "support/FixturePageDessinee.h"
#include "tools/InstancesCibles.h"
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using Ap03Test = FixturePageDessinee<art::ap03>;

// What the behaviour finds by name is there, on the right pages.
TEST_F(Ap03Test, partiesDeChaquePage) {
    ASSERT_EQ(page->lookCount(), 6);
    verifiePages({
        {"btQuitter", {1, 2, 3, 4, 5, 6}},
        {"btValider", {1, 2, 3, 4, 5}},
        {"page1/triangle", {1}},
        {"page2/triangle", {2}},
        {"page2/bt01", {2}},
        {"page2/bt06", {2}},
        {"page3/etiquette1", {3}},
        {"page3/cible4", {3}},
        {"page4", {4}},
        {"page5/r1", {5}},
        {"page5/r7", {5}},
        {"page6", {6}},
    });
    // Page 1: activity 1's figure as it is; page 2: the same points, with BC, DE and the six ratios.
    for (const char* champ : {"lAB", "lAC", "lAD", "lAE", "langle", "lcos", "lcos2", "lety"})
        EXPECT_NE(page->findAs<TextField>(QStringLiteral("page1/triangle/") + champ), nullptr) << champ;
    for (const char* champ :
         {"lAB", "lAC", "lBC", "lAD", "lAE", "lDE", "langle", "lety", "l1", "l2", "l3", "l4", "l5", "l6"})
        EXPECT_NE(page->findAs<TextField>(QStringLiteral("page2/triangle/") + champ), nullptr) << champ;
    for (const char* champ : {"lcos", "lcos2"})
        EXPECT_EQ(page->find(QStringLiteral("page2/triangle/") + champ), nullptr) << champ;
    for (const char* p : {"page1", "page2"})
        for (const char* enfant : {"ptA", "ptB", "ptC", "ptD", "ptE", "cd1", "base"})
            EXPECT_NE(page->find(QStringLiteral("%1/triangle/%2").arg(p, enfant)), nullptr)
                << p << " " << enfant;
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(page->find(QStringLiteral("page2/bt0%1").arg(k))->lookCount(), 2) << k;
    for (int i = 1; i <= 7; ++i) {
        Node* r = page->find(QStringLiteral("page5/r%1").arg(i));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->lookCount(), 3);
        EXPECT_NE(r->child("bt01"), nullptr);
        EXPECT_NE(r->child("bt02"), nullptr);
    }
}

// Page 3's labels carry what the answer needs (BC twice, AC, AB), and the slot question finds its
// targets where a label dragged inside its rectangle can reach them.
TEST_F(Ap03Test, etiquettesEtCiblesDeLaPage3) {
    QStringList textes;
    for (int n = 1; n <= 6; ++n) {
        auto* v = page->findAs<TextField>(QStringLiteral("page3/etiquette%1/val").arg(n));
        ASSERT_NE(v, nullptr) << n;
        textes << v->text();
    }
    EXPECT_EQ(textes.count("BC"), 2);
    EXPECT_GE(textes.count("AC"), 1);
    EXPECT_GE(textes.count("AB"), 1);
    const DescriptionCibles d = descriptionAP3Q2();
    Node* p3 = page->child("page3");
    for (int k = 1; k <= d.nbCibles; ++k) {
        Node* c = p3->child(QStringLiteral("cible%1").arg(k));
        ASSERT_NE(c, nullptr) << k;
        EXPECT_TRUE(d.zone(1).contains(QPointF(c->x(), c->y()))) << "target " << k;
        // The slot is drawn where a label lands on it, and has a label's size.
        // (The label's tag as drawn, its touch zone left aside.)
        const Node* e1 = p3->child("etiquette1");
        const QRectF trace = c->bounds(p3), etiquette = e1->localMatrix().mapRect(e1->contentBounds());
        EXPECT_NEAR(trace.center().x(), c->x() + d.decalage.x(), 0.5) << k;
        EXPECT_NEAR(trace.center().y(), c->y() + d.decalage.y(), 0.5) << k;
        EXPECT_NEAR(trace.width(), etiquette.width(), 4) << k;
        EXPECT_NEAR(trace.height(), etiquette.height(), 4) << k;
    }
    // Each label's home is where the page draws it, and no two tags overlap there (their touch zones,
    // 44 across as a finger needs, may).
    page->setLook(3);
    std::vector<QRectF> boites;
    for (int n = 1; n <= 6; ++n) {
        Node* e = p3->child(QStringLiteral("etiquette%1").arg(n));
        EXPECT_EQ(QPointF(e->x(), e->y()), d.maison(n)) << n;
        boites.push_back(e->localMatrix().mapRect(e->contentBounds()));
        const QRectF zone = e->bounds(p3);
        EXPECT_GE(std::min(zone.width(), zone.height()), 44) << n;
    }
    // A label lying on a target (where it lands) touches no other target: the recount counts any
    // overlap, the touch zone included.
    for (int k = 1; k <= d.nbCibles; ++k) {
        Node* e = p3->child("etiquette1");
        const QPointF maison(e->x(), e->y());
        Node* c = p3->child(QStringLiteral("cible%1").arg(k));
        e->setPos(c->x() + d.decalage.x(), c->y() + d.decalage.y());
        const QRectF r = e->bounds(p3);
        for (int j = 1; j <= d.nbCibles; ++j)
            EXPECT_EQ(r.intersects(p3->child(QStringLiteral("cible%1").arg(j))->bounds(p3)), j == k)
                << "label on target " << k << ", target " << j;
        e->setPos(maison);
    }
    for (size_t i = 0; i < boites.size(); ++i)
        for (size_t j = i + 1; j < boites.size(); ++j)
            EXPECT_FALSE(boites[i].intersects(boites[j])) << i + 1 << " " << j + 1;
}

// Every page stays inside the safe area (a 5:4 screen shows x −480…480); every statement fits its row; each
// ratio's value, however long, stays inside its button, right of its "=".
TEST_F(Ap03Test, miseEnPageDansLesLimites) {
    for (int look = 1; look <= 6; ++look) {
        page->setLook(look);
        const QRectF b = page->bounds(page);
        EXPECT_GE(b.left(), -470) << look;
        EXPECT_LE(b.right(), 470) << look;
        EXPECT_GE(b.top(), -372) << look;
        EXPECT_LE(b.bottom(), 372) << look;
    }
    page->setLook(5);
    Node* p5 = page->child("page5");
    for (int i = 1; i <= 7; ++i) {
        Node* e = p5->child(QStringLiteral("enonce%1").arg(i));
        Node* r = p5->child(QStringLiteral("r%1").arg(i));
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(r->bounds(page).contains(e->bounds(page))) << i;
        EXPECT_LE(e->bounds(page).right(), r->child("bt01")->bounds(page).left()) << i;
    }
    page->setLook(2);
    Node* p2 = page->child("page2");
    for (int k = 1; k <= 6; ++k) {
        auto* l = p2->findAs<TextField>(QStringLiteral("triangle/l%1").arg(k));
        Node* bt = p2->child(QStringLiteral("bt0%1").arg(k));
        for (const char* valeur : {"0,5", "0,075", "1,414"}) {
            l->setText(valeur);
            EXPECT_TRUE(bt->bounds(page).contains(l->bounds(page))) << "l" << k << " " << valeur;
            EXPECT_GT(l->bounds(page).left(), bt->child("egal")->bounds(page).right()) << k;
        }
    }
    // The buttons do not cover the figure's panel.
    const QRectF figure = p2->child("cadreFigure")->bounds(page);
    for (int k = 1; k <= 6; ++k)
        EXPECT_FALSE(p2->child(QStringLiteral("bt0%1").arg(k))->bounds(page).intersects(figure)) << k;
}

// French typography in every text of the six pages, typographic apostrophes included.
TEST_F(Ap03Test, typographieFrancaise) {
    EXPECT_GT(verifieTypographie(true), 80);
}

namespace {
// WCAG relative luminance of an sRGB colour, and the contrast of two colours.
double luminance(Color c) {
    auto canal = [](unsigned v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal((c >> 16) & 0xFF) + 0.7152 * canal((c >> 8) & 0xFF) + 0.0722 * canal(c & 0xFF);
}
double contraste(Color a, Color b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
} // namespace

// The pages' own coloured texts read on the card's white: 3 : 1 from 19 px, 4.5 : 1 below (white
// texts sit on the deep green of the chips and the table's head, 4.2 : 1). The figures' measures are
// activity 1's.
TEST_F(Ap03Test, textesLisibles) {
    int textes = 0;
    std::function<void(const Node*)> parcourt = [&](const Node* n) {
        if (n->name() == "triangle") return;
        if (const auto* t = dynamic_cast<const TextField*>(n); t && !t->text().isEmpty()) {
            ++textes;
            const QString quoi = n->parent()->name() + "/" + n->name() + " «" + t->text() + "»";
            if ((t->color() & 0xFFFFFF) != 0xFFFFFF) {
                EXPECT_GE(contraste(t->color(), 0xFFFFFF), t->size() >= 19 ? 3.0 : 4.5) << quoi.toStdString();
            }
            EXPECT_GE(t->size(), 16) << quoi.toStdString();
        }
        for (const auto& e : n->children())
            parcourt(e.get());
    };
    parcourt(page);
    EXPECT_GT(textes, 60);
    // The title, on the green background itself.
    auto* titre = page->childAs<TextField>("intitule");
    ASSERT_NE(titre, nullptr);
    EXPECT_GE(contraste(titre->color(), 0x7CBB46), 3);
}
