#pragma once
#include "platform/Node.h"
#include <functional>

class Stage;
struct KeyEvent;

// The whole program by keyboard. Tab and Shift+Tab move a focus ring through the controls the pointer
// can reach (those of the window on top when one is open), in reading order; Space or Enter presses
// the focused control; Escape presses the page's quit button (or the open window's go-on, cancel
// or close button). While a keypad or the calculator is shown, typed digits and signs press its keys, and
// Enter, with nothing focused, presses EXE, else the validate button when it answers, else the page's
// next button. The arrow keys step a focused
// draggable point; Enter picks up a focused movable label, the arrows bring it from one drop place
// to the next, and Enter drops it. Every action goes through the pointer's own paths (a press and a
// release where the pointer would reach the control), so nothing behaves differently from a click.
class Navigation {
  public:
    explicit Navigation(Stage& stage);
    ~Navigation();
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;

    // Handles a key; false when it is not the keyboard layer's (a focused text field's typing).
    bool touche(const KeyEvent& ev);
    // After every frame: the ring follows its control and goes with it.
    void apresImage();

    Node* focus() const { return focus_.get(); }
    void setFocus(Node* n);
    // The movable label picked up by keyboard, or null.
    Node* etiquetteTenue() const { return tenue_.get(); }

    // Told of every focus move and of every change a key made (for assistive technology).
    std::function<void(Node*)> surFocus;
    std::function<void(Node*)> surChangement;

    static constexpr Color CouleurAnneau = 0x454E5D;
    static constexpr double Marge = 5, Epaisseur = 3;

  private:
    void deplaceFocus(int sens);
    bool activeFocus();
    bool tapeTouche(const QString& texte);
    Node* toucheClavier(const QString& nomTouche, bool calculatriceSeule) const;
    bool pasPoint(Node* n, int dx, int dy);
    void prend(Node* etiquette);
    void porte(int sens);
    void depose();
    void traceAnneau();

    Stage& stage_;
    Ref<Node> focus_, anneau_, tenue_, dernier_;
    QPointF depart_;
    QRectF boiteAnneau_;
    int place_ = -1;
};
