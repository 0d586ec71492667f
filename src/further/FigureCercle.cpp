#include "further/FigureCercle.h"
#include "app/Requis.h"
#include "platform/Acces.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include <cmath>
#include <numbers>

using namespace cercleTrigo;

namespace {

// Just above the drawn circle, under the letters, the values and A.
int indexTraces(Node* page) {
    if (!page) return -1;
    Node* c = page->child(QStringLiteral("cercle"));
    return c ? page->childIndex(c) + 1 : -1;
}

constexpr Color Triangle = 0xA57EE8, Secteur = 0x7E8DA4, Ardoise = 0x454E5D, Sinus = 0x7D5ABE,
                Cosinus = 0x3BAEDA, Tangente = 0xA0D468;
// The radius of A's drawn halo; the gaps of B's letter from B and of T's from the tangent.
constexpr double RayonPoint = 14, ecartLettreB = 2, ecartLettreT = 6;
// How far B's letter sits below the point the figure gives it.
constexpr double baisseLettre = 6;

void segment(Graphics& g, QPointF a, QPointF b, double l, Color c) {
    g.lineStyle(l, c);
    g.moveTo(a.x(), a.y());
    g.lineTo(b.x(), b.y());
}

void pointille(Graphics& g, QPointF a, QPointF b, Color c) {
    g.lineStyle(2, c);
    for (const QLineF& t : pointilles(a, b)) {
        g.moveTo(t.p1().x(), t.p1().y());
        g.lineTo(t.p2().x(), t.p2().y());
    }
}

void montre(Node* n, std::optional<QPointF> pos) {
    if (!n) return;
    n->setVisible(pos.has_value());
    if (pos) n->setPos(*pos);
}

} // namespace

FigureCercle::FigureCercle(Node* page)
    : FigureVivante(page, indexTraces(page), QStringLiteral("traces")), page_(page) {
    if (!page) return;
    cercle_ = requiertEnfant(page, "cercle");
    point_ = requiertEnfant(page, "point");
    droitH_ = requiertEnfant(page, "droitH");
    droitV_ = requiertEnfant(page, "droitV");
    letA_ = requiertEnfant<TextField>(page, "letA");
    letB_ = requiertEnfant(page, "letB");
    if (letB_) lettreB_ = requiertEnfant<TextField>(letB_, "lettre");
    if (cercle_) lettreI_ = requiertEnfant<TextField>(cercle_, "lettreI");
    letT_ = requiertEnfant<TextField>(page, "letT");
    angleTxt_ = requiertEnfant<TextField>(page, "angleTxt");
    cosTxt_ = requiertEnfant<TextField>(page, "cosTxt");
    sinTxt_ = requiertEnfant<TextField>(page, "sinTxt");
    tanTxt_ = requiertEnfant<TextField>(page, "tanTxt");
    if (Node* m = requiertEnfant(page, "masque"); m && dessin()) dessin()->setMask(m);
    // By keyboard A goes round by one degree: right or up opens the angle, left or down closes it.
    pasClavier(point_, [this](int dx, int dy) -> std::optional<QPointF> {
        const int vers = newAngle - (dx != 0 ? dx : -dy);
        if (!cercleTrigo::angleSaisi(vers)) return std::nullopt;
        return cercleTrigo::position(origine(), vers).A;
    });
    if (point_) {
        acces::Description& d = acces::description(point_);
        d.nom = QStringLiteral("point A");
        d.valeur = [this] { return QStringLiteral("angle x : %1 degrés").arg(x()); };
    }
}

QPointF FigureCercle::origine() const {
    return cercle_ ? QPointF(cercle_->x(), cercle_->y()) : QPointF();
}

void FigureCercle::activeGlisse() {
    surPression(point_, [this] {
        glisse(point_, [this](QPointF p) { deplace(p); });
        // Held, A follows the pointer's direction from the press on, not only once the pointer moves:
        // a press on its shape away from its centre puts it there.
        if (Stage::exists() && page_) {
            deplace(page_->globalToLocal(Stage::current().pointer()));
            effectueTraces();
        }
    });
}

void FigureCercle::position(int a) {
    newAngle = a;
    if (point_) point_->setPos(cercleTrigo::position(origine(), a).A);
}

void FigureCercle::deplace(QPointF pointeur) {
    angle = returnAngle(origine(), pointeur.x(), pointeur.y());
    if (const auto a = angleSaisi(angle)) position(*a);
}

