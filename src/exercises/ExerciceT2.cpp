/*
 * Builds the second exercise, where a trigonometric formula is put together from a ratio clicked
 * in a selector and two names dragged onto slots. The list of questions is drawn at loading, and
 * question() reads its current entry by number, so the number has to advance before a question's
 * data is used. Ratio clicks and label drops both fill array3Rep_, while recounts of the slots end
 * in apresRecompte, which opens or closes the validation. checkT2 compares the three entries with
 * arrayReponse_ place by place, and suiteT2 goes on to the next question or the report.
 */
#include "exercises/ExerciceT2.h"
#include "app/Appli.h"
#include "art/Fonds.h"
#include "art/TrigoEx2.h"
#include "exercises/FinExercice.h"
#include "exercises/ListesQuestions.h"
#include "geom/Grille.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "tools/Aides.h"
#include "tools/EtiquettesCibles.h"
#include "tools/InstancesCibles.h"

namespace {
constexpr double DureeRetour = 0.2, DureeChoix = 0.4;
constexpr Color OptionRepos = 0xB0C5E5, TexteRepos = 0x65748B, OptionChoisie = 0xA57EE8,
                TexteChoisi = 0xFFFFFF;
constexpr Color OptionJuste = 0xA0D468, OptionFausse = 0xFB6E53;
constexpr double HorsVue = 5000;
// Option n of the selector shows entry n - 1, and the correction turns an entry back into its
// option number, so both sides depend on this order.
const QStringList Rapports{"cos", "sin", "tan"};
} // namespace

ExerciceT2::ExerciceT2(Appli& app) : EcranExercice(app) {
    chargeExoT2();
}

// Defined here because the header only declares EtiquettesCibles, and the unique_ptr needs the
// complete type to destroy it.
ExerciceT2::~ExerciceT2() = default;

Node* ExerciceT2::fondOption(int n) const {
    Node* s = selecteur();
    return s ? s->child(QStringLiteral("f%1").arg(n)) : nullptr;
}

Node* ExerciceT2::texteOption(int n) const {
    Node* s = selecteur();
    return s ? s->child(QStringLiteral("s%1").arg(n)) : nullptr;
}

/*---- Loading and questions ----*/

void ExerciceT2::chargeExoT2() {
    app_.chargeFond(art::fondT2());
    exercice_ = Ref<Node>(app_.chargeContenu(art::trigoEx2(), QStringLiteral("exercice")));
    creeGrille(480, 480, {-480, -205}, 7, 7);
    array3Rep_ = QStringList(3, QString());
    array3Selection_ = {};
    arrayReponse_.clear();
    arrayCible_ = {false, false};
    for (int n = 1; n <= 3; ++n)
        if (Node* e = noeud(QStringLiteral("etiquette%1").arg(n))) e->setMouseChildren(false);
    demarre(NbQuestions, CouleurQuestion);

    arrayQuestionsT2_ = listes::choixFormulesT2();
    addQuestionT2();
    app_.numExoPourQRCode = 2;
}

void ExerciceT2::addQuestionT2() {
    debutQuestion();
    if (TextField* t4 = champ(QStringLiteral("txt4"))) t4->setColor(RapportIndecis);
    if (Node* l = noeud(QStringLiteral("correctLigneTrigo"))) l->setAlpha(0);

    for (int n = 1; n <= 3; ++n)
        if (Node* e = noeud(QStringLiteral("etiquette%1").arg(n))) {
            // A tween still moving the label would carry it off again after setPos. The three
            // labels return to y 88, 144 and 200, also from the far x where a correction may have
            // put them.
            Stage::current().killTweens(e);
            e->setPos(425, 88 + 56 * (n - 1));
        }
    for (int k = 1; k <= 2; ++k)
        if (Node* c = noeud(QStringLiteral("cible%1").arg(k))) c->setLook(1);
    arrayCible_ = {false, false};

    cachePanneau();
    // Raises numQuestion, so question() below reads the new entry: at 1 it is entry 0. Called
    // earlier, question() would ask for entry -1 on the first question.
    avanceQuestion(CouleurQuestion);
    arrayReponse_ = generateur_->createTriangleRectangleT2(generateur_->lettre1, generateur_->lettre2,
                                                           generateur_->lettre3, question());
    setInfosT2();
    remplissageSelecteurT2();
    activeSelecteursT2();
}

