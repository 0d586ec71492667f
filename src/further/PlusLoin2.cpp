/*
 * Builds and runs the screen where two markers slide along the cosine and sine curves and five
 * fields are filled from their readouts. A press on a marker starts a drag, and each move goes
 * through deplace, which places the marker and rewrites its readout. Apart from that, a check made
 * at every frame enables the validate button once the fields are filled. A wrong set of answers
 * shows a message that the next press removes; a right one shuts down the dragging, the keypad and
 * the frame check, leaving the success message and the quit button.
 */
#include "further/PlusLoin2.h"
#include "app/Appli.h"
#include "art/Controls.h"
#include "art/Fonds.h"
#include "art/PlusLoin2.h"
#include "platform/Stage.h"
#include "platform/Tween.h"

using courbes::Fonction;

namespace {

constexpr double DureeFondu = 0.4;
constexpr Color CouleurJuste = 0x7CBB46, CouleurFaux = 0xE9573E;
// Where the quit button goes at success: the centre of the screen, under the success message.
constexpr double QuitterFinY = 322;

QString nomFonction(Fonction f) {
    return f == Fonction::Cosinus ? QStringLiteral("cos") : QStringLiteral("sin");
}

// The printed questions, from the numbers of courbes::Questions: "cos 77° ≈ [ ]" for a value,
// "cos [ ]° ≈ 0,3584" for an angle.
std::vector<art::LigneQuestion> lignesQuestions() {
    const QString nbsp = QString(QChar(0x00A0)), deg = QStringLiteral("°");
    std::vector<art::LigneQuestion> l;
    for (int i = 0; i < courbes::NbChamps; ++i) {
        const courbes::Question& q = courbes::Questions[i];
        // Two for an expected answer of at most two characters, such as "69", and six otherwise,
        // as "0,5878" needs. Field 1 is given six although "0,225" has five.
        const int car = i == 0 ? 6 : courbes::Attendues[i].size() <= 2 ? 2 : 6;
        // The printed value comes from the same valeur and valeurLue as the markers' readouts, so
        // the pupil can find exactly this text on the graph: cos 69° prints 0,3584, which is what
        // M1 shows at 69°.
        if (q.angleDemande)
            l.push_back(
                {nomFonction(q.f),
                 deg + nbsp + QStringLiteral("≈") + nbsp + courbes::valeurLue(courbes::valeur(q.f, q.degres)),
                 car});
        else
            l.push_back(
                {nomFonction(q.f) + nbsp + QString::number(q.degres) + deg + nbsp + QStringLiteral("≈"),
                 QString(), car});
    }
    return l;
}

} // namespace

PlusLoin2::PlusLoin2(Appli& app) : EcranActivite(app, LigneErreur::EssaieEncore) {
    chargePL2();
}

PlusLoin2::~PlusLoin2() {
    // The listeners and the frame check call back into this object, so they are closed before the
    // figure and the keypad are taken down.
    attenteBilan_.ferme();
    travail_.ferme();
    figure_.reset();
    outils_.removeClavierLigne();
}

bool PlusLoin2::hitM1() const {
    // The first test matters when nothing is held: without it, a null handle compared with a
    // missing marker would count as a hit.
    return figure_ && figure_->poigneeGlissee() && figure_->poigneeGlissee() == ptM1();
}
bool PlusLoin2::hitM2() const {
    return figure_ && figure_->poigneeGlissee() && figure_->poigneeGlissee() == ptM2();
}

/*---- Opening ----*/

