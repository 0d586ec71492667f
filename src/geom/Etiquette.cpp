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

std::unique_ptr<TextField> creeDansDisque(const QString& nom, const QString& texte, double tailleMin) {
    auto tf = cree(nom, texte, TailleDisque, 0xFFFFFF);
    // What must fit is the ink: the text's width (the box's, less its two 2-unit gutters), and the
    // height of digits and capitals (about 0.7 of the size; the box adds the line's leading above and
    // below). Step down by half points.
    auto deborde = [&] { return std::hypot(tf->width() - 4, 0.7 * tf->size()) / 2 > RayonDisque - 2; };
    for (double t = TailleDisque - 0.5; deborde() && t >= tailleMin; t -= 0.5)
        tf->setSize(t);
    return tf;
}

double demiDiagonale(const TextField& tf) {
    return std::hypot(tf.width(), tf.height()) / 2;
}

} // namespace etiquette
