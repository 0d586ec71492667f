#pragma once
#include <QPointF>
#include <QString>
#include <QStringList>
#include <array>

// How a side is named: exercise 1 writes it between square brackets ("[KB]"), exercises 2 and 3
// without ("KB").
enum class Crochets { Non, Oui };

// The three sides of a right triangle, relative to its studied angle.
enum class Cote { Adjacent, Oppose, Hypotenuse };

// The random right triangle of one training question, as values: its three letters, its vertices
// before and after the rotation, and what follows from them (orientation, letter placement, side
// names and lengths, the studied angle). Vertex 1 carries the studied acute angle, vertex 2 the right
// angle, vertex 3 is the third one. Before the rotation the leg from vertex 1 to vertex 2 is
// horizontal and the leg from vertex 2 to vertex 3 vertical; both legs are multiples of 0.5 of at
// least 6 units, and once rotated every vertex lies inside the box |x| ≤ xMax, |y| ≤ yMax.
class TriangleRectangle {
  public:
    // The letters a triangle may use: "A" to "P", then "R", "S", "T", "V".
    static const QStringList Alphabet;

    // Three different letters: each draw takes the index round(random × (count − 1)), rounded half up,
    // in the letters left, so the first and last letters of the list come up half as often.
    static std::array<QString, 3> choisir3Lettres();

    // Draws the legs until both are at least 6 units long, then the rotation (a multiple of 10
    // degrees from −90 to 90) until every rotated vertex lies in the box. Only the angle is drawn
    // again in the second loop; θ = 0 always fits.
    static TriangleRectangle tire(const std::array<QString, 3>& lettres, double xMax, double yMax);

    // The triangle of vertices (x1, y1), (x2, y1), (x2, y3) rotated by θ degrees about the origin
    // (counter-clockwise for a positive θ, y up), coordinates rounded to 5 decimals.
    TriangleRectangle(const std::array<QString, 3>& lettres, double x1, double y1, double x2, double y3,
                      double theta);

    const std::array<QString, 3>& lettres() const { return lettres_; }
    const QString& lettre(int i) const { return lettres_[static_cast<size_t>(i - 1)]; } // i from 1
    // Vertex i (1 to 3) before and after the rotation, in user coordinates.
    QPointF avant(int i) const { return avant_[static_cast<size_t>(i - 1)]; }
    QPointF sommet(int i) const { return sommets_[static_cast<size_t>(i - 1)]; }
    double theta() const { return theta_; }

    // Vertex 1, 2, 3 turn clockwise (read before the rotation, which keeps it).
    bool sensHoraire() const;
    // The letter placement code of vertex i ("D" right, "G" left, "H" above, "B" below): the vertices
    // at the largest x go right, then those at the smallest x go left, the one left over above or
    // below.
    QString positionLettre(int i) const;

    // Side names relative to the studied angle, letters in vertex order: adjacent from vertex 1 to
    // vertex 2, opposite from 2 to 3, hypotenuse from 1 to 3.
    QString nom(Cote c, Crochets crochets) const;
    // The studied angle's name, its vertex in the middle: lettre2 + lettre1 + lettre3.
    QString nomAngle() const;
    // The three letters sorted alphabetically.
    QString lettresTriees() const;

    // Lengths rounded half up to the tenth: the legs from the rounded distance, the hypotenuse from
    // the exact distance × 10, rounded, ÷ 10.
    double longueur(Cote c) const;
    // The exact distance from vertex 1 to vertex 3.
    double hypotenuseExacte() const;
    // The studied angle in whole degrees: arc cos(adjacent length ÷ exact hypotenuse), rounded half up.
    int angle1() const;

  private:
    std::array<QString, 3> lettres_;
    std::array<QPointF, 3> avant_;
    std::array<QPointF, 3> sommets_;
    double theta_ = 0;
};
