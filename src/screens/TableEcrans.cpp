#include "screens/TableEcrans.h"
#include "activities/Activite1.h"
#include "app/Appli.h"
#include "app/EcranMenu.h"
#include "app/EcranProvisoire.h"
#include "art/Fonds.h"
#include "art/Menu01.h"
#include "exercises/ExerciceT1.h"
#include "exercises/ExerciceT2.h"
#include "exercises/ExerciceT3.h"

// The screens: each number's class runs its entry steps (its own state starts afresh with the
// object) and its loader in its constructor; a screen is registered by its line here returning
// `std::make_unique<Class>(app)`. A screen not built yet shows a page with its background, its
// name and a quit button.
std::unique_ptr<Ecran> creeEcran(int n, Appli& app) {
    using S = EcranProvisoire::Sortie;
    auto provisoire = [&app](const QString& champ, const QString& surtitre, const QString& titre,
                             std::unique_ptr<Node> (*fond)(), S sortie) -> std::unique_ptr<Ecran> {
        std::function<std::unique_ptr<Node>()> f;
        if (fond) f = fond;
        return std::make_unique<EcranProvisoire>(app, champ, surtitre, titre, f, sortie);
    };
    switch (n) {
    case 2: return std::make_unique<EcranMenu>(app);
    case 5: return std::make_unique<Activite1>(app);
    case 6: return provisoire("activite", "Activité 2", art::titreActivite(2), art::fondViolet, S::Directe);
    case 7: return provisoire("activite", "Activité 3", art::titreActivite(3), art::fondVert, S::Directe);
    case 8: return provisoire("activite", "Activité 4", art::titreActivite(4), art::fondRouge, S::Directe);
    // Activity 5 keeps activity 4's background.
    case 9: return provisoire("activite", "Activité 5", "cos² x + sin² x = 1", nullptr, S::Directe);
    case 10: return std::make_unique<ExerciceT1>(app);
    case 11: return std::make_unique<ExerciceT2>(app);
    case 12: return std::make_unique<ExerciceT3>(app);
    case 13: case 14: case 15: case 16: case 17: case 18:
        return provisoire("exercice", QStringLiteral("Problèmes"), art::titreProbleme(n - 12),
                          art::fondPb, S::Directe);
    case 20: return provisoire("activite", "Pour aller plus loin", art::titrePlus(1), art::fondBleu, S::Directe);
    case 21: return provisoire("activite", "Pour aller plus loin", art::titrePlus(2), art::fondRouge, S::Directe);
    default: return nullptr;
    }
}