void FigureCercle::effectueTraces() {
    Node* d = dessin();
    if (!d) return;
    Tailles tailles;
    if (droitH_) {
        const QRectF b = droitH_->graphics().bounds();
        tailles.largeurDroitH = std::round(b.width() - 2); // the stroke's width aside
        tailles.hauteurDroitH = std::round(b.height() - 2);
    }
    if (letT_) tailles.hauteurLettreT = letT_->boxHeight();
    const Placements p = placements(origine(), x(), drapeaux, tailles);
    trace_ = p;

    Graphics& g = d->graphics();
    g.clear();
    if (drapeaux.triangle) {
        g.noLine();
        g.beginFill(Triangle, 0.2);
        g.drawPolygon({p.O, p.A, p.H});
        g.endFill();
    }
    if (const auto s = secteurAngle(p.O, p.x); !s.empty()) {
        g.noLine();
        g.beginFill(Secteur, 0.6);
        g.drawPolygon(s);
        g.endFill();
    }
    segment(g, p.O, p.A, 2, Ardoise);
    if (drapeaux.pointilles) {
        pointille(g, p.A, p.H, Sinus);
        segment(g, p.O, p.pied, 2, Sinus);
        pointille(g, p.A, p.pied, Cosinus);
        segment(g, p.O, p.H, 2, Cosinus);
    } else {
        segment(g, p.A, p.H, 2, Ardoise);
        segment(g, p.H, p.O, 2, Ardoise);
    }
    if (drapeaux.tangente) {
        const QPointF I(p.O.x() + distance, p.O.y()), T = extremiteTangente(p);
        segment(g, I, T, 1, Tangente);
        segment(g, p.A, extremiteRayon(p), 1, Ardoise);
    }
    g.noLine();

    montre(droitV_, p.droitVY ? std::optional<QPointF>(QPointF(p.O.x(), *p.droitVY)) : std::nullopt);
    montre(droitH_, p.droitHX ? std::optional<QPointF>(QPointF(*p.droitHX, p.O.y())) : std::nullopt);
    if (letB_) letB_->setPos(p.A.x(), p.letBY);
    if (letA_) {
        // Between the radius going on to T and the arc: 45° further round than A.
        const double phi = (p.x + 45) * std::numbers::pi / 180;
        letA_->setPos(p.A.x() + 30 * std::cos(phi) - letA_->boxWidth() / 2,
                      p.A.y() - 30 * std::sin(phi) - letA_->boxHeight() / 2);
    }
    placeTextes(p);
    placeLettreB(p);
    placeLettreT(p);
}

// B's letter lies below and right of B, except where B comes so near I that it would meet I's
// letter: it goes to B's left then; and where B comes near O, under the value of cos x. Only the
// letter moves, `letB` stays where its rule puts it.
void FigureCercle::placeLettreB(const Placements& p) {
    if (!lettreB_ || !letB_) return;
    double gauche = ecartLettreB;
    if (lettreI_ && cercle_) {
        const double droiteB = p.A.x() + ecartLettreB + lettreB_->boxWidth();
        const double gaucheI = cercle_->x() + lettreI_->x();
        if (droiteB + 8 > gaucheI) gauche = -ecartLettreB - lettreB_->boxWidth();
    }
    lettreB_->setX(gauche);
    double haut = baisseLettre;
    if (cosTxt_ && !cosTxt_->text().isEmpty()) {
        const double x0 = letB_->x() + gauche, y0 = letB_->y() + haut;
        if (x0 < cosTxt_->x() + cosTxt_->boxWidth() && x0 + lettreB_->boxWidth() > cosTxt_->x() &&
            y0 < cosTxt_->y() + cosTxt_->boxHeight())
            haut = cosTxt_->y() + cosTxt_->boxHeight() + 1 - letB_->y();
    }
    lettreB_->setY(haut);
}

// T's letter, centred on T's height, lies right of the tangent; where A's drawn point or the value
// of tan x would cover it (near 0°, where A, T and I come together) it goes right of them.
void FigureCercle::placeLettreT(const Placements& p) {
    if (!letT_) return;
    letT_->setVisible(p.letTY.has_value());
    if (!p.letTY) return;
    letT_->setY(*p.letTY);
    const double haut = *p.letTY, bas = haut + letT_->boxHeight();
    double x = p.O.x() + distance + ecartLettreT;
    if (p.A.y() - RayonPoint < bas && p.A.y() + RayonPoint > haut) x = std::max(x, p.A.x() + RayonPoint + 2);
    if (tanTxt_ && !tanTxt_->text().isEmpty() && tanTxt_->y() < bas &&
        tanTxt_->y() + tanTxt_->boxHeight() > haut && tanTxt_->x() < x + letT_->boxWidth())
        x = tanTxt_->x() + tanTxt_->boxWidth() + 2;
    letT_->setX(x);
}

void FigureCercle::placeTextes(const Placements& p) {
    if (angleTxt_) {
        angleTxt_->setText(p.angle);
        // Inside the mark from 30°; above the radius below that, where the mark is too thin; under
        // the axis when A is so low that the projection's dashes would cross it.
        QPointF c(p.O.x() + 62, p.O.y() + 16);
        if (p.x > 6) {
            const double phi = (p.x >= 30 ? p.x / 2.0 : p.x + 16.0) * std::numbers::pi / 180;
            c = QPointF(p.O.x() + 64 * std::cos(phi), p.O.y() - 64 * std::sin(phi));
            // Near 90° the side [AB] comes back to the mark: the text keeps to its right.
            const double gauche = c.x() - angleTxt_->boxWidth() / 2;
            if (p.x >= 30 && gauche < p.H.x() + 6 && c.x() + angleTxt_->boxWidth() / 2 > p.H.x() - 6)
                c.setX(p.H.x() + 6 + angleTxt_->boxWidth() / 2);
        }
        angleTxt_->setPos(c.x() - angleTxt_->boxWidth() / 2, c.y() - angleTxt_->boxHeight() / 2);
        if (page_) page_->setChildIndex(angleTxt_, page_->numChildren() - 1);
    }
    if (cosTxt_) {
        cosTxt_->setText(p.cosTexte);
        cosTxt_->setPos((p.O.x() + p.H.x()) / 2 - cosTxt_->boxWidth() / 2, p.O.y());
    }
    if (sinTxt_) {
        sinTxt_->setText(p.sinTexte);
        sinTxt_->setPos(p.O.x() - ecartSinus - sinTxt_->boxWidth(),
                        (p.O.y() + p.A.y()) / 2 - sinTxt_->boxHeight() / 2);
    }
    if (tanTxt_) {
        tanTxt_->setText(p.tanTexte);
        tanTxt_->setPos(p.O.x() + decalageTangente, p.tanCentreY - tanTxt_->boxHeight() / 2);
    }
}
