#include "activities/FigureCosinus.h"
#include "activities/GeometrieCosinus.h"
#include "platform/Acces.h"
#include <cmath>

namespace {
constexpr Color CouleurRayon = 0x65748B, CouleurPerpB = 0x7D5ABE, CouleurPerpD = 0x7CBB46;
constexpr Color CouleurAngle = 0x7D5ABE;
constexpr double OpaciteAngle = 0.3;

QPointF position(const Node* n) {
    return n ? QPointF(n->x(), n->y()) : QPointF();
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
    suit(point("lettreC"), point("ptC"));
    suit(point("lettreE"), point("ptE"));
    // D's letter goes right of (DE) near A.
    suit(triangle->child("lettreD"), point("ptD"), [this] { return geometrieCosinus::lettreDADroite(AD); });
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

/*---- Drawing ----*/

void FigureCosinus::traceFigure() {
    Node* c = point("ptC");
    Node* layer = dessin();
    if (!point("ptA") || !point("ptB") || !c || !layer) return;
    using namespace geometrieCosinus;

    const Mesures m = mesures();
    AB = m.AB;
    AC = m.AC;
    angleAlpha = m.angleAlpha;
    const QPointF A = position(point("ptA")), B = position(point("ptB")), C = position(c);
    Graphics& g = layer->graphics();
    g.clear();
    auto trait = [&g](Color couleur, QPointF p, QPointF q) {
        g.lineStyle(2, couleur);
        g.moveTo(p.x(), p.y());
        g.lineTo(q.x(), q.y());
    };
    // The ray from A through C, 50 units past C, with its letter at its end; the perpendicular to
    // (AB) at B, through C.
    const QPointF bout{C.x() + 50, C.y() - 50 * std::tan(angleAlpha)};
    trait(CouleurRayon, A, bout);
    if (Node* lety = point("lety")) lety->setPos(C.x() + 65, bout.y() - 5);
    trait(CouleurPerpB, {C.x(), C.y() - 50}, {B.x(), B.y() + 50});

    placePointE();
    if (Node* d = point("ptD")) {
        // The perpendicular at D, and its right-angle mark inside ADE or, when ADE is too flat to hold
        // it, under [AB] on the side D's letter leaves free.
        const QPointF D = position(d), E = position(point("ptE"));
        trait(CouleurPerpD, {D.x(), D.y() + 50}, {E.x(), E.y() - 50});
        if (Node* cd1 = point("cd1")) {
            const bool dessous = equerreSousAB(AD, D.y() - E.y());
            cd1->setX(D.x());
            cd1->setScaleY(dessous ? -1 : 1);
            cd1->setScaleX(dessous && !lettreDADroite(AD) ? -1 : 1);
        }
    }
    traceAngleAP1(enDegres(angleAlpha));
    ecritMesures();
    placeLettres();
    // D then C over everything else, C over D; moved only when not there yet, since a move repaints them.
    Node* f = figure();
    Node* d = point("ptD");
    const int n = f->numChildren();
    if (f->childIndex(c) != n - 1 || (d && f->childIndex(d) != n - 2)) {
        if (d) f->moveToTop(d);
        f->moveToTop(c);
    }
}

void FigureCosinus::ecritMesures() {
    using namespace geometrieCosinus;
    ecrit("lAB", texteLongueur(AB));
    ecrit("lAC", texteLongueur(AC));
    ecrit("langle", texteAngle(enDegres(angleAlpha)));
    ecrit("lcos", texteRapport(AC > 0 ? AB / AC : 0));
    ecrit("lcos2", texteRapport(AC > 0 ? AB / AC : 0));
}

void FigureCosinus::placePointE() {
    if (!point("ptA") || !point("ptD")) return;
    const geometrieCosinus::Mesures m = mesures();
    AD = m.AD;
    AE = m.AE;
    if (Node* e = point("ptE")) e->setPos(m.E.x(), m.E.y());
    ecrit("lAD", geometrieCosinus::texteLongueur(AD));
    ecrit("lAE", geometrieCosinus::texteLongueur(AE));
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

// The release ends the drag (the engine), then its stop step runs.
void FigureCosinus::startDraggingD() {
    if (point("ptA") && point("ptB"))
        glisse(point("ptD"), geometrieCosinus::zoneD(position(point("ptA")), position(point("ptB"))),
               [this] { stopDraggingD(); });
}

void FigureCosinus::startDraggingC() {
    if (point("ptB"))
        glisse(point("ptC"), geometrieCosinus::zoneC(position(point("ptB"))), [this] { stopDraggingC(); });
}
