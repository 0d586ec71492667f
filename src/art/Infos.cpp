/*
 * Builds the whole panel in one pass, from the top down, in a frame whose origin is the panel's
 * centre: the left edge is at -512 and the top at -384. The presentation starts at a fixed
 * distance under the band; from there each block takes its y from the measured height of the one
 * above, so a longer text pushes the chips, the contact text and the buttons down. The closing
 * line is placed from the bottom edge and does not follow that flow.
 */
#include "art/Infos.h"
#include "art/Controls.h"
#include "art/Menu01.h"
#include "platform/Node.h"
#include "platform/TextField.h"

using namespace art::couleur;

namespace art {

std::unique_ptr<Node> infos() {
    auto p = std::make_unique<Node>(QStringLiteral("infos"));
    const double w = 1024, h = 768;
    // The windows' own look: the band with its icon and title.
    fenetreModele(p.get(), -w / 2, -h / 2, w, h, Ardoise, Icone::Info, QString::fromUtf8("À propos"),
                  "titrePanneau");
    // Measured from the panel's top: the emblem takes 18 + 80 = 98 below the band, and 6 more are
    // left under it.
    const double bande = fenetreType::Bande + 104;
    Graphics& g = p->graphics();
    g.noLine();
    // The emblem of the title bar, larger, beside the program's name.
    const double ex = -w / 2 + 60, ey = -h / 2 + fenetreType::Bande + 18;
    g.beginFill(Bleu);
    g.drawRoundRect(ex, ey, 80, 80, 18);
    g.beginFill(Blanc);
    g.drawPolygon({{ex + 16, ey + 64}, {ex + 64, ey + 64}, {ex + 64, ey + 16}});
    // The red square runs from 50 to 64 both ways, so its outer corner falls on the triangle's
    // right angle at (64, 64).
    g.beginFill(Rouge);
    g.drawRect(ex + 50, ey + 50, 14, 14);
    g.endFill();

    texte(p.get(), QStringLiteral("nom"), QStringLiteral("Ortalis"), 54, Ardoise, ex + 104, ey - 4);
    texte(p.get(), QStringLiteral("sousTitre"), QStringLiteral("La trigonométrie dans le triangle rectangle"),
          24, Ardoise2, ex + 106, ey + 54);

    const double x0 = -w / 2 + 70, largeur = w - 140;
    TextField* a = texte(p.get(), QStringLiteral("presentation"),
                         QStringLiteral("Ortalis accompagne les élèves de fin de collège dans la découverte "
                                        "du cosinus, du sinus et de la tangente dans le triangle rectangle."),
                         26, Ardoise, x0, -h / 2 + bande + 36, largeur);
    // The leading changes the height of the wrapped text, so the box is refitted afterwards, with
    // a gutter above and below. The chips are placed from this height and would stand wrong if it
    // were read earlier.
    a->setLeading(6);
    a->setBoxSize(a->boxWidth(), a->textHeight() + 2 * TextField::Gutter);

    // What the menu holds, as four chips.
    struct Pastille {
        const char* nombre;
        const char* texte;
        Color couleur;
    };
    const Pastille pastilles[4] = {{"5", "activités\nguidées", Violet},
                                   {"3", "exercices\nd’entraînement", VertFonce},
                                   {"6", "problèmes\nà résoudre", BleuFonce},
                                   {"2", "écrans pour\naller plus loin", CouleurPlus2}};
    // Four chips and three gaps of 20 fill the text's width: (884 - 60) / 4 = 206 each, from x
    // -442 to 442.
    const double lp = (largeur - 3 * 20) / 4, yp = a->y() + a->boxHeight() + 30;
    for (int i = 0; i < 4; ++i) {
        auto* c = p->add<Node>(QStringLiteral("pastille%1").arg(i + 1));
        carte(c, QRectF(0, 0, lp, 130), pastilles[i].couleur, 14, false);
        c->setPos(x0 + i * (lp + 20), yp);
        c->setMouseEnabled(false);
        texteCentre(c, QStringLiteral("nombre"), QString::fromUtf8(pastilles[i].nombre), 48,
                    encreSur(pastilles[i].couleur), lp / 2, 44);
        TextField* t = texte(c, QStringLiteral("texte"), QString::fromUtf8(pastilles[i].texte), 22,
                             encreSur(pastilles[i].couleur), 10, 0, lp - 20, TextAlign::Center);
        // Placed once its height is known, so that the caption stays centred on y 98 however many
        // lines it wraps to.
        t->setY(98 - t->boxHeight() / 2);
    }

    TextField* b =
        texte(p.get(), QStringLiteral("contact"),
              QStringLiteral("Une question, une idée, une erreur repérée ? Écris-nous ou retrouve nos "
                             "nouveautés sur notre page :"),
              24, Ardoise2, x0, yp + 130 + 36, largeur);
    b->setLeading(6);
    b->setBoxSize(b->boxWidth(), b->textHeight() + 2 * TextField::Gutter);

    // Follows the refitted box of the contact text. The two buttons stand 190 on either side of
    // the middle, which leaves 50 between their widths of 330.
    const double yb = b->y() + b->boxHeight() + 56;
    Node* mail =
        p->addChild(bouton(QStringLiteral("btMail"), QStringLiteral("Écris-nous"), 330, 70, BleuFonce));
    mail->setPos(-190, yb);
    {
        // An envelope on the mail button.
        auto* icone = mail->add<Node>(QStringLiteral("icone"));
        Graphics& gi = icone->graphics();
        gi.lineStyle(3, Blanc);
        gi.drawRect(-14, -10, 28, 20);
        gi.moveTo(-14, -10), gi.lineTo(0, 2), gi.lineTo(14, -10);
        icone->setPos(-130, 0);
        // The label moves right to balance the icon on its left; a button without a child of that
        // name is left alone.
        if (Node* l = mail->child(QStringLiteral("label"))) l->setX(l->x() + 18);
    }
    Node* page = p->addChild(
        bouton(QStringLiteral("btTwitter"), QStringLiteral("Suivre nos nouveautés"), 330, 70, Violet));
    page->setPos(190, yb);
    {
        // A speech bubble on the social page button.
        auto* icone = page->add<Node>(QStringLiteral("icone"));
        Graphics& gi = icone->graphics();
        gi.noLine();
        gi.beginFill(Blanc);
        gi.drawRoundRect(-15, -12, 30, 20, 7);
        gi.drawPolygon({{-6, 6}, {2, 6}, {-9, 15}});
        gi.endFill();
        icone->setPos(-134, 0);
        if (Node* l = page->child(QStringLiteral("label"))) l->setX(l->x() + 18);
    }

    texteCentre(p.get(), QStringLiteral("credits"),
                QStringLiteral("Ortalis ne garde rien : ni nom, ni résultat, d’une séance à l’autre."), 18,
                Ardoise2, 0, h / 2 - 44);

    Node* fermer = p->addChild(boutonFermer());
    fermer->setPos(w / 2 - 44, -h / 2 + fenetreType::Bande / 2);
    return p;
}

} // namespace art
