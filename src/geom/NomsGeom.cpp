/*
 * Builds the names under which the grid registers its objects, and reads the point names back out
 * of them. Fields are joined by underscores after a word for the kind of object, so point names
 * must not contain an underscore. Creation, lookup and removal must all go through the same
 * builder, and a change of format must be matched in pointsDe and in the methods of Grille that
 * split names themselves.
 */
#include "geom/NomsGeom.h"
#include "parsers/Numbers.h"

namespace noms {

namespace {
const QString Prefixe = QStringLiteral("point");

// The order is that of the text and not of numbers: pointA10 comes before pointA2.
QString ordonne(const QString& a, const QString& b, const QString& sep) {
    return a < b ? a + sep + b : b + sep + a;
}

QString sansPrefixe(const QString& nomAffiche) {
    return nomAffiche.startsWith(Prefixe) ? nomAffiche.mid(Prefixe.size()) : QString();
}
} // namespace

QString point(const QString& nom) {
    return Prefixe + nom;
}

QString segment(const QString& a, const QString& b) {
    return QStringLiteral("segment_") + ordonne(point(a), point(b), QStringLiteral("_"));
}

// The three points are not sorted, so their order is part of the name.
QString angle(const QString& v, const QString& p, const QString& q) {
    return QStringLiteral("angle_") + point(v) + "_" + point(p) + "_" + point(q);
}

QString poly(const QStringList& sommets) {
    QString n = QStringLiteral("poly");
    for (const QString& s : sommets)
        n += "_" + s;
    return n;
}

QString droite(const QString& a, const QString& b) {
    return QStringLiteral("droite_") + ordonne(point(a), point(b), QStringLiteral("_"));
}

QString droiteE(double m, double p, bool verticale) {
    return QStringLiteral("droiteE_") + numberToText(m) + "_" + numberToText(p) + "_" +
           (verticale ? QStringLiteral("true") : QStringLiteral("false"));
}

// Centre and point keep their places and carry no prefix, unlike the ends of a segment.
QString cercle(const QString& centre, const QString& pt) {
    return QStringLiteral("cercle_") + centre + "_" + pt;
}

QString cercleR(const QString& centre, double rayon) {
    return QStringLiteral("cercleR_") + centre + "_" + numberToText(rayon);
}

QString cercleD(const QString& a, const QString& b) {
    return QStringLiteral("cercleD_") + ordonne(a, b, "_");
}

// segment_pointA_pointB gives A and B, and cercleR_A_2.5 gives A without the radius. A kind not
// listed here, such as droiteE, gives an empty list, which redessineDependants takes as depending
// on no point.
QStringList pointsDe(const QString& nomAffiche) {
    const QStringList champs = nomAffiche.split(QLatin1Char('_'));
    const QString genre = champs.value(0);
    QStringList r;
    if (genre == "segment" || genre == "angle" || genre == "droite") {
        for (int i = 1; i < champs.size(); ++i)
            r << sansPrefixe(champs[i]);
    } else if (genre == "poly" || genre == "cercle" || genre == "cercleD") {
        r = champs.mid(1);
    } else if (genre == "cercleR" && champs.size() > 1) {
        r << champs[1];
    }
    return r;
}

} // namespace noms
