#include "exercises/ExerciceT3.h"
#include "EcranFixture.h"
#include "art/OptionsT3.h"
#include "exercises/FinExercice.h"
#include "exercises/SolutionT3.h"
#include "geom/Angle.h"
#include "geom/Segment.h"
#include "parsers/Numbers.h"
#include "tools/Aides.h"
#include <QRegularExpression>
#include <set>

namespace {

class ExerciceT3Test : public EcranFixture<ExerciceT3, 12> {
  protected:
    explicit ExerciceT3Test(std::uint64_t graine = 7, int w = 1024, int hauteur = 768)
        : EcranFixture(graine, w, hauteur) {}
    Node* opt(const QString& chemin) const { return enfant("options", chemin); }
    bool allumee(const QString& bascule) const { return opt(bascule + "/c1")->alpha() >= 0.5; }
    void clic(const QString& n, double attente = 0.4) {
        clicSur(opt(n));
        h.advance(attente);
    }
    void commence() {
        clicSur(opt("btValider"));
        h.advance(0.5);
    }
    // Types on the keypad.
    void tape(const QString& texte) {
        for (QChar c : texte)
            h.click(c == ',' ? QStringLiteral("exercice/clavier/bt11")
                             : QStringLiteral("exercice/clavier/bt") + c);
    }
    // Types on the calculator's keys (digits, comma, the four operations, parentheses, cos, sin, tan).
    void calcule(const QString& expression) {
        const QString ops = QString::fromUtf8("()+-×÷,");
        for (qsizetype i = 0; i < expression.size(); ++i) {
            const QChar c = expression[i];
            QString touche;
            if (c.isDigit())
                touche = QStringLiteral("bt") + c;
            else if (ops.contains(c))
                touche = QStringLiteral("bt%1").arg(10 + ops.indexOf(c));
            else {
                const QString f = expression.mid(i, 3);
                touche = QStringLiteral("bt%1").arg(17 + QStringList{"cos", "sin", "tan"}.indexOf(f));
                i += 3; // the key also types the parenthesis that follows in the expression
            }
            h.click("exercice/calculatrice/" + touche);
        }
        h.click("exercice/calculatrice/btEXE");
    }
    double attendu() const { return ecran->arrayReponse().valeur; }
    bool valideActif() {
        return h.look("exercice/btValider") == 2 && h.find("exercice/btValider")->mouseEnabled();
    }
    void valide() {
        h.click("exercice/btValider");
        h.frames(2);
    }
    void suivant() {
        h.click("exercice/btSuite");
        h.frames(1);
    }
};

} // namespace

TEST(ExerciceT3, jugementExactApresArrondi) {
    struct Cas {
        double attendu;
        const char* saisie;
        bool juste;
    } cas[] = {
        {6.8, "6,8", true},
        {6.8, "6,80", true},
        {6.8, "6,9", false},
        {6.8, "6,79", false},
        {6.8, "7", false},
        {37, "37", true},
        {37, "37,0", true},
        {37, "36,87", false},
        // A value copied unrounded from the calculator.
        {8, "7,986355100472928", false},
        {10.2, "10,2", true},
        {0.3, "0,3", true},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ExerciceT3::estJuste(c.saisie, c.attendu), c.juste) << c.saisie;
}

