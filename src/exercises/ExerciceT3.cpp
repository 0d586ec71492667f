/*
 * Runs the third exercise in two stages: an options page, then a series of questions answered with
 * a number typed on a keypad or calculator. Clicks on the page write progression_.nbQuestions,
 * arrayFormules_ and arrayTypeCalcul_; checkConfigExo3 opens the validation while at least one
 * ratio and one type are on, and chargeExo3 then builds the question list from them. During a
 * question, a click anywhere rechecks the entry, and validerExo3 judges it, updates the score and
 * shows the worked solution. The content and its grid exist only from chargeExo3 on, so the
 * options code must not rely on them.
 */
#include "exercises/ExerciceT3.h"
#include "app/Appli.h"
#include "art/Fonds.h"
#include "art/Formule.h"
#include "art/OptionsT3.h"
#include "art/TrigoEx3.h"
#include "exercises/FinExercice.h"
#include "exercises/ListesQuestions.h"
#include "exercises/SolutionT3.h"
#include "geom/Grille.h"
#include "parsers/Numbers.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "tools/Aides.h"
#include "tools/Saisie.h"

namespace {
// Where exercise 3 puts its tools, in the content's design units (centre, size).
// Their right edge stays inside the safe area (x 470), so a 5:4 screen shows them whole.
constexpr OutilsReponse::Place PlaceClavier{296, 140, 330, 367.6}, PlaceCalculatrice{296, 36, 330.1, 470};
// These counts are also the ends of the button names, q3 to q12, and line up with the four words
// in addOptionsT3.
constexpr int Comptes[] = {3, 6, 9, 12};
} // namespace

ExerciceT3::ExerciceT3(Appli& app) : EcranExercice(app) {
    addOptionsT3();
}

ExerciceT3::~ExerciceT3() {
    outils_.clavier.reset();
    outils_.calculatrice.reset();
}

Node* ExerciceT3::bouton(const QString& name) const {
    Node* o = options_.get();
    return o ? o->child(name) : nullptr;
}

/*---- Options page ----*/

void ExerciceT3::addOptionsT3() {
    app_.chargeFond(art::fondT3());
    options_ = Possede<Node>(app_.chargeContenu(art::optionsT3(), QStringLiteral("options")));
    clicsOptions_.clear();

    const char* libelles[] = {"Trois", "Six", "Neuf", "Douze"};
    for (int i = 0; i < 4; ++i) {
        Node* q = bouton(QStringLiteral("q%1").arg(Comptes[i]));
        if (!q) continue;
        if (auto* val = q->childAs<TextField>(QStringLiteral("val")))
            val->setText(QString::fromLatin1(libelles[i]));
        clicsOptions_.push_back(
            q->on(PointerType::Click, [this, q](const PointerEvent&) { selectNbQuestions(q); }));
    }
    // Six is the starting choice. Its look is set directly, with no tween, so the page opens with
    // the mark already in place.
    progression_.nbQuestions = 6;
    if (Node* q6 = bouton(QStringLiteral("q6"))) {
        if (Node* coche = q6->child(QStringLiteral("coche"))) {
            coche->setWidth(art::OptionsCocheChoisie);
            coche->setHeight(art::OptionsCocheChoisie);
            coche->setTint(Choisi);
        }
        if (Node* val = q6->child(QStringLiteral("val"))) val->setTint(Choisi);
    }

    // The first three entries are cosine, sine and tangent, in the order of buttons f1 to f3; the
    // fourth has no button hooked here and starts at 0.
    arrayFormules_ = {1, 1, 1, 0};
    const char* rapports[] = {"Cosinus", "Sinus", "Tangente"};
    for (int i = 1; i <= 3; ++i) {
        Node* f = bouton(QStringLiteral("f%1").arg(i));
        if (!f) continue;
        if (auto* val = f->childAs<TextField>(QStringLiteral("val")))
            val->setText(QString::fromLatin1(rapports[i - 1]));
        clicsOptions_.push_back(
            f->on(PointerType::Click, [this, f](const PointerEvent&) { selectFormule(f); }));
        activeFormule(f, 0);
    }

    // Both types start on. Their look is not set here as it is for the ratios, so it rests on the
    // drawing, which allumee reads at the first click.
    arrayTypeCalcul_ = {1, 1};
    const char* types[] = {"Longueur d'un côté", "Mesure d'un angle"};
    for (int i = 1; i <= 2; ++i) {
        Node* c = bouton(QStringLiteral("c%1").arg(i));
        if (!c) continue;
        if (auto* val = c->childAs<TextField>(QStringLiteral("val")))
            val->setText(QString::fromUtf8(types[i - 1]));
        clicsOptions_.push_back(c->on(PointerType::Click, [this, c](const PointerEvent&) { selectType(c); }));
    }

    checkConfigExo3();
    if (Node* q = bouton(QStringLiteral("btQuitter")))
        quitterOptions_ = q->on(PointerType::Click, [this](const PointerEvent&) { quitterEx03(); });
}

