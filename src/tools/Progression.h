#pragma once
#include "platform/Geometry.h"

class Node;

// The progress of a training exercise, owned by the exercise screen: the number of questions, the
// current question (from 1), the points earned so far and the final score of the report.
struct Progression {
    int nbQuestions = 0;
    int numQuestion = 0;
    int score = 0;
    double scoreFinal = 0;
};

// What a round progress counter writes in its middle.
enum class TexteCompteur { Question, Pourcentage };

// Tints the counter's disc "roue" with the colour at once.
void initCompteur(Node* compteur, Color couleur);

// Shows the fraction f (0 to 1) of the counter's disc in the colour: a slice of radius 90 starting at
// the top and turning clockwise in steps of one degree, drawn into "masque" and used as the mask of
// "roue". The text "val" reads round(100 f) followed by "%", or "numQuestion/nbQuestions".
void setIndexCompteur(Node* compteur, double f, Color couleur, TexteCompteur texte,
                      const Progression& progression);
