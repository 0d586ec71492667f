#include "art/Formule.h"
#include "art/Controls.h"
#include "platform/Node.h"
#include "platform/TextField.h"
#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

namespace {

// Room between a bar and what it divides, and on each side of a bar beyond its longer term.
constexpr double EcartBarre = 4, DebordBarre = 6;
// A slot's gap to its bar: a label lying on the numerator never touches the denominator's slot.
constexpr double EcartCible = 8;

// A point at the arc length `s` along the outline of a w × h rectangle with corners of radius r,
// centred on the origin, going clockwise from the left end of its top side.
QPointF surContour(double s, double w, double h, double r) {
    const double lx = w - 2 * r, ly = h - 2 * r, arc = std::numbers::pi * r / 2;
    const double segments[] = {lx, arc, ly, arc, lx, arc, ly, arc};
    const QPointF centres[] = {
        {w / 2 - r, -h / 2 + r}, {w / 2 - r, h / 2 - r}, {-w / 2 + r, h / 2 - r}, {-w / 2 + r, -h / 2 + r}};
    for (int i = 0; i < 8; ++i) {
        if (s > segments[i] && i < 7) {
            s -= segments[i];
            continue;
        }
        const int coin = i / 2;
        if (i % 2 == 1) {
            const double a = -std::numbers::pi / 2 + coin * std::numbers::pi / 2 + s / r;
            return centres[coin] + QPointF(r * std::cos(a), r * std::sin(a));
        }
        switch (coin) {
        case 0:
            return {-w / 2 + r + s, -h / 2};
        case 1:
            return {w / 2, -h / 2 + r + s};
        case 2:
            return {w / 2 - r - s, h / 2};
        default:
            return {-w / 2, h / 2 - r - s};
        }
    }
    return {-w / 2 + r, -h / 2};
}

// A dashed rounded outline of w × h centred on the origin, the dashes following the corners.
void tirets(Graphics& g, double w, double h, double r, Color c) {
    const double perimetre = 2 * (w + h - 4 * r) + 2 * std::numbers::pi * r;
    const int n = static_cast<int>(perimetre / 11);
    const double pas = perimetre / n, trait = pas * 0.55;
    g.lineStyle(2, c);
    for (int i = 0; i < n; ++i) {
        const QPointF p0 = surContour(i * pas, w, h, r);
        g.moveTo(p0.x(), p0.y());
        for (double d = 1; d <= trait; d += 1) {
            const QPointF p = surContour(i * pas + d, w, h, r);
            g.lineTo(p.x(), p.y());
        }
    }
    g.noLine();
}

} // namespace

std::unique_ptr<Node> cibleEtiquette(const QString& name, double largeur, double hauteur) {
    auto c = std::make_unique<Node>(name);
    Graphics& g = c->graphics();
    g.noLine();
    g.beginFill(0xF2F6FB);
    g.drawRoundRect(-largeur / 2, -hauteur / 2, largeur, hauteur, 12);
    g.endFill();
    tirets(g, largeur, hauteur, 12, couleur::Ardoise3);
    c->setMouseEnabled(false);
    return c;
}

Formule::Formule(Node* parent, const QString& name, double x, double axe, double taille, Color couleur)
    : noeud_(parent->add<Node>(name)), x0_(x), x_(x), axe_(axe), taille_(taille), couleur_(couleur) {
    noeud_->setMouseEnabled(false);
}

Formule& Formule::texte(const QString& t, Color couleur) {
    TextField* f = art::texte(noeud_, QStringLiteral("terme%1").arg(noeud_->numChildren() + 1), t, taille_,
                              couleur ? couleur : couleur_, x_, 0);
    f->setY(axe_ - f->boxHeight() / 2);
    x_ += f->boxWidth();
    return *this;
}

Formule& Formule::angle(const QString& lettres, Color couleur) {
    const Color c = couleur ? couleur : couleur_;
    TextField* f = art::texte(noeud_, QStringLiteral("angle%1").arg(noeud_->numChildren() + 1), lettres,
                              taille_, c, x_, 0);
    f->setY(axe_ - f->boxHeight() / 2);
    // The hat: a shallow arch over the letters, from the first to the last.
    Node* chapeau = noeud_->add<Node>(QStringLiteral("chapeau"));
    const double g = TextField::Gutter + 1, haut = f->y() + taille_ * 0.12;
    Graphics& d = chapeau->graphics();
    d.lineStyle(std::max(2.0, taille_ / 10), c);
    d.moveTo(x_ + g, haut + taille_ * 0.14);
    d.lineTo(x_ + f->boxWidth() / 2, haut - taille_ * 0.1);
    d.lineTo(x_ + f->boxWidth() - g, haut + taille_ * 0.14);
    chapeau->setMouseEnabled(false);
    x_ += f->boxWidth();
    return *this;
}

Formule& Formule::fonction(const QString& nom, Color couleur) {
    texte(nom, couleur);
    x_ += taille_ / 5 - 2 * TextField::Gutter;
    return *this;
}

