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

// The data discs of the figures (a side's length, the "?" of a length or an angle to find): one
// radius for every disc, whatever its text, so that a figure's data read as one family.
constexpr double RayonDisque = 28;
constexpr double TailleDisque = 28;

// A white label for a data disc: TailleDisque, made smaller when its text is long so that its
// glyphs fit inside the disc with a small margin (never below `tailleMin`).
std::unique_ptr<TextField> creeDansDisque(const QString& nom, const QString& texte, double tailleMin = 20);

// Half the diagonal of a label's box: the radius of the smallest disc holding it.
double demiDiagonale(const TextField& tf);

} // namespace etiquette
