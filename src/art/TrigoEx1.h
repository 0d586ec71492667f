#pragma once
#include "art/Typo.h"
#include "platform/Geometry.h"
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class Node;
class TextField;

// Exercise 1, "naming the sides", and the skeleton that the three training exercise pages share.
namespace art {

/*---- The skeleton of the exercise pages ----*/

// A 1024 × 768 page centred on its origin: the exercise's title on the background, the progress
// counters `compteur1` (question) and `compteur2` (success) with their captions, `btQuitter` in the
// top-right corner, a white card from y −228 holding the grid's place on the left, and `btValider`
// (two looks) at `posBoutons`, with `btSuite` there too unless `posSuite` places it.
std::unique_ptr<Node> pageExercice(const QString& name, int numero, const QString& titre, QPointF posBoutons,
                                   std::optional<QPointF> posSuite = std::nullopt);

// A selector: three options side by side from the selector's origin, each `largeur` × `hauteur`,
// made of a background `f1`..`f3` (drawn white, tinted idle 0xB0C5E5), a text `s1`..`s3` (tinted
// idle 0x65748B) and a transparent button `bt1`..`bt3` on top that takes the pointer.
std::unique_ptr<Node> selecteur(const QString& name, double largeur, double hauteur, double ecart);

// A feedback panel of w × h from its origin with one look per message: a rounded band in the
// look's colour with a badge and the white message. The badge of look 1 is a tick; the others show
// their text of `badges` (a cross when it has none). Fully transparent until the behaviour shows
// it; it ignores the pointer.
std::unique_ptr<Node> panneauCorrection(const QString& name, double w, double h, const QStringList& messages,
                                        const std::vector<Color>& couleurs, const QStringList& badges = {});

/*---- Exercise 1 ----*/

// `TrigoEx1`: on the right of the grid's place, the statement `txt1`, the three prompts (the side
// adjacent to the angle `txt2` `txt4`, the side opposite the angle `txt3` `txt5`, the hypotenuse),
// each followed by its selector `selecteur1`..`selecteur3`, and the feedback panel `correction`
// (looks 1 all right, 2 two right, 3 one right, 4 none right).
std::unique_ptr<Node> trigoEx1(const QString& name = "exercice");

} // namespace art
