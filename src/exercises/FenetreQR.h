#pragma once
#include "platform/Connection.h"
#include "platform/Node.h"
#include "tools/Possede.h"
#include <QString>
#include <functional>
#include <vector>

class Appli;
class TextField;

// The QR window of the end-of-exercise report. Page 1 takes the pupil's surname and first name;
// once both hold more than 2 characters and the encoder accepts the text, page 2 shows them with the
// code. The names are kept in `Appli` (`nom` in capitals, `prenom` as typed) for the whole run and
// prefill every later window. A refused name or an encoder failure leaves page 1 with what was
// typed and a message in `alerte`.
class FenetreQR {
  public:
    static inline const QString MessageNoms =
        QString::fromUtf8("Les nom et prénom doivent contenir plus de 2 caractères.");
    // A text whose code would need modules smaller than `PixelsParModule` screen pixels (margin
    // included) in the window's place for the code: readers fail on such codes.
    static inline const QString MessageTropLong =
        QString::fromUtf8("Le code QR de ces nom et prénom serait trop petit pour être lu sur cet "
                          "écran\u00A0: raccourcis-les.");
    static constexpr int PixelsParModule = 2;
    static constexpr double YOuverte = -90, Duree = 0.3;

    // `texteQR` builds the QR text from the names held in `Appli`; `fermee` runs once the window has
    // gone (cancel or close); it must not destroy this object.
    FenetreQR(Appli& app, Node* finExo, std::function<QString()> texteQR, std::function<void()> fermee);
    ~FenetreQR();
    FenetreQR(const FenetreQR&) = delete;
    FenetreQR& operator=(const FenetreQR&) = delete;

    Node* codeQR() const { return codeQR_.get(); }
    // From the window's creation to the end of its slide out.
    bool ouverte() const { return static_cast<bool>(codeQR_); }

    // The handlers of the two pages.
    void valider();
    void annuler();
    void modifier();
    // Builds the QR text and its image on page 2; false, with the message shown on page 1, when the
    // encoder refuses it.
    bool afficheQR();

  private:
    // A new page-1 window: sliding up while it fades in, or at once (after "change").
    void ouvre(bool glisse);
    void activePage1();
    TextField* champ(const QString& name) const;

    Appli& app_;
    Ref<Node> finExo_;
    Possede<Node> codeQR_;
    // The darkened backdrop under the window, over the whole report, taking every press.
    Possede<Node> voile_;
    void poseVoile();
    std::function<QString()> texteQR_;
    std::function<void()> fermee_;
    std::vector<Connection> boutons_;
    std::vector<Connection> saisies_;
};