// The worked solution of a triangle KBT right-angled at B, with KB = 8.5, BT = 6, KT = 10.4 and the
// angle BKT of 35° (worked by hand: 10.4 × cos 35° = 8.52, 6 ÷ sin 35° = 10.46, 6 ÷ tan 35° = 8.57,
// 6 ÷ 10.4 = 0.57692, arc sin of it 35.2°). Looks 1 and 2 write numbers with a comma, look 3 with a
// point.
TEST(SolutionT3, textesDesTroisLooks) {
    const TriangleRectangle t({"K", "B", "T"}, -4.5, -3, 4, 3, 0);
    ASSERT_EQ(t.angle1(), 35);
    ASSERT_EQ(t.longueur(Cote::Hypotenuse), 10.4);
    const QString u = " u.l.";
    struct Cas {
        QuestionTrigo q;
        int look;
        std::vector<std::pair<int, QString>> champs;
    } cas[] = {
        {{"cos", 1, "adj"},
         1,
         {{1, "Calcul de KB :"},
          {2, "KB"},
          {3, "KT"},
          {4, "cos"},
          {5, "BKT"},
          {6, "KB"},
          {7, "10,4"},
          {8, "cos"},
          {9, "(35°)"},
          {10, "KB"},
          {11, "8,5"},
          {12, u}}},
        {{"tan", 1, "opp"},
         1,
         {{1, "Calcul de BT :"}, {2, "BT"}, {3, "KB"}, {4, "tan"}, {6, "BT"}, {7, "8,5"}, {11, "6"}}},
        {{"sin", 1, "hyp"},
         2,
         {{1, "Calcul de KT :"},
          {2, "BT"},
          {3, "KT"},
          {4, "sin"},
          {5, "BKT"},
          {6, "6"},
          {7, "KT"},
          {8, "sin"},
          {9, "(35°)"},
          {10, "KT"},
          {11, "6"},
          {12, "sin"},
          {13, "(35°)"},
          {14, "KT"},
          {15, "10,5"},
          {16, u}}},
        {{"tan", 1, "adj"}, 2, {{1, "Calcul de KB :"}, {6, "6"}, {7, "KB"}, {15, "8,6"}}},
        {{"sin", 2, "angle"},
         3,
         {{1, "BKT"}, {2, "sin"}, {3, "BKT"}, {4, "6"}, {5, "10.4"}, {6, "0.5769"}, {7, "BKT"}, {8, "35°"}}},
        {{"cos", 2, "angle"}, 3, {{4, "8.5"}, {5, "10.4"}, {6, "0.8173"}, {8, "35°"}}},
    };
    for (const Cas& c : cas) {
        const SolutionT3 s = solutionT3(t, c.q, reponseT3(t, c.q));
        const QString quoi = c.q.rapport + " " + c.q.demande;
        EXPECT_EQ(s.panneau, QStringList({"Dans le triangle BKT, rectangle en B, on a :", c.q.rapport, "BKT",
                                          t.nom(numerateur(c.q.rapport), Crochets::Non),
                                          t.nom(denominateur(c.q.rapport), Crochets::Non)}))
            << quoi.toStdString();
        EXPECT_EQ(s.look, c.look) << quoi.toStdString();
        for (const auto& [i, texte] : c.champs)
            EXPECT_EQ(s.solution[i - 1], texte) << quoi.toStdString() << " txt" << i;
    }
}

