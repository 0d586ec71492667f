/*
 * Builds the first exercise and runs its question loop. The constructor loads the screen and asks
 * the first question; a question then draws a triangle, writes its texts, shuffles the three side
 * names and hooks the selectors. Clicks fill array3Rep_, and once it holds no null entry the
 * validation opens and checkT1 counts the matches with nomJuste. The next button leads through
 * suiteT1 either to another question or to the report. The triangle must exist before the texts
 * and names are written, since both are read from the generator.
 */
#include "exercises/ExerciceT1.h"
#include "app/Appli.h"
#include "art/Fonds.h"
#include "art/TrigoEx1.h"
#include "exercises/FinExercice.h"
#include "geom/Grille.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "tools/Aides.h"

namespace {
constexpr double DureeRetour = 0.2, DureeChoix = 0.4;
} // namespace

ExerciceT1::ExerciceT1(Appli& app) : EcranExercice(app) {
    chargeExoT1();
}

ExerciceT1::~ExerciceT1() = default;

Node* ExerciceT1::selecteur(int k) const {
    return noeud(QStringLiteral("selecteur%1").arg(k));
}

Node* ExerciceT1::fondOption(int k, int n) const {
    Node* s = selecteur(k);
    return s ? s->child(QStringLiteral("f%1").arg(n)) : nullptr;
}

Node* ExerciceT1::texteOption(int k, int n) const {
    Node* s = selecteur(k);
    return s ? s->child(QStringLiteral("s%1").arg(n)) : nullptr;
}

QString ExerciceT1::nomJuste(int k) const {
    const GenerateurTriangle& g = *generateur_;
    return k == 1 ? g.coteAdjacent.nom : k == 2 ? g.coteOppose.nom : g.coteHypothenuse.nom;
}

/*---- Loading and questions ----*/

void ExerciceT1::chargeExoT1() {
    app_.chargeFond(art::fondT1());
    exercice_ = Ref<Node>(app_.chargeContenu(art::trigoEx1(), QStringLiteral("exercice")));
    creeGrille(480, 480, {-480, -205}, 7, 7);
    array3Rep_ = QStringList(3, QString());
    array3Selection_ = {};
    // demarre puts the question number at 0 and addQuestionT1 moves it to 1, so this call has to
    // come before the first question.
    demarre(NbQuestions, CouleurQuestion);

    addQuestionT1();
    app_.numExoPourQRCode = 1;
}

void ExerciceT1::addQuestionT1() {
    debutQuestion();
    cachePanneau();
    // The new letters are drawn here, so the triangle below has to be created after it, and the
    // texts and names after the triangle.
    avanceQuestion(CouleurQuestion);
    generateur_->createTriangleRectangle(generateur_->lettre1, generateur_->lettre2, generateur_->lettre3);
    setInfosT1();
    remplissageSelecteur();
    activeSelecteurs();
}

void ExerciceT1::setInfosT1() {
    const GenerateurTriangle& g = *generateur_;
    const TriangleRectangle& t = *g.triangle();
    if (TextField* t1 = champ(QStringLiteral("txt1")))
        t1->setText(QStringLiteral("Dans le triangle ") + t.lettresTriees() +
                    QStringLiteral(", rectangle en ") + g.lettre2 + QStringLiteral(" :"));
    // The studied angle has lettre1 as its vertex, hence the middle place: with A, B, C as the
    // three letters, the right angle is at B and the angle reads BAC.
    const QString angle = g.lettre2 + g.lettre1 + g.lettre3;
    for (auto [nomAngle, suite] : {std::pair{"txt2", "txt4"}, {"txt3", "txt5"}}) {
        TextField* a = champ(QString::fromLatin1(nomAngle));
        TextField* s = champ(QString::fromLatin1(suite));
        if (!a) continue;
        a->setAutoSize(AutoSize::Left);
        a->setText(angle);
        if (s) {
            s->setText(QStringLiteral(" est :"));
            placeApres(s, a);
        }
        // The hat is sized from the field's width, so the text has to be in place first.
        setChapeau(a, CouleurChapeau);
    }
}

void ExerciceT1::remplissageSelecteur() {
    const GenerateurTriangle& g = *generateur_;
    QList<QString> noms{g.coteAdjacent.nom, g.coteOppose.nom, g.coteHypothenuse.nom};
    // One shuffle serves the three selectors: option n shows the same name in each of them.
    melange(noms);
    for (int k = 1; k <= 3; ++k)
        for (int n = 1; n <= 3; ++n)
            if (auto* s = dynamic_cast<TextField*>(texteOption(k, n))) s->setText(noms[n - 1]);
}

