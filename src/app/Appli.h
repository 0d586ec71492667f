#pragma once
#include "platform/Geometry.h"
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class Node;
class Stage;

// A screen: constructing it runs its entry steps and its loader; destroying it releases everything it
// registered and built.
class Ecran {
public:
    virtual ~Ecran() = default;
};

// The application object: the root of everything shown and the holder of what lives for the whole
// run (screen size, design arrays, colour arrays, the pupil's names) and of the current screen.
class Appli {
public:
    explicit Appli(Stage& stage);
    ~Appli();
    Appli(const Appli&) = delete;
    Appli& operator=(const Appli&) = delete;

    Stage& stage() { return stage_; }
    Node* scene();

    // Start-up (screen 1): measures the screen, sets the defaults, then shows screen 2.
    void demarrage();
    // Shows screen n: the current screen is left (destroyed at the next safe point) and n's entry
    // steps run.
    void afficheEcran(int n);
    int ecranCourant() const { return ecranCourant_; }

    /*---- Whole-run state ----*/
    double largeurScene = 0;
    double hauteurScene = 0;
    std::vector<double> designPoint;
    std::vector<double> designAngle;
    std::vector<double> designAngleDroit;
    std::vector<double> designTriangle;
    std::vector<std::pair<Color, Color>> btColor;
    std::vector<Color> btColorAP;
    QString nom;
    QString prenom;
    int numExoPourQRCode = 0;

    // Builds the screen object for a number (the screen table); set by the program.
    std::function<std::unique_ptr<Ecran>(int, Appli&)> fabriqueEcran;

private:
    Stage& stage_;
    int ecranCourant_ = 0;
    std::unique_ptr<Ecran> ecran_;
};
