/*
 * Supplies the questions as plain data, without touching the page. Each function passes the common
 * fields to one helper and then changes what sets its question apart: prefix, fixed labels,
 * landing offset, button mode or a direct comparison. Texts and homes follow the label numbers and
 * each accepted list follows the target numbers, so reordering one of them alone changes the
 * question.
 */
#include "tools/InstancesCibles.h"
#include <QSet>

namespace {

// The rectangle most pages of the activities and the unit circle drag their labels in.
const QRectF ZonePage(50, -120, 390, 370);

std::vector<QPointF> colonne(double x, std::initializer_list<double> ys) {
    std::vector<QPointF> v;
    for (double y : ys)
        v.emplace_back(x, y);
    return v;
}

std::vector<QPointF> ligne(std::initializer_list<double> xs, double y) {
    std::vector<QPointF> v;
    for (double x : xs)
        v.emplace_back(x, y);
    return v;
}

// The fields not passed keep their defaults: prefix "etiquette", Standard mode, no offset, no
// fixed label, no direct comparison.
DescriptionCibles base(int etiquettes, int cibles, QStringList textes, std::vector<QRectF> zones,
                       std::vector<QPointF> maisons, std::vector<QStringList> solutions) {
    DescriptionCibles d;
    d.nbEtiquettes = etiquettes;
    d.nbCibles = cibles;
    d.textes = std::move(textes);
    d.zones = std::move(zones);
    d.maisons = std::move(maisons);
    d.solutions = std::move(solutions);
    return d;
}

} // namespace

std::vector<QStringList> arraySolAP2Q2() {
    // The lists go in pairs, the second being the first with its halves exchanged: six orders of
    // the ratios, times two, make the twelve.
    return {{"AD", "AE", "DE", "AB", "AC", "BC"}, {"AB", "AC", "BC", "AD", "AE", "DE"},
            {"AD", "DE", "AE", "AB", "BC", "AC"}, {"AB", "BC", "AC", "AD", "DE", "AE"},
            {"AE", "AD", "DE", "AC", "AB", "BC"}, {"AC", "AB", "BC", "AE", "AD", "DE"},
            {"AE", "DE", "AD", "AC", "BC", "AB"}, {"AC", "BC", "AB", "AE", "DE", "AD"},
            {"DE", "AE", "AD", "BC", "AC", "AB"}, {"BC", "AC", "AB", "DE", "AE", "AD"},
            {"DE", "AD", "AE", "BC", "AB", "AC"}, {"BC", "AB", "AC", "DE", "AD", "AE"}};
}

DescriptionCibles descriptionAP2Q2() {
    // Labels 1 to 4 live on the upper row and 5 to 8 on the lower one. With six targets two labels
    // stay over: BD and EC appear in no accepted list.
    std::vector<QPointF> maisons = ligne({72, 181, 290, 398}, -76.4);
    for (const QPointF& p : ligne({72, 181, 290, 398}, -5.7))
        maisons.push_back(p);
    return base(8, 6, {"AD", "BC", "BD", "DE", "AC", "AE", "EC", "AB"}, {ZonePage}, maisons, arraySolAP2Q2());
}

DescriptionCibles descriptionAP2Q3() {
    // prod1 lies on a target from the start and never moves; it has no home.
    DescriptionCibles d = base(4, 4, {"AD", "AB", "AC", "AE"}, {ZonePage},
                               {QPointF(), QPointF(125, 31), QPointF(234, 31), QPointF(343, 31)}, {});
    d.prefixe = QStringLiteral("prod");
    // Being fixed also keeps label 1 from being sent to the point (0, 0) that fills its place
    // among the homes.
    d.fixes = {1};
    // Only targets 1 and 2 are compared: AD with AC, or AB with AE, in either order.
    d.verification = [](const QStringList& rep) {
        // A null text marks an empty target, so an incomplete pair is refused before the
        // comparison.
        if (rep.size() < 2 || rep[0].isNull() || rep[1].isNull()) return false;
        // A set ignores order: AC then AD equals AD then AC. The same text twice shrinks to one
        // element and matches neither pair.
        const QSet<QString> paire{rep[0], rep[1]};
        return paire == QSet<QString>{"AD", "AC"} || paire == QSet<QString>{"AB", "AE"};
    };
    return d;
}

DescriptionCibles descriptionAP3Q2() {
    // No texts are given, so the answer is read from what the page's own "val" fields contain. The
    // accepted list needs BC on two targets.
    DescriptionCibles d = base(6, 4, {}, {QRectF(50, -50, 390, 300)},
                               colonne(400, {62, 98, 134, 179, 215, 251}), {{"BC", "AC", "BC", "AB"}});
    d.decalage = QPointF(2, 0);
    d.mode = ModeValider::B;
    return d;
}