void ExerciceT2::setInfosT2() {
    const GenerateurTriangle& g = *generateur_;
    const TriangleRectangle& t = *g.triangle();
    const QuestionTrigo& q = question();
    if (TextField* t1 = champ(QStringLiteral("txt1")))
        t1->setText(QStringLiteral("Le triangle ") + t.lettresTriees() +
                    QStringLiteral(" est rectangle en ") + g.lettre2 + QLatin1Char('.'));
    const QString angle = g.lettre2 + g.lettre1 + g.lettre3;
    TextField* t2 = champ(QStringLiteral("txt2"));
    TextField* t3 = champ(QStringLiteral("txt3"));
    if (t2 && t3) {
        t2->setAutoSize(AutoSize::Left);
        t3->setAutoSize(AutoSize::Left);
        if (const auto cote = coteDemande(q)) {
            t2->setText(QStringLiteral("la longueur "));
            t3->setText(t.nom(*cote, Crochets::Non));
        } else {
            t2->setText(QStringLiteral("la mesure de l'angle"));
            t3->setText(angle);
        }
        // A text that does not end with its own space is followed by one.
        placeApres(t3, t2);
        // "la longueur " ends with a space and gets no shift; "la mesure de l'angle" does not, so
        // at size 20 the field moves 5 further right.
        if (!t2->text().endsWith(QLatin1Char(' '))) t3->setX(t3->x() + t2->size() * 0.25);
        // The hat is placed from the field's x, so it has to wait until the shift above is done.
        if (q.angleDemande()) setChapeau(t3, CouleurChapeau);
    }
    // Back to the placeholder: apresRecompte takes any other text here as a chosen ratio.
    if (TextField* t4 = champ(QStringLiteral("txt4"))) t4->setText(RapportVide);
    if (TextField* t5 = champ(QStringLiteral("txt5"))) {
        t5->setAutoSize(AutoSize::Left);
        t5->setText(angle);
        setChapeau(t5, CouleurChapeau);
    }
}

void ExerciceT2::remplissageSelecteurT2() {
    for (int n = 1; n <= 3; ++n)
        if (auto* s = dynamic_cast<TextField*>(texteOption(n))) s->setText(Rapports[n - 1]);
    const GenerateurTriangle& g = *generateur_;
    QList<QString> noms{g.coteAdjacent.nom, g.coteOppose.nom, g.coteHypothenuse.nom};
    melange(noms);
    // Kept because activeSelecteursT2 hands the same list, in label order, to the drag and drop.
    nomsEtiquettes_ = QStringList(noms);
    for (int n = 1; n <= 3; ++n)
        if (Node* e = noeud(QStringLiteral("etiquette%1").arg(n)))
            if (auto* val = e->childAs<TextField>(QStringLiteral("val")))
                val->setText(nomsEtiquettes_[n - 1]);
}

/*---- Ratio and slots ----*/

void ExerciceT2::activeSelecteursT2() {
    initSelecteursT2();
    if (Node* s = selecteur())
        for (int n = 1; n <= 3; ++n)
            if (Node* bt = s->child(QStringLiteral("bt%1").arg(n)))
                questionPortee().clic(bt, [this, bt] { selectValT2(bt); });

    DescriptionCibles d = descriptionT2();
    d.textes = nomsEtiquettes_;
    // The old object is destroyed before the new one is built; the assignment alone would build
    // the new one while the old still held its hooks on the same labels.
    etiquettes_.reset();
    etiquettes_ = std::make_unique<EtiquettesCibles>(exercice_.get(), noeud(QStringLiteral("btValider")),
                                                     std::move(d), nullptr);
    // The name is recorded at the drop and never read again.
    etiquettes_->surDepot = [this](int k, const QString& texte) {
        if (k == 1 || k == 2) array3Rep_[k] = texte;
    };
    etiquettes_->apresRecompte = [this](const std::vector<bool>& occupation) { apresRecompte(occupation); };
}

void ExerciceT2::initSelecteursT2() {
    for (int n = 1; n <= 3; ++n) {
        teinte(fondOption(n), OptionRepos, DureeRetour);
        teinte(texteOption(n), TexteRepos, DureeRetour);
    }
    array3Rep_ = QStringList(3, QString());
    array3Selection_ = {};
}

void ExerciceT2::desactiveSelecteursT2() {
    // The labels stay where they lie; only their hooks go (the ratio's go with the question's scope).
    etiquettes_.reset();
}

