#pragma once
#include <QString>
#include <QStringList>

// The display names under which a grid registers its objects, built from the names of their points,
// and read back. Names that join two points in no particular order (segments, lines through two
// points, circles on a diameter) put the smaller name first (plain comparison of character codes),
// so [AB] and [BA] are one segment. Numbers are written in their shortest text form (2.5, -1).
namespace noms {

QString point(const QString& nom);                                   // pointA
QString segment(const QString& a, const QString& b);                 // segment_pointA_pointB
QString angle(const QString& v, const QString& p, const QString& q); // angle_pointV_pointP_pointQ
QString poly(const QStringList& sommets);                            // poly_A_B_C
QString droite(const QString& a, const QString& b);                  // droite_pointA_pointB
QString droiteE(double m, double p, bool verticale);                 // droiteE_2_-1_false
QString cercle(const QString& centre, const QString& point);         // cercle_O_A
QString cercleR(const QString& centre, double rayon);                // cercleR_O_2.5
QString cercleD(const QString& a, const QString& b);                 // cercleD_A_B

// The bare names of the points an object is drawn from, read from its display name, in the order
// of the name (for cercleR_…, the centre only; for a line by equation or an unknown name, none).
QStringList pointsDe(const QString& nomAffiche);

} // namespace noms
