#pragma once
#include "platform/Connection.h"
#include "platform/Node.h"
#include "platform/TextField.h"
#include "tools/Possede.h"
#include <QString>
#include <vector>

// The calculator: the pupil types an expression with its keys and EXE replaces it by its value,
// computed in degrees by the expression engine. Its display is the answer, read by the host as a
// keypad's display. Keys react to the press itself. The display starts at "0", a new calculator in
// first mode; it holds at most 47 characters (a function key in second mode may add five to 42).
// The calculator's node lives inside its host's content; destroying the calculator removes it.
class Calculatrice {
  public:
    static inline const QString Zero = QStringLiteral("0");
    static inline const QString TexteErreur = QStringLiteral("Erreur de syntaxe\nou erreur de calcul...");
    // The display must hold fewer characters than this for a key to type.
    static constexpr int Limite = 40, LimiteFonction = 43;

    // Builds the calculator inside the host content at x 305, y 12, 350 × 498, display "0", wired.
    explicit Calculatrice(Node* hote);
    ~Calculatrice();
    Calculatrice(const Calculatrice&) = delete;
    Calculatrice& operator=(const Calculatrice&) = delete;

    // The calculator's node ("calculatrice"), null once its host is gone.
    Node* noeud() const { return noeud_.get(); }
    TextField* affichage() const { return affichage_.get(); }
    // The display's text ("" once it is gone).
    QString texte() const;
    // Second mode: the function keys read "acos", "asin", "atan" and the square key is the root.
    bool seconde() const;

    // Labels and colours the keys and hooks one press handler per key.
    void initCalculatrice(Node* hote);
    // Press handlers.
    Node::PointerListener appuieToucheCalculatrice(Node* touche);
    Node::PointerListener appuieToucheCalculatriceVert(Node* touche);
    Node::PointerListener appuieToucheCalculatriceTrigo(Node* touche);
    void appuieToucheCarre();
    void appuieToucheSeconde();
    void deleteLastEntry();
    void resetCalculatrice();
    void valideCalcule();

    // Puts a text on the display as if it had been typed (the probe and tests type texts that no
    // key sequence gives).
    void setAffichage(const QString& t) { setTexte(t); }

    // The text EXE shows for a display text: the value in shortest round-trip form with a decimal
    // comma, or the error text.
    static QString calcule(const QString& expression);

  private:
    // Types `texte` (a key's label, or a function name with its parenthesis) under the key's limit;
    // returns whether anything was typed.
    bool tape(const QString& texte, int limite);
    void setTexte(const QString& t);
    Node* touche(const QString& nom) const;

    Possede<Node> noeud_;
    Ref<TextField> affichage_;
    double tailleAffichage_ = 30;
    std::vector<Connection> connexions_;
};
