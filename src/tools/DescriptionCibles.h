#pragma once
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// How the validate button follows the slots.
enum class ModeValider {
    // The recount hooks the check on the button when every target is filled and unhooks it
    // otherwise; a drop on no free target unhooks it at once, the look changing at the recount.
    Standard,
    // The check stays hooked; the recount lets the button take the pointer (look 2) when every
    // target is filled and stops it (look 1) otherwise; a drop on no free target stops it at once.
    B,
    // The host decides: the recount reports the occupancy flags and a failed drop leaves the button
    // alone.
    Hote,
};

// One drag-to-target question described by data: which labels and targets of the page it uses,
// where each label may move and where it lives, and what answers are accepted. Labels are named
// `prefixe` followed by their number n (one digit, 1 to 9), targets "cible" followed by k (1 to M);
// positions and rectangles are in the labels' page frame, rectangles as (left, top, width, height).
struct DescriptionCibles {
    QString prefixe = QStringLiteral("etiquette");
    int nbEtiquettes = 0;
    int nbCibles = 0;
    // Text of label n at n − 1, written into its "val" at set-up; empty when the page draws them.
    QStringList textes;
    // Drag rectangle of label n at n − 1; a single rectangle serves every label.
    std::vector<QRectF> zones;
    // Home of label n at n − 1.
    std::vector<QPointF> maisons;
    // Labels that are never picked up (they still count at the recount).
    std::vector<int> fixes;
    // Accepted answers, the texts of targets 1 to M.
    std::vector<QStringList> solutions;
    // A direct comparison, for questions whose accepted answers are not whole lists.
    std::function<bool(const QStringList&)> verification;
    // Where a label lands, relative to the target's position.
    QPointF decalage;
    ModeValider mode = ModeValider::Standard;

    QRectF zone(int n) const;
    QPointF maison(int n) const;
    bool fixe(int n) const;
};
