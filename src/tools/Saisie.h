#pragma once
#include <QString>
#include <functional>
#include <optional>

class BoutonValider;

// The readiness rule of typed answers, shared by every screen that hosts a keypad or the calculator:
// the text, with every comma turned into a point, reads as a number that is not 0, and the text does
// not end with a point. So "?", "0", "0,0", "12," and "1,2,3" are not ready; "12", "0,5" and "007" are.
bool saisiePrete(const QString& texte);

// Applies the rule to a screen's validate button: active with `jugement` when the text is ready,
// inactive otherwise. Returns the readiness.
bool checkSaisie(const QString& texte, BoutonValider& valider, const std::function<void()>& jugement);

// What a click on the validate button may judge: the text when it is ready. A key pressed and
// released off it types without a click, so the button may still be active on a text no longer
// ready ("12,"): that text is not judged (nothing is given back) and the button goes inactive.
std::optional<QString> saisieAJuger(const QString& texte, BoutonValider& valider);
