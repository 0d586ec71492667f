/*
 * Gets the result through the pointer events of a real click on the EXE key, not by a direct
 * evaluation call, so the printed text is what the display shows afterwards.
 */
#include "tools/ProbeCalc.h"
#include "platform/Stage.h"
#include "tools/Calculatrice.h"
#include "tools/Possede.h"
#include <QTextStream>
#include <memory>

int probeCalc(const QString& expr, QTextStream& out) {
    // Declared before the host and the calculator, so a stage made here is destroyed after both.
    std::unique_ptr<Stage> propre;
    if (!Stage::exists()) propre = std::make_unique<Stage>(1024, 768);
    Stage& stage = Stage::current();

    // A host content at the centre of the stage, on top of anything already shown.
    Possede<Node> hote(stage.root(), std::make_unique<Node>("exercice"));
    hote->setPos(stage.width() / 2, stage.height() / 2);
    QString resultat;
    {
        Calculatrice calc(hote.get());
        calc.setAffichage(expr);
        Node* exe = calc.noeud() ? calc.noeud()->child("btEXE") : nullptr;
        // With no EXE key found, nothing is pressed and the display is read as it stands.
        if (exe) {
            const QPointF c = exe->bounds(nullptr).center();
            stage.pointerMove(c);
            stage.pointerPress(c);
            stage.pointerRelease(c);
        }
        resultat = calc.texte();
    }
    hote.reset();
    out << resultat.replace('\n', QStringLiteral("\\n")) << '\n';
    out.flush();
    return 0;
}
