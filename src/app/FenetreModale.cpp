/*
 * Runs one modal window from pop-in to removal. The constructor adds the cover, then the window
 * above it, and the end of the growth opens the window to close handlers. ferme then drops those
 * handlers, plays the exit and hands over to the closing action.
 */
#include "app/FenetreModale.h"
#include "app/Apparition.h"
#include "app/Appli.h"
#include "platform/Stage.h"

FenetreModale::FenetreModale(Appli& app, std::unique_ptr<Node> fenetre, double hauteur, double alphaDepart,
                             std::function<void()> quandOuverte) {
    Node* c = addCache(app);
    cache_ = Possede<Node>(c);
    // The fill already carries the 65 % opacity, so the node itself fades up to 1.
    Stage::current().tween(c).to(Prop::Alpha, 1).duration(Duree);

    // The window keeps its own proportions: final height `hauteur`, width hauteur × its ratio.
    QRectF b = fenetre->bounds(fenetre.get());
    // Empty artwork gets a 2 × 2 box, which avoids a division by zero. Normally, a 400 × 300
    // window with `hauteur` 600 gets scale 2 and a width of 800.
    if (b.isNull() || b.height() <= 0) b = QRectF(-1, -1, 2, 2);
    const double echelle = hauteur / b.height();
    hauteur_ = hauteur;
    largeur_ = b.width() * echelle;
    Node* f = app.ajouteCalque(std::move(fenetre));
    fenetre_ = Possede<Node>(f);
    apparaitAuCentre(f, app.largeurScene, app.hauteurScene, echelle, alphaDepart, Duree, Ease::BackOut,
                     [this, quandOuverte = std::move(quandOuverte)] {
                         etat_ = Etat::Ouverte;
                         if (quandOuverte) quandOuverte();
                     });
}

Node* FenetreModale::addCache(Appli& app) {
    auto cache = std::make_unique<Node>(QStringLiteral("cache"));
    cache->graphics().noLine();
    cache->graphics().beginFill(CouleurCache, OpaciteCache);
    cache->graphics().drawRect(0, 0, app.largeurScene, app.hauteurScene);
    cache->graphics().endFill();
    cache->setAlpha(0);
    return app.ajouteCalque(std::move(cache));
}

void FenetreModale::surClic(Node* n, std::function<void()> action) {
    if (!n) return;
    // Shared by both listeners, so the click knows whether its press was heard.
    auto presse = std::make_shared<bool>(false);
    garde(n->on(PointerType::Press, [presse](const PointerEvent&) { *presse = true; }));
    garde(n->on(PointerType::Click, [presse, action = std::move(action)](const PointerEvent&) {
        if (!*presse) return;
        *presse = false;
        if (action) action();
    }));
}

FenetreModale::~FenetreModale() {
    connexions_.clear();
}

void FenetreModale::ferme(std::function<void()> fin) {
    // Also refuses a second call during the pop-out, so the closing action runs once.
    if (etat_ != Etat::Ouverte) return;
    etat_ = Etat::Sortie;
    connexions_.clear();
    Node* f = fenetre_.get();
    Node* c = cache_.get();
    if (!f || !c) {
        if (fin) fin();
        return;
    }
    Stage::current().tween(c).to(Prop::Alpha, 0).duration(Duree);
    disparait(f, f->scaleX() / 4, 0.1, Duree, Ease::BackIn, [this, fin = std::move(fin)] {
        // Window and cover go together before the action, which may open the next window.
        fenetre_.reset();
        // The action is then copied to a local, which outlives this object if the action destroys
        // it.
        cache_.reset();
        auto suite = fin;
        if (suite) suite(); // may destroy this
    });
}
