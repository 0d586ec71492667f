/*
 * Opens and closes the two title bar panels and keeps the click connections that go with each
 * state. Opening unwires the title buttons, lays the cover, adds the panel above it and animates
 * its growth; closing shrinks the panel, and the end of that animation removes it and wires the
 * title buttons again. A panel's pointer stays set until it is removed, so its closing flag is
 * what separates open from closing. Both panels share one cover and the remembered title bar,
 * which is why the second can't open while the first exists.
 */
#include "app/Panneaux.h"
#include "app/Apparition.h"
#include "app/Appli.h"
#include "app/Reglages.h"
#include "art/Infos.h"
#include "art/ShowMore.h"
#include "platform/Stage.h"
#include "platform/System.h"
#include <algorithm>
#include <array>

namespace {

// In seconds; used for the growth, for the shrinking and for the about panel's cover fading with
// it, so those last two end together.
constexpr double DureeOuverture = 0.3;
constexpr double DureeEffet = 0.5;

// Pages of the maker's site, card1 to card12.
constexpr std::array<int, 12> PagesCartes = {197, 198, 199, 200, 201, 202, 209, 219, 227, 228, 233, 240};

void retire(Possede<Node>& r) {
    r.reset();
}

} // namespace

Panneaux::Panneaux(Appli& app) : app_(app) {}

Panneaux::~Panneaux() = default;

int Panneaux::pageDeCarte(const QString& nomCarte) {
    if (!nomCarte.startsWith(QLatin1String("card"))) return 0;
    bool ok = false;
    const int n = nomCarte.mid(4).toInt(&ok);
    // Comparing with the number written back refuses other spellings that `toInt` accepts:
    // `card07` reads as 7 but gives 0. `card0` and `card13` are out of range and give 0 too.
    if (!ok || n < 1 || n > static_cast<int>(PagesCartes.size()) || nomCarte.mid(4) != QString::number(n))
        return 0;
    // Cards count from 1 and the table from 0, so `card7` reads index 6, which is 209.
    return PagesCartes[n - 1];
}

/*---- Title buttons ----*/

void Panneaux::activeBoutonsTitre(Node* titre) {
    // Remembered even when null. The closing callbacks pass back whatever `titre_` still refers
    // to, and a null title simply leaves both buttons unwired.
    titre_ = Ref<Node>(titre);
    infosClic_.reset();
    pubClic_.reset();
    if (!titre) return;
    if (Node* b = titre->child(QStringLiteral("btInfos")))
        infosClic_ = b->on(PointerType::Click, [this](const PointerEvent&) { showAPropos(); });
    if (Node* b = titre->child(QStringLiteral("btPub")))
        pubClic_ = b->on(PointerType::Click, [this](const PointerEvent&) { showMoreApplis(); });
}

void Panneaux::desactiveBoutonsTitre() {
    infosClic_.reset();
    pubClic_.reset();
}

/*---- Cover ----*/

Node* Panneaux::addFondTrans() {
    // Drops any earlier cover first, so there is one at most.
    retire(fondTrans_);
    auto f = std::make_unique<Node>(QStringLiteral("fondTrans"));
    f->graphics().noLine();
    f->graphics().beginFill(CouleurFondTrans, OpaciteFondTrans);
    f->graphics().drawRect(0, 0, app_.largeurScene, app_.hauteurScene);
    f->graphics().endFill();
    Node* raw = app_.ajouteCalque(std::move(f));
    fondTrans_ = Possede<Node>(raw);
    return raw;
}

/*---- Opening ----*/

double Panneaux::echellePanneau(Node* panneau) const {
    QRectF b = panneau->bounds(panneau);
    // An empty panel would divide by zero below, so it keeps its natural size.
    if (b.isNull() || b.width() <= 0 || b.height() <= 0) return 1;
    // The tighter direction decides. On a 1000 by 800 scene, a 500 by 500 panel allows 1.9 across
    // and 1.52 down, so it opens at 1.52.
    return std::min(0.95 * app_.largeurScene / b.width(), 0.95 * app_.hauteurScene / b.height());
}

void Panneaux::ouvre(Node* panneau, std::function<void()> quandOuvert) {
    apparaitAuCentre(panneau, app_.largeurScene, app_.hauteurScene, echellePanneau(panneau), 0,
                     DureeOuverture, Ease::QuintOut, std::move(quandOuvert));
}

void Panneaux::ferme(Node* panneau, std::function<void()> quandFerme) {
    // 75 % applies to the open scale, not to 1: a panel opened at 1.52 shrinks to 1.14.
    disparait(panneau, echellePanneau(panneau) * 0.75, 0, DureeOuverture, Ease::Linear,
              std::move(quandFerme));
}

void Panneaux::showAPropos() {
    // Also true while a panel is still shrinking, since its pointer is cleared only at the end.
    if (infos_ || showMore_) return;
    desactiveBoutonsTitre();
    addFondTrans();
    Node* p = app_.ajouteCalque(art::infos());
    infos_ = Possede<Node>(p);
    infosFerme_ = false;
    ouvre(p);
    // The about panel's buttons work at once, before its growth ends.
    connexionsInfos_.clear();
    if (Node* b = p->child(QStringLiteral("btMail")))
        connexionsInfos_.push_back(
            b->on(PointerType::Click, [](const PointerEvent&) { sys::openLink(reglages::lienMail()); }));
    if (Node* b = p->child(QStringLiteral("btTwitter")))
        connexionsInfos_.push_back(b->on(
            PointerType::Click, [](const PointerEvent&) { sys::openLink(reglages::pageReseauSocial); }));
    if (Node* b = p->child(QStringLiteral("btFermer")))
        connexionsInfos_.push_back(
            b->on(PointerType::Click, [this](const PointerEvent&) { fermeAPropos(); }));
}

