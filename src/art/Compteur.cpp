#include "art/Compteur.h"
#include "art/Controls.h"
#include "platform/Node.h"
#include "platform/TextField.h"

namespace art {

std::unique_ptr<Node> compteur(const QString& name) {
    auto n = std::make_unique<Node>(name);
    const double r = CompteurRayon;

    // The track under the disc, so that the part not yet reached still reads as a ring.
    Node* piste = n->add<Node>("piste");
    piste->graphics().beginFill(0xE8EEF7);
    piste->graphics().drawCircle(0, 0, r);
    piste->graphics().endFill();

    Node* roue = n->add<Node>("roue");
    roue->graphics().beginFill(0xFFFFFF);
    roue->graphics().drawCircle(0, 0, r);
    roue->graphics().endFill();

    n->add<Node>("masque");

    // The hole of the ring, where the text sits.
    Node* centre = n->add<Node>("centre");
    centre->graphics().beginFill(0xFFFFFF);
    centre->graphics().drawCircle(0, 0, r * 0.72);
    centre->graphics().endFill();

    // Placed from a sample text, then left empty until the behaviour writes it.
    TextField* val = texte(n.get(), "val", "0%", 38, couleur::Ardoise, 0, 0, 0, TextAlign::Center);
    val->setY(-val->height() / 2);
    val->setText("");
    n->setMouseChildren(false);
    return n;
}

} // namespace art
