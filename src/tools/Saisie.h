#pragma once
#include <QString>

class Node;

// The readiness rule of typed answers, shared by every screen that hosts a keypad or the calculator:
// the text, with every comma turned into a point, reads as a number that is not 0, and the text does
// not end with a point. So "?", "0", "0,0", "12," and "1,2,3" are not ready; "12", "0,5" and "007" are.
bool saisiePrete(const QString& texte);

// Applies the rule to a screen's validation button: look 2 and taking clicks when the text is ready,
// look 1 and taking none otherwise. Returns the readiness. A null button is left alone.
bool checkSaisie(const QString& texte, Node* btValider);
