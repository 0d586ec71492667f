#include "activities/FigureSinus.h"
#include "platform/TextField.h"

void FigureSinus::ecritMesures() {
    using namespace geometrieCosinus;
    // The lengths AB and AC and the angle; the figure has no cosine fields.
    FigureCosinus::ecritMesures();
    const Node* d = point("ptD");
    if (!d) return;
    const geometrieSinus::Rapports r = geometrieSinus::rapports(mesures(), QPointF(d->x(), d->y()));
    BC = r.BC;
    DE = r.DE;
    if (auto* t = champ("lBC")) t->setText(texteLongueur(BC));
    if (auto* t = champ("lDE")) t->setText(texteLongueur(DE));
    const auto textes = geometrieSinus::textes(r);
    for (int k = 0; k < geometrieSinus::nbRapports; ++k)
        if (auto* t = champ(QStringLiteral("l%1").arg(k + 1))) t->setText(textes[k]);
}
