#include "exercises/ExerciceT2.h"
#include "EcranFixture.h"
#include "art/TrigoEx2.h"
#include "exercises/FinExercice.h"
#include "geom/NomsGeom.h"
#include "geom/Segment.h"
#include "parsers/Numbers.h"
#include "tools/Aides.h"
#include "tools/EtiquettesCibles.h"

namespace {

class ExerciceT2Test : public EcranFixture<ExerciceT2, 11> {
  protected:
    // The label that carries a name.
    QString etiquette(const QString& nom) const {
        for (int n = 1; n <= 3; ++n)
            if (h.text(QStringLiteral("exercice/etiquette%1/val").arg(n)) == nom)
                return QStringLiteral("exercice/etiquette%1").arg(n);
        return {};
    }
    void depose(const QString& nom, int cible) {
        const QPointF c = h.centre(QStringLiteral("exercice/cible%1").arg(cible));
        h.drag(etiquette(nom), c.x(), c.y());
        h.advance(0.5);
    }
    void rapport(const QString& r) {
        const int n = QStringList{"cos", "sin", "tan"}.indexOf(r) + 1;
        h.click(QStringLiteral("exercice/selecteur1/bt%1").arg(n));
        h.advance(0.5);
    }
    bool valideActif() { return h.look("exercice/btValider") == 2; }
    const QStringList& attendu() const { return ecran->arrayReponse(); }
    void valide() {
        h.click("exercice/btValider");
        h.advance(0.5);
    }
    void suivant() {
        h.click("exercice/btSuite");
        h.frames(1);
    }
    // Answers with the expected fraction, the right ratio or not, the names in order or swapped.
    void repond(bool rapportJuste, bool ordreJuste) {
        rapport(rapportJuste ? attendu()[0] : (attendu()[0] == "cos" ? "tan" : "cos"));
        depose(attendu()[ordreJuste ? 1 : 2], 1);
        depose(attendu()[ordreJuste ? 2 : 1], 2);
    }
};

} // namespace

TEST_F(ExerciceT2Test, enonceEtDonneesDeLaFigure) {
    EXPECT_EQ(h.app().numExoPourQRCode, 2);
    for (int q = 1; q <= 10; ++q) {
        const GenerateurTriangle& g = *ecran->generateur();
        const TriangleRectangle& t = *g.triangle();
        const QuestionTrigo& question = ecran->question();
        EXPECT_EQ(attendu(), reponseT2(t, question.rapport));
        EXPECT_EQ(h.text("exercice/txt1"),
                  "Le triangle " + t.lettresTriees() + " est rectangle en " + g.lettre2 + ".");
        EXPECT_EQ(h.text("exercice/txt4"), "...");
        EXPECT_EQ(h.text("exercice/txt5"), t.nomAngle());
        // The ratios in their order; the labels carry the three side names, at home.
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(h.text(QStringLiteral("exercice/selecteur1/s%1").arg(n)),
                      QStringList({"cos", "sin", "tan"})[n - 1]);
        QStringList surEtiquettes;
        for (int n = 1; n <= 3; ++n) {
            const QString e = QStringLiteral("exercice/etiquette%1").arg(n);
            surEtiquettes << h.text(e + "/val");
            EXPECT_EQ(QPointF(h.find(e)->x(), h.find(e)->y()), QPointF(425, 88 + 56 * (n - 1)));
        }
        surEtiquettes.sort();
        QStringList noms{g.coteAdjacent.nom, g.coteOppose.nom, g.coteHypothenuse.nom};
        noms.sort();
        EXPECT_EQ(surEtiquettes, noms);

        // The figure: one labelled carrier per side of the ratio; the value shown is the length with
        // a decimal point, "?" on the side asked (or on the angle).
        std::map<QString, QString> etiquettes;
        for (Segment* s : g.grille()->arraySegment())
            if (auto* tf = s->childAs<TextField>("_tf")) etiquettes[s->name()] = tf->text();
        std::map<QString, QString> prevu;
        auto nomSegment = [&](Cote c) {
            const QString n = t.nom(c, Crochets::Non);
            return noms::segment(n.left(1), n.right(1));
        };
        for (Cote c : cotesConnus(question))
            prevu[nomSegment(c)] = numberToText(t.longueur(c));
        if (const auto d = coteDemande(question)) {
            prevu[nomSegment(*d)] = "?";
            EXPECT_EQ(h.text("exercice/txt2"), "la longueur ");
            EXPECT_EQ(h.text("exercice/txt3"), t.nom(*d, Crochets::Non));
        } else {
            EXPECT_EQ(h.text("exercice/txt2"), "la mesure de l'angle");
            EXPECT_EQ(h.text("exercice/txt3"), t.nomAngle());
        }
        EXPECT_EQ(etiquettes, prevu) << question.rapport.toStdString() << " "
                                     << question.demande.toStdString();
        for (const auto& [nom, texte] : etiquettes)
            EXPECT_FALSE(texte.contains(',')) << texte.toStdString();
        repond(true, true);
        valide();
        suivant();
    }
}

