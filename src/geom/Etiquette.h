#pragma once
#include "platform/Geometry.h"
#include <QString>
#include <memory>

class TextField;

// The text labels of the geometry toolkit (letters of points, lengths, measures, graduations): bold
// text in the embedded font, sized to its text and centred in its box, not selectable, transparent
// to the pointer. The box's top-left corner is the label's position.
namespace etiquette {

std::unique_ptr<TextField> cree(const QString& nom, const QString& texte, double taille, Color couleur);

// Places a label's box centred on (x, y).
void centreSur(TextField& tf, double x, double y);

// Half the diagonal of a label's box: the radius of the disc drawn under it.
double demiDiagonale(const TextField& tf);

} // namespace etiquette
