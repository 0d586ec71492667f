#pragma once
#include <QString>
#include <functional>

class BoutonValider;

// The readiness rule of typed answers, shared by every screen that hosts a keypad or the calculator:
// the text, with every comma turned into a point, reads as a number that is not 0, and the text does
// not end with a point. So "?", "0", "0,0", "12," and "1,2,3" are not ready; "12", "0,5" and "007" are.
bool saisiePrete(const QString& texte);

// Applies the rule to a screen's validate button: active with `jugement` when the text is ready,
// inactive otherwise. Returns the readiness.
bool checkSaisie(const QString& texte, BoutonValider& valider, const std::function<void()>& jugement);
