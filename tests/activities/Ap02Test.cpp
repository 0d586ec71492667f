#include "art/Ap02.h"
#include "activities/Activite2.h"
#include "art/Controls.h"
#include "platform/Node.h"
#include "platform/TextField.h"
#include "probe/Harness.h"
#include "tools/InstancesCibles.h"
#include <QLineF>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

// The drawn page on a bare stage, at the design size with its origin at the centre.
class Ap02Test : public ::testing::Test {
  protected:
    Harness h{1024, 768};
    Node* page = nullptr;

    void SetUp() override {
        page = h.root()->addChild(art::ap02());
        page->setPos(512, 384);
    }
    bool montre(const QString& chemin, int look) {
        page->setLook(look);
        Node* n = page->find(chemin);
        return n && n->shown();
    }
};

std::map<QString, double> longueurs() {
    const art::PointsAp02 p = art::pointsAp02();
    const std::map<QChar, QPointF> pts{{'A', p.A}, {'B', p.B}, {'C', p.C}, {'D', p.D}, {'E', p.E}};
    std::map<QString, double> l;
    for (const auto& [a, pa] : pts)
        for (const auto& [b, pb] : pts)
            if (a != b) l[QString(a) + b] = QLineF(pa, pb).length();
    return l;
}

// The value a typeset formula shows: the product of the lengths written on its axis (at height
// `axe` of the frame `cadre`) or above its fraction bar, divided by the product of those under it.
void facteurs(const Node* n, const Node* cadre, double axe, const std::map<QString, double>& l, double& haut,
              double& bas, int& nombre) {
    for (const auto& enfant : n->children()) {
        facteurs(enfant.get(), cadre, axe, l, haut, bas, nombre);
        const auto* t = dynamic_cast<const TextField*>(enfant.get());
        if (!t) continue;
        const double milieu = t->bounds(cadre).center().y();
        for (QString mot : t->text().split(QChar(0x00D7))) {
            mot = mot.trimmed();
            if (mot.isEmpty()) continue;
            const auto it = l.find(mot);
            if (it == l.end()) {
                ADD_FAILURE() << "not a length: " << mot.toStdString();
                continue;
            }
            (milieu > axe + 3 ? bas : haut) *= it->second;
            ++nombre;
        }
    }
}

double valeur(const Node* formule, const Node* cadre, double axe, const std::map<QString, double>& l) {
    double haut = 1, bas = 1;
    int nombre = 0;
    facteurs(formule, cadre, axe, l, haut, bas, nombre);
    EXPECT_GT(nombre, 0) << formule->name().toStdString();
    return haut / bas;
}

} // namespace

// Which parts each page shows: what the behaviour finds by name must be there, on the right pages.
TEST_F(Ap02Test, partiesDeChaquePage) {
    ASSERT_EQ(page->lookCount(), 5);
    struct Cas {
        QString chemin;
        std::vector<int> pages;
    } cas[] = {
        {"btQuitter", {1, 2, 3, 4, 5}},
        {"btValider", {1, 2, 3, 4}},
        {"figure", {1, 2, 3}},
        {"q1/question1", {1}},
        {"q2/etiquette8", {2}},
        {"q2/cible6", {2}},
        {"q3/t6", {3}},
        {"q3/sel3", {3}},
        {"q3/prod4", {3}},
        {"q3/cible4", {3}},
        {"q4/t4", {4}},
        {"q4/f4", {4}},
        {"q4/b8", {4}},
        {"fin", {5}},
    };
    for (const auto& c : cas)
        for (int look = 1; look <= 5; ++look) {
            const bool attendu = std::find(c.pages.begin(), c.pages.end(), look) != c.pages.end();
            EXPECT_EQ(montre(c.chemin, look), attendu) << c.chemin.toStdString() << " page " << look;
        }
    EXPECT_EQ(page->find("q1/question1")->lookCount(), 5);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(page->find(QStringLiteral("q3/sel%1").arg(i))->lookCount(), 2);
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(page->find(QStringLiteral("q4/b%1").arg(i))->lookCount(), 2);
    for (const char* champ : {"q3/t1", "q3/t2", "q3/t3", "q3/t4", "q3/t5", "q3/t6", "q4/t1", "q4/t2", "q4/t3",
                              "q4/t4", "q4/f1", "q4/f2", "q4/f3", "q4/f4"})
        EXPECT_NE(page->findAs<TextField>(champ), nullptr) << champ;
    for (int n = 1; n <= 8; ++n)
        EXPECT_NE(page->findAs<TextField>(QStringLiteral("q2/etiquette%1/val").arg(n)), nullptr);
    for (int n = 1; n <= 4; ++n)
        EXPECT_NE(page->findAs<TextField>(QStringLiteral("q3/prod%1/val").arg(n)), nullptr);
}

