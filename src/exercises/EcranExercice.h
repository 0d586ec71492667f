#pragma once
#include "app/Ecran.h"
#include "exercises/FinExercice.h"
#include "exercises/GenerateurTriangle.h"
#include "platform/Connection.h"
#include "platform/Node.h"
#include "tools/BoutonValider.h"
#include "tools/Possede.h"
#include "tools/Progression.h"
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class Appli;
class TextField;

// What the three training exercise screens share: the content `exercice` and its grid, the
// triangle generator, the progress and its two counters, the hats over the angle names, the fading
// answer panel and the end-of-exercise report. Destroying the screen releases every handler it
// registered; its nodes go with the content, which the shell removes.
//
// Two scopes: `portee()` for the whole visit, `questionPortee()` for the question shown. What a
// question hears while it is answered (its selectors, a screen-wide watcher, a tween's completion)
// ends once its answer is validated; what it hears after (the next button) ends when the next
// question begins. The report, the quit confirmation and leaving the screen end it too.
class EcranExercice : public Ecran {
  public:
    ~EcranExercice() override;

    Node* exercice() const { return exercice_.get(); }
    GenerateurTriangle* generateur() const { return generateur_.get(); }
    const Progression& progression() const { return progression_; }
    FinExercice* finExo() const { return finExo_.get(); }
    Portee& questionPortee() { return question_; }

    void libere() override;

    // The circumflex over an angle's name: a 3-pixel polyline from (2, 0) to (width ÷ 2, −7) to
    // (width − 4, 0), placed at (field x + 1, field y) in the field's own parent, and kept in
    // `arrayChapeaux`.
    void setChapeau(TextField* field, Color colour);

  protected:
    explicit EcranExercice(Appli& app);

    // A node of the content by its chain of direct children ("correction/solution"), or null.
    Node* noeud(const QString& path) const;
    TextField* champ(const QString& path) const;

    // The grid of w × h pixels in 16 squares, lines hidden, white, at `pos` in the content; the
    // generator draws in the box of xMax × yMax.
    void creeGrille(double w, double h, QPointF pos, double xMax, double yMax);
    // Counters at zero: the question disc in its colour, the success disc slate, "0%".
    void initCompteurs(Color couleurQuestion);
    // The question counter at numQuestion / nbQuestions.
    void avanceCompteurQuestion(Color couleur);
    // Before the first question of `nbQuestions`: no hat, the question number and the score at 0,
    // the counters at zero (the question disc in `couleurQuestion`), the answer panel ready, the
    // quit button hooked.
    void demarre(int nbQuestions, Color couleurQuestion);
    // A new question: its number and counter one further, three new letters for its triangle.
    void avanceQuestion(Color couleurQuestion);
    void retireChapeaux();

    // The answer panel shown at its drawn place, or hidden 15 lower. Both fade in 0.3 s; `bouge`
    // false only changes the opacity.
    void cachePanneau(bool bouge = true);
    void montrePanneau(int look);
    // Before the first question: the answer panel transparent at its drawn place, the next button
    // hidden.
    void preparePanneau();
    // The end of the exercise: the triangle, the panel (moving or not), the hats and the next button
    // go, and the report opens with the score so far; its retry, unless `p` says otherwise, opens
    // this screen again.
    void ouvreBilan(FinExercice::Parametres p, bool bougePanneau = true);
    // The next button's step: `pose` while questions are left, else `fin` (the report).
    void questionSuivante(const std::function<void()>& pose, const std::function<void()>& fin);

    // Puts `suivant` right after `champ` on its line: its text starts where champ's text ends (the
    // two boxes' gutters overlap), so spaces are those of the texts themselves.
    static void placeApres(TextField* suivant, const TextField* champ);
    // The quit button asks for confirmation; once given, the question's scope ends before the
    // window pops out.
    void brancheQuitter();
    // The question step every exercise shares. At the start of a question: the previous question's
    // scope ended, the grid and the hats cleared, the validate button shown and inactive, the quit
    // button shown, the next button hidden.
    void debutQuestion();
    // Once an answer is validated: the question's handlers ended, the validate and quit buttons
    // hidden, the next button shown.
    void finQuestion();
    // The scoring of a question of three parts (exercises 1 and 2), `points` of them right: the
    // correction drawn when one is wrong, the panel's look (1 all right, else 4 − points), the score
    // and the success counter, and the next button leading to `suite`.
    void noteTroisParties(int points, const std::function<void()>& afficheCorrection,
                          std::function<void()> suite);
    // The next button runs `suite`; the next question or the report ends that.
    void arreteSurSuite(std::function<void()> suite);
    // Shows or hides a node (null does nothing).
    static void montre(Node* n, bool visible);
    // A colour tint to `c` in `duree` seconds (at once for 0).
    static void teinte(Node* n, Color c, double duree);

    Appli& app_;
    Ref<Node> exercice_;
    std::unique_ptr<GenerateurTriangle> generateur_;
    Progression progression_;
    std::vector<Possede<Node>> arrayChapeaux;
    std::unique_ptr<FinExercice> finExo_;
    double yPanneau_ = 0;
    BoutonValider valider_;

  private:
    Portee question_;
};
