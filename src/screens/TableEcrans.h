#pragma once
#include <memory>

class Appli;
class Ecran;

// The screen table: builds the screen object for a screen number (its entry steps and loader run in
// the constructor). Numbers that name no screen give null.
std::unique_ptr<Ecran> creeEcran(int n, Appli& app);
