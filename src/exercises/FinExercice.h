#pragma once
#include "exercises/TexteQR.h"
#include "exercises/Verdict.h"
#include "platform/Connection.h"
#include "platform/Node.h"
#include "tools/Possede.h"
#include <QPointF>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Appli;
class FenetreQR;

// The end-of-exercise report laid over an exercise's content: the final score, the gauge that runs
// up to it (after 0.5 s, in 1 s at constant speed, the percentage following it frame by frame), then
// the verdict, the retry below 60 % and the QR window. None of its buttons answers before the gauge
// has arrived, 1.5 s after the report is shown. The report is this object's: it goes with it, and
// the gauge's completion with the report.
class FinExercice {
  public:
    static constexpr double Delai = 0.5, DureeJauge = 1;

    struct Parametres {
        int pointsParQuestion = 3;
        QPointF position{-512, -214};
        std::optional<double> largeur; // stretched to this width (exercise 2)
        ResultatQR resultat;           // what the QR text says besides the names and the score
        std::function<void()> recommencer;
    };

    // `score` and `numQuestion` are the exercise's; the report shows in `exercice`.
    FinExercice(Appli& app, Node* exercice, int score, int numQuestion, Parametres p);
    ~FinExercice();
    FinExercice(const FinExercice&) = delete;
    FinExercice& operator=(const FinExercice&) = delete;

    Node* finExo() const { return finExo_.get(); }
    double scoreFinal() const { return scoreFinal_; }
    bool pret() const { return pret_; }
    FenetreQR* fenetreQR() const { return qr_.get(); }
    // The QR text for the names held now.
    QString texte() const;

    // btGenereQR: opens the QR window (one at a time).
    void gestionQRCode();

  private:
    void arrivee();

    Appli& app_;
    Possede<Node> finExo_;
    Parametres p_;
    double scoreFinal_ = 0;
    bool pret_ = false;
    std::vector<Connection> boutons_;
    std::unique_ptr<FenetreQR> qr_;
};