TEST_F(ExerciceT2Test, justeEtNomsInverses) {
    repond(true, true);
    EXPECT_TRUE(valideActif());
    valide();
    EXPECT_EQ(ecran->dernierCompte(), 3);
    EXPECT_EQ(h.look("exercice/correction"), 1);
    // Nothing else changes: the labels stay in their slots, which stay empty-looking.
    EXPECT_EQ(h.look("exercice/cible1"), 1);
    EXPECT_LT(h.find(etiquette(attendu()[1]))->x(), 1000);
    EXPECT_EQ(h.findAs<TextField>("exercice/txt4")->color(), ExerciceT2::RapportIndecis);
    EXPECT_EQ(h.find("exercice/correctLigneTrigo")->alpha(), 0);
    suivant();

    // The right ratio with the two names swapped: one point, both slots show both names.
    repond(true, false);
    valide();
    EXPECT_EQ(ecran->dernierCompte(), 1);
    EXPECT_EQ(ecran->progression().score, 4);
    EXPECT_EQ(h.look("exercice/correction"), 3);
    EXPECT_EQ(h.look("exercice/cible1"), 3);
    EXPECT_EQ(h.look("exercice/cible2"), 3);
    EXPECT_EQ(h.text("exercice/cible1/val1"), attendu()[2]);
    EXPECT_EQ(h.text("exercice/cible1/val2"), attendu()[1]);
    EXPECT_EQ(h.text("exercice/cible2/val1"), attendu()[1]);
    EXPECT_EQ(h.text("exercice/cible2/val2"), attendu()[2]);
    EXPECT_EQ(h.find("exercice/correctLigneTrigo")->alpha(), 0);
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(h.find(QStringLiteral("exercice/etiquette%1").arg(n))->x(), 5000);
    suivant();

    // A wrong ratio: its option red, the right one green, the line names it; slots right.
    const QString juste = attendu()[0];
    repond(false, true);
    valide();
    EXPECT_EQ(ecran->dernierCompte(), 2);
    EXPECT_EQ(h.look("exercice/correction"), 2);
    EXPECT_EQ(h.look("exercice/cible1"), 2);
    EXPECT_EQ(h.text("exercice/cible1/val1"), attendu()[1]);
    EXPECT_EQ(h.find("exercice/correctLigneTrigo")->alpha(), 1);
    EXPECT_EQ(h.text("exercice/correctLigneTrigo/val"), juste);
    EXPECT_EQ(h.findAs<TextField>("exercice/txt4")->color(), ExerciceT2::RapportFaux);
    const int bonne = QStringList{"cos", "sin", "tan"}.indexOf(juste) + 1;
    EXPECT_EQ(teinte(QStringLiteral("exercice/selecteur1/f%1").arg(bonne)), 0xA0D468u);
    EXPECT_EQ(teinte(QStringLiteral("exercice/selecteur1/s%1").arg(bonne)), 0xFFFFFFu);
    // 3 + 1 + 2 points of 9: 67 %.
    EXPECT_EQ(h.text("exercice/compteur2/val"), "67%");
    EXPECT_EQ(disque("compteur2"), chooseColor(6.0 / 9));
    suivant();
    EXPECT_EQ(h.findAs<TextField>("exercice/txt4")->color(), ExerciceT2::RapportIndecis);
    EXPECT_EQ(h.find("exercice/correctLigneTrigo")->alpha(), 0);
    EXPECT_EQ(h.look("exercice/cible1"), 1);
}

