#include "exercises/FinExercice.h"
#include "EcranFixture.h"
#include "LecteurQR.h"
#include "app/Reglages.h"
#include "art/FinExo.h"
#include "exercises/ExerciceT1.h"
#include "exercises/ExerciceT3.h"
#include "exercises/FenetreQR.h"
#include "exercises/SolutionT3.h"
#include "platform/Picture.h"
#include "platform/QrEncoder.h"
#include <QSize>

namespace {

// Exercise 1 played through its selectors to the report.
class FinExo1Test : public EcranFixture<ExerciceT1, 10> {
  protected:
    explicit FinExo1Test(int largeur = 1024, int hauteur = 768) : EcranFixture(7, largeur, hauteur) {}
    QString juste(int k) const {
        const GenerateurTriangle& g = *ecran->generateur();
        return k == 1 ? g.coteAdjacent.nom : k == 2 ? g.coteOppose.nom : g.coteHypothenuse.nom;
    }
    void choisit(int k, const QString& nom) {
        for (int n = 1; n <= 3; ++n)
            if (h.text(QStringLiteral("exercice/selecteur1/s%1").arg(n)) == nom)
                h.click(QStringLiteral("exercice/selecteur%1/bt%2").arg(k).arg(n));
    }
    // Ten questions with the given points; ends on the report just shown.
    void joue(const std::vector<int>& points) {
        ASSERT_EQ(points.size(), 10u);
        for (int p : points) {
            for (int k = 1; k <= 3; ++k)
                choisit(k, k <= p ? juste(k) : juste(k % 3 + 1));
            h.click("exercice/btValider");
            h.advance(0.4);
            h.click("exercice/btSuite");
        }
    }
    QString fin(const QString& chemin) const { return "exercice/finExo/" + chemin; }
    QString qr(const QString& chemin) const { return "exercice/finExo/codeQR/" + chemin; }
    void ouvreQR() {
        h.click(fin("btGenereQR"));
        h.advance(0.4);
    }
    void saisit(const QString& champ, const QString& texte) {
        h.click(qr(champ));
        h.type(texte);
    }
    TextField* champ(const QString& nom) const { return h.findAs<TextField>(qr(nom)); }
};

} // namespace

TEST_F(FinExo1Test, bornesDesVerdicts) {
    struct Cas {
        std::vector<int> points;
        const char* pourcent;
        const char* debutBilan;
        bool recommencer;
    } cas[] = {
        {{3, 3, 3, 2, 2, 1, 1, 1, 1, 0},
         "57%",
         "Le niveau de maîtrise de la compétence est fragile...",
         true},
        {{3, 3, 3, 3, 0, 0, 0, 0, 0, 0},
         "40%",
         "Le niveau de maîtrise de la compétence est fragile...",
         true},
        {{3, 3, 3, 2, 0, 0, 0, 0, 0, 0},
         "37%",
         "Le niveau de maîtrise de la compétence est insuffisant...",
         true},
        {{2, 2, 2, 2, 2, 2, 2, 2, 2, 0},
         "60%",
         "Le niveau de maîtrise de la compétence est satisfaisant !",
         false},
        {{3, 3, 3, 3, 3, 3, 2, 2, 1, 1},
         "80%",
         "Le niveau de maîtrise de la compétence est très satisfaisant, bravo !",
         false},
    };
    for (const Cas& c : cas) {
        entre();
        joue(c.points);
        EXPECT_EQ(h.text(fin("niveau/val")), "0%");
        h.advance(1.6);
        EXPECT_EQ(h.text(fin("niveau/val")), c.pourcent);
        EXPECT_TRUE(h.text(fin("bilan")).startsWith(QString::fromUtf8(c.debutBilan)))
            << h.text(fin("bilan")).toStdString();
        EXPECT_EQ(h.visible(fin("btAgain")), c.recommencer) << c.pourcent;
        EXPECT_EQ(ecran->finExo()->texte().section(';', 7), QString::fromLatin1(c.pourcent));
    }
}