// The figure is what the questions say: ABC right-angled at B, D on [AB] and E on [AC], (DE) and
// (BC) both perpendicular to (AB); and what the wrong choices and statements rely on: D is not the
// middle of [AB], DE ≠ BC, AE ≠ AB.
TEST_F(Ap02Test, figureDesTrianglesEmboites) {
    const art::PointsAp02 p = art::pointsAp02();
    auto produitScalaire = [](QPointF u, QPointF v) { return u.x() * v.x() + u.y() * v.y(); };
    auto produitVectoriel = [](QPointF u, QPointF v) { return u.x() * v.y() - u.y() * v.x(); };
    EXPECT_NEAR(produitScalaire(p.A - p.B, p.C - p.B), 0, 1e-9);
    EXPECT_NEAR(produitScalaire(p.A - p.D, p.E - p.D), 0, 1e-9);
    EXPECT_NEAR(produitVectoriel(p.E - p.D, p.C - p.B), 0, 1e-9);
    EXPECT_NEAR(produitVectoriel(p.D - p.A, p.B - p.A), 0, 1e-9);
    EXPECT_NEAR(produitVectoriel(p.E - p.A, p.C - p.A), 0, 1e-9);
    const auto l = longueurs();
    const double k = l.at("AD") / l.at("AB");
    EXPECT_GT(k, 0.55);
    EXPECT_LT(k, 0.9);
    EXPECT_NEAR(l.at("AE") / l.at("AC"), k, 1e-12);
    EXPECT_NEAR(l.at("DE") / l.at("BC"), k, 1e-12);
    EXPECT_GT(std::abs(l.at("AE") - l.at("AB")), 20);
    EXPECT_GT(l.at("BC") - l.at("DE"), 20);
}

// Each statement of question 4 is an equality exactly when its expected toggle state is « = »,
// whichever order of AB and AE the pupil's cross products took.
TEST_F(Ap02Test, enoncesDeLaQuestion4ConformesAuxEtatsAttendus) {
    const auto l = longueurs();
    for (const QString& f4 : {QStringLiteral("AE"), QStringLiteral("AB")}) {
        const QStringList reponse{"AD", "AC", f4 == "AE" ? "AB" : "AE", f4};
        for (int i = 1; i <= 4; ++i) {
            page->findAs<TextField>(QStringLiteral("q4/t%1").arg(i))->setText(reponse[i - 1]);
            page->findAs<TextField>(QStringLiteral("q4/f%1").arg(i))->setText(reponse[i - 1]);
        }
        const auto attendus = Activite2::etatsAttendusQ4(f4);
        const Node* q4 = page->find("q4");
        for (int i = 1; i <= 8; ++i) {
            // The row's axis is the middle of its toggle.
            const double axe = q4->child(QStringLiteral("b%1").arg(i))->y();
            const double g = valeur(q4->child(QStringLiteral("gauche%1").arg(i)), q4, axe, l);
            const double d = valeur(q4->child(QStringLiteral("droite%1").arg(i)), q4, axe, l);
            const bool egaux = std::abs(g - d) < 1e-9 * std::max(g, d);
            EXPECT_EQ(egaux, attendus[i - 1] == 1) << "b" << i << " with f4 " << f4.toStdString();
        }
        // The pupil's equality itself holds.
        EXPECT_NEAR(l.at(reponse[0]) * l.at(reponse[1]), l.at(reponse[2]) * l.at(reponse[3]), 1e-6);
    }
}

