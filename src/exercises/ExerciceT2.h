#pragma once
#include "exercises/EcranExercice.h"
#include "exercises/QuestionTrigo.h"
#include <QList>
#include <QStringList>
#include <array>
#include <memory>

class EtiquettesCibles;

// Screen 11, exercise 2: ten random right triangles, each with a length or the studied angle to
// find; the pupil writes the formula that links the data and the unknown by choosing the ratio and
// dragging two of the three side names into the numerator and denominator slots. One point each for
// the ratio, the numerator and the denominator, judged by exact text; after the tenth question, the
// report.
class ExerciceT2 : public EcranExercice {
  public:
    static constexpr int NbQuestions = 10;
    static constexpr Color CouleurChapeau = 0x3BAEDA, CouleurQuestion = 0xA57EE8;
    static constexpr Color RapportIndecis = 0x7E8DA4, RapportJuste = 0x7CBB46, RapportFaux = 0xE9573E;
    static inline const QString RapportVide = QStringLiteral("...");

    explicit ExerciceT2(Appli& app);
    ~ExerciceT2() override;

    void chargeExoT2();
    void addQuestionT2();
    void setInfosT2();
    void remplissageSelecteurT2();
    void activeSelecteursT2();
    void desactiveSelecteursT2();
    void initSelecteursT2();
    void selectValT2(Node* bouton);
    // The occupancy of the two slots; activates the validation when the ratio is chosen and both
    // slots are taken.
    std::array<bool, 2> checkCibles();
    void checkT2();
    void afficheCorrectionT2();
    void suiteT2();
    void finExo2();

    const QList<QuestionTrigo>& arrayQuestionsT2() const { return arrayQuestionsT2_; }
    // The current question's entry.
    const QuestionTrigo& question() const { return arrayQuestionsT2_[progression_.numQuestion - 1]; }
    const QStringList& arrayReponse() const { return arrayReponse_; }
    // [0] the ratio chosen, [1] the name dropped on the numerator, [2] on the denominator.
    const QStringList& array3Rep() const { return array3Rep_; }
    const std::array<bool, 2>& arrayCible() const { return arrayCible_; }
    int dernierCompte() const { return dernierCompte_; }
    EtiquettesCibles* cibles() const { return etiquettes_.get(); }

  private:
    void apresRecompte(const std::vector<bool>& occupation);
    Node* selecteur() const { return noeud(QStringLiteral("selecteur1")); }
    Node* fondOption(int n) const;
    Node* texteOption(int n) const;

    QList<QuestionTrigo> arrayQuestionsT2_;
    // The three side names in the labels' order, shuffled by remplissageSelecteurT2.
    QStringList nomsEtiquettes_;
    QStringList arrayReponse_;
    QStringList array3Rep_;
    std::array<int, 1> array3Selection_{};
    std::array<bool, 2> arrayCible_{};
    int dernierCompte_ = 0;
    std::unique_ptr<EtiquettesCibles> etiquettes_;
};
