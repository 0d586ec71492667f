/*
 * Shows a placeholder page: a background, a card with an emblem and three centred texts, and a
 * quit button wired to the exit chosen by the caller.
 */
#include "app/EcranProvisoire.h"
#include "app/Appli.h"
#include "art/Controls.h"
#include "platform/Node.h"

using namespace art::couleur;

EcranProvisoire::EcranProvisoire(Appli& app, const QString& champ, const QString& surtitre,
                                 const QString& titre, std::function<std::unique_ptr<Node>()> fond,
                                 Sortie sortie)
    : app_(app) {
    // A null `fond` keeps the background left by the previous screen; if there is none, a plain
    // blue one is built instead.
    if (fond || !app.fond()) app.chargeFond(fond ? fond() : art::fond(QStringLiteral("fond"), Bleu));

    auto page = std::make_unique<Node>();
    art::carte(page.get(), QRectF(-380, -200, 760, 400));
    // A small right triangle with its right-angle mark, the course's emblem.
    auto* dessin = page->add<Node>(QStringLiteral("dessin"));
    Graphics& g = dessin->graphics();
    g.noLine();
    g.beginFill(BleuPale, 0.5);
    g.drawPolygon({{-70, 40}, {70, 40}, {70, -50}});
    g.endFill();
    g.lineStyle(3, Ardoise2);
    // The same triangle is drawn again for its outline, which thus lies over the half-transparent
    // fill.
    g.drawPolygon({{-70, 40}, {70, 40}, {70, -50}});
    g.lineStyle(2, Rouge);
    // The mark is an 18-unit square set in the right-angle corner at (70, 40).
    g.moveTo(52, 40);
    g.lineTo(52, 22);
    g.lineTo(70, 22);
    dessin->setPos(0, -90);
    art::texteCentre(page.get(), QStringLiteral("surtitre"), surtitre, 22, Ardoise2, 0, 0);
    art::texteCentre(page.get(), QStringLiteral("titre"), titre, 36, Ardoise, 0, 50);
    art::texteCentre(page.get(), QStringLiteral("info"), QStringLiteral("Cette page sera bientôt prête."), 20,
                     Ardoise3, 0, 110);
    Node* bt = page->addChild(art::boutonQuitter());
    bt->setPos(450, -330);

    Node* contenu = app.chargeContenu(std::move(page), champ);
    Node* quitter = contenu->child(QStringLiteral("btQuitter"));
    // The handler may leave its own screen, since Appli destroys the screen object, and this
    // connection with it, only at the next safe point.
    quitter_ = quitter->on(PointerType::Click, [this, sortie](const PointerEvent&) {
        if (sortie == Sortie::Confirmee)
            app_.quitterExEnCours();
        else
            app_.retourMenu();
    });
}

EcranProvisoire::~EcranProvisoire() = default;