void PlusLoin2::chargePL2() {
    Node* page = charge(art::fondRouge(), art::plusLoin2(lignesQuestions()));
    if (!page) return;
    bilan_ = Ref<Node>(requis("bilan"));
    quitter_ = Ref<Node>(requis("btQuitter"));
    aide_ = Ref<Node>(requis("aideSaisie"));
    contenuAide_ = Ref<Node>(requis("aideSaisie/contenuAide"));
    if (Node* b = bilan_.get()) b->setAlpha(0);

    // The graph's frame, just over its dark panel: the grid, the axes, then the two curves.
    auto g = std::make_unique<Node>(QStringLiteral("graphe"));
    g->setPos(art::GrapheX, art::GrapheY);
    Node* panneau = page->child(QStringLiteral("panneauGraphe"));
    // Without the panel the graph goes to the very back of the page.
    page->insertChild(std::move(g), panneau ? page->childIndex(panneau) + 1 : 0);
    graphe_ = Ref<Node>(page->child(QStringLiteral("graphe")));
    Node* graphe = graphe_.get();

    Node* grille = graphe->add<Node>(QStringLiteral("grid"));
    courbes::createGraphContainer(grille->graphics(), courbes::Colonnes, courbes::Lignes, courbes::Cellule,
                                  courbes::Cellule);
    grille->setMouseEnabled(false);
    grid_ = Ref<Node>(grille);
    axes_ = Ref<Node>(graphe->addChild(art::axesCourbes()));
    t1_ = Ref<TextField>(requis<TextField>(QStringLiteral("Axes/t1")));
    t2_ = Ref<TextField>(requis<TextField>(QStringLiteral("Axes/t2")));
    // The readouts stay blank until a marker is first pressed.
    for (auto* t : {t1_.get(), t2_.get()})
        if (t) t->setText(QString());

    traceCosinus();
    traceSinus();
    // Has to exist before the loop below, which registers the presses and keyboard steps on it.
    figure_ = std::make_unique<FigureVivante>(graphe, 0);

    // Each marker is a child of its curve's node. Those nodes are left at the graph's origin, so a
    // marker's position can be set directly from coordinates in the graph's frame, as deplace
    // does.
    Node* m1 = cosCourbe_->addChild(art::marqueurCourbe(QStringLiteral("PtM1"), QStringLiteral("M1"),
                                                        courbes::CouleurCosinus, art::couleur::BleuClair));
    Node* m2 = sinCourbe_->addChild(art::marqueurCourbe(QStringLiteral("PtM2"), QStringLiteral("M2"),
                                                        courbes::CouleurSinus, art::couleur::VertClair));
    ptM1_ = Ref<Node>(m1);
    ptM2_ = Ref<Node>(m2);
    // M1 at x = 140 stands for 20° and M2 at 490 for 70°; cos 20° = sin 70° ≈ 0.9397, so both
    // start about 21 units below the top.
    for (auto [m, f, x] : {std::tuple{m1, Fonction::Cosinus, courbes::XDepartM1},
                           std::tuple{m2, Fonction::Sinus, courbes::XDepartM2}}) {
        m->setPos(x, courbes::yCourbe(f, x));
        if (Node* nom = m->child(QStringLiteral("nom"))) nom->setY(art::yNomMarqueur(m->y()));
        figure_->surPression(m, [this] { onDownMarqueur(); });
        // By keyboard a marker moves along its curve by one degree (one column of the grid).
        figure_->pasClavier(m, [m = Ref<Node>(m), f](int dx, int dy) -> std::optional<QPointF> {
            // Right or up adds a degree, left or down removes one; dy is negated because y grows
            // downwards, and a horizontal step wins over a vertical one.
            const int sens = dx != 0 ? dx : -dy;
            if (!m || sens == 0) return std::nullopt;
            const double x = m->x() + sens * courbes::Cellule;
            // The limits are those of a drag, but a step beyond them is refused rather than
            // shortened: 616 to 623 is accepted, 14 to 7 is not.
            if (x <= courbes::BandeMin || x > courbes::BandeMax) return std::nullopt;
            return QPointF(x, courbes::yCourbe(f, x));
        });
    }

    // The names on the page count from 1, the arrays from 0: "val1" is champs_[0].
    for (int i = 1; i <= courbes::NbChamps; ++i) {
        champs_[i - 1] = Ref<TextField>(requis<TextField>(QStringLiteral("val%1").arg(i)));
        cadres_[i - 1] = Ref<Node>(requis(QStringLiteral("f%1").arg(i)));
        travail_.ecoute(requis(QStringLiteral("b%1").arg(i)), PointerType::Click,
                        outils_.switchClavier(page, i));
    }
    outils_.addClavierLigne(page, champs_[0].get(), courbes::LimiteOuverture);
    for (auto& c : champs_)
        if (TextField* t = c.get()) t->setText(Clavier::Vide);

    // Readiness is looked up at every frame, so the keypad need not report its changes. This comes
    // last, once the fields it reads are in place.
    travail_.chaqueImage([this] { verifAPL2(); });
}

void PlusLoin2::traceCosinus() {
    Node* c = graphe_->add<Node>(QStringLiteral("cosCourbe"));
    courbes::traceCourbe(c->graphics(), Fonction::Cosinus);
    // The line itself takes no press (a press on it over a marker is the marker's); its marker does.
    c->setMouseEnabled(false);
    // chargePL2 adds M1 to this node without testing it, so the curve must be traced before the
    // markers are made.
    cosCourbe_ = Ref<Node>(c);
}

void PlusLoin2::traceSinus() {
    Node* c = graphe_->add<Node>(QStringLiteral("sinCourbe"));
    courbes::traceCourbe(c->graphics(), Fonction::Sinus);
    c->setMouseEnabled(false);
    sinCourbe_ = Ref<Node>(c);
}

/*---- Dragging ----*/