// Validation waits for the ratio and both slots; the ratio chosen last activates it once the
// option tints have ended.
TEST_F(ExerciceT2Test, validationAttendRapportEtCibles) {
    depose(attendu()[1], 1);
    EXPECT_FALSE(valideActif());
    depose(attendu()[2], 2);
    EXPECT_FALSE(valideActif());
    EXPECT_EQ(ecran->arrayCible(), (std::array<bool, 2>{true, true}));
    h.click("exercice/selecteur1/bt1");
    h.advance(0.2);
    EXPECT_FALSE(valideActif());
    h.advance(0.3);
    EXPECT_TRUE(valideActif());
    EXPECT_EQ(h.text("exercice/txt4"), "cos");
    EXPECT_EQ(ecran->array3Rep(), (QStringList{"cos", attendu()[1], attendu()[2]}));
}

TEST_F(ExerciceT2Test, glisserDeposer) {
    rapport("sin");
    const QString a = attendu()[1], b = attendu()[2];
    QString c;
    for (const QString& n : {ecran->generateur()->coteAdjacent.nom, ecran->generateur()->coteOppose.nom,
                             ecran->generateur()->coteHypothenuse.nom})
        if (n != a && n != b) c = n;
    auto maison = [&](const QString& nom) {
        const int n = etiquette(nom).right(1).toInt();
        return QPointF(425, 88 + 56 * (n - 1));
    };
    auto position = [&](const QString& nom) {
        const Node* e = h.find(etiquette(nom));
        return QPointF(e->x(), e->y());
    };

    // Released outside both slots: home again.
    h.drag(etiquette(a), 512 + 150, 384 + 100);
    h.advance(0.5);
    EXPECT_EQ(position(a), maison(a));
    EXPECT_EQ(ecran->arrayCible(), (std::array<bool, 2>{false, false}));

    // Over a slot already taken: home again.
    depose(a, 1);
    EXPECT_EQ(position(a), QPointF(h.find("exercice/cible1")->x(), h.find("exercice/cible1")->y()));
    depose(b, 1);
    EXPECT_EQ(position(b), maison(b));
    EXPECT_EQ(ecran->array3Rep()[1], a);

    // Back onto its own slot, which counted as taken: home, and the slot reads free.
    depose(a, 1);
    EXPECT_EQ(position(a), maison(a));
    EXPECT_EQ(ecran->arrayCible(), (std::array<bool, 2>{false, false}));

    // From slot 1 straight to the free slot 2: slot 1 is free, validation waits for it.
    depose(a, 1);
    depose(b, 2);
    EXPECT_TRUE(valideActif());
    depose(b, 1);
    EXPECT_EQ(position(b), maison(b));
    depose(a, 2);
    EXPECT_EQ(ecran->arrayCible(), (std::array<bool, 2>{false, true}));
    EXPECT_FALSE(valideActif());
    depose(c, 1);
    EXPECT_TRUE(valideActif());
    // The names recorded are those of the drops.
    EXPECT_EQ(ecran->array3Rep()[1], c);
    EXPECT_EQ(ecran->array3Rep()[2], a);
    valide();
    EXPECT_EQ(h.look("exercice/cible1"), 3);
    EXPECT_EQ(h.text("exercice/cible1/val1"), c);
}