void ExerciceT2::selectValT2(Node* bouton) {
    if (!bouton) return;
    const QString nom = bouton->name();
    const int n = nom.size() >= 3 ? nom.at(2).digitValue() : 0;
    if (n < 1 || n > 3) return;
    teinte(fondOption(n), OptionChoisie, DureeChoix);
    teinte(texteOption(n), TexteChoisi, DureeChoix);
    auto* s = dynamic_cast<TextField*>(texteOption(n));
    array3Rep_[0] = s ? s->text() : QString();
    array3Selection_[0] = n;
    // The ratio's text has to be written before the recount, because apresRecompte reads this
    // field to tell whether a ratio is chosen.
    if (TextField* t4 = champ(QStringLiteral("txt4"))) t4->setText(array3Rep_[0]);
    for (int autre = 1; autre <= 3; ++autre) {
        if (autre == n) continue;
        teinte(texteOption(autre), TexteRepos, DureeChoix);
        // The recount waits for the 0.4 s fade of the two options not chosen, so the validation
        // may open only then; tantQueVivante drops it if the question's scope has ended meanwhile.
        if (Node* f = fondOption(autre))
            tween(f).tint(OptionRepos, 1).duration(DureeChoix).then(questionPortee().tantQueVivante([this] {
                checkCibles();
            }));
    }
}

std::array<bool, 2> ExerciceT2::checkCibles() {
    // The recount of the slots ends in apresRecompte.
    if (etiquettes_) etiquettes_->checkCibles();
    return arrayCible_;
}

void ExerciceT2::apresRecompte(const std::vector<bool>& occupation) {
    // A list shorter than two leaves the absent slots counted as free.
    arrayCible_ = {occupation.size() > 0 && occupation[0], occupation.size() > 1 && occupation[1]};
    TextField* t4 = champ(QStringLiteral("txt4"));
    const bool rapportChoisi = t4 && t4->text() != RapportVide;
    // Works both ways: with sin chosen and slots {true, false} the button goes inactive, and it
    // opens again when the second slot is filled.
    valider_.regle(rapportChoisi && arrayCible_[0] && arrayCible_[1], [this] { checkT2(); });
}

/*---- Validation ----*/

void ExerciceT2::checkT2() {
    // The drag hooks are not part of the question's scope, so finQuestion does not end them; they
    // are released here.
    desactiveSelecteursT2();
    finQuestion();

    int points = 0;
    // Judged by place: the right ratio with numerator and denominator swapped earns 1 point, since
    // both names then differ from what their place expects.
    for (int i = 0; i < 3; ++i)
        if (i < arrayReponse_.size() && array3Rep_[i] == arrayReponse_[i]) ++points;
    dernierCompte_ = points;
    noteTroisParties(
        points, [this] { afficheCorrectionT2(); }, [this] { suiteT2(); });
}

void ExerciceT2::afficheCorrectionT2() {
    for (int n = 1; n <= 3; ++n)
        if (Node* e = noeud(QStringLiteral("etiquette%1").arg(n))) {
            Stage::current().killTweens(e);
            e->setX(HorsVue);
        }

    const int choisie = array3Selection_[0];
    TextField* t4 = champ(QStringLiteral("txt4"));
    if (array3Rep_[0] == arrayReponse_.value(0)) {
        teinte(fondOption(choisie), OptionJuste, DureeChoix);
        if (t4) t4->setColor(RapportJuste);
    } else {
        teinte(fondOption(choisie), OptionFausse, DureeChoix);
        teinte(texteOption(choisie), TexteChoisi, DureeChoix);
        if (t4) t4->setColor(RapportFaux);
        if (Node* l = noeud(QStringLiteral("correctLigneTrigo"))) {
            if (auto* val = l->childAs<TextField>(QStringLiteral("val")))
                val->setText(arrayReponse_.value(0));
            l->setAlpha(1);
        }
        // For sin, indexOf gives 1 and the option is 2.
        const int juste = static_cast<int>(Rapports.indexOf(arrayReponse_.value(0))) + 1;
        teinte(fondOption(juste), OptionJuste, DureeChoix);
        teinte(texteOption(juste), TexteChoisi, DureeChoix);
    }

    for (int k = 1; k <= 2; ++k) {
        Node* c = noeud(QStringLiteral("cible%1").arg(k));
        if (!c) continue;
        auto* val1 = c->childAs<TextField>(QStringLiteral("val1"));
        auto* val2 = c->childAs<TextField>(QStringLiteral("val2"));
        const QString juste = arrayReponse_.value(k);
        if (array3Rep_[k] == juste) {
            c->setLook(2);
            if (val1) val1->setText(juste);
        } else {
            // A wrong slot gets two texts, the pupil's name in val1 and the expected one in val2;
            // a right slot needs val1 alone.
            c->setLook(3);
            if (val1) val1->setText(array3Rep_[k]);
            if (val2) val2->setText(juste);
        }
    }
}

void ExerciceT2::suiteT2() {
    questionSuivante([this] { addQuestionT2(); }, [this] { finExo2(); });
}

/*---- Report ----*/

void ExerciceT2::finExo2() {
    FinExercice::Parametres p;
    p.pointsParQuestion = 3;
    p.position = {-515, -214};
    p.largeur = 1030;
    ouvreBilan(std::move(p));
}
