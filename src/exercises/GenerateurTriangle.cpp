#include "exercises/GenerateurTriangle.h"
#include "app/Appli.h"
#include "geom/Angle.h"
#include "geom/Grille.h"
#include "parsers/Numbers.h"
#include "platform/TextField.h"
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// A solid line at opacity 0: only the triangle's own edge shows under the label.
const Design DesignPorteur{0, 0x454545, 0};
} // namespace

namespace {

// The measure of the studied angle, out of its slice: on the bisector just past the arc, and far
// enough from the vertex to sit between the two sides without touching them (but no further than
// half the adjacent side), in a deeper shade of the mark's green, which reads on white where the
// mark's own green does not.
void degageMesure(Angle* angle, const Node* droit) {
    auto* tf = angle ? angle->childAs<TextField>(QStringLiteral("_tf")) : nullptr;
    if (!tf) return;
    const double demiAngle = std::abs(angle->getFin() - angle->getDebut()) / 2 * std::numbers::pi / 180;
    const double demiDiag = std::hypot(tf->width(), tf->height()) / 2;
    double d =
        std::max(angle->getRayon() + demiDiag + 2, (demiDiag + 2) / std::max(std::sin(demiAngle), 0.05));
    if (droit) {
        const double adjacent = std::hypot(droit->x() - angle->x(), droit->y() - angle->y());
        d = std::min(d, std::max(angle->getRayon() + demiDiag + 2, adjacent / 2));
    }
    const QPointF c = Angle::pointA(d, (angle->getDebut() + angle->getFin()) / 2);
    tf->setPos(c.x() - tf->width() / 2, c.y() - tf->height() / 2);
    tf->setColor(0x4E8A2A);
    angle->moveToTop(tf);
}

} // namespace

GenerateurTriangle::GenerateurTriangle(const Appli& app, Grille* grille, double xMax, double yMax)
    : myGrille(grille), xMax(xMax), yMax(yMax), designPoint(app.designPoint), designAngle(app.designAngle),
      designAngleDroit(app.designAngleDroit), designTriangle(app.designTriangle) {}

void GenerateurTriangle::choisir3Lettres() {
    const auto l = TriangleRectangle::choisir3Lettres();
    lettre1 = l[0];
    lettre2 = l[1];
    lettre3 = l[2];
}

const TriangleRectangle& GenerateurTriangle::dessine(const QString& a, const QString& b, const QString& c,
                                                     Crochets crochets, MarqueEtude marque) {
    triangle_ = TriangleRectangle::tire({a, b, c}, xMax, yMax);
    const TriangleRectangle& t = *triangle_;
    lettre1 = a;
    lettre2 = b;
    lettre3 = c;
    coteAdjacent = {t.nom(Cote::Adjacent, crochets), 0};
    coteOppose = {t.nom(Cote::Oppose, crochets), 0};
    coteHypothenuse = {t.nom(Cote::Hypotenuse, crochets), 0};

    Grille* g = myGrille.get();
    if (!g) return t;
    for (int i = 1; i <= 3; ++i)
        g->addPoint(t.lettre(i), t.sommet(i).x(), t.sommet(i).y(), designPoint);
    g->tracePolySommets({a, b, c}, designTriangle);

    // The toolkit sweeps a mark counter-clockwise from its first ray to its second: the order of the
    // rays that keeps both marks inside the triangle follows its orientation.
    const bool horaire = t.sensHoraire();
    const QString debut = horaire ? c : b, fin = horaire ? b : c;
    switch (marque) {
    case MarqueEtude::Simple:
        g->addAngle(a, debut, fin, designAngle, false);
        break;
    case MarqueEtude::Mesure:
        degageMesure(g->addAngle(a, debut, fin, designAngle, true), g->child(QStringLiteral("point") + b));
        break;
    case MarqueEtude::PointInterrogation:
        g->addAngle2(a, debut, fin, designAngle, QStringLiteral("?"));
        break;
    }
    if (horaire)
        g->addAngle(b, a, c, designAngleDroit, false);
    else
        g->addAngle(b, c, a, designAngleDroit, false);

    for (int i = 1; i <= 3; ++i)
        g->setDesignPoint(t.lettre(i), designPoint, t.positionLettre(i));
    return t;
}

void GenerateurTriangle::enregistreLongueurs() {
    const TriangleRectangle& t = *triangle_;
    coteAdjacent.longueur = t.longueur(Cote::Adjacent);
    coteOppose.longueur = t.longueur(Cote::Oppose);
    coteHypothenuse.longueur = t.longueur(Cote::Hypotenuse);
}

QString GenerateurTriangle::lettreDe(Cote cote, int bout) const {
    switch (cote) {
    case Cote::Adjacent:
        return bout == 1 ? lettre1 : lettre2;
    case Cote::Oppose:
        return bout == 1 ? lettre3 : lettre2;
    case Cote::Hypotenuse:
        return bout == 1 ? lettre1 : lettre3;
    }
    return {};
}

void GenerateurTriangle::etiquette(Cote cote, const QString& texte) {
    Grille* g = myGrille.get();
    if (!g) return;
    const QString p = lettreDe(cote, 1), q = lettreDe(cote, 2);
    g->traceSegment(p, q, DesignPorteur);
    g->afficheInfoSegment(p, q, texte);
}

const TriangleRectangle& GenerateurTriangle::createTriangleRectangle(const QString& a, const QString& b,
                                                                     const QString& c) {
    return dessine(a, b, c, Crochets::Oui, MarqueEtude::Simple);
}

QStringList GenerateurTriangle::createTriangleRectangleT2(const QString& a, const QString& b,
                                                          const QString& c, const QuestionTrigo& q) {
    const TriangleRectangle& t = dessine(
        a, b, c, Crochets::Non, q.angleDemande() ? MarqueEtude::PointInterrogation : MarqueEtude::Mesure);
    enregistreLongueurs();
    // Lengths keep the decimal point on the figure (8.5, 10).
    for (Cote cote : cotesConnus(q))
        etiquette(cote, numberToText(t.longueur(cote)));
    if (const auto demande = coteDemande(q)) etiquette(*demande, QStringLiteral("?"));
    return reponseT2(t, q.rapport);
}

ReponseT3 GenerateurTriangle::createTriangleRectangleT3(const QString& a, const QString& b, const QString& c,
                                                        const QuestionTrigo& q) {
    // A length question shows the studied angle's measure; an angle question a plain mark.
    const TriangleRectangle& t =
        dessine(a, b, c, Crochets::Non, q.angleDemande() ? MarqueEtude::Simple : MarqueEtude::Mesure);
    enregistreLongueurs();
    angle1 = t.angle1();
    for (Cote cote : cotesConnus(q))
        etiquette(cote, numberToText(t.longueur(cote)));
    return reponseT3(t, q);
}