// 17 of 30: the gauge waits 0.5 s, runs for 1 s at constant speed with the percentage following it,
// and only then do the buttons answer.
TEST_F(FinExo1Test, jaugeEtBoutonsApres1s5) {
    joue({3, 3, 3, 2, 2, 1, 1, 1, 1, 0});
    Node* niveau = h.need(fin("niveau"));
    const double x0 = niveau->x();
    EXPECT_DOUBLE_EQ(x0, art::FinExoJaugeX);
    EXPECT_EQ(h.text(fin("bilan")), "");
    EXPECT_FALSE(h.visible(fin("btAgain")));
    // The grid is cleared and the panel fades out.
    EXPECT_TRUE(ecran->generateur()->grille()->arrayPoint().empty());

    h.advance(0.45);
    EXPECT_EQ(h.text(fin("niveau/val")), "0%");
    EXPECT_DOUBLE_EQ(niveau->x(), x0);
    h.advance(0.55);
    // Half-way: about 28.5 %, the marker about half of 400 × 0.57 along.
    const int milieu = h.text(fin("niveau/val")).chopped(1).toInt();
    EXPECT_NEAR(milieu, 28.5, 1.5);
    EXPECT_NEAR(niveau->x() - x0, 114, 8);
    EXPECT_EQ(h.text(fin("bilan")), "");

    // Not yet ready: quit and the QR code do nothing.
    h.click(fin("btQuitter"));
    h.click(fin("btGenereQR"));
    h.frames(2);
    EXPECT_EQ(h.screen(), 10);
    EXPECT_EQ(h.find(fin("codeQR")), nullptr);
    EXPECT_FALSE(ecran->finExo()->pret());

    h.advance(0.6);
    EXPECT_TRUE(ecran->finExo()->pret());
    EXPECT_EQ(h.text(fin("niveau/val")), "57%");
    EXPECT_NEAR(niveau->x() - x0, 400 * 0.57, 1e-9);
    EXPECT_EQ(h.text(fin("bilan")),
              QString::fromUtf8("Le niveau de maîtrise de la compétence est fragile...\n"
                                "Il vaut mieux recommencer l'exercice."));

    // Redo: exercise 1 from its start.
    h.click(fin("btAgain"));
    h.frames(2);
    EXPECT_EQ(h.screen(), 10);
    EXPECT_EQ(h.find("exercice/finExo"), nullptr);
    EXPECT_EQ(ecran->progression().numQuestion, 1);
    EXPECT_EQ(ecran->progression().score, 0);
    EXPECT_EQ(h.text("exercice/compteur2/val"), "0%");
}

