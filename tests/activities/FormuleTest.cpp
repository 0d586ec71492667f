#include "art/Formule.h"
#include "platform/Node.h"
#include "platform/TextField.h"
#include <gtest/gtest.h>

namespace {

const TextField* champ(const Node& n, const char* nom) {
    return n.findAs<TextField>(nom);
}

} // namespace

// A field of a formula stays centred where its sample was laid out, whatever text it is given.
TEST(Formule, ChampResteCentreSurSonExemple) {
    Node page("page");
    art::Formule f(&page, "f", 10, 40, 24);
    f.texte("x = ").champ("c1").texte(" + ").champ("c2", "ABC");
    auto* c1 = page.findAs<TextField>("f/c1");
    auto* c2 = page.findAs<TextField>("f/c2");
    ASSERT_NE(c1, nullptr);
    ASSERT_NE(c2, nullptr);
    EXPECT_EQ(c1->text(), "AD");
    EXPECT_EQ(c2->text(), "ABC");
    const double milieu = c1->x() + c1->boxWidth() / 2;
    EXPECT_NEAR(c1->y() + c1->boxHeight() / 2, 40, 1e-9);
    EXPECT_LT(c1->x() + c1->boxWidth(), c2->x());
    for (const char* t : {"M", "BCDE", ""}) {
        c1->setText(QString::fromUtf8(t));
        EXPECT_NEAR(c1->x() + c1->boxWidth() / 2, milieu, 0.5) << t;
    }
}

// A fraction of two formulas: the numerator wholly over the bar, the denominator wholly under it,
// both centred on the bar, and the bar as wide as the longer term and its margins.
TEST(Formule, FractionDeDeuxFormules) {
    Node page("page");
    art::Formule f(&page, "f", 0, 100, 24);
    f.texte("AB = ").fractionDe(
        [](art::Formule& h) { h.champ("f1").texte(QString::fromUtf8(" × ")).champ("f2"); },
        [](art::Formule& b) { b.champ("f4"); });
    const Node* n = f.noeud();
    const TextField* debut = champ(*n, "terme1");
    ASSERT_NE(debut, nullptr);
    const QRectF haut = champ(*n, "f1")->bounds(n).united(champ(*n, "f2")->bounds(n));
    const QRectF bas = champ(*n, "f4")->bounds(n);
    EXPECT_LE(haut.bottom(), 100);
    EXPECT_GE(bas.top(), 100);
    EXPECT_NEAR(haut.center().x(), bas.center().x(), 0.5);
    EXPECT_GE(haut.left(), debut->x() + debut->boxWidth());
    EXPECT_NEAR(f.largeur(), debut->boxWidth() + haut.width() + 12, 0.5);
    // Same heights as a fraction of plain texts.
    art::Formule t(&page, "t", 0, 100, 24);
    t.fraction("AD", "AE");
    const QRectF hautTexte = t.noeud()->child("haut1")->bounds(t.noeud());
    EXPECT_NEAR(haut.bottom(), hautTexte.bottom(), 0.5);
    EXPECT_NEAR(bas.top(), t.noeud()->child("bas1")->bounds(t.noeud()).top(), 0.5);
}

// A slot of the size asked for, centred on its origin, deaf to the pointer.
TEST(Formule, CibleALaTailleDemandee) {
    auto c = art::cibleEtiquette("cible1", 82, 48);
    const QRectF b = c->bounds(c.get());
    EXPECT_NEAR(b.width(), 82, 3);
    EXPECT_NEAR(b.height(), 48, 3);
    EXPECT_NEAR(b.center().x(), 0, 0.5);
    EXPECT_FALSE(c->mouseEnabled());
    EXPECT_NEAR(art::cibleEtiquette("cible2")->bounds().width(), art::LargeurEtiquette, 3);
}
