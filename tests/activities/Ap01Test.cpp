#include "art/Ap01.h"
#include "art/Ap03.h"
#include "art/LigneVraiFaux.h"
#include "platform/Render.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "probe/Harness.h"
#include "support/FixturePageDessinee.h"
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

using Ap01Test = FixturePageDessinee<art::ap01>;

// Which parts each page shows: what the behaviour finds by name must be there, on the right pages.
TEST_F(Ap01Test, partiesDeChaquePage) {
    ASSERT_EQ(page->lookCount(), 5);
    verifiePages({
        {"btQuitter", {1, 2, 3, 4, 5}},
        {"btValider", {1, 2, 3, 4}},
        {"triangle", {1, 2, 3, 4}},
        {"r1", {1, 2, 4}},
        {"r3", {1, 2, 4}},
        {"r4", {1, 2}},
        {"btAjout", {3}},
        {"val1", {3}},
        {"val4", {3}},
        {"resume", {5}},
    });
    for (const char* champ : {"lAB", "lAC", "lAD", "lAE", "langle", "lcos", "lcos2", "lety"})
        EXPECT_NE(page->findAs<TextField>(QStringLiteral("triangle/") + champ), nullptr) << champ;
    for (const char* enfant : {"ptA", "ptB", "ptC", "ptD", "ptE", "cd1"})
        EXPECT_NE(page->child("triangle")->child(enfant), nullptr) << enfant;
    for (int i = 1; i <= 4; ++i) {
        Node* r = page->child(QStringLiteral("r%1").arg(i));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->lookCount(), 3);
        EXPECT_NE(r->child("bt01"), nullptr);
        EXPECT_NE(r->child("bt02"), nullptr);
    }
}

// Each measure of the figure follows its label as one word follows another: its text starts where the
// label's, trailing space included, ends (the two boxes' margins overlap), whatever the figure writes.
// Activity 3's figure gives two of the lines other labels.
TEST(FigureMesures, chaqueMesureAUnEspaceDeSonLibelle) {
    const struct {
        std::unique_ptr<Node> (*dessine)(const QString&);
        std::vector<const char*> champs;
    } figures[] = {
        {art::figureCosinus, {"langle", "lAB", "lAC", "lcos", "lAD", "lAE", "lcos2"}},
        {art::figureSinus, {"langle", "lAB", "lAC", "lBC", "lAD", "lAE", "lDE"}},
    };
    for (const auto& f : figures) {
        const auto figure = f.dessine(QStringLiteral("triangle"));
        for (const char* champ : f.champs) {
            auto* libelle = figure->findAs<TextField>(QStringLiteral("mesures/%1Libelle").arg(champ));
            auto* valeur = figure->findAs<TextField>(QStringLiteral("mesures/") + champ);
            ASSERT_NE(libelle, nullptr) << champ;
            ASSERT_NE(valeur, nullptr) << champ;
            ASSERT_TRUE(libelle->text().endsWith(' ')) << champ;
            for (const char* texte : {"4", "0,707", "12,345"}) {
                valeur->setText(QString::fromUtf8(texte));
                const double finLibelle = libelle->x() + libelle->boxWidth() - TextField::Gutter;
                EXPECT_NEAR(valeur->x() + TextField::Gutter, finLibelle, 1e-9) << champ << " " << texte;
            }
        }
    }
}

// The snap heights of the table assume A and B 400 units apart on y = 150, A on the left.
TEST_F(Ap01Test, AetBSurLaLigneDuTableau) {
    Node* t = page->child("triangle");
    Node* a = t->child("ptA");
    Node* b = t->child("ptB");
    EXPECT_DOUBLE_EQ(a->y(), 150);
    EXPECT_DOUBLE_EQ(b->y(), 150);
    EXPECT_DOUBLE_EQ(b->x() - a->x(), 400);
    EXPECT_DOUBLE_EQ(t->child("ptC")->x(), b->x());
}

// A press at the centre of C or D lands on the point itself (scenarios and the pupil's finger
// rely on it), and D at B stays reachable under C at its lowest, 30 units above.
TEST_F(Ap01Test, pointsMobilesCentresEtAccessibles) {
    Node* t = page->child("triangle");
    for (const char* nom : {"ptC", "ptD"}) {
        Node* p = t->child(nom);
        const QPointF centre = p->bounds(nullptr).center();
        const QPointF origine = p->localToGlobal(QPointF(0, 0));
        EXPECT_NEAR(centre.x(), origine.x(), 1e-9) << nom;
        EXPECT_NEAR(centre.y(), origine.y(), 1e-9) << nom;
    }
    t->child("ptC")->setPos(200, 120);
    t->child("ptD")->setPos(200, 150);
    t->setChildIndex(t->child("ptC"), t->numChildren() - 1);
    const QPointF d = t->localToGlobal(QPointF(200, 150));
    const QPointF c = t->localToGlobal(QPointF(200, 120));
    EXPECT_EQ(h.stage().hitTarget(d), t->child("ptD"));
    EXPECT_EQ(h.stage().hitTarget(c), t->child("ptC"));
}

