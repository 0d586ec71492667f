#include "screens/TableEcrans.h"
#include "app/Appli.h"

std::unique_ptr<Ecran> creeEcran(int, Appli&) { return nullptr; }
