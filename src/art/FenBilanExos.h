#pragma once
#include <QString>
#include <memory>

class Node;

// The result window of the problems "FenBilanExos", four looks: 1 right, 2 close, 3 of the right
// order of magnitude (problem 2's wide band), 4 wrong; one button "btFermer" on every look and, on
// every look too, the pupil's entry in "taReponse" ("Ta réponse : 13,04"), hidden when none is given.
// Drawn around its centre; named "fenBilanExo".
namespace art {

// The answer line for an entry as the pupil typed it; empty for no entry.
QString ligneTaReponse(const QString& saisie);

std::unique_ptr<Node> fenBilanExos(const QString& saisie = QString());

} // namespace art
