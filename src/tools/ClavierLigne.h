#pragma once
#include "tools/Clavier.h"

// The line keypad of the curves screen: one row of keys with no display, typing into one answer
// field of its host (`champCible`) up to `valMax` characters. Building it marks the host's fields
// "val1" to "val5" and markers "f1" to "f5" so that the pupil sees which field is typed into.
class ClavierLigne : public Clavier {
  public:
    static constexpr Color CouleurChamp = 0x66758C, CouleurCible = 0x5A6B7A;

    // Built inside the host content at x 0, y 215, 950 × 100.
    ClavierLigne(Node* hote, TextField* champ, int limite);

    TextField* champCible() const { return cible(); }
    int valMax() const { return limite(); }

    void initClavierLigne(TextField* champ);
    Node::PointerListener appuieToucheClavierLigne(Node* touche, const QString& label);
    void deleteLastCharLigne(Node* touche);

  protected:
    Node::PointerListener handlerTouche(Node* touche, const QString& label) override;
    Node::PointerListener handlerRetour(Node* touche) override;

  private:
    void marqueChamps(Node* hote, TextField* champ);
};
