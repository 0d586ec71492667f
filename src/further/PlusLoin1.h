#pragma once
#include "activities/EcranActivite.h"
#include "further/FigureCercle.h"
#include "tools/EtiquettesCibles.h"
#include "tools/OutilsReponse.h"
#include <functional>
#include <memory>

class Appli;

// Screen 20, going further 1: the unit circle. The pupil drags A on the quarter circle on every page
// while eight questions lead from cos x and sin x read on the axes to tan x = sin x / cos x: typed
// answers on the keypad (pages 1, 4, 5, 10), labels dropped into formulas (pages 2, 6, 8), pages that
// only explain (3, 7, 9) and the summary (11). One object per visit: constructing it enters the screen
// on page 1 with A at 45°, destroying it or leaving releases everything it hooked.
class PlusLoin1 : public EcranActivite {
  public:
    // The expected texts of the typed answers: OA, sin 16°, the angle whose cosine is 0,9397, tan 34°.
    static inline const QString reponseQ1 = QStringLiteral("1"), reponseQ4 = QStringLiteral("0,2756"),
                                reponseQ5 = QStringLiteral("20"), reponseQ8 = QStringLiteral("0,6745");

    explicit PlusLoin1(Appli& app);
    ~PlusLoin1() override;

    FigureCercle& figure() { return *figure_; }
    OutilsReponse& outils() { return outils_; }

    /*---- Steps ----*/
    void chargePL1();
    void checkPL1Q1();
    void checkPL1Q3();
    void checkPL1Q4();
    void checkPL1Q5();
    void checkPL1Q8();
    void goVersPL1Q2();
    void goVersPL1Q3();
    void goVersPL1Q5();
    void goVersPL1Q6();
    void goVersBilan2();
    void goVersPL1Q7();
    void goVersBilan3();
    void goVersPL1Q8();
    void goFinAllerPluLoin1();
    void quitterPL1() { quitter(); }

    void libere() override;

  private:
    // The readiness rule of the keypad questions, run after every click anywhere while the page
    // lasts: the validate button judges with `jugement` only while the display holds a number.
    void brancheRegle(std::function<void()> jugement);
    // The typed answer against its expected text, exactly.
    void jugeSaisie(const QString& attendu, int codeSuite);

    std::unique_ptr<FigureCercle> figure_;
    OutilsReponse outils_;
};