void ExerciceT3::selectNbQuestions(Node* compte) {
    if (!compte) return;
    // The four buttons all go back to rest, the chosen one included, so its own tween has to come
    // after this loop.
    for (int n : Comptes) {
        Node* q = bouton(QStringLiteral("q%1").arg(n));
        if (!q) continue;
        if (Node* coche = q->child(QStringLiteral("coche")))
            tween(coche)
                .to(Prop::Width, art::OptionsCocheIdle)
                .to(Prop::Height, art::OptionsCocheIdle)
                .tint(Repos, 1)
                .duration(DureeOptions);
        if (Node* val = q->child(QStringLiteral("val"))) tween(val).tint(Repos, 1).duration(DureeOptions);
    }
    bool ok = false;
    // q12 without its first letter gives 12. A name with no number after that letter leaves
    // nbQuestions as it was.
    const int n = compte->name().mid(1).toInt(&ok);
    if (!ok) return;
    progression_.nbQuestions = n;
    if (Node* coche = compte->child(QStringLiteral("coche")))
        tween(coche)
            .to(Prop::Width, art::OptionsCocheChoisie)
            .to(Prop::Height, art::OptionsCocheChoisie)
            .tint(Choisi, 1)
            .duration(DureeOptions);
    if (Node* val = compte->child(QStringLiteral("val"))) tween(val).tint(Choisi, 1).duration(DureeOptions);
}

namespace {

// The state of a toggle as its look shows it: on while its "on" sign is at least half opaque.
bool allumee(Node* bascule) {
    Node* signe = bascule ? bascule->child(QStringLiteral("c1")) : nullptr;
    return signe && signe->alpha() >= 0.5;
}

int indexDrapeau(const Node* bascule) {
    // f2 gives 1 and c1 gives 0; a short name or one without a digit there gives a negative index,
    // which bascule refuses.
    const QString& n = bascule->name();
    return n.size() >= 2 ? n.at(1).digitValue() - 1 : -1;
}

void bascule(std::vector<int>& drapeaux, Node* b, ExerciceT3& ecran) {
    if (!b) return;
    const int i = indexDrapeau(b);
    if (i < 0 || i >= static_cast<int>(drapeaux.size())) return;
    // The look decides, not the flag. A second click during the fade, with the sign at 0.7, still
    // reads as on and writes 0 again, so flag and look end up agreeing.
    const bool etaitAllumee = allumee(b);
    drapeaux[static_cast<size_t>(i)] = etaitAllumee ? 0 : 1;
    ecran.checkConfigExo3();
    if (etaitAllumee)
        ecran.desactiveFormule(b);
    else
        ecran.activeFormule(b);
}

void anime(Node* n, std::optional<double> alpha, std::optional<Color> teinte, double duree) {
    if (!n) return;
    if (duree <= 0) {
        // Without this, a fade still running would go on and overwrite the values set here.
        Stage::current().killTweens(n);
        if (alpha) n->setAlpha(*alpha);
        if (teinte) n->setTint(*teinte);
        return;
    }
    Tween& t = tween(n).duration(duree);
    if (alpha) t.to(Prop::Alpha, *alpha);
    if (teinte) t.tint(*teinte, 1);
}

} // namespace

void ExerciceT3::selectFormule(Node* b) {
    bascule(arrayFormules_, b, *this);
}

void ExerciceT3::selectType(Node* b) {
    bascule(arrayTypeCalcul_, b, *this);
}

