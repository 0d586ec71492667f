#pragma once
#include "platform/Node.h"
#include <QString>
#include <algorithm>
#include <memory>
#include <vector>

// One of a grid's ordered lists of drawn objects of one kind, in order of drawing. The grid owns the
// objects as its child layers; the list only points at them, and every removal goes through it so
// that the list and the display never disagree. Lookups by display name scan from the start; when
// several objects share a name, the one lowest in the grid's stacking order answers.
template <class T> class Registre {
  public:
    explicit Registre(Node* grille) : grille_(grille) {}

    const std::vector<T*>& liste() const { return objets_; }
    bool vide() const { return objets_.empty(); }

    // Names the object, puts it on top of the grid and appends it to the list.
    T* ajoute(std::unique_ptr<T> objet, const QString& nom) {
        objet->Node::setName(nom); // PointG::setName would rewrite its labels instead
        T* o = grille_->addChild(std::move(objet));
        objets_.push_back(o);
        return o;
    }

    T* trouve(const QString& nom) const {
        T* meilleur = nullptr;
        int indice = 0;
        for (T* o : objets_) {
            if (o->name() != nom) continue;
            const int i = grille_->childIndex(o);
            if (!meilleur || i < indice) meilleur = o, indice = i;
        }
        return meilleur;
    }

    // Removes every object of that name from the display and from the list; answers how many.
    int retire(const QString& nom) {
        std::vector<T*> partants;
        for (T* o : objets_)
            if (o->name() == nom) partants.push_back(o);
        for (T* o : partants)
            retire(o);
        return static_cast<int>(partants.size());
    }

    void retire(T* objet) {
        auto it = std::find(objets_.begin(), objets_.end(), objet);
        if (it == objets_.end()) return;
        objets_.erase(it);
        grille_->removeChild(objet);
    }

    void retireTout() {
        const auto partants = std::move(objets_);
        objets_.clear();
        for (T* o : partants)
            grille_->removeChild(o);
    }

  private:
    Node* grille_;
    std::vector<T*> objets_;
};
