#include "screens/TableEcrans.h"
#include "activities/Activite1.h"
#include "activities/Activite2.h"
#include "activities/Activite3.h"
#include "activities/Activite4.h"
#include "activities/Activite5.h"
#include "app/Appli.h"
#include "app/EcranMenu.h"
#include "app/EcranProvisoire.h"
#include "art/Fonds.h"
#include "art/Menu01.h"
#include "exercises/ExerciceT1.h"
#include "exercises/ExerciceT2.h"
#include "exercises/ExerciceT3.h"
#include "further/PlusLoin1.h"
#include "further/PlusLoin2.h"
#include "problems/EcranProbleme.h"

// The screens: each number's class runs its entry steps (its own state starts afresh with the
// object) and its loader in its constructor; a screen is registered by its line here returning
// `std::make_unique<Class>(app)`, one line for every screen of ecran::table (app/NumerosEcrans.h),
// whose numbers are named there.
std::unique_ptr<Ecran> creeEcran(int n, Appli& app) {
    switch (n) {
    case ecran::Menu:
        return std::make_unique<EcranMenu>(app);
    case ecran::Activite1:
        return std::make_unique<Activite1>(app);
    case ecran::Activite2:
        return std::make_unique<Activite2>(app);
    case ecran::Activite3:
        return std::make_unique<Activite3>(app);
    case ecran::Activite4:
        return std::make_unique<Activite4>(app);
    case ecran::Activite5:
        return std::make_unique<Activite5>(app);
    case ecran::Exercice1:
        return std::make_unique<ExerciceT1>(app);
    case ecran::Exercice2:
        return std::make_unique<ExerciceT2>(app);
    case ecran::Exercice3:
        return std::make_unique<ExerciceT3>(app);
    case ecran::Probleme1:
    case ecran::Probleme2:
    case ecran::Probleme3:
    case ecran::Probleme4:
    case ecran::Probleme5:
    case ecran::Probleme6:
        return std::make_unique<EcranProbleme>(app, n - ecran::Probleme1 + 1);
    case ecran::PlusLoin1:
        return std::make_unique<PlusLoin1>(app);
    case ecran::PlusLoin2:
        return std::make_unique<PlusLoin2>(app);
    default:
        return nullptr;
    }
}
