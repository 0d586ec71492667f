/*
 * Builds the text fields used as labels and places them by their centre. `centreSur` and
 * `demiDiagonale` read the field's current width and height, so a label whose text or size changes
 * has to be centred again.
 */
#include "geom/Etiquette.h"
#include "platform/TextField.h"
#include <cmath>

namespace etiquette {

std::unique_ptr<TextField> cree(const QString& nom, const QString& texte, double taille, Color couleur) {
    auto tf = std::make_unique<TextField>(nom);
    tf->setSize(taille);
    tf->setColor(couleur);
    tf->setAlign(TextAlign::Center);
    tf->setAutoSize(AutoSize::Center);
    tf->setSelectable(false);
    tf->setEditable(false);
    tf->setMouseEnabled(false);
    tf->setText(texte);
    tf->setPos(0, 0);
    return tf;
}

void centreSur(TextField& tf, double x, double y) {
    tf.setPos(x - tf.width() / 2, y - tf.height() / 2);
}

double demiDiagonale(const TextField& tf) {
    return std::hypot(tf.width(), tf.height()) / 2;
}

} // namespace etiquette
