#pragma once
#include "exercises/EcranExercice.h"
#include <QStringList>
#include <array>

// Screen 10, exercise 1: ten random right triangles; for each the pupil names the side adjacent to
// the studied angle, the opposite side and the hypotenuse by picking one of three names in each of
// three selectors. One point per right selector, judged by exact text (names carry their brackets);
// after the tenth question, the report.
class ExerciceT1 : public EcranExercice {
  public:
    static constexpr int NbQuestions = 10;
    static constexpr Color OptionRepos = 0xB0C5E5, TexteRepos = 0x65748B;
    static constexpr Color OptionChoisie = 0xA57EE8, TexteChoisi = 0xFFFFFF;
    static constexpr Color OptionJuste = 0xA0D468, OptionFausse = 0xFB6E53;
    static constexpr Color CouleurChapeau = 0x7E8DA4, CouleurQuestion = 0xA57EE8;

    explicit ExerciceT1(Appli& app);
    ~ExerciceT1() override;

    void chargeExoT1();
    void addQuestionT1();
    void setInfosT1();
    void remplissageSelecteur();
    // The selectors answer until the answer is validated (they belong to the question's scope).
    void activeSelecteurs();
    void initSelecteurs();
    void selectVal(Node* bouton);
    void checkSiArrayRepValide();
    void checkT1();
    void afficheCorrectionT1();
    void suiteT1();
    void finExo1();

    // The names chosen in selectors 1 to 3 (null until chosen) and the option numbers (0 until).
    const QStringList& array3Rep() const { return array3Rep_; }
    const std::array<int, 3>& array3Selection() const { return array3Selection_; }
    // Right selectors of the last validation.
    int dernierCompte() const { return dernierCompte_; }

  private:
    Node* selecteur(int k) const;
    // Option n of selector k: its background, its text.
    Node* fondOption(int k, int n) const;
    Node* texteOption(int k, int n) const;
    QString nomJuste(int k) const;

    QStringList array3Rep_;
    std::array<int, 3> array3Selection_{};
    int dernierCompte_ = 0;
};
