#pragma once
#include <QObject>
#include <memory>

class Stage;
class QAccessibleInterface;

// The stage's tree handed to assistive technology through Qt's accessibility interfaces: the window
// (or, in tests and the probe, a stand-in object) answers with the root of `acces::arbre`, each
// element an interface with its role, French name, value and state; pressing a button's interface
// is the keyboard's activation, focus moves and the values that keys change are announced.
class AccesScene {
  public:
    // `objet`: the window; null makes a stand-in object.
    explicit AccesScene(Stage& stage, QObject* objet = nullptr);
    ~AccesScene();
    AccesScene(const AccesScene&) = delete;
    AccesScene& operator=(const AccesScene&) = delete;

    QObject* objet() const { return objet_; }
    // The root interface (Qt's, from the factory).
    QAccessibleInterface* racine() const;

  private:
    Stage& stage_;
    std::unique_ptr<QObject> propre_;
    QObject* objet_;
};