TEST_F(ExerciceT2Test, rapportEtDeplacementsBloquesApresValidation) {
    repond(true, true);
    valide();
    const QPointF avant(h.find(etiquette(attendu()[1]))->x(), h.find(etiquette(attendu()[1]))->y());
    h.drag(etiquette(attendu()[1]), 100, 100);
    h.advance(0.5);
    EXPECT_EQ(QPointF(h.find(etiquette(attendu()[1]))->x(), h.find(etiquette(attendu()[1]))->y()), avant);
    h.click("exercice/selecteur1/bt3");
    h.advance(0.5);
    EXPECT_EQ(ecran->array3Rep()[0], attendu()[0]);
}

// A hat in 0x3BAEDA over the angle of the formula line, and over the angle asked in an angle
// question only.
TEST_F(ExerciceT2Test, chapeaux) {
    bool longueur = false, angle = false;
    for (int q = 1; q <= 10; ++q) {
        const bool demandeAngle = ecran->question().angleDemande();
        (demandeAngle ? angle : longueur) = true;
        EXPECT_EQ(chapeaux().size(), demandeAngle ? 2u : 1u) << q;
        verifieChapeau("txt5", ExerciceT2::CouleurChapeau);
        if (demandeAngle) verifieChapeau("txt3", ExerciceT2::CouleurChapeau);
        repond(true, true);
        valide();
        suivant();
    }
    EXPECT_TRUE(longueur && angle);
}

// Leaving through the quit confirmation while a label glides home: the glide's end runs nothing on
// the page that is gone, and nothing registered is left.
TEST_F(ExerciceT2Test, quitterPendantUnGlissement) {
    h.app().retourMenu();
    h.frames(2);
    const int auMenu = h.listeners();
    entre();
    rapport("cos");
    depose(attendu()[1], 1);
    h.drag(etiquette(attendu()[2]), 512 + 150, 384 + 100);
    h.frames(2);
    h.click("exercice/btQuitter");
    h.advance(0.5);
    h.click("fenExit/btQuitter");
    h.advance(1);
    h.frames(2);
    EXPECT_EQ(h.screen(), 2);
    EXPECT_EQ(h.find("exercice"), nullptr);
    EXPECT_EQ(h.listeners(), auMenu);
}

// "Continuer" on the quit confirmation: the question goes on where it was.
TEST_F(ExerciceT2Test, continuerApresLaConfirmation) {
    rapport("tan");
    depose(attendu()[1], 1);
    h.click("exercice/btQuitter");
    h.advance(0.5);
    h.click("fenExit/btContinuer");
    h.advance(0.5);
    EXPECT_EQ(h.screen(), 11);
    depose(attendu()[2], 2);
    EXPECT_TRUE(valideActif());
    EXPECT_EQ(ecran->array3Rep(), (QStringList{"tan", attendu()[1], attendu()[2]}));
}

// The panel shows at the place it is drawn at and hides 15 below it, from the first question on.
TEST_F(ExerciceT2Test, panneauMontreASaPlaceEtCacheQuinzePlusBas) {
    const double dessine = art::trigoEx2()->child("correction")->y();
    Node* p = h.find("exercice/correction");
    h.advance(0.35);
    EXPECT_EQ(p->y(), dessine + 15);
    repond(false, false);
    valide();
    EXPECT_EQ(p->y(), dessine);
    EXPECT_EQ(p->alpha(), 1);
    suivant();
    h.advance(0.35);
    EXPECT_EQ(p->y(), dessine + 15);
    EXPECT_EQ(p->alpha(), 0);
}

// The statement, the selector, the labels at home, the slots (their wrong look's tag included), the
// panel where it shows and the buttons stay inside the white card.
TEST_F(ExerciceT2Test, toutDansLaCarte) {
    dansLaCarte({"txt1", "consigne", "selecteur1", "etiquette1", "etiquette2", "etiquette3", "cible1",
                 "cible2", "correctLigneTrigo", "btValider", "btSuite"},
                4);
    repond(false, false);
    valide();
    dansLaCarte({"correction", "cible1", "cible2"}, 4);
}
