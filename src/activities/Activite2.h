#pragma once
#include "activities/Bascule.h"
#include "activities/ChoixMultiple.h"
#include "activities/EcranActivite.h"
#include "tools/EtiquettesCibles.h"
#include <QStringList>
#include <memory>
#include <vector>

class Appli;
class TextField;

// Screen 6, activity 2: on the figure of two nested right triangles ADE inside ABC, the pupil says why
// (DE) and (BC) are parallel, writes the three equal ratios AD/AB = AE/AC = DE/BC with labels, then
// the equality of cross products AD × AC = AB × AE from the two ratios without DE and BC, judges
// eight equalities that follow from it with « = » / « ≠ » toggles, and reads what to remember. One
// object per visit: constructing it enters the screen on question 1, leaving releases everything.
class Activite2 : public EcranActivite {
  public:
    // The right choice of question 1.
    static constexpr int bonChoixQ1 = 3;
    // The expected looks of toggles b1 to b8 (1 « = », 2 « ≠ »); b3 and b4 follow what f4 shows, the
    // last factor of the pupil's cross products.
    static std::vector<int> etatsAttendusQ4(const QString& f4);
    // A ratio of question 2 is highlighted on page 3 when its numerator is one of AD, AE, AB, AC:
    // the two ratios that involve neither DE nor BC.
    static bool rapportSurligne(const QString& numerateur);

    explicit Activite2(Appli& app);
    ~Activite2() override;

    /*---- State of the screen ----*/
    // 0 until the pupil has picked a choice of question 1, then 1.
    int choose = 0;
    // The answers of questions 2 and 3 as they were judged right: the texts on targets 1 to M.
    QStringList arrayRepAP2Q2, arrayRepAP2Q3;

    ChoixMultiple* question1() const { return question1_.get(); }
    // The slot question of question 2 or 3, while its page is shown.
    EtiquettesCibles* ciblesQ2() const { return page() == 2 ? etiquettes() : nullptr; }
    EtiquettesCibles* ciblesQ3() const { return page() == 3 ? etiquettes() : nullptr; }
    Bascules* bascules() const { return bascules_.get(); }

    /*---- Steps ----*/
    void chargeAP02();
    void waitForRepQ1();
    void valideAp2Q1();
    void checkAP2Q2();
    void checkAP2Q3();
    void checkAP2Q4();
    void goVersAP2Q2();
    void goVersAP2Q3();
    void goVersAP2Q4();
    void goVersAP2Q5();
    void quitterAP2() { quitter(); }

    void libere() override;

  private:
    void ecrit(const QString& chemin, const QString& texte) const;

    std::unique_ptr<ChoixMultiple> question1_;
    std::unique_ptr<Bascules> bascules_;
};