TEST_F(ExerciceT3Test, optionsParDefaut) {
    EXPECT_EQ(ecran->progression().nbQuestions, 6);
    EXPECT_EQ(ecran->arrayFormules(), (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(ecran->arrayTypeCalcul(), (std::vector<int>{1, 1}));
    EXPECT_DOUBLE_EQ(opt("q6/coche")->width(), art::OptionsCocheChoisie);
    EXPECT_DOUBLE_EQ(opt("q3/coche")->width(), art::OptionsCocheIdle);
    EXPECT_EQ(teinte(opt("q6/val")), ExerciceT3::Choisi);
    EXPECT_EQ(teinte(opt("q9/val")), ExerciceT3::Repos);
    EXPECT_EQ(opt("btValider")->look(), 2);
    for (const char* n : {"f1", "f2", "f3", "c1", "c2"})
        EXPECT_TRUE(allumee(n)) << n;
    EXPECT_EQ(texte(opt("q12/val")), "Douze");
    EXPECT_EQ(texte(opt("f3/val")), "Tangente");
    EXPECT_EQ(texte(opt("c1/val")), QString::fromUtf8("Longueur d'un côté"));
}

TEST_F(ExerciceT3Test, optionsRefusentAucunRapportOuAucunType) {
    clic("f1");
    clic("f2");
    EXPECT_EQ(opt("btValider")->look(), 2);
    clic("f3");
    EXPECT_EQ(ecran->arrayFormules(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(opt("btValider")->look(), 1);
    for (const char* n : {"f1", "f2", "f3"}) {
        EXPECT_FALSE(allumee(n));
        EXPECT_EQ(teinte(opt(QString::fromLatin1(n) + "/g")), ExerciceT3::Eteint);
        EXPECT_EQ(teinte(opt(QString::fromLatin1(n) + "/d")), ExerciceT3::Repos);
    }
    commence();
    EXPECT_EQ(h.find("exercice"), nullptr);
    clic("f2");
    EXPECT_EQ(opt("btValider")->look(), 2);
    EXPECT_EQ(teinte(opt("f2/d")), ExerciceT3::Choisi);
    clic("c1");
    clic("c2");
    EXPECT_EQ(opt("btValider")->look(), 1);
    clic("c2");
    EXPECT_EQ(opt("btValider")->look(), 2);

    // The count: only the last click counts, exactly one shows selected.
    clic("q12");
    clic("q3");
    clic("q9");
    EXPECT_EQ(ecran->progression().nbQuestions, 9);
    for (const char* q : {"q3", "q6", "q12"})
        EXPECT_DOUBLE_EQ(opt(QString::fromLatin1(q) + "/coche")->width(), art::OptionsCocheIdle);
    EXPECT_DOUBLE_EQ(opt("q9/coche")->width(), art::OptionsCocheChoisie);

    commence();
    EXPECT_EQ(ecran->arrayChoixCodeQR(), QStringList({"sin"}));
    ASSERT_EQ(ecran->arrayQuestionsT3().size(), 9);
    for (const QuestionTrigo& q : ecran->arrayQuestionsT3())
        EXPECT_EQ(q, (QuestionTrigo{"sin", 2, "angle"}));
    EXPECT_EQ(h.text("exercice/compteur1/val"), "1/9");
}

// A toggle's state is read from its look: a second click early in the fade sees the toggle as it
// still looks, so both clicks turn it the same way, and flag and look stay in step.
TEST_F(ExerciceT3Test, doubleClicPendantLeFondu) {
    clicSur(opt("f1"));
    h.frames(3);
    clicSur(opt("f1")); // "on" still shows at nearly full opacity
    h.advance(0.5);
    EXPECT_FALSE(allumee("f1"));
    EXPECT_EQ(ecran->arrayFormules()[0], 0);
    clicSur(opt("f1"));
    h.advance(0.1);
    clicSur(opt("f1")); // "on" at a third of its opacity: still read as off
    h.advance(0.5);
    EXPECT_TRUE(allumee("f1"));
    EXPECT_EQ(ecran->arrayFormules()[0], 1);
}

TEST_F(ExerciceT3Test, quitterLesOptions) {
    clic("btQuitter");
    h.frames(2);
    EXPECT_EQ(h.screen(), 2);
    EXPECT_EQ(h.find("options"), nullptr);
}

TEST_F(ExerciceT3Test, saisiePreteEtChangementDOutil) {
    commence();
    EXPECT_EQ(h.app().numExoPourQRCode, 3);
    EXPECT_EQ(h.find("options"), nullptr);
    EXPECT_EQ(h.text("exercice/clavier/affichage"), "?");
    h.clickAt(20, 700);
    EXPECT_FALSE(valideActif());
    tape("12,");
    EXPECT_FALSE(valideActif());
    tape("5");
    EXPECT_TRUE(valideActif());

    // The calculator starts empty: what was typed is lost, validation inactive again.
    h.click("exercice/btSwitchMode");
    EXPECT_EQ(h.look("exercice/btSwitchMode"), 2);
    EXPECT_EQ(h.find("exercice/clavier"), nullptr);
    EXPECT_EQ(h.text("exercice/calculatrice/affichage"), "0");
    EXPECT_FALSE(valideActif());
    calcule("2+3");
    EXPECT_TRUE(valideActif());
    h.click("exercice/calculatrice/bt12");
    EXPECT_FALSE(valideActif()); // "5+" is not evaluated
    h.click("exercice/calculatrice/btEXE");
    EXPECT_EQ(h.text("exercice/calculatrice/affichage"), Calculatrice::TexteErreur);
    EXPECT_FALSE(valideActif());
    h.click("exercice/btSwitchMode");
    EXPECT_EQ(h.look("exercice/btSwitchMode"), 1);
    EXPECT_EQ(h.text("exercice/clavier/affichage"), "?");
    EXPECT_FALSE(valideActif());
    // The calculator's node is 330.1 × 470 and the keypad's 330 × 367.6, as the page lays them out.
    EXPECT_NEAR(h.find("exercice/clavier")->width(), 330, 1e-9);
    EXPECT_NEAR(h.find("exercice/clavier")->height(), 367.6, 1e-9);
}

TEST_F(ExerciceT3Test, uneSaisieQuiNEstPlusPreteNEstPasJugee) {
    commence();
    tape("12");
    ASSERT_TRUE(valideActif());
    // The comma key types on its press; released off it, no click reaches the screen-wide check.
    const QPointF virgule = h.centre("exercice/clavier/bt11");
    h.pressAt(virgule.x(), virgule.y());
    h.releaseAt(20, 700);
    ASSERT_EQ(h.text("exercice/clavier/affichage"), "12,");
    valide();
    EXPECT_EQ(ecran->progression().numQuestion, 1);
    EXPECT_NE(h.find("exercice/clavier"), nullptr) << "the question goes on: nothing was judged";
    EXPECT_FALSE(h.visible("exercice/btSuite"));
    EXPECT_FALSE(valideActif()) << "the check puts the button right";
    tape("5");
    EXPECT_TRUE(valideActif());
}

TEST_F(ExerciceT3Test, figureEtEnonceSelonLaQuestion) {
    commence();
    int longueurs = 0, angles = 0;
    for (int q = 1; q <= 6; ++q) {
        const GenerateurTriangle& g = *ecran->generateur();
        const TriangleRectangle& t = *g.triangle();
        const QuestionTrigo& question = ecran->question();
        EXPECT_EQ(texte(enfant("exercice", "txt1")),
                  "Le triangle " + t.lettresTriees() + " est rectangle en " + g.lettre2 + ".");
        EXPECT_EQ(ecran->arrayNom(), t.lettresTriees());
        EXPECT_EQ(g.angle1, t.angle1());
        EXPECT_EQ(ecran->arrayReponse().demande, question.demande);
        EXPECT_EQ(ecran->arrayReponse().valeur, reponseT3(t, question).valeur);
        // The studied angle's mark, drawn first, shows its measure only for a length question.
        Angle* etudie = g.grille()->arrayAngle().front();
        const auto* mesure = etudie->childAs<TextField>("_tf");
        QStringList montrees;
        for (Segment* s : g.grille()->arraySegment())
            if (auto* tf = s->childAs<TextField>("_tf")) montrees << tf->text();
        if (question.angleDemande()) {
            ++angles;
            EXPECT_EQ(texte(enfant("exercice", "txt2")), "Calculer la mesure de l'angle ");
            EXPECT_EQ(texte(enfant("exercice", "txt3")), t.nomAngle());
            EXPECT_EQ(texte(enfant("exercice", "txt4")),
                      QString::fromUtf8("(Donner la valeur arrondie au degré)"));
            EXPECT_EQ(mesure, nullptr);
            EXPECT_EQ(montrees.size(), 2);
        } else {
            ++longueurs;
            EXPECT_EQ(texte(enfant("exercice", "txt2")), "Calculer la longueur ");
            EXPECT_EQ(texte(enfant("exercice", "txt4")),
                      QString::fromUtf8("(Arrondir le résultat au dixième)"));
            ASSERT_NE(mesure, nullptr);
            // The measure on the mark is angle1, the angle the expected value is computed from.
            EXPECT_EQ(mesure->text(), QString::number(g.angle1) + QString::fromUtf8("°"));
            EXPECT_EQ(montrees, QStringList{numberToText(t.longueur(cotesConnus(question).front()))});
        }
        tape(texteVirgule(attendu()));
        valide();
        EXPECT_TRUE(ecran->dernierJuste());
        suivant();
    }
    EXPECT_EQ(longueurs, 4);
    EXPECT_EQ(angles, 2);
}

TEST_F(ExerciceT3Test, jugementEtSolution) {
    clic("q3");
    commence();
    // Right on the keypad.
    tape(texteVirgule(attendu()));
    valide();
    EXPECT_TRUE(ecran->dernierJuste());
    EXPECT_EQ(h.look("exercice/correction"), 1);
    EXPECT_EQ(h.find("exercice/correction")->alpha(), 1);
    EXPECT_EQ(h.find("exercice/clavier"), nullptr);
    EXPECT_FALSE(h.visible("exercice/btSwitchMode"));
    EXPECT_FALSE(h.visible("exercice/btQuitter"));
    EXPECT_TRUE(h.visible("exercice/btSuite"));
    const SolutionT3 s =
        solutionT3(*ecran->generateur()->triangle(), ecran->question(), ecran->arrayReponse());
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(texte(enfant("exercice", QStringLiteral("correction/txt%1").arg(i))), s.panneau[i - 1]);
    EXPECT_EQ(enfant("exercice", "correction/solution")->look(), s.look);
    // The fields of the look shown are the solution's own, as a path names them; those of the other
    // looks are hidden.
    const int champs = s.look == 1 ? 12 : s.look == 2 ? 16 : 8;
    for (int i = 1; i <= 16; ++i) {
        const QString chemin = QStringLiteral("exercice/correction/solution/txt%1").arg(i);
        if (i <= champs) {
            EXPECT_EQ(h.text(chemin), s.solution[i - 1]) << i;
            EXPECT_TRUE(h.visible(chemin)) << i;
        } else if (h.find(chemin)) {
            EXPECT_FALSE(h.visible(chemin)) << i;
        }
    }
    suivant();

    // Wrong on the calculator, the value copied unrounded.
    h.click("exercice/btSwitchMode");
    calcule("1÷7");
    EXPECT_TRUE(valideActif());
    valide();
    EXPECT_FALSE(ecran->dernierJuste());
    EXPECT_EQ(h.look("exercice/correction"), 2);
    EXPECT_EQ(h.find("exercice/calculatrice"), nullptr);
    EXPECT_EQ(h.text("exercice/compteur2/val"), "50%");
    suivant();
    // Every question starts with the keypad.
    EXPECT_NE(h.find("exercice/clavier"), nullptr);
    EXPECT_EQ(h.look("exercice/btSwitchMode"), 1);
    EXPECT_EQ(h.find("exercice/correction")->alpha(), 0);

    // 2 right of 3: 67 %, in the 60 to 80 % colour of chooseColor2.
    tape(texteVirgule(attendu()));
    valide();
    EXPECT_EQ(h.text("exercice/compteur2/val"), "67%");
    EXPECT_EQ(disque("compteur2"), chooseColor2(2.0 / 3));
    EXPECT_EQ(disque("compteur1"), ExerciceT3::CouleurQuestion);
    suivant();
    ASSERT_NE(ecran->finExo(), nullptr);
    EXPECT_EQ(ecran->finExo()->scoreFinal(), 0.67);
}

namespace {

// Where a text of the answer panel is drawn, in the panel's frame (a field's box less its gutters),
// and what it shows.
QRectF zone(const Node* n, const Node* panneau) {
    const QRectF b = n->bounds(panneau);
    if (!dynamic_cast<const TextField*>(n)) return b;
    return b.adjusted(TextField::Gutter, TextField::Gutter, -TextField::Gutter, -TextField::Gutter);
}
std::string quoi(const Node* n) {
    const auto* t = dynamic_cast<const TextField*>(n);
    return (t ? t->text() : n->name()).toStdString();
}

bool champReponse(const Node* n) {
    return n->name().startsWith(QStringLiteral("taReponse"));
}

// The texts and bars the panel shows now: those of the worked solution (`reponse` false) or the
// fields of the pupil's answer (`reponse` true).
std::vector<const Node*> traceDuPanneau(const Node* n, bool reponse) {
    std::vector<const Node*> r;
    for (const auto& c : n->children()) {
        if (!c->shown() || champReponse(c.get()) != reponse) continue;
        if (auto* t = dynamic_cast<const TextField*>(c.get())) {
            if (!t->text().isEmpty()) r.push_back(t);
        } else if (c->name() == QStringLiteral("barre")) {
            r.push_back(c.get());
        } else if (!reponse) {
            for (const Node* d : traceDuPanneau(c.get(), false))
                r.push_back(d);
        }
    }
    return r;
}

// Everything the answer panel shows lies inside it, and nothing overlaps anything else.
void rienNeSeChevauche(const Node* panneau, const std::string& cas) {
    std::vector<const Node*> tout = traceDuPanneau(panneau, false);
    for (const Node* n : traceDuPanneau(panneau, true))
        tout.push_back(n);
    const QRectF dedans(0, 0, panneau->width(), panneau->height());
    for (size_t i = 0; i < tout.size(); ++i) {
        EXPECT_TRUE(dedans.contains(zone(tout[i], panneau))) << cas << ": " << quoi(tout[i]);
        for (size_t j = i + 1; j < tout.size(); ++j)
            EXPECT_FALSE(zone(tout[i], panneau).intersects(zone(tout[j], panneau)))
                << cas << ": " << quoi(tout[i]) << " over " << quoi(tout[j]);
    }
}

} // namespace

// The pupil's answer is shown beside the worked solution, whole and apart from it, in every look:
// a short answer and a long one, copied unrounded from the calculator.
TEST_F(ExerciceT3Test, laReponseDeLElevePresDeLaSolutionSansLaCouvrir) {
    commence();
    std::set<int> looks;
    for (int q = 1; q <= 6; ++q) {
        const bool longue = q % 2 == 1;
        if (longue) {
            h.click("exercice/btSwitchMode");
            calcule("1÷7");
        } else {
            tape("7,5");
        }
        const QString saisie =
            h.text(longue ? "exercice/calculatrice/affichage" : "exercice/clavier/affichage");
        valide();
        const Node* panneau = h.need("exercice/correction");
        const int look = enfant("exercice", "correction/solution")->look();
        looks.insert(look);
        const std::string cas = QStringLiteral("look %1, %2").arg(look).arg(saisie).toStdString();
        // Read as one text, blanks aside: on one line, or the caption over the value.
        QString lu;
        for (const Node* n : traceDuPanneau(panneau, true)) {
            lu += dynamic_cast<const TextField*>(n)->text();
            EXPECT_GE(dynamic_cast<const TextField*>(n)->size(), 16) << cas;
        }
        auto sansBlancs = [](QString t) {
            return t.remove(QRegularExpression(QStringLiteral("[\\s\\x{00A0}]")));
        };
        EXPECT_TRUE(lu.startsWith(QString::fromUtf8("Ta réponse\u00A0:"))) << cas;
        EXPECT_EQ(
            sansBlancs(lu).toStdString(),
            sansBlancs(QString::fromUtf8("Ta réponse :") + saisie + (look == 3 ? "°" : "")).toStdString())
            << cas;
        rienNeSeChevauche(panneau, cas);
        suivant();
    }
    EXPECT_EQ(looks, (std::set<int>{1, 2, 3}));
}

namespace {

// Exercise 3 played with a given seed.
class ExerciceT3Graine : public ExerciceT3Test, public ::testing::WithParamInterface<int> {
  protected:
    ExerciceT3Graine() : ExerciceT3Test(static_cast<std::uint64_t>(GetParam())) {}
};

} // namespace

// Over twelve questions of twenty runs, the worked solution and the pupil's answer (right, wrong and
// short, or copied unrounded from the calculator) stay inside the panel and apart, whatever the
// names, the lengths and the look.
TEST_P(ExerciceT3Graine, lePanneauNeSeChevauchePas) {
    clic("q12");
    commence();
    for (int q = 1; q <= 12; ++q) {
        if (q % 3 == 0) {
            h.click("exercice/btSwitchMode");
            calcule("1÷7");
        } else {
            tape(q % 3 == 1 ? texteVirgule(attendu()) : QStringLiteral("123,45"));
        }
        valide();
        rienNeSeChevauche(h.need("exercice/correction"),
                          QStringLiteral("question %1, look %2")
                              .arg(q)
                              .arg(enfant("exercice", "correction/solution")->look())
                              .toStdString());
        suivant();
    }
}

INSTANTIATE_TEST_SUITE_P(VingtTirages, ExerciceT3Graine, ::testing::Range(1, 21));

// The question's scope: what a question hears while it is answered (the screen-wide check of the
// entry among it) ends at its validation, what it hears after ends when the next question begins,
// so question 2 holds what question 1 held and nothing more.
TEST_F(ExerciceT3Test, laQuestionFinitSesEcoutesALaSuivante) {
    clic("q3");
    commence();
    const int enQuestion = h.listeners();
    int enSaisie = 0, apresValidation = 0, retards = 0;
    ecran->questionPortee().ecouteScene(PointerType::Click, [&](const PointerEvent&) { ++enSaisie; });
    ecran->questionPortee().apres(5, [&] { ++retards; });
    h.clickAt(10, 10);
    EXPECT_EQ(enSaisie, 1);
    tape(texteVirgule(attendu()));
    valide();
    const int entendus = enSaisie;
    h.clickAt(10, 10);
    EXPECT_EQ(enSaisie, entendus);

    ecran->questionPortee().ecouteScene(PointerType::Click, [&](const PointerEvent&) { ++apresValidation; });
    h.clickAt(10, 10);
    EXPECT_EQ(apresValidation, 1);
    suivant();
    EXPECT_EQ(ecran->progression().numQuestion, 2);
    h.clickAt(10, 10);
    h.advance(6);
    EXPECT_EQ(enSaisie, entendus);
    EXPECT_EQ(apresValidation, 1);
    EXPECT_EQ(retards, 0);
    EXPECT_EQ(h.listeners(), enQuestion);
    // The new question's own check hears again: a ready entry arms the button.
    tape("12");
    EXPECT_TRUE(valideActif());
}

// Quitting with the calculator shown removes it with the exercise and stops the screen-wide check.
TEST_F(ExerciceT3Test, quitterAvecLaCalculatrice) {
    h.app().retourMenu();
    h.frames(2);
    const int auMenu = h.listeners();
    entre();
    commence();
    h.click("exercice/btSwitchMode");
    h.click("exercice/btQuitter");
    h.advance(0.5);
    h.click("fenExit/btQuitter");
    h.advance(0.5);
    h.frames(2);
    EXPECT_EQ(h.screen(), 2);
    EXPECT_EQ(h.find("calculatrice"), nullptr);
    EXPECT_EQ(h.listeners(), auMenu);
}

// "Continue" returns to the question with its typed answer and counters unchanged.
TEST_F(ExerciceT3Test, continuerGardeLaSaisie) {
    commence();
    tape("4,5");
    h.click("exercice/btQuitter");
    h.advance(0.5);
    h.click("fenExit/btContinuer");
    h.advance(0.5);
    EXPECT_EQ(h.screen(), 12);
    EXPECT_EQ(h.text("exercice/clavier/affichage"), "4,5");
    tape("1");
    EXPECT_TRUE(valideActif());
}

namespace {

// The same screen on a 5:4 display, whose sides cut about 43 pixels off the page's 4:3 width.
class ExerciceT3Test54 : public ExerciceT3Test {
  protected:
    ExerciceT3Test54() : ExerciceT3Test(7, 1280, 1024) {}
    void entierementVisible(const QString& chemin) {
        const QRectF b = h.need(chemin)->bounds();
        EXPECT_GE(b.left(), 0) << chemin.toStdString();
        EXPECT_LE(b.right(), 1280) << chemin.toStdString();
    }
};

} // namespace

TEST_F(ExerciceT3Test54, lesCommandesRestentALEcran) {
    for (const char* n : {"q3", "q6", "q9", "q12", "f1", "f2", "f3", "c1", "c2", "btValider", "btQuitter"})
        entierementVisible(QStringLiteral("options/") + n);
    clic("q3");
    commence();
    entierementVisible("exercice/btSwitchMode");
    h.click("exercice/btSwitchMode");
    entierementVisible("exercice/btSwitchMode");
    entierementVisible("exercice/btQuitter");
    h.click("exercice/btSwitchMode");
    for (int q = 0; q < 3; ++q) {
        h.click("exercice/clavier/bt1");
        valide();
        entierementVisible("exercice/btSuite");
        suivant();
    }
    h.advance(1.6);
    for (const char* n : {"btQuitter", "btAgain", "btGenereQR", "btDownload"})
        entierementVisible(QStringLiteral("exercice/finExo/") + n);
    h.click("exercice/finExo/btGenereQR");
    h.advance(0.4);
    entierementVisible("exercice/finExo/codeQR");
}
