/*
 * Runs the course shared by exercise screens: counters, answer panel, buttons and closing summary.
 * demarre resets progression_, then questionSuivante chooses between asking and ending. A question
 * is numbered by avanceQuestion, set up by debutQuestion, closed by finQuestion and can be graded
 * by noteTroisParties. Its clicks belong to question_, while the quit button belongs to the whole
 * screen through portee(). creeGrille has to come first, with the page in place, since
 * avanceQuestion, debutQuestion and ouvreBilan use the generator it makes.
 */
#include "exercises/EcranExercice.h"
#include "app/Appli.h"
#include "exercises/FinExercice.h"
#include "geom/Grille.h"
#include "platform/Stage.h"
#include "platform/System.h"
#include "platform/TextField.h"
#include "tools/Aides.h"

namespace {
constexpr Color CouleurSucces = 0x65748B;
constexpr double DureePanneau = 0.3, DecalagePanneau = 15;
} // namespace

EcranExercice::EcranExercice(Appli& app) : app_(app) {}

EcranExercice::~EcranExercice() {
    // Inside a destructor this call stays with EcranExercice's version, even if a derived class
    // has its own.
    libere();
}

void EcranExercice::libere() {
    question_.ferme();
    Ecran::libere();
}

// Follows a path such as correction/solution/txt3 down from the page. Empty steps are skipped, so
// an empty path gives the page itself; after a failed step the whole path is reported.
Node* EcranExercice::noeud(const QString& path) const {
    // Step by step among direct children: exercise 3's panel and solution hold fields of the same
    // names as the page's (txt1 …), which a search among all descendants could reach first.
    // Every part looked up is required: a missing one is reported by name.
    Node* n = exercice_.get();
    if (!n) return nullptr;
    for (const QString& pas : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        n = n ? n->child(pas) : nullptr;
    if (!n) sys::reportMissingPart(path);
    return n;
}

TextField* EcranExercice::champ(const QString& path) const {
    Node* n = noeud(path);
    auto* t = dynamic_cast<TextField*>(n);
    // noeud has already reported an absent part; this covers a part that is there but is no text
    // field.
    if (n && !t) sys::reportMissingPart(path);
    return t;
}

void EcranExercice::creeGrille(double w, double h, QPointF pos, double xMax, double yMax) {
    Node* e = exercice_.get();
    if (!e) return;
    auto* g = e->add<Grille>(w, h, 16, 0xFFFFFF, false, 0xFFFFFF, false);
    g->setPos(pos);
    // The grid's white ground lies on the white card, where it adds nothing, and it reaches past the
    // card's edge into the margin: it is not shown.
    if (Node* fondGrille = g->child(QStringLiteral("_background"))) fondGrille->setAlpha(0);
    generateur_ = std::make_unique<GenerateurTriangle>(app_, g, xMax, yMax);
}

void EcranExercice::initCompteurs(Color couleurQuestion) {
    Node* c1 = noeud(QStringLiteral("compteur1"));
    Node* c2 = noeud(QStringLiteral("compteur2"));
    initCompteur(c1, couleurQuestion);
    initCompteur(c2, CouleurSucces);
    setIndexCompteur(c2, 0, CouleurSucces, TexteCompteur::Pourcentage, progression_);
    setIndexCompteur(c1, 0, CouleurSucces, TexteCompteur::Question, progression_);
}

void EcranExercice::avanceCompteurQuestion(Color couleur) {
    const double f = progression_.nbQuestions > 0
                         ? static_cast<double>(progression_.numQuestion) / progression_.nbQuestions
                         : 0;
    setIndexCompteur(noeud(QStringLiteral("compteur1")), f, couleur, TexteCompteur::Question, progression_);
}

void EcranExercice::demarre(int nbQuestions, Color couleurQuestion) {
    arrayChapeaux.clear();
    progression_.nbQuestions = nbQuestions;
    progression_.numQuestion = 0;
    progression_.score = 0;
    // Comes after the reset, as the counters are given progression_ to display.
    initCompteurs(couleurQuestion);
    preparePanneau();
    brancheQuitter();
}

void EcranExercice::avanceQuestion(Color couleurQuestion) {
    ++progression_.numQuestion;
    avanceCompteurQuestion(couleurQuestion);
    generateur_->choisir3Lettres();
}

void EcranExercice::setChapeau(TextField* field, Color colour) {
    if (!field || !field->parent()) return;
    Node* hat = field->parent()->add<Node>(QStringLiteral("chapeau"));
    // Measured now, so the field needs its final text first. At a width of 50 the hat runs from 2
    // to 46 and peaks at 25, 7 above its base.
    const double w = field->width();
    Graphics& g = hat->graphics();
    g.lineStyle(3, colour);
    g.moveTo(2, 0);
    g.lineTo(w / 2, -7);
    g.lineTo(w - 4, 0);
    hat->setPos(field->x() + 1, field->y());
    hat->setMouseEnabled(false);
    arrayChapeaux.emplace_back(hat);
}

void EcranExercice::retireChapeaux() {
    arrayChapeaux.clear();
}

void EcranExercice::cachePanneau(bool bouge) {
    Node* p = noeud(QStringLiteral("correction"));
    if (!p) return;
    auto& t = tween(p).to(Prop::Alpha, 0).duration(DureePanneau);
    if (bouge) t.to(Prop::Y, yPanneau_ + DecalagePanneau);
}

void EcranExercice::montrePanneau(int look) {
    Node* p = noeud(QStringLiteral("correction"));
    if (!p) return;
    p->setLook(look);
    tween(p).to(Prop::Alpha, 1).to(Prop::Y, yPanneau_).duration(DureePanneau);
}

void EcranExercice::placeApres(TextField* suivant, const TextField* champ) {
    // A field has a gutter on both sides of its text. Overlapping the boxes by two gutters starts
    // the next text at x + width - Gutter, right where this one ends.
    if (suivant && champ) suivant->setX(champ->x() + champ->width() - 2 * TextField::Gutter);
}

void EcranExercice::montre(Node* n, bool visible) {
    if (n) n->setVisible(visible);
}

void EcranExercice::teinte(Node* n, Color c, double duree) {
    if (!n) return;
    if (duree <= 0) {
        // A tint still being animated could overwrite the colour set here.
        Stage::current().killTweens(n);
        n->setTint(c);
        return;
    }
    tween(n).tint(c, 1).duration(duree);
}

void EcranExercice::preparePanneau() {
    if (Node* p = noeud(QStringLiteral("correction"))) {
        p->setAlpha(0);
        // Read while the panel is at rest: cachePanneau and montrePanneau both count from this
        // value, so reading it during a slide would shift their later positions.
        yPanneau_ = p->y();
    }
    montre(noeud(QStringLiteral("btSuite")), false);
}

void EcranExercice::ouvreBilan(FinExercice::Parametres p, bool bougePanneau) {
    question_.ferme();
    // The current screen is looked up now and kept in the lambda, so restarting reopens this one
    // whatever is current by then.
    if (!p.recommencer) p.recommencer = [this, n = app_.ecranCourant()] { app_.afficheEcran(n); };
    if (Grille* g = generateur_->grille()) g->supprimeTout();
    cachePanneau(bougePanneau);
    retireChapeaux();
    montre(noeud(QStringLiteral("btSuite")), false);
    finExo_ = std::make_unique<FinExercice>(app_, exercice_.get(), progression_.score,
                                            progression_.numQuestion, std::move(p));
}

void EcranExercice::brancheQuitter() {
    portee().clic(noeud(QStringLiteral("btQuitter")),
                  [this] { app_.quitterExEnCours([this] { question_.ferme(); }); });
}

void EcranExercice::questionSuivante(const std::function<void()>& pose, const std::function<void()>& fin) {
    // numQuestion counts the questions already asked: with 10 planned, the call after the tenth
    // finds 10 < 10 false and ends. pose must lead to avanceQuestion for the count to move on.
    if (progression_.numQuestion < progression_.nbQuestions)
        pose();
    else
        fin();
}

void EcranExercice::debutQuestion() {
    question_.ferme();
    if (Grille* g = generateur_->grille()) g->supprimeTout();
    retireChapeaux();
    valider_.lie(noeud(QStringLiteral("btValider")));
    valider_.desactive();
    montre(valider_.noeud(), true);
    montre(noeud(QStringLiteral("btQuitter")), true);
    montre(noeud(QStringLiteral("btSuite")), false);
}

void EcranExercice::noteTroisParties(int points, const std::function<void()>& afficheCorrection,
                                     std::function<void()> suite) {
    if (points < 3) {
        afficheCorrection();
        montrePanneau(4 - points);
    } else {
        montrePanneau(1);
    }
    progression_.score += points;
    // The share of the points available so far: 3 points then 1 give 4 / 6, about 0.67.
    // avanceQuestion must have run, so that numQuestion is at least 1.
    const double r = static_cast<double>(progression_.score) / (3.0 * progression_.numQuestion);
    setIndexCompteur(noeud(QStringLiteral("compteur2")), r, chooseColor(r), TexteCompteur::Pourcentage,
                     progression_);
    arreteSurSuite(std::move(suite));
}

void EcranExercice::arreteSurSuite(std::function<void()> suite) {
    question_.clic(noeud(QStringLiteral("btSuite")), std::move(suite));
}

void EcranExercice::finQuestion() {
    // Call this before noteTroisParties or arreteSurSuite: they register the click on btSuite in
    // question_, which is closed here.
    question_.ferme();
    valider_.desactive();
    montre(valider_.noeud(), false);
    montre(noeud(QStringLiteral("btQuitter")), false);
    montre(noeud(QStringLiteral("btSuite")), true);
}
