#pragma once
#include "app/Ecran.h"
#include "platform/Connection.h"
#include <QString>
#include <functional>
#include <memory>

class Appli;
class Node;

// A screen still to be built: its background, a card naming the screen, and a working quit button
// (through the quit confirmation on the exercise screens, straight back to the menu elsewhere).
class EcranProvisoire : public Ecran {
  public:
    enum class Sortie { Directe, Confirmee };

    // `fond` builds the screen's background; null keeps the background already shown (screen 9).
    EcranProvisoire(Appli& app, const QString& champ, const QString& surtitre, const QString& titre,
                    std::function<std::unique_ptr<Node>()> fond, Sortie sortie);
    ~EcranProvisoire() override;

  private:
    Appli& app_;
    Connection quitter_;
};
