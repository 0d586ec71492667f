/*
 * Runs the screen of one word problem, from the loading of its content and figure to the judging
 * of the typed answer. The figure follows a cycle: a click calls agrandit(), the minimize button
 * becomes active once the zoom is over, reduit() brings the figure back, and ecouteFigure() then
 * accepts clicks again. Each stage has its own Portee, closed when the next one starts so that a
 * late callback cannot act on the wrong state.
 */
#include "problems/EcranProbleme.h"
#include "app/Appli.h"
#include "app/Requis.h"
#include "art/Fonds.h"
#include "art/Problemes.h"
#include "platform/Tween.h"
#include "tools/Saisie.h"

namespace {

// The tools' places (centre, size) in the content's design units: right of the statement and the
// figure, inside the problem's area, so that an enlarged figure covers them whole.
// Their shadows stay inside the area too.
constexpr OutilsReponse::Place PlaceClavier{288, -14, 320, 356.4}, PlaceCalculatrice{288, -28, 320, 455.5};
// The resized calculator: a little smaller, 10 lower and 4 right of the usual one.
constexpr OutilsReponse::Place PlaceCalculatriceReduite{292, -18, 308, 438.4};
// The problem's area: the figure is seen only through it when the problem clips it.
const QRectF ZoneProbleme(-452, -284, 904, 540);

} // namespace

// The switch reads d_.numero rather than the argument: an out-of-range 9 has already become
// problem 1 and takes case 1, so default is reached only by problem 6.
EcranProbleme::EcranProbleme(Appli& app, int numero) : app_(app), d_(donneesProbleme(numero)) {
    switch (d_.numero) {
    case 1:
        chargeTPB01();
        break;
    case 2:
        chargeTPB02();
        break;
    case 3:
        chargeTPB03();
        break;
    case 4:
        chargeTPB04();
        break;
    case 5:
        chargeTPB05();
        break;
    default:
        chargeTPB06();
        break;
    }
}

EcranProbleme::~EcranProbleme() {
    libere();
}

// Runs from quitte() and again from the destructor, so whatever is added here must tolerate a
// second call.
void EcranProbleme::libere() {
    figurePortee_.ferme();
    agrandiePortee_.ferme();
    minimizePortee_.ferme();
    retourPortee_.ferme();
    valider_.desactive();
    outils_.clavier.reset();
    outils_.calculatrice.reset();
    outils_.hasClavier = false;
    Ecran::libere();
}

/*---- Loading ----*/

void EcranProbleme::chargeTPB() {
    app_.chargeFond(art::fondPb());
    Node* e = app_.chargeContenu(art::tpb(d_.numero), QStringLiteral("exercice"));
    exercice_ = Ref<Node>(e);
    // Without content nothing below is wired; the other methods test their references before using
    // them.
    if (!e) return;

    outils_.montreClavier(e, PlaceClavier);

    Portee& p = portee();
    p.clic(requiertEnfant(e, QStringLiteral("btQuitter")), quitterProbleme(d_.numero));
    btSwitchMode_ = Ref<Node>(requiertEnfant(e, QStringLiteral("btSwitchMode")));
    p.clic(btSwitchMode_.get(), [this] { changeOutil(); });
    p.clic(requiertEnfant(e, QStringLiteral("btZoom")), [this] { agrandit(); });
    valider_.lie(requiertEnfant(e, QStringLiteral("btValider")));
    valider_.desactive();

    Node* f = e->addChild(art::figureProbleme(d_.numero));
    figure_ = Ref<Node>(f);
    if (Node* dessin = requiert(f, QStringLiteral("dessin"))) tailleDessin_ = dessin->bounds(f).size();
    // An empty drawing size would make echelle() divide by zero. With problem 1's 560 × 314.8 as
    // the fallback, the scale is 1 at rest and about 1.715 (960.6 / 560) when enlarged.
    if (tailleDessin_.isEmpty()) tailleDessin_ = d_.taille;
    const QPointF s = echelle(d_.taille);
    f->setScaleX(s.x());
    f->setScaleY(s.y());
    f->setPos(PlaceFigure);
    if (Node* m = requiertEnfant(f, QStringLiteral("btMinimize"))) {
        btMinimize_ = Ref<Node>(m);
        m->setAlpha(0);
        m->setMouseEnabled(false);
    }
    if (d_.donnees) {
        if (Node* dn = requiertEnfant(f, QStringLiteral("donnees"))) {
            donneesFigure_ = Ref<Node>(dn);
            dn->setAlpha(0);
        }
    }
    // The mask is a child of the content, not of the figure, so the visible area stays fixed while
    // the figure grows and moves.
    if (d_.decoupe) {
        Node* masque = e->add<Node>(QStringLiteral("masque"));
        masque->graphics().beginFill(0xFFFFFF);
        masque->graphics().drawRect(ZoneProbleme.x(), ZoneProbleme.y(), ZoneProbleme.width(),
                                    ZoneProbleme.height());
        masque->graphics().endFill();
        f->setMask(masque);
    }
    ecouteFigure();

    p.ecouteScene(PointerType::Click, [this](const PointerEvent&) { checkSaisiePb(); });
}

