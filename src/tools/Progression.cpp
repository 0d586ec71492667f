#include "tools/Progression.h"
#include "parsers/Numbers.h"
#include "platform/Node.h"
#include "platform/TextField.h"
#include <QString>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

void initCompteur(Node* compteur, Color couleur) {
    if (Node* roue = compteur ? compteur->child("roue") : nullptr) roue->setTint(couleur);
}

void setIndexCompteur(Node* compteur, double f, Color couleur, TexteCompteur texte,
                      const Progression& progression) {
    if (!compteur) return;
    Node* roue = compteur->child("roue");
    Node* masque = compteur->child("masque");
    if (roue) roue->setTint(couleur);

    if (masque) {
        constexpr double Rayon = 90;
        std::vector<QPointF> pts{QPointF(0, 0)};
        // f beyond 0..1 would only repeat the disc; a fraction that is not a number shows nothing.
        const double fin = std::isfinite(f) ? std::min(f, 1.0) * 360 : -1;
        for (int a = 0; a <= fin; ++a) {
            const double r = a * std::numbers::pi / 180;
            pts.emplace_back(Rayon * std::sin(r), -Rayon * std::cos(r));
        }
        Graphics& g = masque->graphics();
        g.clear();
        g.beginFill(0xFF0000);
        g.drawPolygon(pts);
        g.endFill();
        if (roue) roue->setMask(masque);
    }

    if (auto* val = compteur->childAs<TextField>("val")) {
        if (texte == TexteCompteur::Pourcentage)
            // A rate that is not a number shows no slice: it reads 0% rather than a stray word.
            val->setText(numberToText(std::isfinite(f) ? roundHalfUp(f * 100) : 0) + "%");
        else
            val->setText(QStringLiteral("%1/%2").arg(progression.numQuestion).arg(progression.nbQuestions));
    }
}
