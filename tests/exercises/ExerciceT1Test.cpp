#include "exercises/ExerciceT1.h"
#include "EcranFixture.h"
#include "art/TrigoEx1.h"
#include "exercises/FinExercice.h"
#include "tools/Aides.h"

namespace {

constexpr Color Repos = ExerciceT1::OptionRepos, Choisie = ExerciceT1::OptionChoisie;
constexpr Color Juste = ExerciceT1::OptionJuste, Fausse = ExerciceT1::OptionFausse, Blanc = 0xFFFFFF;

class ExerciceT1Test : public EcranFixture<ExerciceT1, 10> {
  protected:
    QString sel(int k, int n, const char* partie = "bt") const {
        return QStringLiteral("exercice/selecteur%1/%2%3").arg(k).arg(QString::fromLatin1(partie)).arg(n);
    }
    QString juste(int k) const {
        const GenerateurTriangle& g = *ecran->generateur();
        return k == 1 ? g.coteAdjacent.nom : k == 2 ? g.coteOppose.nom : g.coteHypothenuse.nom;
    }
    // The option of selector k that shows `nom` (every selector lists the same names).
    int option(const QString& nom) const {
        for (int n = 1; n <= 3; ++n)
            if (h.text(sel(1, n, "s")) == nom) return n;
        return 0;
    }
    void choisit(int k, const QString& nom) { h.click(sel(k, option(nom))); }
    // Answers the question with selectors 1 to `justes` right and the others wrong.
    void repond(int justes) {
        for (int k = 1; k <= 3; ++k)
            choisit(k, k <= justes ? juste(k) : juste(k % 3 + 1));
    }
    void valide() {
        h.click("exercice/btValider");
        h.advance(0.5);
    }
    void suivant() {
        h.click("exercice/btSuite");
        h.frames(1);
    }
    void joue(const std::vector<int>& points) {
        for (size_t i = 0; i < points.size(); ++i) {
            repond(points[i]);
            valide();
            suivant();
        }
    }
};

} // namespace

TEST_F(ExerciceT1Test, chargementEtEnonce) {
    EXPECT_EQ(h.app().numExoPourQRCode, 1);
    EXPECT_EQ(ecran->progression().numQuestion, 1);
    EXPECT_EQ(h.text("exercice/compteur1/val"), "1/10");
    EXPECT_EQ(h.text("exercice/compteur2/val"), "0%");
    EXPECT_FALSE(h.visible("exercice/btSuite"));
    EXPECT_EQ(h.find("exercice/correction")->alpha(), 0);

    const GenerateurTriangle& g = *ecran->generateur();
    const TriangleRectangle& t = *g.triangle();
    EXPECT_EQ(h.text("exercice/txt1"),
              "Dans le triangle " + t.lettresTriees() + ", rectangle en " + g.lettre2 + " :");
    EXPECT_EQ(h.text("exercice/txt2"), g.lettre2 + g.lettre1 + g.lettre3);
    EXPECT_EQ(h.text("exercice/txt3"), g.lettre2 + g.lettre1 + g.lettre3);
    EXPECT_EQ(h.text("exercice/txt4"), " est :");
    // " est :" starts where the angle's name ends (their gutters overlap).
    auto* t2 = h.findAs<TextField>("exercice/txt2");
    EXPECT_DOUBLE_EQ(h.find("exercice/txt4")->x(), t2->x() + t2->width() - 2 * TextField::Gutter);
    // And the angle's name starts where the prompt's text ends, after its own space, so both gaps
    // around the name are one space wide.
    for (const char* champ : {"txt2", "txt3"}) {
        const Node* debut = h.find(QStringLiteral("exercice/invite") + champ);
        ASSERT_NE(debut, nullptr) << champ;
        EXPECT_TRUE(texte(debut).endsWith(' ')) << champ;
        EXPECT_DOUBLE_EQ(h.find(QStringLiteral("exercice/") + champ)->x(),
                         debut->x() + debut->width() - 2 * TextField::Gutter)
            << champ;
    }
    EXPECT_EQ(ecran->progression().nbQuestions, 10);

    // The names carry their brackets, vertex order kept, and every selector lists the same three.
    EXPECT_EQ(g.coteAdjacent.nom, "[" + g.lettre1 + g.lettre2 + "]");
    EXPECT_EQ(g.coteOppose.nom, "[" + g.lettre2 + g.lettre3 + "]");
    EXPECT_EQ(g.coteHypothenuse.nom, "[" + g.lettre1 + g.lettre3 + "]");
    QStringList options;
    for (int n = 1; n <= 3; ++n)
        options << h.text(sel(1, n, "s"));
    for (int k = 2; k <= 3; ++k)
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(h.text(sel(k, n, "s")), options[n - 1]);
    options.sort();
    QStringList noms{g.coteAdjacent.nom, g.coteOppose.nom, g.coteHypothenuse.nom};
    noms.sort();
    EXPECT_EQ(options, noms);

    // The triangle: three points, the filled triangle and two marks, the right angle at lettre2.
    Grille* grille = g.grille();
    EXPECT_EQ(grille->arrayPoint().size(), 3u);
    EXPECT_EQ(grille->arrayAngle().size(), 2u);
    EXPECT_EQ(grille->arrayPolySommets().size(), 1u);
    EXPECT_TRUE(grille->arraySegment().empty());
}

