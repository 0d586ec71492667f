#include "activities/FigureCosinus.h"
#include "activities/GeometrieCosinus.h"
#include "platform/Acces.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include <cmath>

namespace {
constexpr Color CouleurRayon = 0x65748B, CouleurPerpB = 0x7D5ABE, CouleurPerpD = 0x7CBB46;
constexpr Color CouleurAngle = 0x7D5ABE;
constexpr double OpaciteAngle = 0.3;

QPointF position(const Node* n) {
    return n ? QPointF(n->x(), n->y()) : QPointF();
}

void ecrit(TextField* t, const QString& s) {
    if (t) t->setText(s);
}
} // namespace

namespace {
// The drawing layer goes just above the fixed drawing `base`.
int indexDessin(const Node* triangle) {
    const Node* base = triangle ? triangle->child("base") : nullptr;
    return base ? triangle->childIndex(base) + 1 : 0;
}
} // namespace

FigureCosinus::FigureCosinus(Node* triangle) : FigureVivante(triangle, indexDessin(triangle)) {
    if (!triangle) return;
    for (const char* nom : {"ptC", "ptD"})
        if (Node* p = point(nom)) p->setMouseChildren(false);
    for (const char* lettre : {"C", "D", "E"}) {
        Node* l = triangle->child(QStringLiteral("lettre") + lettre);
        Node* p = point(QStringLiteral("pt") + lettre);
        if (l && p)
            lettres_.push_back({Ref<Node>(l), Ref<Node>(p), QPointF(l->x() - p->x(), l->y() - p->y())});
    }
    // Read out by its measures, as the figure writes them.
    acces::description(triangle).valeur = [this] {
        using namespace geometrieCosinus;
        const Mesures m = mesures();
        QString angle = texteAngle(enDegres(m.angleAlpha));
        angle.chop(1);
        return QStringLiteral("angle BÂC : %1 degrés ; AB = %2 ; AC = %3 ; AD = %4 ; AE = %5")
            .arg(angle, texteLongueur(m.AB), texteLongueur(m.AC), texteLongueur(m.AD), texteLongueur(m.AE));
    };
    // By keyboard C goes up or down by one degree of the angle at A (to the next whole degree).
    pasClavier(point("ptC"), [this](int, int dy) -> std::optional<QPointF> {
        Node* a = point("ptA");
        Node* b = point("ptB");
        if (!a || !b || dy == 0) return std::nullopt;
        const double degres = geometrieCosinus::angleArrondi(mesures().angleAlpha) - dy;
        const double base = b->x() - a->x();
        return QPointF(b->x(), b->y() - base * std::tan(degres * M_PI / 180));
    });
}

void FigureCosinus::placeLettres() {
    for (const Lettre& l : lettres_)
        if (Node* n = l.lettre.get(); n && l.point) {
            double dx = l.ecart.x();
            // D's letter changes side of (DE) near A (its offset mirrored about D).
            if (l.point.get() == point("ptD") && geometrieCosinus::lettreDADroite(AD))
                dx = -dx - n->bounds(n).width();
            n->setPos(l.point->x() + dx, l.point->y() + l.ecart.y());
        }
}

FigureCosinus::~FigureCosinus() = default;

Node* FigureCosinus::point(const QString& nom) const {
    Node* t = figure();
    return t ? t->child(nom) : nullptr;
}

TextField* FigureCosinus::champ(const QString& nom) const {
    Node* t = figure();
    return t ? t->findAs<TextField>(nom) : nullptr;
}

double FigureCosinus::calculeDistance(const Node* p1, const Node* p2) const {
    if (!p1 || !p2) return 0;
    return geometrieCosinus::distance(position(p1), position(p2));
}

/*---- Drawing ----*/

