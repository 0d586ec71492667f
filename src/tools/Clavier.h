#pragma once
#include "platform/Connection.h"
#include "platform/Node.h"
#include "platform/TextField.h"
#include "tools/Possede.h"
#include <QString>
#include <memory>
#include <vector>

// What the two keypads share: the field they type into, its length limit, the typing and back rules
// and the press handlers of the keys ("bt0" to "bt9", "bt11", "btBack"). Keys react to the press
// itself, so fast repeated taps all count. A keypad checks nothing; its host judges the text
// (saisiePrete). The keypad's node lives inside its host's content: destroying the keypad removes
// it, and a keypad whose host has gone with its screen does nothing.
class Clavier {
  public:
    // What the field shows while nothing is typed.
    static inline const QString Vide = QStringLiteral("?");

    virtual ~Clavier();
    Clavier(const Clavier&) = delete;
    Clavier& operator=(const Clavier&) = delete;

    // The keypad's node ("clavier"), null once its host is gone.
    Node* noeud() const { return noeud_.get(); }
    // The field typed into: the numeric keypad's own display or the line keypad's target.
    TextField* cible() const { return cible_.get(); }
    // The largest number of characters the field may hold.
    int limite() const { return limite_; }
    // The field's text ("" once it is gone).
    QString texte() const;
    // Puts the field back to "?".
    void vide();

  protected:
    Clavier(Node* hote, std::unique_ptr<Node> dessin, int limite);
    // Also read out as the answer field, its value said ("?" as empty).
    void setCible(TextField* cible);
    // Labels the keys "0" to "9" and ",", and hooks a press handler on each key.
    void relieTouches();
    // A typing key: "?" is replaced, else the label is appended while the field holds fewer than
    // `limite` characters; the key lights up only when something was typed.
    void tape(Node* touche, const QString& label);
    // The back key: one character (the "?" included) gives "?", otherwise the last one goes. The key
    // lights up in every case.
    void efface(Node* touche);
    // The press handlers, made by the keypad kinds under their own names.
    virtual Node::PointerListener handlerTouche(Node* touche, const QString& label) = 0;
    virtual Node::PointerListener handlerRetour(Node* touche) = 0;

    Possede<Node> noeud_;
    Ref<TextField> cible_;
    int limite_;
    std::vector<Connection> connexions_;
};
