#pragma once
#include "platform/Node.h"
#include "tools/Calculatrice.h"
#include "tools/ClavierLigne.h"
#include "tools/ClavierNum.h"
#include <memory>

// The answer tool of one screen: at most one keypad (numeric or line) or one calculator at a time,
// and which of them the pupil answers with. The screen that shows a keypad or the calculator owns
// one of these as a member, so the tool goes with the screen; its watcher reads `affichage()` and
// applies the readiness rule (checkSaisie).
//
// What a screen keeps of its tools: `clavier` (the keypad shown, or none), `hasClavier` (true while
// the numeric keypad, not the calculator, is the answer tool) and `calculatrice` (the calculator
// shown, or none). The line keypad's target field and limit are those of the keypad itself
// (ClavierLigne::champCible, ClavierLigne::valMax).
class OutilsReponse {
  public:
    OutilsReponse() = default;
    OutilsReponse(const OutilsReponse&) = delete;
    OutilsReponse& operator=(const OutilsReponse&) = delete;

    /*---- Numeric keypad ----*/
    // At x 315, y 128, 350 × 390 in the host's design units.
    ClavierNum* addClavierNum(Node* hote);
    // At x 225, y 163, 260 × 290.
    ClavierNum* addClavierNum2(Node* hote);
    // At x 313, y 140, 294 × 327.
    ClavierNum* addClavierNum3(Node* hote);
    // Both remove the keypad with its handlers.
    void removeClavierNum(Node* hote = nullptr);
    void removeClavierNum2(Node* hote = nullptr);

    /*---- Line keypad ----*/
    // Replaces the keypad shown by a line keypad typing into `champ`, up to `limite` characters.
    ClavierLigne* addClavierLigne(Node* hote, TextField* champ, int limite);
    void removeClavierLigne();
    // The click handler of button n (1 to 5) of the curves screen: moves the line keypad to field
    // "val<n>" of `hote`, with 6 characters for fields 1 and 2 and 2 for fields 3 to 5. The handler
    // must not outlive this object (the screen keeps both).
    Node::PointerListener switchClavier(Node* hote, int n);

    /*---- Calculator ----*/
    Calculatrice* addCalculatrice(Node* hote);
    void removeCalculatrice(Node* hote = nullptr);

    /*---- Keypad or calculator, as the pupil switches (exercise 3, the problems) ----*/
    // A tool's place in the host's design units: its centre and size.
    struct Place {
        double x, y, largeur, hauteur;
    };
    // The numeric keypad at `place`, the calculator gone.
    ClavierNum* montreClavier(Node* hote, const Place& place);
    // The calculator at `place`, the keypad gone.
    Calculatrice* montreCalculatrice(Node* hote, const Place& place);
    // From the tool shown to the other one; gives the look of the switch button for the tool now
    // shown: 1 the keypad, 2 the calculator.
    int changeOutil(Node* hote, const Place& clavier, const Place& calculatrice);

    /*---- What the host reads ----*/
    // The display of the answer tool: the keypad's while `hasClavier`, else the calculator's; ""
    // when neither is shown.
    QString affichage() const;
    ClavierNum* clavierNum() const { return dynamic_cast<ClavierNum*>(clavier.get()); }
    ClavierLigne* clavierLigne() const { return dynamic_cast<ClavierLigne*>(clavier.get()); }

    std::unique_ptr<Clavier> clavier;
    bool hasClavier = false;
    std::unique_ptr<Calculatrice> calculatrice;

  private:
    ClavierNum* ajouteClavierNum(Node* hote, double x, double y, double w, double h);
};