/*---- Selectors ----*/

void ExerciceT1::activeSelecteurs() {
    initSelecteurs();
    for (int k = 1; k <= 3; ++k) {
        Node* s = selecteur(k);
        if (!s) continue;
        for (int n = 1; n <= 3; ++n)
            if (Node* bt = s->child(QStringLiteral("bt%1").arg(n)))
                questionPortee().clic(bt, [this, bt] { selectVal(bt); });
    }
}

void ExerciceT1::initSelecteurs() {
    for (int k = 1; k <= 3; ++k)
        for (int n = 1; n <= 3; ++n) {
            teinte(fondOption(k, n), OptionRepos, DureeRetour);
            teinte(texteOption(k, n), TexteRepos, DureeRetour);
        }
    // Null, not empty, marks a selector without a choice; checkSiArrayRepValide relies on it.
    array3Rep_ = QStringList(3, QString());
    array3Selection_ = {};
}

void ExerciceT1::selectVal(Node* bouton) {
    // The option number is the third character of the button's name, the selector's the tenth of its
    // own.
    if (!bouton || !bouton->parent()) return;
    const QString nomBouton = bouton->name(), nomSelecteur = bouton->parent()->name();
    if (nomBouton.size() < 3 || nomSelecteur.size() < 10) return;
    // With bt2 inside selecteur3, n is 2 and k is 3; a character that is not a digit gives -1 and
    // is refused below.
    const int n = nomBouton.at(2).digitValue(), k = nomSelecteur.at(9).digitValue();
    if (n < 1 || n > 3 || k < 1 || k > 3) return;

    teinte(fondOption(k, n), OptionChoisie, DureeChoix);
    teinte(texteOption(k, n), TexteChoisi, DureeChoix);
    auto* s = dynamic_cast<TextField*>(texteOption(k, n));
    array3Rep_[k - 1] = s ? s->text() : QString();
    array3Selection_[static_cast<size_t>(k - 1)] = n;
    checkSiArrayRepValide();
    for (int autre = 1; autre <= 3; ++autre) {
        if (autre == n) continue;
        teinte(fondOption(k, autre), OptionRepos, DureeChoix);
        teinte(texteOption(k, autre), TexteRepos, DureeChoix);
    }
}

void ExerciceT1::checkSiArrayRepValide() {
    for (const QString& r : array3Rep_)
        if (r.isNull()) return;
    // Once active, the button is left alone when a choice changes: checkT1 reads array3Rep_ at the
    // click, so the latest choices are judged.
    if (!valider_.estActif()) valider_.active([this] { checkT1(); });
}

/*---- Validation ----*/

void ExerciceT1::checkT1() {
    // Ends the selectors' handlers first, so that no click can change a choice while it is judged
    // and corrected.
    finQuestion();

    int justes = 0;
    for (int k = 1; k <= 3; ++k)
        if (array3Rep_[k - 1] == nomJuste(k)) ++justes;
    dernierCompte_ = justes;
    noteTroisParties(
        justes, [this] { afficheCorrectionT1(); }, [this] { suiteT1(); });
}

void ExerciceT1::afficheCorrectionT1() {
    for (int k = 1; k <= 3; ++k) {
        const int choisie = array3Selection_[static_cast<size_t>(k - 1)];
        const QString juste = nomJuste(k);
        if (array3Rep_[k - 1] == juste) {
            teinte(fondOption(k, choisie), OptionJuste, DureeChoix);
            continue;
        }
        teinte(fondOption(k, choisie), OptionFausse, DureeChoix);
        teinte(texteOption(k, choisie), TexteChoisi, DureeChoix);
        // The names were shuffled, so the right option is found by its text rather than by its
        // number.
        for (int n = 1; n <= 3; ++n) {
            auto* s = dynamic_cast<TextField*>(texteOption(k, n));
            if (!s || s->text() != juste) continue;
            teinte(fondOption(k, n), OptionJuste, DureeChoix);
            teinte(texteOption(k, n), TexteChoisi, DureeChoix);
        }
    }
}

void ExerciceT1::suiteT1() {
    questionSuivante([this] { addQuestionT1(); }, [this] { finExo1(); });
}

/*---- Report ----*/

void ExerciceT1::finExo1() {
    FinExercice::Parametres p;
    p.pointsParQuestion = 3;
    ouvreBilan(std::move(p));
}