void ExerciceT3::activeFormule(Node* b, double duree) {
    if (!b) return;
    anime(b->child(QStringLiteral("c1")), 1.0, std::nullopt, duree);
    anime(b->child(QStringLiteral("c2")), 0.0, std::nullopt, duree);
    anime(b->child(QStringLiteral("d")), std::nullopt, Choisi, duree);
    anime(b->child(QStringLiteral("g")), std::nullopt, Repos, duree);
}

// Both signs and both tints are set again, since activeFormule changed all four; here g takes
// Eteint instead of Repos, and d returns to Repos.
void ExerciceT3::desactiveFormule(Node* b, double duree) {
    if (!b) return;
    anime(b->child(QStringLiteral("c1")), 0.0, std::nullopt, duree);
    anime(b->child(QStringLiteral("c2")), 1.0, std::nullopt, duree);
    anime(b->child(QStringLiteral("g")), std::nullopt, Eteint, duree);
    anime(b->child(QStringLiteral("d")), std::nullopt, Repos, duree);
}

void ExerciceT3::checkConfigExo3() {
    std::vector<double> formules(arrayFormules_.begin(), arrayFormules_.end());
    // With ratios {0, 0, 0, 0} and types {1, 0} this is false: one list in order does not make up
    // for the other.
    const bool valide = arraySomme(formules) != 0 && !(arrayTypeCalcul_[0] == 0 && arrayTypeCalcul_[1] == 0);
    validerOptions_.lie(bouton(QStringLiteral("btValider")));
    validerOptions_.regle(valide, [this] { chargeExo3(); });
    // A refused set-up says what it lacks.
    if (auto* raison = dynamic_cast<TextField*>(bouton(QStringLiteral("raison")))) {
        const bool sansRapport = arraySomme(formules) == 0;
        const bool sansType = arrayTypeCalcul_[0] == 0 && arrayTypeCalcul_[1] == 0;
        raison->setText(sansRapport && sansType
                            ? QString::fromUtf8("Choisis au moins un rapport et un type de calcul.")
                        : sansRapport ? QString::fromUtf8("Choisis au moins un rapport trigonométrique.")
                        : sansType    ? QString::fromUtf8("Choisis au moins un type de calcul.")
                                      : QString());
    }
}

void ExerciceT3::quitterEx03() {
    clicsOptions_.clear();
    validerOptions_.desactive();
    quitterOptions_.reset();
    app_.retourMenu();
}

/*---- Starting the exercise ----*/

void ExerciceT3::chargeExo3() {
    // The page stays visible while it fades, so its handlers go first; a second click could
    // otherwise start the exercise again.
    clicsOptions_.clear();
    validerOptions_.desactive();
    quitterOptions_.reset();
    // The options go once faded out (the page is the screen's: gone with it, its fade ends with no
    // completion); the background stays under the exercise.
    if (Node* o = options_.get())
        tween(o).to(Prop::Alpha, 0).duration(DureeOptions).then([this] { options_.retireEnSuite(); });

    Node* e = app_.chargeContenu(art::trigoEx3(), QStringLiteral("exercice"));
    exercice_ = Ref<Node>(e);
    e->setAlpha(0);
    creeGrille(480, 360, {-480, -85}, 7, 5);
    demarre(progression_.nbQuestions, CouleurQuestion);

    arrayChoixCodeQR_ = listes::rapportsChoisis(arrayFormules_);
    // Needs the number of questions, the ratios and the types chosen, and has to come before
    // addQuestionT3, which returns at once on an empty list.
    arrayQuestionsT3_ =
        listes::choixFormulesT3(progression_.nbQuestions, arrayChoixCodeQR_, arrayTypeCalcul_);
    addQuestionT3();
    app_.numExoPourQRCode = 3;

    tween(e).to(Prop::Alpha, 1).duration(DureeOptions);
}

/*---- Questions ----*/