QPointF EcranProbleme::echelle(const QSizeF& taille) const {
    return {taille.width() / tailleDessin_.width(), taille.height() / tailleDessin_.height()};
}

// Closing first leaves a single click listener, however often this is called.
void EcranProbleme::ecouteFigure() {
    figurePortee_.ferme();
    figurePortee_.clic(figure_.get(), [this] { agrandit(); });
}

/*---- The answer tools ----*/

void EcranProbleme::changeOutil() {
    const int look =
        outils_.changeOutil(exercice_.get(), PlaceClavier,
                            d_.calculatriceRedimensionnee ? PlaceCalculatriceReduite : PlaceCalculatrice);
    if (Node* s = btSwitchMode_.get()) s->setLook(look);
    // An enlarged figure stays over the new tool.
    if (Node* e = exercice_.get(); e && figure_) e->moveToTop(figure_.get());
}

void EcranProbleme::checkSaisiePb() {
    if (!exercice_) return;
    checkSaisie(outils_.affichage(), valider_, [this] { juge(); });
}

/*---- Enlarging and shrinking the figure ----*/

void EcranProbleme::agrandit() {
    Node* f = figure_.get();
    Node* e = exercice_.get();
    if (!f || !e) return;
    // btZoom stays wired during the zoom and the return, so this can run at any stage: it drops
    // the pending end of an earlier zoom and the pending return to clickable rest.
    figurePortee_.ferme();
    retourPortee_.ferme();
    agrandiePortee_.ferme();
    e->moveToTop(f);
    const QPointF s = echelle(d_.tailleAgrandie);
    // Problems 2 and 6 give no enlarged place and grow where they stand; problem 1 moves to
    // (−509.6, 256).
    const QPointF place = d_.placeAgrandie.value_or(PlaceFigure);
    Portee::anime(f)
        .to(Prop::ScaleX, s.x())
        .to(Prop::ScaleY, s.y())
        .to(Prop::X, place.x())
        .to(Prop::Y, place.y())
        .duration(DureeZoom)
        .ease(d_.easeAgrandir);
    // The button and the data panel appear only once the zoom has ended. The delayed call belongs
    // to agrandiePortee_, so reduit() or libere() cancels it.
    agrandiePortee_.apres(DureeZoom, [this] {
        if (Node* m = btMinimize_.get()) {
            Portee::anime(m).to(Prop::Alpha, 1).duration(DureeFondu);
            m->setMouseEnabled(true);
            // A second zoom through btZoom comes back here without reduit(); closing first avoids
            // a double listener.
            minimizePortee_.ferme();
            minimizePortee_.clic(m, [this] { reduit(); });
        }
        if (Node* dn = donneesFigure_.get()) Portee::anime(dn).to(Prop::Alpha, 1).duration(DureeFondu);
    });
}

void EcranProbleme::reduit() {
    Node* f = figure_.get();
    if (!f) return;
    agrandiePortee_.ferme();
    minimizePortee_.ferme();
    retourPortee_.ferme();
    if (Node* m = btMinimize_.get()) {
        // Disabled before the fade, so that a second click during it does not restart the return.
        m->setMouseEnabled(false);
        Portee::anime(m).to(Prop::Alpha, 0).duration(DureeFondu);
    }
    if (Node* dn = donneesFigure_.get()) Portee::anime(dn).to(Prop::Alpha, 0).duration(DureeFondu);
    const QPointF s = echelle(d_.taille);
    // The figure accepts clicks again only at the end of the return, and only if retourPortee_ has
    // not been closed meanwhile by agrandit() or libere().
    Portee::anime(f)
        .to(Prop::ScaleX, s.x())
        .to(Prop::ScaleY, s.y())
        .to(Prop::X, PlaceFigure.x())
        .to(Prop::Y, PlaceFigure.y())
        .delay(DelaiRetour)
        .duration(DureeZoom)
        .ease(Ease::BackOut)
        .then(retourPortee_.tantQueVivante([this] { ecouteFigure(); }));
}

/*---- Judging and leaving ----*/

void EcranProbleme::juge() {
    // Nothing is shown when saisieAJuger() yields no text. Otherwise the text gets its code from
    // the problem's bands: in problem 3, "38,6" reads as 38.6, misses the band at 39 and falls in
    // 38 to 39, giving code 2.
    if (const auto aJuger = saisieAJuger(outils_.affichage(), valider_))
        app_.afficheBilanExo(d_.reponses.code(*aJuger), *aJuger);
}

std::function<void()> EcranProbleme::quitterProbleme(int n) {
    return [this, n] {
        if (n == d_.numero) quitte();
    };
}

void EcranProbleme::quitte() {
    // Listeners and delayed calls are closed before the menu returns, so none of them acts on a
    // screen being left.
    libere();
    app_.retourMenu();
}