TEST_F(FinExo1Test, quitterEtTelecharger) {
    joue({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    h.advance(1.6);
    EXPECT_EQ(h.text(fin("niveau/val")), "0%");
    EXPECT_TRUE(h.visible(fin("btAgain")));
    h.click(fin("btDownload"));
    EXPECT_EQ(h.lastLink(), reglages::pageTelechargement());
    h.click(fin("btQuitter"));
    h.frames(2);
    EXPECT_EQ(h.screen(), 2);
    EXPECT_EQ(h.find("fenExit"), nullptr);
    EXPECT_EQ(h.find("exercice"), nullptr);
}

TEST_F(FinExo1Test, fenetreQRNomsEtPages) {
    joue({3, 3, 3, 2, 2, 1, 1, 1, 1, 0});
    h.advance(1.6);
    h.click(fin("btGenereQR"));
    h.frames(1);
    Node* w = h.need(fin("codeQR"));
    EXPECT_LT(w->alpha(), 0.2);
    h.advance(0.4);
    EXPECT_DOUBLE_EQ(w->y(), FenetreQR::YOuverte);
    EXPECT_DOUBLE_EQ(w->alpha(), 1);
    EXPECT_EQ(w->look(), 1);
    EXPECT_EQ(champ("ch_Nom")->text(), "");
    EXPECT_EQ(h.text(qr("alerte")), "");
    EXPECT_EQ(h.stage().focus(), champ("ch_Nom"));

    // Two characters are too few, in either field; what was typed stays.
    h.type("du");
    saisit("ch_Prenom", QString::fromUtf8("Léa"));
    h.click(qr("btValider"));
    EXPECT_EQ(h.text(qr("alerte")), FenetreQR::MessageNoms);
    EXPECT_EQ(w->look(), 1);
    EXPECT_EQ(champ("ch_Nom")->text(), "du");
    EXPECT_EQ(h.app().nom, "");

    // Three are enough; the surname goes to capitals, the first name keeps its case.
    saisit("ch_Nom", "r");
    h.click(qr("btValider"));
    EXPECT_EQ(w->look(), 2);
    EXPECT_EQ(h.app().nom, "DUR");
    EXPECT_EQ(h.app().prenom, QString::fromUtf8("Léa"));
    EXPECT_EQ(champ("ch_Nom")->text(), "DUR");
    EXPECT_FALSE(champ("ch_Nom")->editable());
    EXPECT_FALSE(champ("ch_Prenom")->selectable());
    EXPECT_EQ(ecran->finExo()->texte(), QString::fromUtf8("9;DUR;Léa;Identifier côtés;10;Toutes;Aucun;57%"));
    // The code fills the placeholder's square.
    Node* code = h.need(qr("qrcode"));
    Node* cible = h.need(qr("cibleQR"));
    EXPECT_NEAR(code->width(), cible->width(), 1e-9);
    EXPECT_NEAR(code->height(), cible->width(), 1e-9);
    EXPECT_EQ(QPointF(code->x(), code->y()), QPointF(cible->x(), cible->y()));
    EXPECT_EQ(litQR(h.shot()), QStringList{ecran->finExo()->texte()});

    // Change: a new page-1 window, at once opaque and in place, filled from the names kept.
    h.click(qr("btModifier"));
    h.frames(2);
    Node* w2 = h.need(fin("codeQR"));
    EXPECT_EQ(w2->look(), 1);
    EXPECT_DOUBLE_EQ(w2->y(), FenetreQR::YOuverte);
    EXPECT_DOUBLE_EQ(w2->alpha(), 1);
    EXPECT_EQ(champ("ch_Nom")->text(), "DUR");
    EXPECT_EQ(champ("ch_Prenom")->text(), QString::fromUtf8("Léa"));
    EXPECT_TRUE(champ("ch_Nom")->editable());

    // Cancel: the window slides away and goes; the names stay.
    h.click(qr("btAnnuler"));
    h.advance(0.5);
    EXPECT_EQ(h.find(fin("codeQR")), nullptr);
    EXPECT_EQ(h.app().nom, "DUR");

    // The report still answers, and the next window is filled from the names.
    ouvreQR();
    EXPECT_EQ(champ("ch_Nom")->text(), "DUR");
    h.click(qr("btValider"));
    EXPECT_EQ(h.need(fin("codeQR"))->look(), 2);
    h.click(qr("btFermer"));
    h.advance(0.5);
    EXPECT_EQ(h.find(fin("codeQR")), nullptr);
}

// The length rule counts characters as the pupil sees them: an accent typed apart from its letter,
// or a sign outside the basic plane, is one character.
TEST_F(FinExo1Test, longueurDesNomsEnCaracteres) {
    joue({3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
    h.advance(1.6);
    struct Cas {
        QString nom;
        bool accepte;
    } cas[] = {
        {"du", false},
        {QString::fromUtf8("Le\u0301"), false}, // L, e and a combining acute: "Lé"
        {QString::fromUtf8("\U0001F600\U0001F600"), false},
        {QString::fromUtf8("L\u00E9a"), true},
        {QString::fromUtf8("Le\u0301a"), true},
        {"   ", true}, // taken as typed
    };
    for (const Cas& c : cas) {
        ouvreQR();
        champ("ch_Nom")->setText(c.nom);
        champ("ch_Prenom")->setText("Jean");
        h.click(qr("btValider"));
        const int page = h.need(fin("codeQR"))->look();
        EXPECT_EQ(page, c.accepte ? 2 : 1) << c.nom.toStdString();
        EXPECT_EQ(h.text(qr("alerte")), c.accepte ? QString() : FenetreQR::MessageNoms)
            << c.nom.toStdString();
        h.click(qr(page == 2 ? "btFermer" : "btAnnuler"));
        h.advance(0.5);
        ASSERT_EQ(h.find(fin("codeQR")), nullptr);
    }
}

// A long name stays whole in its field: its text shrinks to the field's width, down to 16 pixels; a
// short one keeps the full size.
TEST_F(FinExo1Test, nomsLongsEntiersDansLeurChamp) {
    joue({3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
    h.advance(1.6);
    ouvreQR();
    auto tient = [](const TextField* t) {
        return t->textWidth() <= t->boxWidth() - 2 * TextField::Gutter + 1e-9 && t->size() >= 16;
    };
    const double tailleCourte = champ("ch_Prenom")->size();
    h.type(QString::fromUtf8("de la Fontaine-Saint-Exupéry"));
    saisit("ch_Prenom", "Léa");
    EXPECT_TRUE(tient(champ("ch_Nom")));
    EXPECT_LT(champ("ch_Nom")->size(), tailleCourte);
    EXPECT_EQ(champ("ch_Prenom")->size(), tailleCourte);
    h.click(qr("btValider"));
    ASSERT_EQ(h.need(fin("codeQR"))->look(), 2);
    EXPECT_TRUE(tient(champ("ch_Nom")));
    EXPECT_TRUE(tient(champ("ch_Prenom")));
    EXPECT_GT(champ("ch_Prenom")->size(), tailleCourte);
}

// A name too long for any QR code: a message, what was typed stays, nothing breaks.
TEST_F(FinExo1Test, nomTropLong) {
    joue({3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
    h.advance(1.6);
    ouvreQR();
    // More than the 2331 bytes the largest code holds at its error-correction level.
    const QString long3000 = QString(3000, QChar('e'));
    h.type("Martin");
    saisit("ch_Prenom", "Jean");
    champ("ch_Prenom")->setText(long3000);
    h.click(qr("btValider"));
    EXPECT_EQ(h.need(fin("codeQR"))->look(), 1);
    EXPECT_FALSE(h.text(qr("alerte")).isEmpty());
    EXPECT_NE(h.text(qr("alerte")), FenetreQR::MessageNoms);
    EXPECT_EQ(champ("ch_Prenom")->text(), long3000);
    EXPECT_EQ(h.find(qr("qrcode")), nullptr);
    // Nothing else changes: the surname stays as typed and the names kept are those of before.
    EXPECT_EQ(champ("ch_Nom")->text(), "Martin");
    EXPECT_EQ(h.app().nom, "");
    EXPECT_EQ(h.app().prenom, "");
    // A shorter name then works.
    champ("ch_Prenom")->setText(QString::fromUtf8("Zoé"));
    h.click(qr("btValider"));
    EXPECT_EQ(h.need(fin("codeQR"))->look(), 2);
    EXPECT_EQ(litQR(h.shot()),
              QStringList{QString::fromUtf8("9;MARTIN;Zoé;Identifier côtés;10;Toutes;Aucun;100%")});
}

// Names typed for one exercise's code prefill the window of a later exercise in the same run, and
// go in as typed, ";" included.
TEST_F(FinExo1Test, nomsGardesPourToutLeLancement) {
    joue({1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    h.advance(1.6);
    ouvreQR();
    h.type(QString::fromUtf8("de;la Tour"));
    saisit("ch_Prenom", QString::fromUtf8("Anaïs"));
    h.click(qr("btValider"));
    h.click(fin("btQuitter"));
    h.frames(2);
    entre();
    joue({2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
    h.advance(1.6);
    ouvreQR();
    EXPECT_EQ(champ("ch_Nom")->text(), QString::fromUtf8("DE;LA TOUR"));
    EXPECT_EQ(champ("ch_Prenom")->text(), QString::fromUtf8("Anaïs"));
    h.click(qr("btValider"));
    const QString attendu = QString::fromUtf8("9;DE;LA TOUR;Anaïs;Identifier côtés;10;Toutes;Aucun;67%");
    EXPECT_EQ(ecran->finExo()->texte(), attendu);
    EXPECT_EQ(litQR(h.shot()), QStringList{attendu});
}

// Letters and accents typed apart, as decomposing keyboards send them: the code carries the names
// composed, as the pupil sees them.
TEST_F(FinExo1Test, accentsTapesApresLeurLettre) {
    joue({3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
    h.advance(1.6);
    ouvreQR();
    h.type(QString::fromUtf8("Noe\u0308l"));
    saisit("ch_Prenom", QString::fromUtf8("Ame\u0301lie"));
    EXPECT_EQ(champ("ch_Nom")->text(), QString::fromUtf8("Noël"));
    EXPECT_EQ(champ("ch_Prenom")->text(), QString::fromUtf8("Amélie"));
    h.click(qr("btValider"));
    ASSERT_EQ(h.need(fin("codeQR"))->look(), 2);
    EXPECT_EQ(litQR(h.shot()),
              QStringList{QString::fromUtf8("9;NOËL;Amélie;Identifier côtés;10;Toutes;Aucun;100%")});
}

namespace {

// The report of exercise 1 at one screen size, for codes of every version.
class CodesQRTest : public FinExo1Test, public ::testing::WithParamInterface<std::pair<QSize, int>> {
  protected:
    CodesQRTest() : FinExo1Test(GetParam().first.width(), GetParam().first.height()) {}
};

// The picture's part around a node, with a light border: what a reader aimed at the code sees.
RenderedImage autour(const RenderedImage& image, QRectF zone) {
    const QRect r =
        zone.toAlignedRect().adjusted(-12, -12, 12, 12).intersected(QRect(0, 0, image.width, image.height));
    RenderedImage out;
    out.width = r.width();
    out.height = r.height();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            out.argb.push_back(image.pixel(x, y));
    return out;
}

} // namespace

// For every version from the smallest a report's text needs to 40, the longest surname that fits it: the code
// reads back exactly, or, when its modules would be under two screen pixels, it is refused with its message
// and the fields and the names kept stay as they were. The smaller the screen, the fewer versions it shows.
TEST_P(CodesQRTest, chaqueVersionLueOuRefusee) {
    const int derniereLisible = GetParam().second;
    joue({3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
    h.advance(1.6);
    ouvreQR();
    h.type("Martin");
    saisit("ch_Prenom", QString::fromUtf8("Léa"));
    h.click(qr("btValider"));
    ASSERT_EQ(h.need(fin("codeQR"))->look(), 2);
    const QString modele = ecran->finExo()->texte();
    ASSERT_TRUE(modele.contains(";MARTIN;"));
    auto texteAvec = [&](int n) { return QString(modele).replace(";MARTIN;", ";" + QString(n, 'A') + ";"); };
    auto version = [&](int n) {
        const QrCode c = encodeQr(texteAvec(n));
        return c.ok ? (c.size - 17) / 4 : 41;
    };
    h.click(qr("btModifier"));
    QString nomGarde = QStringLiteral("MARTIN");
    int n = 3;
    // The report's text with the shortest names already needs a few versions' room.
    const int premiere = version(n);
    EXPECT_LE(premiere, 4);
    for (int v = premiere; v <= 40; ++v) {
        SCOPED_TRACE(testing::Message() << "version " << v);
        // The longest name of this version.
        int haut = 3000;
        while (n + 1 < haut) {
            const int milieu = (n + haut) / 2;
            (version(milieu) <= v ? n : haut) = milieu;
        }
        ASSERT_EQ(version(n), v);
        const QString nom(n, 'A');
        champ("ch_Nom")->setText(nom);
        h.click(qr("btValider"));
        if (v <= derniereLisible) {
            ASSERT_EQ(h.need(fin("codeQR"))->look(), 2);
            EXPECT_EQ(h.text(qr("alerte")), QString());
            EXPECT_EQ(ecran->finExo()->texte(), texteAvec(n));
            EXPECT_EQ(litQR(autour(h.shot(), h.need(qr("qrcode"))->bounds(nullptr))),
                      QStringList{texteAvec(n)});
            nomGarde = nom;
            h.click(qr("btModifier"));
        } else {
            ASSERT_EQ(h.need(fin("codeQR"))->look(), 1);
            EXPECT_EQ(h.text(qr("alerte")), FenetreQR::MessageTropLong);
            EXPECT_EQ(champ("ch_Nom")->text(), nom);
            EXPECT_EQ(champ("ch_Prenom")->text(), QString::fromUtf8("Léa"));
            EXPECT_EQ(h.app().nom, nomGarde);
        }
    }
}

// The last version readable at each size: 2 pixels a module, the 2-module margin included, in the
// 270-unit place of the code scaled to the screen (168, 270 and 379 pixels).
INSTANTIATE_TEST_SUITE_P(TroisEcrans, CodesQRTest,
                         ::testing::Values(std::pair{QSize(640, 480), 15}, std::pair{QSize(1024, 768), 28},
                                           std::pair{QSize(1920, 1080), 40}),
                         [](const auto& info) {
                             return QStringLiteral("e%1x%2")
                                 .arg(info.param.first.width())
                                 .arg(info.param.first.height())
                                 .toStdString();
                         });

namespace {

class FinExo3Test : public EcranFixture<ExerciceT3, 12> {
  protected:
    FinExo3Test() : EcranFixture(11, 1280, 1024) {}
    void tape(const QString& texte) {
        for (QChar c : texte)
            h.click(c == ',' ? QStringLiteral("exercice/clavier/bt11")
                             : QStringLiteral("exercice/clavier/bt") + c);
    }
};

} // namespace

// Six questions, cosine and tangent, lengths only, 4 right: the code of the example, read back
// exactly by a standard reader, accents included.
TEST_F(FinExo3Test, codeDeLExemple) {
    clicSur(enfant("options", "f2"));
    clicSur(enfant("options", "c2"));
    h.advance(0.4);
    clicSur(enfant("options", "btValider"));
    h.advance(0.5);
    const std::vector<bool> justes{true, false, true, true, false, true};
    for (bool juste : justes) {
        tape(juste ? texteVirgule(ecran->arrayReponse().valeur) : QStringLiteral("1"));
        h.click("exercice/btValider");
        h.frames(2);
        EXPECT_EQ(ecran->dernierJuste(), juste);
        h.click("exercice/btSuite");
    }
    ASSERT_NE(ecran->finExo(), nullptr);
    h.advance(1.6);
    EXPECT_EQ(h.text("exercice/finExo/niveau/val"), "67%");
    EXPECT_FALSE(h.visible("exercice/finExo/btAgain"));
    h.click("exercice/finExo/btGenereQR");
    h.advance(0.4);
    h.type("nom");
    h.click("exercice/finExo/codeQR/ch_Prenom");
    h.type(QString::fromUtf8("Prénom"));
    h.click("exercice/finExo/codeQR/btValider");
    const QString attendu = QString::fromUtf8("9;NOM;Prénom;Calculer;6;cos,tan;Longueurs;67%");
    EXPECT_EQ(ecran->finExo()->texte(), attendu);
    EXPECT_EQ(litQR(h.shot()), QStringList{attendu});
}

// The retry of exercise 3 goes back to its options, with the defaults.
TEST_F(FinExo3Test, recommencerRevientAuxOptions) {
    clicSur(enfant("options", "q3"));
    clicSur(enfant("options", "f1"));
    h.advance(0.4);
    clicSur(enfant("options", "btValider"));
    h.advance(0.5);
    for (int q = 0; q < 3; ++q) {
        tape("1");
        h.click("exercice/btValider");
        h.click("exercice/btSuite");
    }
    h.advance(1.6);
    EXPECT_EQ(h.text("exercice/finExo/niveau/val"), "0%");
    EXPECT_EQ(ecran->finExo()->texte().section(';', 3, 6), "Calculer;3;sin,tan;Longueurs/Angles");
    h.click("exercice/finExo/btAgain");
    h.frames(2);
    EXPECT_EQ(h.screen(), 12);
    EXPECT_EQ(h.find("exercice"), nullptr);
    ASSERT_NE(h.find("options"), nullptr);
    EXPECT_EQ(ecran->progression().nbQuestions, 6);
    EXPECT_EQ(ecran->arrayFormules(), (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(ecran->arrayTypeCalcul(), (std::vector<int>{1, 1}));
    EXPECT_GE(enfant("options", "f1/c1")->alpha(), 0.5);
}