void Panneaux::showMoreApplis() {
    if (infos_ || showMore_) return;
    desactiveBoutonsTitre();
    addFondTrans();
    Node* p = app_.ajouteCalque(art::showMore());
    showMore_ = Possede<Node>(p);
    showMoreFerme_ = false;
    // The cards and the close button work only once the panel has grown.
    ouvre(p, [this, p] {
        // The panel may have been removed, replaced or set closing before its growth ended. `p` is
        // only compared here, and used once it is known to be the current panel.
        if (showMore_.get() != p || showMoreFerme_) return;
        connexionsShowMore_.clear();
        sorties_.clear();
        // One empty slot per card, at its number minus 1; `materialize2` fills a slot the first
        // time its card is rolled over.
        sorties_.resize(PagesCartes.size());
        for (int i = 1; i <= static_cast<int>(PagesCartes.size()); ++i) {
            Node* card = p->child(QStringLiteral("card%1").arg(i));
            if (!card) continue;
            connexionsShowMore_.push_back(card->on(PointerType::RollOver, materialize2(card)));
            connexionsShowMore_.push_back(card->on(PointerType::Click, [card](const PointerEvent&) {
                if (const int page = pageDeCarte(card->name())) sys::openLink(reglages::pageSite(page));
            }));
        }
        if (Node* b = p->child(QStringLiteral("btFermer")))
            connexionsShowMore_.push_back(
                b->on(PointerType::Click, [this](const PointerEvent&) { fermeShowMore(); }));
    });
}

/*---- Card highlight ----*/

Node::PointerListener Panneaux::materialize2(Node* card) {
    Ref<Node> ref(card);
    return [this, ref](const PointerEvent& ev) {
        Node* card = ref.get();
        Node* effet = card ? card->child(QStringLiteral("effet")) : nullptr;
        if (!effet) return;
        // The glow restarts small and faint under the pointer on each roll-over, wherever the
        // previous one left it.
        effet->setPos(ev.local.x(), ev.local.y());
        effet->setScale(1);
        effet->setAlpha(0.3);
        // The drawn sizes: the glow is clipped to the card, so its bounds would depend on where it is.
        const QRectF bc = card->graphics().bounds(), be = effet->graphics().bounds();
        // A glow 100 wide on a card 150 wide grows to scale 3, that is twice the card's width, so
        // one centred on the pointer reaches the far side even from an edge. The same scale serves
        // both directions.
        const double s = be.width() > 0 ? 2 * bc.width() / be.width() : 1;
        Stage::current()
            .tween(effet)
            .to(Prop::ScaleX, s)
            .to(Prop::ScaleY, s)
            .to(Prop::Alpha, 0.5)
            .duration(DureeEffet);
        // Arm the roll-out handler of this card (once).
        const int i = pageDeCarte(card->name()) ? card->name().mid(4).toInt() - 1 : -1;
        if (i >= 0 && i < static_cast<int>(sorties_.size()) && !sorties_[i])
            sorties_[i] = card->on(PointerType::RollOut, supprimeMaterialize(card));
    };
}

// Captures only the card's reference, not the panel manager, and does nothing once the card is
// gone.
Node::PointerListener Panneaux::supprimeMaterialize(Node* card) {
    Ref<Node> ref(card);
    return [ref](const PointerEvent&) {
        Node* card = ref.get();
        if (!card) return;
        if (Node* effet = card->child(QStringLiteral("effet")))
            Stage::current().tween(effet).to(Prop::Alpha, 0).duration(DureeEffet);
        Stage::current().tween(card).shadow(0xCCCCCC, 0, 0).duration(DureeEffet);
    };
}

/*---- Closing ----*/

void Panneaux::fermeAPropos() {
    Node* p = infos_.get();
    if (!p || infosFerme_) return;
    // Set before the animation starts, so a second call while the panel shrinks returns above and
    // can't start another closing.
    infosFerme_ = true;
    connexionsInfos_.clear();
    if (Node* f = fondTrans_.get()) Stage::current().tween(f).to(Prop::Alpha, 0).duration(DureeOuverture);
    ferme(p, [this] {
        retire(infos_);
        retire(fondTrans_);
        infosFerme_ = false;
        activeBoutonsTitre(titre_.get());
    });
}

void Panneaux::fermeShowMore() {
    Node* p = showMore_.get();
    if (!p || showMoreFerme_) return;
    showMoreFerme_ = true;
    connexionsShowMore_.clear();
    // Emptying the slots lets a later opening arm its own new cards.
    sorties_.clear();
    // The cover goes at once, and the shrinking panel lets the pointer through: the menu can be used
    // while the panel shrinks.
    retire(fondTrans_);
    p->setMouseEnabled(false);
    p->setMouseChildren(false);
    ferme(p, [this] {
        retire(showMore_);
        showMoreFerme_ = false;
        // If a screen was opened meanwhile, the title bar is gone and nothing is wired again.
        activeBoutonsTitre(titre_.get());
    });
}

void Panneaux::abandonne() {
    // A panel already closing is left alone: its end callback removes it, and taking it away here
    // would cut that animation short. The title buttons are not wired again on this path.
    if (infos_ && !infosFerme_) {
        connexionsInfos_.clear();
        retire(infos_);
        retire(fondTrans_);
    }
    if (showMore_ && !showMoreFerme_) {
        connexionsShowMore_.clear();
        sorties_.clear();
        retire(showMore_);
        retire(fondTrans_);
    }
}