// The rectangles keep labels 1 to 3 between x −400 and −20, and labels 4 to 6 between 50 and 430.
// The comparison sees texts alone, so it cannot tell which half an AB came from.
DescriptionCibles descriptionAP4Q1() {
    // Each half of the page offers its own AB, AC and BC.
    return base(6, 4, {"AB", "AC", "BC", "AB", "AC", "BC"},
                {QRectF(-400, 0, 380, 250), QRectF(-400, 0, 380, 250), QRectF(-400, 0, 380, 250),
                 QRectF(50, 0, 380, 250), QRectF(50, 0, 380, 250), QRectF(50, 0, 380, 250)},
                ligne({-340, -231, -122, 122, 231, 340}, 31), {{"AB", "AC", "BC", "AC"}});
}

// Labels 2 and 3 both read AC and are interchangeable on targets 2 and 3, so one accepted list
// covers both ways.
DescriptionCibles descriptionAP4Q3() {
    return base(4, 4, {"AB", "AC", "AC", "BC"}, {QRectF(0, 0, 380, 250)},
                colonne(420, {30, 93.6, 157.3, 221}), {{"BC", "AC", "AC", "AB"}});
}

DescriptionCibles descriptionAP4Q5() {
    DescriptionCibles d =
        base(3, 1, {"cos", "sin", "tan"}, {QRectF(50, 0, 380, 250)}, colonne(400, {64, 128, 192}), {});
    // With no accepted lists, this comparison alone decides.
    d.verification = [](const QStringList& rep) { return !rep.isEmpty() && rep[0] == QStringLiteral("tan"); };
    return d;
}

// Shares its data with the other question: a change there applies to both.
DescriptionCibles descriptionAP5Q1() {
    return descriptionAP4Q1();
}

// AB² and BC² may trade places on targets 1 and 2; targets 3 and 4 each need an AC².
DescriptionCibles descriptionAP5Q3() {
    return base(4, 4, {"AB²", "AC²", "AC²", "BC²"}, {QRectF(-120, 0, 550, 250)},
                colonne(420, {30, 93.6, 157.3, 221}),
                {{"BC²", "AB²", "AC²", "AC²"}, {"AB²", "BC²", "AC²", "AC²"}});
}

// Targets 1 and 2 may be exchanged, but AC² must be on target 3.
DescriptionCibles descriptionAP5Q5() {
    return base(3, 3, {"AB²", "AC²", "BC²"}, {QRectF(30, 30, 400, 200)}, ligne({96.45, 233.45, 369.45}, 47),
                {{"AB²", "BC²", "AC²"}, {"BC²", "AB²", "AC²"}});
}

DescriptionCibles descriptionPL1Q2() {
    std::vector<QPointF> maisons;
    // Homes go down in steps of 64, from y −107 for label 1 to −107 + 320 = 213 for label 6.
    for (int n = 1; n <= 6; ++n)
        maisons.emplace_back(420, -107 + 64 * (n - 1));
    return base(6, 4, {"OB", "OB", "AB", "AB", "OA", "OA"}, {ZonePage}, maisons, {{"OB", "OA", "AB", "OA"}});
}

// The second accepted list exchanges the pair on targets 1 and 2 with the one on 3 and 4. AT and
// BI belong to neither.
DescriptionCibles descriptionPL1Q6() {
    std::vector<QPointF> maisons = ligne({189, 296, 403}, 156);
    for (const QPointF& p : ligne({189, 296, 403}, 220.5))
        maisons.push_back(p);
    return base(6, 4, {"OA", "AT", "OT", "TI", "BI", "AB"}, {ZonePage}, maisons,
                {{"OA", "OT", "AB", "TI"}, {"AB", "TI", "OA", "OT"}});
}

// The first two targets accept "1" and "sin x" in either order; "cos x" belongs on the third.
DescriptionCibles descriptionPL1Q7() {
    return base(3, 3, {"1", "cos x", "sin x"}, {ZonePage}, ligne({145, 275, 405}, 120),
                {{"1", "sin x", "cos x"}, {"sin x", "1", "cos x"}});
}

// Without lists or a direct comparison estJuste gives false here, so the verdict has to come from
// the host.
DescriptionCibles descriptionT2() {
    DescriptionCibles d = base(3, 2, {}, {QRectF(100, 88, 325, 140)}, colonne(425, {88, 144, 200}), {});
    d.mode = ModeValider::Hote;
    return d;
}