// Rows 3 and 4 of question 4 both divide the product AD × AC: written from the pupil's fields on row
// 3 and as a fixed text on row 4, the two products are set alike, one above the other.
TEST_F(Ap02Test, produitsDesLignes3Et4ComposesPareil) {
    page->findAs<TextField>("q4/f1")->setText("AD");
    page->findAs<TextField>("q4/f2")->setText("AC");
    const Node* q4 = page->find("q4");
    auto numerateur = [q4](int i) {
        const double axe = q4->child(QStringLiteral("b%1").arg(i))->y();
        QRectF r;
        std::function<void(const Node*)> parcourt = [&](const Node* n) {
            for (const auto& e : n->children()) {
                parcourt(e.get());
                if (const auto* t = dynamic_cast<const TextField*>(e.get()))
                    if (t->bounds(q4).center().y() < axe - 3) r = r.united(t->bounds(q4));
            }
        };
        parcourt(q4->child(QStringLiteral("droite%1").arg(i)));
        return r;
    };
    const QRectF l3 = numerateur(3), l4 = numerateur(4);
    ASSERT_FALSE(l3.isEmpty());
    ASSERT_FALSE(l4.isEmpty());
    EXPECT_NEAR(l3.width(), l4.width(), 4);
}

// Every page lies inside the safe area, the card's edge included.
TEST_F(Ap02Test, pagesDansLaZoneSure) {
    for (int look = 1; look <= 5; ++look) {
        page->setLook(look);
        for (const auto& enfant : page->children()) {
            if (!enfant->shown()) continue;
            const QRectF b = enfant->bounds(page);
            EXPECT_GE(b.left(), -480) << enfant->name().toStdString() << " page " << look;
            EXPECT_LE(b.right(), 480) << enfant->name().toStdString() << " page " << look;
            if (enfant->name() == "intitule" || enfant->name() == "btQuitter") continue; // the title band
            EXPECT_GE(b.top(), -300) << enfant->name().toStdString() << " page " << look;
            EXPECT_LE(b.bottom(), 372) << enfant->name().toStdString() << " page " << look;
            for (const auto& sous : enfant->children()) {
                if (!sous->shown()) continue;
                const QRectF s = sous->bounds(page);
                if (s.isEmpty()) continue; // a highlight off, an empty field
                EXPECT_TRUE(QRectF(-470, -372, 940, 744).contains(s))
                    << enfant->name().toStdString() << "/" << sous->name().toStdString() << " page " << look;
            }
        }
    }
}

// A label lying on one target touches no other target, and a label at home touches none: the
// recount counts any overlap. The homes are the ones the slots send the labels to.
TEST_F(Ap02Test, ciblesAssezEloignees) {
    struct Question {
        QString groupe;
        DescriptionCibles d;
    } questions[] = {{"q2", descriptionAP2Q2()}, {"q3", descriptionAP2Q3()}};
    for (const auto& q : questions) {
        page->setLook(q.groupe == "q2" ? 2 : 3);
        Node* g = page->find(q.groupe);
        Node* e = g->find(q.d.prefixe + "2");
        for (int n = 1; n <= q.d.nbEtiquettes; ++n) {
            if (q.d.fixe(n)) continue;
            const QPointF m = q.d.maison(n);
            e->setPos(m.x(), m.y());
            for (int k = 1; k <= q.d.nbCibles; ++k)
                EXPECT_FALSE(e->hitTestObject(g->find(QStringLiteral("cible%1").arg(k))))
                    << q.groupe.toStdString() << " home " << n << " target " << k;
        }
        for (int k = 1; k <= q.d.nbCibles; ++k) {
            Node* c = g->find(QStringLiteral("cible%1").arg(k));
            e->setPos(c->x(), c->y());
            for (int j = 1; j <= q.d.nbCibles; ++j)
                EXPECT_EQ(e->hitTestObject(g->find(QStringLiteral("cible%1").arg(j))), j == k)
                    << q.groupe.toStdString() << " on " << k << " touches " << j;
            // Every target can be reached by a label held inside its drag rectangle.
            const QRectF zone = q.d.zone(2);
            const QPointF tenu(std::clamp(c->x(), zone.left(), zone.right()),
                               std::clamp(c->y(), zone.top(), zone.bottom()));
            e->setPos(tenu.x(), tenu.y());
            EXPECT_TRUE(e->hitTestObject(c)) << q.groupe.toStdString() << " target " << k;
        }
        // The fixed label of question 3 lies on target 1.
        if (q.groupe == "q3") {
            EXPECT_TRUE(g->find("prod1")->hitTestObject(g->find("cible1")));
        }
    }
}