TEST_F(ExerciceT1Test, validationSeulementApresLesTroisChoix) {
    choisit(1, juste(1));
    choisit(2, juste(2));
    h.advance(0.5);
    EXPECT_EQ(h.look("exercice/btValider"), 1);
    h.click("exercice/btValider");
    h.advance(0.5);
    EXPECT_FALSE(h.visible("exercice/btSuite"));
    EXPECT_EQ(ecran->progression().score, 0);

    // A choice can change before validation; the last one counts.
    choisit(1, juste(3));
    choisit(1, juste(1));
    choisit(3, juste(3));
    EXPECT_EQ(h.look("exercice/btValider"), 2);
    h.advance(0.5);
    EXPECT_EQ(teinte(sel(1, option(juste(1)), "f")), Choisie);
    EXPECT_EQ(teinte(sel(1, option(juste(3)), "f")), Repos);
    EXPECT_EQ(teinte(sel(1, option(juste(1)), "s")), Blanc);
    valide();
    EXPECT_EQ(ecran->dernierCompte(), 3);
    EXPECT_TRUE(h.visible("exercice/btSuite"));
    EXPECT_FALSE(h.visible("exercice/btQuitter"));
    EXPECT_FALSE(h.visible("exercice/btValider"));
}

// One point per right selector; the panel's look and the colours of the correction.
TEST_F(ExerciceT1Test, pointsEtCorrection) {
    struct Cas {
        int choix[3]; // the side chosen in selectors 1 to 3 (1 adjacent, 2 opposite, 3 hypotenuse)
        int points, look;
    } cas[] = {
        {{1, 2, 3}, 3, 1}, {{2, 1, 3}, 1, 3}, // adjacent and opposite swapped
        {{1, 1, 3}, 2, 2},                    // the same name twice
        {{3, 1, 2}, 0, 4}, {{1, 3, 2}, 1, 3},
    };
    int total = 0;
    for (const Cas& c : cas) {
        for (int k = 1; k <= 3; ++k)
            choisit(k, juste(c.choix[k - 1]));
        valide();
        total += c.points;
        EXPECT_EQ(ecran->dernierCompte(), c.points);
        EXPECT_EQ(ecran->progression().score, total);
        EXPECT_EQ(h.look("exercice/correction"), c.look);
        EXPECT_EQ(h.find("exercice/correction")->alpha(), 1);
        for (int k = 1; k <= 3; ++k) {
            const int choisie = option(juste(c.choix[k - 1])), bonne = option(juste(k));
            if (c.points == 3) {
                // All right: the choices keep their colours, nothing red or green.
                EXPECT_EQ(teinte(sel(k, choisie, "f")), Choisie);
            } else if (choisie == bonne) {
                EXPECT_EQ(teinte(sel(k, choisie, "f")), Juste);
            } else {
                EXPECT_EQ(teinte(sel(k, choisie, "f")), Fausse);
                EXPECT_EQ(teinte(sel(k, choisie, "s")), Blanc);
                EXPECT_EQ(teinte(sel(k, bonne, "f")), Juste);
                EXPECT_EQ(teinte(sel(k, bonne, "s")), Blanc);
            }
        }
        suivant();
        h.advance(0.5);
        // The next question starts idle.
        for (int k = 1; k <= 3; ++k)
            for (int n = 1; n <= 3; ++n)
                EXPECT_EQ(teinte(sel(k, n, "f")), Repos);
        EXPECT_EQ(h.find("exercice/correction")->alpha(), 0);
    }
}

// After question 4 with 9 points: 9 ÷ 12 = 75 %, in the colour of the 60 to 80 % band.
TEST_F(ExerciceT1Test, compteurApresQuatreQuestions) {
    joue({3, 3, 3});
    repond(0);
    valide();
    EXPECT_EQ(ecran->progression().numQuestion, 4);
    EXPECT_EQ(h.text("exercice/compteur2/val"), "75%");
    EXPECT_EQ(disque("compteur2"), chooseColor(0.75));
    EXPECT_EQ(disque("compteur2"), 0x3BAEDAu);
    EXPECT_EQ(h.text("exercice/compteur1/val"), "4/10");
}

