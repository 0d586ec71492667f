#pragma once
#include "exercises/QuestionTrigo.h"
#include "exercises/TriangleRectangle.h"
#include "geom/Design.h"
#include "platform/Node.h"
#include <QString>
#include <optional>

class Appli;
#include "geom/Grille.h"

// A side of the question's triangle as the exercises record it: its name and, in exercises 2 and 3,
// its length rounded to the tenth.
struct CoteNomme {
    QString nom;
    double longueur = 0;
};

// Draws the right triangle of each training question on the exercise's grid: its vertices with their
// letters placed outside the figure, the filled triangle, the right-angle mark and the studied
// angle's mark, and in exercises 2 and 3 the lengths or "?" that the question gives. It keeps what
// the exercise reads afterwards: the letters, the sides' names and lengths and `angle1`. The grid
// belongs to the exercise's content; once it is gone drawing does nothing.
class GenerateurTriangle {
  public:
    GenerateurTriangle(const Appli& app, Grille* grille, double xMax, double yMax);

    Grille* grille() const { return myGrille.get(); }

    // Three different letters into lettre1, lettre2, lettre3.
    void choisir3Lettres();

    // Exercise 1: sides named with brackets, the studied angle marked without its measure.
    const TriangleRectangle& createTriangleRectangle(const QString& a, const QString& b, const QString& c);
    // Exercise 2: lengths recorded, the data of the question shown; gives [ratio, numerator name,
    // denominator name].
    QStringList createTriangleRectangleT2(const QString& a, const QString& b, const QString& c,
                                          const QuestionTrigo& q);
    // Exercise 3: sets `angle1`, shows the known lengths; gives [quantity asked, expected value].
    ReponseT3 createTriangleRectangleT3(const QString& a, const QString& b, const QString& c,
                                        const QuestionTrigo& q);

    // The last triangle drawn (none before the first).
    const std::optional<TriangleRectangle>& triangle() const { return triangle_; }

    Ref<Grille> myGrille;
    double xMax, yMax;
    QString lettre1, lettre2, lettre3;
    CoteNomme coteAdjacent, coteOppose, coteHypothenuse;
    int angle1 = 0;

  private:
    enum class MarqueEtude { Simple, Mesure, PointInterrogation };
    // The drawing shared by the three variants.
    const TriangleRectangle& dessine(const QString& a, const QString& b, const QString& c, Crochets crochets,
                                     MarqueEtude marque);
    // A transparent carrier segment with a label at its middle.
    void etiquette(Cote cote, const QString& texte);
    void enregistreLongueurs();
    QString lettreDe(Cote cote, int bout) const;

    Design designPoint, designAngle, designAngleDroit, designTriangle;
    std::optional<TriangleRectangle> triangle_;
};