void ExerciceT3::addQuestionT3() {
    if (arrayQuestionsT3_.isEmpty()) return;
    debutQuestion();
    if (Node* p = noeud(QStringLiteral("correction"))) {
        Stage::current().killTweens(p);
        p->setAlpha(0);
    }
    avanceQuestion(CouleurQuestion);
    // The letters come from avanceQuestion just above, and the result's valeur is what validerExo3
    // compares the entry with.
    arrayReponse_ = generateur_->createTriangleRectangleT3(generateur_->lettre1, generateur_->lettre2,
                                                           generateur_->lettre3, question());
    setInfosT3();

    // The keypad's box is 330 wide around x 296, so it ends at 296 + 165 = 461.
    outils_.montreClavier(exercice_.get(), PlaceClavier);
    // Until the answer is validated: every click anywhere may have changed the entry, and the
    // switch between the keypad and the calculator answers.
    questionPortee().ecouteScene(PointerType::Click, [this](const PointerEvent&) { checkSaisieExo3(); });
    if (Node* s = noeud(QStringLiteral("btSwitchMode"))) {
        // validerExo3 hides this button, so it is shown again for the new question; look 1 goes
        // with the keypad just placed.
        s->setVisible(true);
        s->setLook(1);
        questionPortee().clic(s, [this] { switchModeEx3(); });
    }
}

void ExerciceT3::setInfosT3() {
    const GenerateurTriangle& g = *generateur_;
    const TriangleRectangle& t = *g.triangle();
    const QuestionTrigo& q = question();
    arrayNom_ = t.lettresTriees();
    if (TextField* t1 = champ(QStringLiteral("txt1")))
        t1->setText(QStringLiteral("Le triangle ") + arrayNom_ + QStringLiteral(" est rectangle en ") +
                    g.lettre2 + QLatin1Char('.'));
    TextField* t2 = champ(QStringLiteral("txt2"));
    TextField* t3 = champ(QStringLiteral("txt3"));
    TextField* t4 = champ(QStringLiteral("txt4"));
    TextField* t6 = champ(QStringLiteral("txt6"));
    if (!t2 || !t3) return;
    t2->setAutoSize(AutoSize::Left);
    t3->setAutoSize(AutoSize::Left);
    if (const auto cote = coteDemande(q)) {
        t2->setText(QStringLiteral("Calculer la longueur "));
        t3->setText(t.nom(*cote, Crochets::Non));
        if (t4) t4->setText(QString::fromUtf8("(Arrondir le résultat au dixième)"));
    } else {
        t2->setText(QStringLiteral("Calculer la mesure de l'angle "));
        t3->setText(t.nomAngle());
        if (t4) t4->setText(QString::fromUtf8("(Donner la valeur arrondie au degré)"));
    }
    // Each field starts where the one before ends, so the order is t2, t3, t6, and the hat waits
    // until t3 has its final x.
    placeApres(t3, t2);
    placeApres(t6, t3);
    if (q.angleDemande()) setChapeau(t3, CouleurChapeau);
}

/*---- Tools ----*/

void ExerciceT3::switchModeEx3() {
    const int look = outils_.changeOutil(exercice_.get(), PlaceClavier, PlaceCalculatrice);
    if (Node* s = noeud(QStringLiteral("btSwitchMode"))) s->setLook(look);
}

void ExerciceT3::checkSaisieExo3() {
    if (!exercice_) return;
    checkSaisie(outils_.affichage(), valider_, [this] { validerExo3(); });
}

/*---- Judging ----*/

bool ExerciceT3::estJuste(const QString& saisie, double attendu) {
    // With 5.3 expected, 5,3 and 5,30 are both right and 5,31 is wrong. The equality is exact,
    // with no tolerance, so the expected value has to be rounded already. The copy is needed
    // because replace changes its string in place.
    return textToNumber(QString(saisie).replace(QLatin1Char(','), QLatin1Char('.'))) == attendu;
}

void ExerciceT3::validerExo3() {
    const std::optional<QString> aJuger = saisieAJuger(outils_.affichage(), valider_);
    // With nothing to judge, the question stays open and its handlers live on.
    if (!aJuger) return;
    finQuestion();

    // The entry is kept before the tools go, since afficheSolution writes it beside the solution.
    const QString saisie = *aJuger;
    saisie_ = saisie;
    outils_.removeClavierNum();
    outils_.removeCalculatrice();

    dernierJuste_ = estJuste(saisie, arrayReponse_.valeur);
    if (dernierJuste_) ++progression_.score;
    // Share of right answers so far: 3 right after 4 questions give 0.75. The cast avoids an
    // integer division, which would give 0, and numQuestion is at least 1 here.
    const double r = static_cast<double>(progression_.score) / progression_.numQuestion;
    setIndexCompteur(noeud(QStringLiteral("compteur2")), r, chooseColor2(r), TexteCompteur::Pourcentage,
                     progression_);

    montre(noeud(QStringLiteral("btSwitchMode")), false);
    if (Node* p = noeud(QStringLiteral("correction"))) {
        p->setLook(dernierJuste_ ? 1 : 2);
        p->setAlpha(1);
    }
    // Shown for a right answer too, unlike the corrections of exercises 1 and 2.
    afficheSolution();
    arreteSurSuite([this] { suiteT3(); });
}