void PlusLoin2::onDownMarqueur() {
    if (!Stage::exists() || !figure_ || reussi_) return;
    const QPointF p = Stage::current().pointer();
    Node* m = nullptr;
    Fonction f = Fonction::Cosinus;
    // Both markers share this handler, so the one pressed is found from the pointer. M1 is tried
    // first and wins where they overlap, as they do when both stand at 45°, where the curves
    // cross.
    if (Node* m1 = ptM1(); m1 && m1->hitTestPoint(p.x(), p.y())) {
        m = m1;
    } else if (Node* m2 = ptM2(); m2 && m2->hitTestPoint(p.x(), p.y())) {
        m = m2;
        f = Fonction::Sinus;
    }
    if (!m) return;
    figure_->glisse(m, [this, m, f](QPointF q) { deplace(m, f, q); });
    // The marker comes under the pointer at once, and its readout shows even before a move.
    if (Node* g = graphe_.get()) deplace(m, f, g->globalToLocal(p));
}

void PlusLoin2::deplace(Node* marqueur, Fonction f, QPointF pointeur) {
    // Outside the band the marker stays put, though its readout is still written. Inside, a
    // pointer at 146.8 gives x = 146: the marker sits at the height for 20.86°, while the readout
    // says M1(20 ; 0,9397).
    if (const auto x = courbes::xSousPointeur(pointeur.x())) {
        marqueur->setPos(*x, courbes::yCourbe(f, *x));
        if (Node* nom = marqueur->child(QStringLiteral("nom"))) nom->setY(art::yNomMarqueur(marqueur->y()));
    }
    litMarqueur(marqueur);
}

void PlusLoin2::litMarqueur(Node* marqueur) {
    if (marqueur == ptM1()) {
        if (TextField* t = t1_.get())
            t->setText(courbes::lecture(QStringLiteral("M1"), Fonction::Cosinus, marqueur->x()));
    } else if (TextField* t = t2_.get()) {
        t->setText(courbes::lecture(QStringLiteral("M2"), Fonction::Sinus, marqueur->x()));
    }
}

/*---- Checking ----*/

QStringList PlusLoin2::textes() const {
    QStringList l;
    // A field that is gone still takes a place in the list, so the answers after it keep the index
    // by which juge compares them.
    for (const auto& c : champs_)
        l << (c ? c->text() : QString());
    return l;
}

void PlusLoin2::verifAPL2() {
    valider().regle(courbes::pret(textes()), [this] { verifResultatAPL2(); });
}

void PlusLoin2::verifResultatAPL2() {
    if (reussi_) return;
    const auto verdicts = courbes::juge(textes());
    for (int i = 0; i < courbes::NbChamps; ++i) {
        if (TextField* t = champs_[i].get()) t->setColor(verdicts[i] ? CouleurJuste : CouleurFaux);
        // The frames show the verdict too, until the keypad moves and marks its target again.
        if (Node* f = cadres_[i].get()) f->setLook(verdicts[i] ? 3 : 4);
    }

    // Drops the listener left by an earlier wrong attempt, so that no more than one waits for a
    // press.
    attenteBilan_.ferme();
    if (!courbes::toutJuste(verdicts)) {
        montreBilan(2);
        // The next press anywhere fades the panel out; it lets the pointer through, so that press
        // also reaches what the pupil touched.
        attenteBilan_.ecouteScene(PointerType::Press, [this](const PointerEvent&) {
            Node* b = bilan_.get();
            // Closed at the first press, so that later ones do not start the fades again.
            attenteBilan_.ferme();
            if (b) Portee::anime(b).to(Prop::Alpha, 0).duration(DureeFondu);
            if (Node* c = contenuAide_.get()) Portee::anime(c).to(Prop::Alpha, 1).duration(DureeFondu);
        });
        return;
    }

    reussi_ = true;
    // The frame check must stop before the validate button is switched off: the fields are still
    // full, so its next run would switch the button on again.
    travail_.ferme();
    figure_->desactiveTout();
    outils_.removeClavierLigne();
    valider().desactive();
    if (Node* v = valider().noeud()) v->setVisible(false);
    if (Node* q = quitter_.get()) q->setPos(0, QuitterFinY);
    if (Node* a = aide_.get()) a->setVisible(false);
    montreBilan(1);
}

void PlusLoin2::montreBilan(int look) {
    Node* b = bilan_.get();
    if (!b) return;
    // Look 1 is the success message and look 2 the one for a wrong answer. For success no listener
    // is set to fade it, so it stays.
    b->setLook(look);
    Portee::anime(b).to(Prop::Alpha, 1).duration(DureeFondu);
    // The try-again message comes over the help in the same band: the help's words go as it comes.
    if (Node* c = contenuAide_.get(); c && look == 2)
        Portee::anime(c).to(Prop::Alpha, 0).duration(DureeFondu);
}

/*---- Leaving ----*/

void PlusLoin2::quitter() {
    // After a success part of this has already been done by verifResultatAPL2, so these calls must
    // bear being repeated. The base class's own leaving comes last, when the screen no longer
    // reacts to anything.
    attenteBilan_.ferme();
    travail_.ferme();
    if (figure_) figure_->desactiveTout();
    outils_.removeClavierLigne();
    EcranActivite::quitter();
}
