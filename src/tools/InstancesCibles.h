#pragma once
#include "tools/DescriptionCibles.h"

// The drag-to-target questions of the activities, the unit circle and exercise 2, each described
// once: labels and their texts, targets, drag rectangles, homes and accepted answers. A screen builds
// its question with EtiquettesCibles(page, btValider, descriptionAP2Q2(), …).
DescriptionCibles descriptionAP2Q2();
DescriptionCibles descriptionAP2Q3();
DescriptionCibles descriptionAP3Q2();
DescriptionCibles descriptionAP4Q1();
DescriptionCibles descriptionAP4Q3();
DescriptionCibles descriptionAP4Q5();
DescriptionCibles descriptionAP5Q1();
DescriptionCibles descriptionAP5Q3();
DescriptionCibles descriptionAP5Q5();
DescriptionCibles descriptionPL1Q2();
DescriptionCibles descriptionPL1Q6();
DescriptionCibles descriptionPL1Q7();
// Exercise 2: the screen writes the label texts for each question, keeps its own answer (surDepot)
// and decides the validate button itself (apresRecompte).
DescriptionCibles descriptionT2();

// The twelve accepted answers of activity 2's ratio question: the three equal ratios AD/AB, AE/AC,
// DE/BC in every order, numerators on targets 1 to 3 over their denominators on 4 to 6, and each
// of these with numerators and denominators exchanged.
std::vector<QStringList> arraySolAP2Q2();
