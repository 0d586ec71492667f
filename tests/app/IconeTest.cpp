// The program's icon is its title bar's emblem: the embedded scalable icon, drawn at the emblem's
// size over the bar's colour, gives the bar's own pixels.
#include "art/Controls.h"
#include "art/Titre.h"
#include "platform/DesktopIdentity.h"
#include "platform/Node.h"
#include "platform/Render.h"
#include <QPainter>
#include <cstdlib>
#include <gtest/gtest.h>

TEST(Icone, EstLEmblemeDeLaBarreDeTitre) {
    // The emblem's tile: 48 units square at (20, 14) of the bar, drawn here twice as large.
    static constexpr int Echelle = 2, Cote = 48 * Echelle;
    QImage barre(Cote, Cote, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&barre);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(Echelle, Echelle);
        p.translate(-20, -14);
        const std::unique_ptr<Node> titre = art::titre();
        paintTree(titre.get(), p);
    }
    const QImage icone = applicationIconImage(Cote);
    ASSERT_FALSE(icone.isNull());
    QImage surBarre(Cote, Cote, QImage::Format_ARGB32_Premultiplied);
    surBarre.fill(QColor::fromRgb(art::couleur::Ardoise));
    {
        QPainter p(&surBarre);
        p.drawImage(0, 0, icone);
    }
    int ecartMax = 0;
    for (int y = 0; y < Cote; ++y)
        for (int x = 0; x < Cote; ++x) {
            const QRgb a = barre.pixel(x, y), b = surBarre.pixel(x, y);
            ecartMax = std::max({ecartMax, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                 std::abs(qBlue(a) - qBlue(b))});
        }
    // Edges may round differently by a few levels; a moved or recoloured part differs by far more.
    EXPECT_LE(ecartMax, 24);
    // The icon's corners are transparent (a rounded tile), its centre is opaque.
    EXPECT_EQ(qAlpha(icone.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icone.pixel(Cote / 2, Cote / 2)), 255);
}