void FigureCosinus::traceFigure() {
    Node* a = point("ptA");
    Node* b = point("ptB");
    Node* c = point("ptC");
    Node* layer = dessin();
    if (!a || !b || !c || !layer) return;
    using namespace geometrieCosinus;

    const Mesures m = mesures();
    AB = m.AB;
    AC = m.AC;
    angleAlpha = m.angleAlpha;
    const double tanA = std::tan(angleAlpha);
    const QPointF A = position(a), B = position(b), C = position(c);

    Graphics& g = layer->graphics();
    g.clear();
    // The ray from A through C, 50 units past C, with its letter at its end.
    const QPointF bout{C.x() + 50, C.y() - 50 * tanA};
    g.lineStyle(2, CouleurRayon);
    g.moveTo(A.x(), A.y());
    g.lineTo(bout.x(), bout.y());
    if (Node* lety = figure()->child("lety")) lety->setPos(C.x() + 65, bout.y() - 5);
    // The perpendicular to (AB) at B, through C.
    g.lineStyle(2, CouleurPerpB);
    g.moveTo(C.x(), C.y() - 50);
    g.lineTo(B.x(), B.y() + 50);

    placePointE();
    if (Node* d = point("ptD"); d) {
        const QPointF D = position(d), E = position(point("ptE"));
        g.lineStyle(2, CouleurPerpD);
        g.moveTo(D.x(), D.y() + 50);
        g.lineTo(E.x(), E.y() - 50);
        if (Node* cd1 = figure()->child("cd1")) {
            cd1->setX(D.x());
            const bool dessous = equerreSousAB(AD, D.y() - E.y());
            cd1->setScaleY(dessous ? -1 : 1);
            cd1->setScaleX(dessous && !lettreDADroite(AD) ? -1 : 1);
        }
    }

    traceAngleAP1(enDegres(angleAlpha));

    ecritMesures();

    placeLettres();
    Node* t = figure();
    if (Node* d = point("ptD")) t->moveToTop(d);
    t->moveToTop(c);
}

void FigureCosinus::ecritMesures() {
    using namespace geometrieCosinus;
    ecrit(champ("lAB"), texteLongueur(AB));
    ecrit(champ("lAC"), texteLongueur(AC));
    ecrit(champ("langle"), texteAngle(enDegres(angleAlpha)));
    const QString rapport = texteRapport(AC > 0 ? AB / AC : 0);
    ecrit(champ("lcos"), rapport);
    ecrit(champ("lcos2"), rapport);
}

void FigureCosinus::placePointE() {
    Node* d = point("ptD");
    if (!point("ptA") || !d) return;
    const geometrieCosinus::Mesures m = mesures();
    AD = m.AD;
    AE = m.AE;
    if (Node* e = point("ptE")) e->setPos(m.E.x(), m.E.y());
    ecrit(champ("lAD"), geometrieCosinus::texteLongueur(AD));
    ecrit(champ("lAE"), geometrieCosinus::texteLongueur(AE));
}

geometrieCosinus::Mesures FigureCosinus::mesures() const {
    return geometrieCosinus::mesure(position(point("ptA")), position(point("ptB")), position(point("ptC")),
                                    position(point("ptD")));
}

void FigureCosinus::traceAngleAP1(double degres) {
    Node* layer = dessin();
    Node* a = point("ptA");
    if (!layer || !a) return;
    Graphics& g = layer->graphics();
    g.noLine();
    g.beginFill(CouleurAngle, OpaciteAngle);
    g.drawPolygon(geometrieCosinus::secteurAngle(position(a), degres, geometrieCosinus::rayonAngle(degres)));
    g.endFill();
}

/*---- Dragging ----*/

void FigureCosinus::activePressionD() {
    surPression(point("ptD"), [this] { startDraggingD(); });
}

void FigureCosinus::activePressionC(std::function<void()> pressionC) {
    if (!pressionC) pressionC = [this] { startDraggingC(); };
    surPression(point("ptC"), std::move(pressionC));
}

void FigureCosinus::startDraggingD() {
    Node* a = point("ptA");
    Node* b = point("ptB");
    if (!a || !b) return;
    glisse(point("ptD"), geometrieCosinus::zoneD(position(a), position(b)), [this] { stopDraggingD(); });
}

void FigureCosinus::stopDraggingD() {
    finGlisse();
    traceFigure();
}

void FigureCosinus::startDraggingC() {
    Node* b = point("ptB");
    if (!b) return;
    glisse(point("ptC"), geometrieCosinus::zoneC(position(b)), [this] { stopDraggingC(); });
}

void FigureCosinus::stopDraggingC() {
    finGlisse();
    traceFigure();
}
