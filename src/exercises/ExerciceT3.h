#pragma once
#include "exercises/EcranExercice.h"
#include "exercises/QuestionTrigo.h"
#include "tools/OutilsReponse.h"
#include <QList>
#include <QStringList>
#include <vector>

// Screen 12, exercise 3. First its options page (how many questions, which ratios, which kinds of
// calculation; a set-up with no ratio or no kind is refused), then on the same screen the exercise:
// random right triangles whose side length (to the tenth) or studied angle (to the degree) the
// pupil computes and types on the keypad or the calculator. A value is right only when, read as a
// number, it equals the expected rounded value exactly. A worked solution follows every answer;
// after the last question, the report.
class ExerciceT3 : public EcranExercice {
  public:
    static constexpr Color CouleurQuestion = 0xA0D468, CouleurChapeau = 0x3BAEDA;
    static constexpr Color Choisi = 0x7CBB46, Repos = 0x65748B, Eteint = 0xFB6E53;
    static constexpr double DureeOptions = 0.3;

    explicit ExerciceT3(Appli& app);
    ~ExerciceT3() override;

    /*---- Options page ----*/
    void addOptionsT3();
    void selectNbQuestions(Node* compte);
    void selectFormule(Node* bascule);
    void selectType(Node* bascule);
    // Shows a toggle on or off, in `duree` seconds.
    void activeFormule(Node* bascule, double duree = DureeOptions);
    void desactiveFormule(Node* bascule, double duree = DureeOptions);
    void checkConfigExo3();
    void quitterEx03();

    /*---- The exercise ----*/
    void chargeExo3();
    void addQuestionT3();
    void setInfosT3();
    void switchModeEx3();
    void checkSaisieExo3();
    void validerExo3();
    void suiteT3();
    void finExo3();

    Node* options() const { return options_.get(); }
    const std::vector<int>& arrayFormules() const { return arrayFormules_; }
    const std::vector<int>& arrayTypeCalcul() const { return arrayTypeCalcul_; }
    const QList<QuestionTrigo>& arrayQuestionsT3() const { return arrayQuestionsT3_; }
    const QStringList& arrayChoixCodeQR() const { return arrayChoixCodeQR_; }
    const QuestionTrigo& question() const { return arrayQuestionsT3_[progression_.numQuestion - 1]; }
    const ReponseT3& arrayReponse() const { return arrayReponse_; }
    const QString& arrayNom() const { return arrayNom_; }
    OutilsReponse& outils() { return outils_; }
    bool dernierJuste() const { return dernierJuste_; }

    // The judgement of a typed answer: commas become points, and the text read as a number must equal
    // the expected value exactly.
    static bool estJuste(const QString& saisie, double attendu);

  private:
    void afficheSolution();
    Node* bouton(const QString& name) const;

    Possede<Node> options_;
    std::vector<Connection> clicsOptions_;
    BoutonValider validerOptions_;
    Connection quitterOptions_;
    std::vector<int> arrayFormules_{1, 1, 1, 0};
    std::vector<int> arrayTypeCalcul_{1, 1};
    QList<QuestionTrigo> arrayQuestionsT3_;
    QStringList arrayChoixCodeQR_;
    ReponseT3 arrayReponse_;
    QString arrayNom_;
    OutilsReponse outils_;
    bool dernierJuste_ = false;
    QString saisie_; // the pupil's answer as typed, shown beside the correction
};
