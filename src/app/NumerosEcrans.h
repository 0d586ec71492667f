#pragma once
#include <QString>
#include <array>
#include <optional>

// The screens by number, and what the shell and the menu know of each: its family and the menu entry
// that opens it. The builders are beside this table, in the screen table (screens/TableEcrans.cpp),
// which builds one for every line here.
namespace ecran {

enum Numero : int {
    Demarrage = 1,
    Menu = 2,
    Activite1 = 5,
    Activite2 = 6,
    Activite3 = 7,
    Activite4 = 8,
    Activite5 = 9,
    Exercice1 = 10,
    Exercice2 = 11,
    Exercice3 = 12,
    Probleme1 = 13,
    Probleme2 = 14,
    Probleme3 = 15,
    Probleme4 = 16,
    Probleme5 = 17,
    Probleme6 = 18,
    PlusLoin1 = 20,
    PlusLoin2 = 21,
};

enum class Famille { Shell, Activite, Exercice, Probleme, PlusLoin };

struct Description {
    Numero numero;
    Famille famille;
    // The menu entry that opens it (empty: none; activity 5 is reached from activity 4).
    const char* entreeMenu;
};

inline constexpr std::array<Description, 18> table{{
    {Demarrage, Famille::Shell, ""},
    {Menu, Famille::Shell, ""},
    {Activite1, Famille::Activite, "btAP1"},
    {Activite2, Famille::Activite, "btAP2"},
    {Activite3, Famille::Activite, "btAP3"},
    {Activite4, Famille::Activite, "btAP4"},
    {Activite5, Famille::Activite, ""},
    {Exercice1, Famille::Exercice, "te1"},
    {Exercice2, Famille::Exercice, "te2"},
    {Exercice3, Famille::Exercice, "te3"},
    {Probleme1, Famille::Probleme, "tp1"},
    {Probleme2, Famille::Probleme, "tp2"},
    {Probleme3, Famille::Probleme, "tp3"},
    {Probleme4, Famille::Probleme, "tp4"},
    {Probleme5, Famille::Probleme, "tp5"},
    {Probleme6, Famille::Probleme, "tp6"},
    {PlusLoin1, Famille::PlusLoin, "btPlus1"},
    {PlusLoin2, Famille::PlusLoin, "btPlus2"},
}};

// The line of screen n, if n names a screen.
inline std::optional<Description> decrit(int n) {
    for (const Description& d : table)
        if (d.numero == n) return d;
    return std::nullopt;
}

// The screen a menu entry opens, or 0.
inline int ecranDeLEntree(const QString& entree) {
    if (entree.isEmpty()) return 0;
    for (const Description& d : table)
        if (entree == QLatin1String(d.entreeMenu)) return d.numero;
    return 0;
}

} // namespace ecran
