/*
 * Runs a drag-to-target question from press to verdict. A press starts the drag; the release picks
 * a target or the label's home and starts a snap, whose end recounts every target from the labels'
 * actual overlaps. The recount rebuilds the flags and the answer, then sets the button or tells
 * the host; the check reads that answer without recounting. Between two recounts the flags are
 * therefore those of the previous one. Hooks and recounts share one scope, so closing it ends
 * both.
 */
#include "tools/EtiquettesCibles.h"
#include "platform/Acces.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "tools/Aides.h"

namespace {
constexpr double DureeGlisse = 0.4;
} // namespace

EtiquettesCibles::EtiquettesCibles(Node* page, Node* btValider, DescriptionCibles description,
                                   std::function<void(int)> resultat)
    : btValider_(btValider), d_(std::move(description)), resultat_(std::move(resultat)) {
    for (int n = 1; n <= d_.nbEtiquettes; ++n) {
        Node* e = page ? page->find(d_.prefixe + QString::number(n)) : nullptr;
        // A label the page lacks still takes its slot, so that label n stays at n − 1.
        etiquettes_.emplace_back(e);
        if (!e) continue;
        e->setMouseChildren(false);
        if (n - 1 < d_.textes.size())
            if (auto* val = e->childAs<TextField>("val")) val->setText(d_.textes[n - 1]);
        // A fixed label, or one without a home in the list, stays where the page put it.
        if (!d_.fixe(n) && static_cast<size_t>(n) <= d_.maisons.size()) {
            const QPointF m = d_.maison(n);
            e->setPos(m.x(), m.y());
        }
    }
    for (int k = 1; k <= d_.nbCibles; ++k)
        objetCible_.emplace_back(page ? page->find(QStringLiteral("cible%1").arg(k)) : nullptr);
    arrayCible_.assign(static_cast<size_t>(std::max(0, d_.nbCibles)), false);
    arrayRep_ = QStringList(std::max(0, d_.nbCibles), QString());

    activeSelecteurs();
    if (Node* bt = btValider_.get()) {
        bt->setLook(1);
        // Under Hote the button's pointer state is left as the host set it.
        if (d_.mode != ModeValider::Hote) bt->setMouseEnabled(false);
        if (d_.mode == ModeValider::B) brancheValider();
    }
}

EtiquettesCibles::~EtiquettesCibles() {
    // Otherwise the label would go on following the pointer with nothing left to drop it.
    if (Node* e = enCours_.get()) e->stopDrag();
}

Node* EtiquettesCibles::etiquette(int n) const {
    return n >= 1 && static_cast<size_t>(n) <= etiquettes_.size() ? etiquettes_[n - 1].get() : nullptr;
}

Node* EtiquettesCibles::cible(int k) const {
    return k >= 1 && static_cast<size_t>(k) <= objetCible_.size() ? objetCible_[k - 1].get() : nullptr;
}

// The prefix "etiquette" turns "etiquette3" into 3. One character is read, so "etiquette12" would
// give 1: numbers must stay within 1 to 9.
int EtiquettesCibles::numero(const Node* etiquette) const {
    if (!etiquette) return 0;
    const QString& nom = etiquette->name();
    if (!nom.startsWith(d_.prefixe) || nom.size() <= d_.prefixe.size()) return 0;
    const QChar c = nom.at(d_.prefixe.size());
    return c.isDigit() ? c.digitValue() : 0;
}

QString EtiquettesCibles::texteDe(const Node* etiquette) const {
    auto* val = etiquette ? etiquette->childAs<TextField>("val") : nullptr;
    return val ? val->text() : QString();
}

/*---- Hooks ----*/

void EtiquettesCibles::activeSelecteurs() {
    // Hooking twice would otherwise run each press and release handler twice.
    selecteurs_.ferme();
    for (int n = 1; n <= static_cast<int>(etiquettes_.size()); ++n) {
        Node* e = etiquette(n);
        if (!e || d_.fixe(n)) continue;
        selecteurs_.pression(e, [this, e] { dragObject(e); });
        selecteurs_.ecoute(e, PointerType::Release, [this, e](const PointerEvent&) { stopDragObject(e); });
        // By keyboard: picked up, brought from target to target, dropped (the same press and release).
        acces::Description& a = acces::description(e);
        a.role = acces::Role::EtiquetteMobile;
        // The function holds its own copy of the weak handles and not this object. Targets are
        // examined at each call, so those gone or hidden at that moment are left out.
        a.places = [cibles = objetCible_] {
            std::vector<QPointF> v;
            for (const auto& c : cibles)
                if (Node* n = c.get(); n && n->shown()) v.push_back(n->bounds(nullptr).center());
            return v;
        };
    }
    // A release off the dragged label (its rectangle held it back from the pointer) drops it too:
    // a label never stays on a pointer that is no longer pressed. Heard after the label's own.
    selecteurs_.ecouteScene(PointerType::Release, [this](const PointerEvent&) {
        // Empty when the label's own listener has already dropped it, so one release makes one
        // drop.
        if (Node* e = enCours_.get()) stopDragObject(e);
    });
}

void EtiquettesCibles::desactiveSelecteurs() {
    if (Node* e = enCours_.get()) e->stopDrag();
    enCours_.reset();
    // This also ends the recounts of labels still moving; one arriving later could hook the check
    // again.
    selecteurs_.ferme();
    debrancheValider();
    for (auto& ref : etiquettes_)
        if (Node* e = ref.get()) e->setVisible(false);
}

