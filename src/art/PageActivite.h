#pragma once
#include "art/Controls.h"
#include "art/Formule.h"
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class Node;
class TextField;

// The drawn parts that the activities share: the page's buttons; and those of activities 4 and 5:
// the page skeleton, the question chip, the figure of the right triangle ABC and the question that
// writes cos x and sin x as quotients.
namespace art {

// A 1024 × 768 page centred on its origin with `nbPages` looks: the title on the background (white,
// on a slate chip with `titreSurPuce` where white would not read on the background), a white card,
// `btQuitter` in the top-right corner on every page and `btValider` at the bottom right (x 362,
// `yValider`) on `pagesValider`.
std::unique_ptr<Node> pageActivite(const QString& name, const QString& titre, int nbPages,
                                   const std::vector<int>& pagesValider, bool titreSurPuce = false,
                                   double yValider = 318);

// The title at (x, y) (white, on a slate chip with `surPuce`: "puceTitre", "intitule") and the white
// card ("carte") of a 1024 × 768 page, from y −300 down to `basCarte` (its shadow 4 lower).
void titreEtCarte(Node* page, const QString& titre, double x, double y, bool surPuce, double basCarte = 364);

// The page's two buttons: `btValider` at the bottom right (x 362, `yValider`) on `pagesValider`,
// `btQuitter` in the top-right corner on every page; the first page shown.
void boutonsPage(Node* page, const std::vector<int>& pagesValider, double yValider = 322);

// Once every page is drawn: the two buttons above everything on them, and the first page shown.
void finitPage(Node* page);

// The chip that names a question ("Question 2 sur 5"), its top-left at (x, y) of `parent`, white on
// `fond`; returns the y under it.
double entete(Node* parent, const QString& name, const QString& intitule, double x, double y,
              Color fond = couleur::Rouge);

// A statement of the width w from (x, y); returns it.
TextField* enonce(Node* parent, const QString& name, const QString& texte, double x, double y, double w,
                  double taille = 21);

// The figure: the triangle ABC right-angled at B, [AB] horizontal with A on the left, C above B, the
// angle x marked at A, about 400 × 250 centred on its origin. Deaf to the pointer.
std::unique_ptr<Node> triangleABC(const QString& name = "figure");

// A pale panel filling `cadre` with the figure centred in it, added to `parent`.
Node* panneauFigure(Node* parent, const QString& name, const QRectF& cadre);

// Question 1 of both activities, in the container `q1` of the page (on `look`): the figure, the
// statement, the fraction for cos x (slots `cible1` over `cible2`) in the left half and that for
// sin x (`cible3` over `cible4`) in the right one, the labels `etiquette1`–`etiquette3` above the
// left fraction and `etiquette4`–`etiquette6` above the right one.
Node* questionCosSin(Node* page, int look, const QString& intitule);

// A typeset line of a box, and the height it takes.
struct LigneTypo {
    double hauteur;
    std::function<void(Formule&)> ecrit;
};

// A multiple-choice question of activities 4 and 5, in its container `name` (on `look`): the figure
// at the top left and under it a cream box `rappel` with its title and typeset lines (what the pupil
// has found so far); on the right the chip, the statement, the question and the clip `clip` (456
// wide, named "question2"). Returns the container.
Node* questionChoixTypo(Node* page, int look, const QString& name, const QString& intitule,
                        const QString& consigne, const QString& titreRappel,
                        const std::vector<LigneTypo>& rappel, const QString& question,
                        std::unique_ptr<Node> clip);

// A page's container shown on `look` only.
Node* conteneur(Node* page, const QString& name, int look);

// The head of a summary page of activities 4 and 5, in its container (on `look`, deaf to the
// pointer): the title, the small figure and the sentence that names the angle x. Returns the container.
Node* enteteResume(Node* page, int look);

// The derivation cos² x + sin² x = AB²/AC² + BC²/AC² = (AB² + BC²)/AC² = AC²/AC² = 1, typeset with
// its baseline at y and centred on x = 0.
void derivationIdentite(Node* parent, const QString& name, double y, double taille);

// A drag label: a white tag with a slate outline and its text `val`, centred on its origin.
std::unique_ptr<Node> etiquette(const QString& name, double largeur = LargeurEtiquette);

// The narrower labels (and slots) of the pages whose labels wait in a column at x 420, by the card's
// right edge.
constexpr double LargeurEtiquetteColonne = 84;

// The statements' French typography: art::fr's, with "'" standing for the typographic apostrophe and
// a quotient written with spaces ("sin x / cos x") kept on one line.
QString frTexte(const char* utf8);

} // namespace art