// A touch anywhere on a toggle flips it: question 4's instruction says so and which sign counts, the
// one on the dark ground, as every toggle draws it on each of its looks (an instruction to touch the
// sign wanted turns a toggle that already shows it into the other).
TEST_F(Ap02Test, consigneQuestion4DitCeQueFaitUneTouche) {
    page->setLook(4);
    const auto* consigne = page->findAs<TextField>("q4/consigne");
    ASSERT_NE(consigne, nullptr);
    EXPECT_TRUE(consigne->text().contains(QString::fromUtf8("change son signe")))
        << consigne->text().toStdString();
    EXPECT_TRUE(consigne->text().contains(QString::fromUtf8("retenu est celui sur fond foncé")))
        << consigne->text().toStdString();
    for (int i = 1; i <= 8; ++i) {
        Node* b = page->find(QStringLiteral("q4/b%1").arg(i));
        ASSERT_NE(b, nullptr) << i;
        for (int look = 1; look <= 2; ++look) {
            b->setLook(look);
            const auto* signe = b->findAs<TextField>(QStringLiteral("etat%1/texte%1").arg(look));
            const auto* autre =
                b->findAs<TextField>(QStringLiteral("etat%1/texte%2").arg(look).arg(3 - look));
            ASSERT_TRUE(signe && autre) << i;
            EXPECT_TRUE(signe->shown()) << "b" << i << ", look " << look;
            EXPECT_EQ(signe->text(), look == 1 ? QStringLiteral("=") : QString::fromUtf8("≠"));
            // Light on dark for the sign kept, muted on white for the other.
            EXPECT_EQ(signe->color(), art::couleur::Blanc) << "b" << i << ", look " << look;
            EXPECT_NE(autre->color(), art::couleur::Blanc) << "b" << i << ", look " << look;
        }
    }
}

// French typography in every text of the five pages: a no-break space before ":", ";", "!", "?" and
// inside « », and the typographic apostrophe.
TEST_F(Ap02Test, typographieDesTextes) {
    const QChar insecable(0x00A0);
    std::vector<const TextField*> textes;
    std::function<void(const Node*)> collecte = [&](const Node* n) {
        if (const auto* t = dynamic_cast<const TextField*>(n)) textes.push_back(t);
        for (const auto& e : n->children())
            collecte(e.get());
    };
    collecte(page);
    ASSERT_GT(textes.size(), 50u);
    for (const TextField* t : textes) {
        const QString s = t->text();
        const std::string nom = t->name().toStdString() + ": " + s.toStdString();
        EXPECT_FALSE(s.contains('\'')) << nom;
        for (int i = 0; i < s.size(); ++i) {
            const QChar c = s[i];
            if ((c == ':' || c == ';' || c == '!' || c == '?' || c == QChar(0x00BB)) && i > 0) {
                EXPECT_EQ(s[i - 1], insecable) << nom;
            }
            if (c == QChar(0x00AB)) {
                EXPECT_TRUE(i + 1 < s.size() && s[i + 1] == insecable) << nom;
            }
        }
    }
}