void EtiquettesCibles::brancheValider() {
    Node* bt = btValider_.get();
    // Each complete recount in Standard mode asks for the hook again; the connection already there
    // is kept.
    if (!bt || clicValider_) return;
    clicValider_ = bt->on(PointerType::Click, [this](const PointerEvent&) { check(); });
}

void EtiquettesCibles::debrancheValider() {
    clicValider_.reset();
}

/*---- Pick-up and drop ----*/

void EtiquettesCibles::dragObject(Node* e) {
    if (!e || !e->parent()) return;
    // A label still being dragged (a release the stage never saw) is dropped before another is taken.
    if (Node* avant = enCours_.get(); avant && avant != e) stopDragObject(avant);
    // A snap still under way would pull the label away from the pointer.
    Stage::current().killTweens(e);
    e->parent()->moveToTop(e);
    enCours_ = Ref<Node>(e);
    e->startDrag(true, d_.zone(numero(e)));
}

void EtiquettesCibles::stopDragObject(Node* e) {
    // Lets both release listeners call this: the second finds no label being dragged and does
    // nothing.
    if (!e || enCours_.get() != e) return;
    e->stopDrag();
    enCours_.reset();

    for (int k = 1; k <= static_cast<int>(objetCible_.size()); ++k) {
        Node* c = cible(k);
        // The lowest-numbered free target wins when several overlap. The flags date from the last
        // recount: a label lifted off target 2 and dropped there before another recount still
        // finds it occupied, and tries the following targets.
        if (!c || arrayCible_[k - 1] || !e->hitTestObject(c)) continue;
        // The target's position is in its own parent's frame, while the snap sets the label's x
        // and y in the label's parent; they may differ.
        const QPointF pos = c->parent() && e->parent()
                                ? c->parent()->mapTo(e->parent(), QPointF(c->x(), c->y()))
                                : QPointF(c->x(), c->y());
        // With an offset of (2, 0), a target at (100, 50) in the label's frame receives the label
        // at (102, 50).
        anime(e, pos + d_.decalage);
        // The host hears of the drop at once, before the snap and its recount bring arrayRep_ up
        // to date.
        if (surDepot) surDepot(k, texteDe(e));
        return;
    }

    // No free target: the button stops answering before the label moves.
    if (d_.mode == ModeValider::Standard)
        debrancheValider();
    else if (d_.mode == ModeValider::B)
        if (Node* bt = btValider_.get()) bt->setMouseEnabled(false);
    // The way home ends with a recount too, which makes the button active again if the targets are
    // all still filled.
    anime(e, d_.maison(numero(e)));
}

// The recount waits for the end because BackOut overshoots before settling, and overlaps on the
// way would be misleading. The scope guards the recount, not the movement: after a closing, the
// label still lands.
void EtiquettesCibles::anime(Node* e, QPointF vers) {
    Portee::anime(e)
        .to(Prop::X, vers.x())
        .to(Prop::Y, vers.y())
        .duration(DureeGlisse)
        .ease(Ease::BackOut)
        .then(selecteurs_.tantQueVivante([this] { checkCibles(); }));
}

/*---- Recount and check ----*/

const std::vector<bool>& EtiquettesCibles::checkCibles() {
    std::fill(arrayCible_.begin(), arrayCible_.end(), false);
    arrayRep_ = QStringList(static_cast<qsizetype>(arrayCible_.size()), QString());
    for (int k = 1; k <= static_cast<int>(objetCible_.size()); ++k) {
        Node* c = cible(k);
        if (!c) continue;
        for (int n = 1; n <= static_cast<int>(etiquettes_.size()); ++n) {
            Node* e = etiquette(n);
            // Position alone counts, so a label being dragged across a target is included. The
            // loop does not stop at the first match: if labels 2 and 5 both overlap a target, it
            // keeps the text of 5. A label overlapping two targets fills both.
            if (!e || !e->hitTestObject(c)) continue;
            arrayCible_[k - 1] = true;
            arrayRep_[k - 1] = texteDe(e);
        }
    }
    // With no targets at all this is true.
    const bool complet = std::all_of(arrayCible_.begin(), arrayCible_.end(), [](bool b) { return b; });
    Node* bt = btValider_.get();
    switch (d_.mode) {
    case ModeValider::Standard:
        // The button takes the pointer only while it is active, as the validate buttons of the
        // pages do (an inactive one is deaf).
        if (bt) {
            bt->setLook(complet ? 2 : 1);
            bt->setMouseEnabled(complet);
        }
        if (complet)
            brancheValider();
        else
            debrancheValider();
        break;
    case ModeValider::B:
        if (bt) {
            bt->setLook(complet ? 2 : 1);
            bt->setMouseEnabled(complet);
        }
        break;
    case ModeValider::Hote:
        if (apresRecompte) apresRecompte(arrayCible_);
        break;
    }
    return arrayCible_;
}

// One matching list is enough; the direct comparison is tried after the lists. With neither, no
// answer is accepted.
bool EtiquettesCibles::estJuste() const {
    for (const QStringList& s : d_.solutions)
        if (areEqual(arrayRep_, s)) return true;
    return d_.verification && d_.verification(arrayRep_);
}

void EtiquettesCibles::check() {
    const int erreurs = estJuste() ? 0 : 1;
    if (resultat_) resultat_(erreurs);
}