double Formule::placeFraction(Node* haut, Node* bas, double largeurHaut, double largeurBas, double debord) {
    const double w = std::max(largeurHaut, largeurBas) + 2 * debord;
    const double cx = x_ + w / 2;
    haut->setX(haut->x() + cx - largeurHaut / 2);
    bas->setX(bas->x() + cx - largeurBas / 2);
    Node* barre = noeud_->add<Node>(QStringLiteral("barre%1").arg(noeud_->numChildren() + 1));
    barre->graphics().lineStyle(2.5, couleur_);
    barre->graphics().moveTo(x_, axe_);
    barre->graphics().lineTo(x_ + w, axe_);
    barre->setMouseEnabled(false);
    x_ += w;
    return cx;
}

Formule& Formule::fraction(const QString& haut, const QString& bas, Color couleur, Color couleurBas) {
    const Color c = couleur ? couleur : couleur_;
    const int n = noeud_->numChildren();
    TextField* h = art::texte(noeud_, QStringLiteral("haut%1").arg(n + 1), haut, taille_, c, 0, 0);
    TextField* b = art::texte(noeud_, QStringLiteral("bas%1").arg(n + 1), bas, taille_,
                              couleurBas ? couleurBas : c, 0, 0);
    h->setY(axe_ - EcartBarre - h->boxHeight() + TextField::Gutter);
    b->setY(axe_ + EcartBarre - TextField::Gutter);
    placeFraction(h, b, h->boxWidth(), b->boxWidth(), DebordBarre);
    return *this;
}

Formule& Formule::fractionCibles(const QString& haut, const QString& bas) {
    const double l = largeurCible_;
    Node* h = noeud_->addChild(cibleEtiquette(haut, l));
    Node* b = noeud_->addChild(cibleEtiquette(bas, l));
    // Slots are centred on their origin: placeFraction adds the left edge it finds.
    h->setPos(l / 2, axe_ - EcartCible - HauteurEtiquette / 2);
    b->setPos(l / 2, axe_ + EcartCible + HauteurEtiquette / 2);
    placeFraction(h, b, l, l, DebordBarre);
    return *this;
}

Formule& Formule::fractionDeFractions(const QString& a, const QString& b, const QString& c,
                                      const QString& d) {
    // Each small fraction is a formula of its own, a size smaller, then set over the main bar.
    const double t = taille_ * 0.8;
    const double hauteurPetite = t * 2.6;
    Formule haut(noeud_, QStringLiteral("numerateur%1").arg(noeud_->numChildren() + 1), 0,
                 axe_ - 2 * EcartBarre - hauteurPetite / 2, t, couleur_);
    haut.fraction(a, b);
    Formule bas(noeud_, QStringLiteral("denominateur%1").arg(noeud_->numChildren() + 1), 0,
                axe_ + 2 * EcartBarre + hauteurPetite / 2, t, couleur_);
    bas.fraction(c, d);
    placeFraction(haut.noeud(), bas.noeud(), haut.largeur(), bas.largeur(), 3 * DebordBarre);
    return *this;
}

Formule& Formule::fractionDe(const std::function<void(Formule&)>& haut,
                             const std::function<void(Formule&)>& bas) {
    Formule h(noeud_, QStringLiteral("numerateur%1").arg(noeud_->numChildren() + 1), 0, axe_, taille_,
              couleur_);
    if (haut) haut(h);
    Formule b(noeud_, QStringLiteral("denominateur%1").arg(noeud_->numChildren() + 1), 0, axe_, taille_,
              couleur_);
    if (bas) bas(b);
    // Laid out on the axis, then the numerator raised and the denominator lowered to where a text
    // fraction's terms stand.
    const QRectF rh = h.noeud()->bounds(noeud_), rb = b.noeud()->bounds(noeud_);
    h.noeud()->setY(axe_ - EcartBarre + TextField::Gutter - rh.bottom());
    b.noeud()->setY(axe_ + EcartBarre - TextField::Gutter - rb.top());
    placeFraction(h.noeud(), b.noeud(), h.largeur(), b.largeur(), DebordBarre);
    return *this;
}

Formule& Formule::champ(const QString& name, const QString& exemple, Color couleur) {
    TextField* f =
        art::texte(noeud_, name, exemple, taille_, couleur ? couleur : couleur_, 0, 0, 0, TextAlign::Center);
    // Auto-sized about its centre, so that another text keeps the middle of the sample's box.
    f->setPos(x_, axe_ - f->boxHeight() / 2);
    x_ += f->boxWidth();
    return *this;
}

Formule& Formule::cible(const QString& name) {
    Node* c = noeud_->addChild(cibleEtiquette(name, largeurCible_));
    c->setPos(x_ + largeurCible_ / 2, axe_);
    x_ += largeurCible_;
    return *this;
}

Formule& Formule::largeurCibles(double largeur) {
    largeurCible_ = largeur;
    return *this;
}

Formule& Formule::espace(double largeur) {
    x_ += largeur;
    return *this;
}

Formule& Formule::centreSur(double cx) {
    noeud_->setX(noeud_->x() + cx - (x0_ + x_) / 2);
    return *this;
}

void apresEspaceFine(TextField* suivant, const TextField* champ) {
    if (!suivant || !champ) return;
    suivant->setX(champ->x() + champ->width() - 2 * TextField::Gutter + champ->size() / 5);
}

} // namespace art