// Every statement fits its row, and every page stays inside the drawn area of the design space.
TEST_F(Ap01Test, miseEnPageDansLesLimites) {
    int enonces = 0;
    for (int look = 1; look <= 5; ++look) {
        page->setLook(look);
        const QRectF b = page->bounds(page);
        // A 5:4 screen shows 960 of the 1024 units across.
        EXPECT_GE(b.left(), -480) << look;
        EXPECT_LE(b.right(), 480) << look;
        EXPECT_GE(b.top(), -372) << look;
        EXPECT_LE(b.bottom(), 372) << look;
        for (const auto& enfant : page->children()) {
            if (!enfant->name().startsWith("enonce") || !enfant->shown()) continue;
            ++enonces;
            const QString ligne = "r" + enfant->name().section('_', 1);
            const QRectF e = enfant->bounds(page), r = page->child(ligne)->bounds(page);
            EXPECT_TRUE(r.contains(e)) << enfant->name().toStdString();
            EXPECT_LE(e.right(), page->child(ligne)->child("bt01")->bounds(page).left())
                << enfant->name().toStdString() << " runs under the buttons";
        }
    }
    EXPECT_EQ(enonces, 4 + 4 + 3);
}

// The plus sign of the add button is solid white, its centre included, on the button's blue.
TEST_F(Ap01Test, signePlusDuBoutonAjoutPlein) {
    page->setLook(3);
    Node* b = page->child("btAjout");
    ASSERT_NE(b, nullptr);
    const TextField* t = b->findAs<TextField>("texte");
    ASSERT_NE(t, nullptr);
    const RenderedImage img = h.shot();
    auto rgb = [&](QPointF local) {
        const QPointF p = b->localToGlobal(local);
        return img.pixel(static_cast<int>(p.x()), static_cast<int>(p.y())) & 0xFFFFFF;
    };
    // The sign is centred 18 units left of the label; its bars are 5 thick and 18 long.
    const double cx = t->x() - 18;
    for (QPointF p :
         {QPointF(cx, 0), QPointF(cx - 6, 0), QPointF(cx + 6, 0), QPointF(cx, -6), QPointF(cx, 6)})
        EXPECT_EQ(rgb(p), 0xFFFFFFu) << p.x() - cx << ", " << p.y();
    for (QPointF p : {QPointF(cx - 6, -6), QPointF(cx + 6, 6)})
        EXPECT_NE(rgb(p), 0xFFFFFFu) << "corner " << p.x() - cx << ", " << p.y();
}

// Quotients are written as fractions, never with a slash, in every text of the five pages: the
// instructions, boxes, statements and summary (the figure's readout of its measures apart, whose labels
// are a calculator's). The statements of page 2 that name a quotient hold it as a fraction.
TEST_F(Ap01Test, quotientsEcritsEnFractions) {
    const QRegularExpression barre(QStringLiteral("[A-Z]{2}\\s*/\\s*[A-Z]{2}"));
    const Node* lectures = page->find("triangle/mesures");
    ASSERT_NE(lectures, nullptr);
    int textes = 0;
    std::function<void(const Node*)> parcourt = [&](const Node* n) {
        if (n == lectures) return;
        if (const auto* t = dynamic_cast<const TextField*>(n)) {
            ++textes;
            EXPECT_FALSE(t->text().contains(barre))
                << t->name().toStdString() << ": " << t->text().toStdString();
        }
        for (const auto& c : n->children())
            parcourt(c.get());
    };
    parcourt(page);
    EXPECT_GT(textes, 50);
    const struct {
        const char* enonce;
        std::vector<std::pair<const char*, const char*>> fractions;
    } enonces[] = {{"enonce2_2", {{"AD", "AE"}}},
                   {"enonce2_3", {{"AD", "AE"}, {"AB", "AC"}}},
                   {"enonce2_4", {{"AB", "AC"}}},
                   {"observation/formule", {{"AB", "AC"}, {"AD", "AE"}}}};
    for (const auto& e : enonces) {
        const Node* n = page->find(e.enonce);
        ASSERT_NE(n, nullptr) << e.enonce;
        // Each fraction's terms, "haut…" and "bas…" side by side, in the order they are written.
        std::vector<std::pair<QString, QString>> trouvees;
        std::function<void(const Node*)> cherche = [&](const Node* m) {
            for (const auto& c : m->children()) {
                const auto* haut = dynamic_cast<const TextField*>(c.get());
                if (haut && c->name().startsWith("haut")) {
                    const auto* bas = m->childAs<TextField>("bas" + c->name().mid(4));
                    ASSERT_NE(bas, nullptr) << e.enonce;
                    trouvees.emplace_back(haut->text(), bas->text());
                }
                cherche(c.get());
            }
        };
        cherche(n);
        ASSERT_EQ(trouvees.size(), e.fractions.size()) << e.enonce;
        for (size_t i = 0; i < trouvees.size(); ++i) {
            EXPECT_EQ(trouvees[i].first, e.fractions[i].first) << e.enonce;
            EXPECT_EQ(trouvees[i].second, e.fractions[i].second) << e.enonce;
        }
    }
}

// French typography in every text of the five pages, typographic apostrophes included.
TEST_F(Ap01Test, typographieFrancaise) {
    EXPECT_GT(verifieTypographie(true), 50);
}