void ExerciceT3::afficheSolution() {
    Node* p = noeud(QStringLiteral("correction"));
    if (!p) return;
    const SolutionT3 s = solutionT3(*generateur_->triangle(), question(), arrayReponse_);
    for (int i = 1; i <= 5; ++i)
        if (auto* t = p->childAs<TextField>(QStringLiteral("txt%1").arg(i))) t->setText(s.panneau[i - 1]);
    art::apresEspaceFine(p->childAs<TextField>(QStringLiteral("txt3")),
                         p->childAs<TextField>(QStringLiteral("txt2")));
    for (int i : s.anglesPanneau)
        setChapeau(p->childAs<TextField>(QStringLiteral("txt%1").arg(i)), CouleurChapeau);

    Node* solution = p->child(QStringLiteral("solution"));
    if (!solution) return;
    art::lookSolutionT3(solution, s.look);
    auto champSolution = [solution](int i) {
        return solution->childAs<TextField>(QStringLiteral("txt%1").arg(i));
    };
    for (int i = 1; i <= 16; ++i)
        if (TextField* t = champSolution(i)) t->setText(s.solution[i - 1]);
    // A function's name and its angle, a thin space apart: cos DNC, cos (34°).
    auto suit = [&](int a, int b) { art::apresEspaceFine(champSolution(b), champSolution(a)); };
    if (s.look == 3) {
        suit(2, 1);
        Node* decor = solution->child(QStringLiteral("decor3"));
        if (auto* point = decor ? decor->childAs<TextField>(QStringLiteral("pointDeduit")) : nullptr)
            placeApres(point, champSolution(3));
    } else {
        suit(4, 5);
        suit(8, 9);
        if (s.look == 2) {
            // The denominator cos (37°) centred under its bar, as its numerator is.
            suit(12, 13);
            TextField *f = champSolution(12), *a = champSolution(13), *n = champSolution(11);
            if (f && a && n) {
                // With f at 100, a at 130 and 40 wide, the pair spans 70. If n is centred on 140,
                // dx is 140 - 35 - 100 = 5, and both fields move by it, which keeps the space
                // between them.
                const double largeur = a->x() + a->width() - f->x();
                const double dx = n->x() + n->width() / 2 - largeur / 2 - f->x();
                f->setX(f->x() + dx);
                a->setX(a->x() + dx);
            }
        }
    }
    // Hats come after the fields have moved, since they take their position from the field.
    for (int i : s.anglesSolution)
        setChapeau(champSolution(i), CouleurChapeau);
    // The unit follows the value; the pupil's answer follows them.
    if (s.look != 3) {
        // The value is in txt11 for look 1 and txt15 for look 2, with its unit in the next field.
        // The unit is placed first because the pupil's answer starts after it.
        const int valeur = s.look == 1 ? 11 : 15;
        placeApres(champSolution(valeur + 1), champSolution(valeur));
    }
    const int finResultat = s.look == 1 ? 12 : s.look == 2 ? 16 : 8;
    // In look 3 the sought value is an angle, so an entry of 34 is written 34°; the other looks
    // add no unit.
    art::ecritTaReponse(p, champSolution(finResultat),
                        saisie_ + (s.look == 3 ? QString::fromUtf8("°") : QString()));
}

void ExerciceT3::suiteT3() {
    questionSuivante([this] { addQuestionT3(); }, [this] { finExo3(); });
}

/*---- Report ----*/

void ExerciceT3::finExo3() {
    FinExercice::Parametres p;
    p.pointsParQuestion = 1;
    p.resultat.nbQuestions = progression_.nbQuestions;
    p.resultat.arrayChoixCodeQR = arrayChoixCodeQR_;
    p.resultat.arrayTypeCalcul = arrayTypeCalcul_;
    // With false, the panel fades without moving, matching addQuestionT3, which hides it by
    // opacity alone.
    ouvreBilan(std::move(p), false);
}