TEST_F(ExerciceT1Test, chaqueQuestionUnNouveauTriangle) {
    std::set<QString> angles;
    for (int q = 1; q <= 10; ++q) {
        const GenerateurTriangle& g = *ecran->generateur();
        EXPECT_EQ(g.grille()->arrayPoint().size(), 3u) << q;
        angles.insert(g.lettre2 + g.lettre1 + g.lettre3);
        EXPECT_EQ(h.text("exercice/compteur1/val"), QStringLiteral("%1/10").arg(q));
        repond(2);
        valide();
        suivant();
    }
    EXPECT_GT(angles.size(), 5u);
    ASSERT_NE(ecran->finExo(), nullptr);
    EXPECT_TRUE(ecran->generateur()->grille()->arrayPoint().empty());
}

// The selectors belong to the question's scope: deaf once the answer is validated, hooked afresh
// (and only once) for the next question.
TEST_F(ExerciceT1Test, selecteursMuetsApresLaValidationEtRebranchesALaSuivante) {
    const int enQuestion = h.listeners();
    repond(3);
    valide();
    const QStringList choisis = ecran->array3Rep();
    const int autre = option(juste(2));
    h.click(sel(1, autre));
    h.advance(0.5);
    EXPECT_EQ(ecran->array3Rep(), choisis);
    EXPECT_EQ(teinte(sel(1, autre, "f")), Repos);
    suivant();
    EXPECT_EQ(h.listeners(), enQuestion);
    EXPECT_TRUE(ecran->array3Rep()[0].isNull());
    choisit(1, juste(1));
    EXPECT_EQ(ecran->array3Rep()[0], juste(1));
}

// Quitting through the confirmation leaves nothing registered behind.
TEST_F(ExerciceT1Test, quitterNeLaisseRien) {
    h.app().retourMenu();
    h.frames(2);
    const int auMenu = h.listeners();
    entre();
    repond(1);
    h.click("exercice/btQuitter");
    h.advance(0.5);
    h.click("fenExit/btQuitter");
    h.advance(0.5);
    h.frames(2);
    EXPECT_EQ(h.screen(), 2);
    EXPECT_EQ(h.find("exercice"), nullptr);
    EXPECT_EQ(h.listeners(), auMenu);
}

// A hat in 0x7E8DA4 over each of the two angle names, drawn again for every question.
TEST_F(ExerciceT1Test, chapeauxSurLesAngles) {
    for (int q = 1; q <= 3; ++q) {
        EXPECT_EQ(chapeaux().size(), 2u) << q;
        verifieChapeau("txt2", ExerciceT1::CouleurChapeau);
        verifieChapeau("txt3", ExerciceT1::CouleurChapeau);
        repond(1);
        valide();
        suivant();
    }
}

// The panel fades in over 0.3 s while rising 15, and fades out over 0.3 s going 15 down again.
TEST_F(ExerciceT1Test, panneauMonteEtRedescend) {
    Node* p = h.find("exercice/correction");
    h.advance(0.35);
    const double y = p->y();
    repond(2);
    h.click("exercice/btValider");
    h.advance(0.15);
    EXPECT_GT(p->alpha(), 0);
    EXPECT_LT(p->alpha(), 1);
    h.advance(0.2);
    EXPECT_EQ(p->alpha(), 1);
    EXPECT_EQ(p->y(), y - 15);
    suivant();
    h.advance(0.15);
    EXPECT_GT(p->alpha(), 0);
    h.advance(0.2);
    EXPECT_EQ(p->alpha(), 0);
    EXPECT_EQ(p->y(), y);
}

// The panel shows at the place it is drawn at and hides 15 below it: the first question already
// moves it down as it fades out, and so does the report.
TEST_F(ExerciceT1Test, panneauMontreASaPlaceEtCacheQuinzePlusBas) {
    const double dessine = art::trigoEx1()->child("correction")->y();
    Node* p = h.find("exercice/correction");
    h.advance(0.35);
    EXPECT_EQ(p->y(), dessine + 15);
    repond(1);
    valide();
    EXPECT_EQ(p->y(), dessine);
    suivant();
    h.advance(0.35);
    EXPECT_EQ(p->y(), dessine + 15);
    joue({3, 3, 3, 3, 3, 3, 3, 3});
    repond(3);
    valide();
    EXPECT_EQ(p->y(), dessine);
    suivant();
    ASSERT_NE(ecran->finExo(), nullptr);
    h.advance(0.35);
    EXPECT_EQ(p->y(), dessine + 15);
    EXPECT_EQ(p->alpha(), 0);
}

// The selectors, the panel where it shows and the buttons stay inside the white card.
TEST_F(ExerciceT1Test, toutDansLaCarte) {
    const QStringList parties{"txt1",    "selecteur1", "selecteur2", "selecteur3",
                              "invite3", "btValider",  "btSuite"};
    dansLaCarte(parties, 4);
    repond(1);
    valide();
    dansLaCarte({"correction"}, 4);
}
