/*
 * Builds the page of the activity on tan x = sin x / cos x: one node tree whose seven looks carry
 * the choice of route, five questions and the summary. ap04 gets the page from pageActivite, has
 * the builders add their content look by look, then calls finitPage. The content of a question
 * sits in a group of its own, so label and slot names can repeat between groups. The toggles are
 * the exception: bascules hangs them directly on the page, because two of them serve looks 5 and
 * 6. Formulas are assembled piece by piece with Formule and, where they must be centred, centred
 * once complete.
 */
#include "art/Ap04.h"
#include "art/Choix.h"
#include "art/Controls.h"
#include "art/Formule.h"
#include "art/PageActivite.h"
#include "platform/Node.h"
#include "platform/TextField.h"

using namespace art::couleur;

namespace art {

namespace {

// The band of the toggles' rows (pages 5 and 6): rows of the full card's width, the toggle at the
// right end of each.
constexpr double RangeeX = -456, RangeeL = 912, RangeeH = 58;
// The statement's width in rangee and the toggle's centre in bascules both derive from this value,
// so widening the toggles narrows the text: 912 - 320 - 48 leaves 544.
constexpr double LargeurBascule = 320;

// Hands the node over to the page and returns a plain pointer to it, which the page's tree keeps
// alive. The looks are set after addChild because setChildLooks names a child of the page. Labels
// inside a question's group pass an empty list, since the group already carries the look.
Node* ajoute(Node* page, std::unique_ptr<Node> n, double x, double y, std::vector<int> looks) {
    Node* r = page->addChild(std::move(n));
    r->setPos(x, y);
    page->setChildLooks(r, std::move(looks));
    return r;
}

/*---- Page 1: the two ways on ----*/

void pageChoix(Node* page) {
    Node* q = conteneur(page, "choix", 1);
    panneauFigure(q, "cadreFigure", QRectF(-456, -286, 440, 268));
    TextField* t = texte(q, "titre", frTexte("Deux relations à découvrir"), 30, Ardoise, 0, -284);
    // The statement hangs 12 below the measured height of the title, so a title that wraps to a
    // second line pushes it down instead of running into it.
    enonce(q, "presentation",
           frTexte("Dans le triangle ABC rectangle en B, le cosinus, le sinus et la tangente de l'angle "
                   "aigu x sont liés par deux égalités. Choisis celle que tu veux découvrir."),
           0, t->y() + t->boxHeight() + 12, 456);

    struct Voie {
        const char* nom;
        const char* surtitre;
        const char* detail;
        double x;
    };
    const Voie voies[] = {
        {"bt02", "Activité 4", "Exprime la tangente de l'angle x à l'aide de son sinus et de son cosinus.",
         -456},
        {"bt01", "Activité 5", "Relie le carré du cosinus et le carré du sinus de l'angle x.", 18},
    };
    for (const Voie& v : voies) {
        // The card takes the button's name with a prefix, for example carte_bt02 beside bt02, so
        // the two siblings in q keep distinct names.
        Node* c = q->add<Node>(QStringLiteral("carte_") + v.nom);
        carte(c, QRectF(v.x, 4, 438, 340), Creme, 14, false);
        c->setMouseEnabled(false);
        texte(c, "surtitre", QString::fromUtf8(v.surtitre), 22, Ardoise2, v.x + 22, 20);
        Formule f(c, "formule", 0, 112, 34);
        // The side of the page decides the formula: the card at x = -456 gets the tangent, the one
        // at x = 18 the identity. Moving a card across x = 0 would therefore change its formula.
        if (v.x < 0)
            f.texte(frTexte("tan~x =~")).fraction(frTexte("sin~x"), frTexte("cos~x"));
        else
            f.texte(frTexte("cos²~x + sin²~x = 1"));
        // 219 is half the card's width of 438, which puts the centre at -237 for the left card and
        // 237 for the right one. The button below uses the same offset.
        f.centreSur(v.x + 219);
        enonce(c, "detail", frTexte(v.detail), v.x + 22, 176, 394, 21);
        // The button is a child of the group, not of the card, whose mouse handling is switched
        // off.
        Node* b = q->addChild(bouton(v.nom, "Commencer", 220, 56, Rouge, Blanc, 24));
        b->setPos(v.x + 219, 290);
    }
}

/*---- Page 3: question 2 ----*/

void question2(Node* page) {
    // Dividing by a fraction that is not zero is multiplying by its inverse: only the third choice.
    questionChoixTypo(
        page, 3, "q2", "Question 2 sur 5",
        frTexte("Pour calculer le quotient de sin~x par cos~x, il faut donc diviser une fraction par une "
                "autre fraction."),
        frTexte("Tu as trouvé~:"),
        {{84,
          [](Formule& f) {
              f.texte(frTexte("cos~x =~")).fraction("AB", "AC").espace(36);
              f.texte(frTexte("sin~x =~")).fraction("BC", "AC");
          }},
         {120,
          [](Formule& f) {
              // The quotient is written as (BC/AC) / (AB/AC), the first two arguments forming the
              // upper fraction and the last two the lower one.
              f.fraction(frTexte("sin~x"), frTexte("cos~x"))
                  .texte(" = ")
                  .fractionDeFractions("BC", "AC", "AB", "AC");
          }}},
        frTexte("Diviser par une fraction non nulle revient à~:"),
        choixMultiple("question2",
                      {frTexte("multiplier par cette même fraction~;"),
                       frTexte("diviser seulement par son numérateur~;"),
                       frTexte("multiplier par son inverse.")},
                      456, 76, 22));
}

/*---- Page 4: question 3 ----*/

void question3(Node* page) {
    // Question numbers run one behind the looks here, because look 1 is the choice page: q3 is on
    // look 4, q4 on look 5, q5 on look 6.
    Node* q = conteneur(page, "q3", 4);
    panneauFigure(q, "cadreFigure", QRectF(-456, -286, 440, 268));
    const double y = entete(q, "entete", "Question 3 sur 5", 0, -286);
    enonce(q, "consigne",
           frTexte("Diviser par une fraction revient à multiplier par son inverse. Fais glisser les "
                   "étiquettes pour écrire le quotient de sin~x par cos~x comme le produit de sin~x par "
                   "l'inverse de cos~x."),
           0, y, 456);
    Formule f(q, "formule", 0, 125, 26);
    // The slot width is set before the slots are added, so that they match the narrow column
    // labels. Slots are numbered fraction by fraction, numerator first: the product holds with BC
    // over AC in cible1 and cible2, then AC over AB in cible3 and cible4.
    f.largeurCibles(LargeurEtiquetteColonne)
        .fraction(frTexte("sin~x"), frTexte("cos~x"))
        .texte(" = ")
        .fractionDeFractions("BC", "AC", "AB", "AC")
        .texte(" = ")
        .fractionCibles("cible1", "cible2")
        .texte(QString::fromUtf8(" × "))
        .fractionCibles("cible3", "cible4");
    // The slots inside the labels' reach (x 0 to 380), the given quotient on their left.
    f.centreSur(20);
    // The labels stand in a column about 63.6 apart. Names count from 1 and the array from 0,
    // hence ys[n - 1]; adding a label needs a new entry here as well as a new loop bound.
    const double ys[] = {30, 93.6, 157.3, 221};
    for (int n = 1; n <= 4; ++n)
        ajoute(q, etiquette(QStringLiteral("etiquette%1").arg(n), LargeurEtiquetteColonne), 420, ys[n - 1],
               {});
}

/*---- Pages 5 and 6: the toggles ----*/

// A row of the band: a pale strip with its statement; the toggle goes at its right end.
void rangee(Node* page, const QString& name, const QString& t, double y, std::vector<int> looks) {
    // The row's node stays at the page's origin and its strip is drawn at y, so the text inside it
    // is placed in page coordinates too.
    Node* r = page->add<Node>(name);
    r->graphics().noLine();
    r->graphics().beginFill(BleuPale, 0.25);
    r->graphics().drawRoundRect(RangeeX, y, RangeeL, RangeeH, 12);
    r->graphics().endFill();
    // The field is created at y 0 because its height is known only once the text is laid out in
    // the available width; the next line then centres it. A box 30 high in the row at -214 lands
    // at -214 + (58 - 30) / 2 = -200.
    TextField* e = texte(r, "enonce", t, 21, Ardoise, RangeeX + 16, 0, RangeeL - LargeurBascule - 48);
    e->setY(y + (RangeeH - e->boxHeight()) / 2);
    r->setMouseEnabled(false);
    r->setMouseChildren(false);
    page->setChildLooks(r, std::move(looks));
}

// Each line of the table gives one row and one toggle, both children of the page. A node inside
// the group q4 or q5 would be bound to that group's look, whereas b2 and b3 must appear on looks 5
// and 6; one node thus serves both.
void bascules(Node* page) {
    // [BC] is opposite the angle at A and [AB] adjacent to it; BC/AC × AC/AB simplifies by AC into
    // BC/AB; a bigger triangle with the same angle has the same ratio. So b1 and b4 are right on
    // look 1 (left half), b2 and b3 on look 2 (right half).
    struct Ligne {
        // Names the toggle itself and, prefixed with rangee_, its strip.
        const char* nom;
        const char* enonce;
        const char* etat1;
        const char* etat2;
        double y;
        // The looks for both the strip and its toggle; giving the two the same list keeps a toggle
        // from showing without its statement.
        std::vector<int> pages;
    };
    // Rows are 66 apart for a height of 58, leaving gaps of 8. The two rows shared with look 6
    // come at the top, ending at y -90, which frees the space below for question 5; the last row
    // of look 5 ends at 42, above the cards that start at 58.
    const Ligne lignes[] = {
        {"b2", "Pour l'angle x, le côté [BC] est le côté…", "adjacent", "opposé", -214, {5, 6}},
        {"b3", "Pour l'angle x, le côté [AB] est le côté…", "opposé", "adjacent", -148, {5, 6}},
        {"b1",
         "Pour simplifier ce produit, on a divisé le numérateur et le dénominateur par…",
         "AC",
         "AB",
         -82,
         {5}},
        {"b4",
         "Si l'on agrandit le triangle sans changer l'angle x, le quotient de BC par AB…",
         "ne change pas",
         "change",
         -16,
         {5}},
    };
    for (const Ligne& l : lignes) {
        rangee(page, QStringLiteral("rangee_") + l.nom, frTexte(l.enonce), l.y, l.pages);
        // The position is the toggle's centre, 12 in from the row's right end: -456 + 912 - 12 -
        // 160 = 284, so it spans 124 to 444. The statement stops at 104, which leaves 20 between
        // them.
        ajoute(page, bascule(l.nom, frTexte(l.etat1), frTexte(l.etat2), LargeurBascule, 46, 22),
               RangeeX + RangeeL - 12 - LargeurBascule / 2, l.y + RangeeH / 2, l.pages);
    }
}

// Adds only what surrounds the toggles on look 5; the rows themselves come from bascules and must
// keep fitting between the statement and the figure at y 58.
void question4(Node* page) {
    Node* q = conteneur(page, "q4", 5);
    entete(q, "entete", "Question 4 sur 5", -456, -286);
    // A touch anywhere on a toggle flips it: the statement must not ask to touch the right answer,
    // which, already shown, would turn into the wrong one.
    enonce(q, "consigne",
           frTexte("Complète chaque phrase~: touche un sélecteur pour changer de réponse~; la réponse "
                   "retenue est celle sur fond foncé."),
           -456 + 220, -280, 692);
    panneauFigure(q, "cadreFigure", QRectF(-456, 58, 440, 296));
    // The box ends above the validate button.
    Node* rappel = q->add<Node>("rappel");
    carte(rappel, QRectF(0, 58, 456, 222), Creme, 14, false);
    texte(rappel, "titre", frTexte("Tu as trouvé~:"), 20, Ardoise2, 18, 68);
    Formule f(rappel, "formule", 0, 130, 24);
    // Recalls the product found on look 4, where AC cancels: with BC = 3, AC = 5 and AB = 4, 3/5 ×
    // 5/4 = 3/4. The first toggle question asks about this simplification.
    f.fraction(frTexte("sin~x"), frTexte("cos~x"))
        .texte(" = ")
        .fraction("BC", "AC")
        .texte(QString::fromUtf8(" × "))
        .fraction("AC", "AB")
        .texte(" = ")
        .fraction("BC", "AB");
    f.centreSur(228);
    texte(rappel, "titre2", "Rappel", 20, Ardoise2, 18, 176);
    enonce(rappel, "texte",
           frTexte("L'hypoténuse est opposée à l'angle droit~; le côté adjacent forme l'angle x avec elle."),
           18, 202, 420, 20);
    rappel->setMouseEnabled(false);
    rappel->setMouseChildren(false);
}

// Reuses the rows of b2 and b3 as the reminder under "Tu as trouvé que", so the question's text
// starts at y -76, just below the second row's end at -90.
void question5(Node* page) {
    Node* q = conteneur(page, "q5", 6);
    entete(q, "entete", "Question 5 sur 5", -456, -286);
    enonce(q, "consigne", frTexte("Tu as trouvé que~:"), -456 + 220, -280, 692);
    enonce(
        q, "question",
        frTexte("Le quotient de la longueur du côté opposé à l'angle x par celle du côté adjacent porte un "
                "nom. Fais glisser ce nom dans la case."),
        -456, -76, 680);
    panneauFigure(q, "cadreFigure", QRectF(-456, 22, 440, 332));
    Formule f(q, "formule", 0, 128, 28);
    // The slot is followed by a fixed x, so the missing word is the ratio's name, tan. There are
    // three labels for this single slot, so two are left over.
    f.fraction(frTexte("sin~x"), frTexte("cos~x"))
        .texte(" = ")
        .fraction("BC", "AB")
        .texte(" = ")
        .cible("cible1")
        .espace(8)
        .texte("x");
    f.centreSur(160);
    const double ys[] = {64, 128, 192};
    for (int n = 1; n <= 3; ++n)
        ajoute(q, etiquette(QStringLiteral("etiquette%1").arg(n)), 400, ys[n - 1], {});
}

/*---- Page 7: the summary ----*/

void resume(Node* page) {
    Node* r = enteteResume(page, 7);
    // This formula is left at its starting x of -440, in line with the texts below it, unlike the
    // derivation, which is centred on the page.
    Formule f1(r, "formules", -440, -120, 26);
    f1.texte(frTexte("cos~x =~")).fraction("AB", "AC").espace(40);
    f1.texte(frTexte("sin~x =~")).fraction("BC", "AC").espace(40);
    f1.texte(frTexte("tan~x =~")).fraction("BC", "AB");
    enonce(
        r, "calcul",
        frTexte("On divise le sinus par le cosinus~; diviser par une fraction revient à multiplier par son "
                "inverse~:"),
        -440, -50, 880, 22);
    Formule f2(r, "derivation", 0, 56, 26);
    f2.fraction(frTexte("sin~x"), frTexte("cos~x"))
        .texte(" = ")
        .fractionDeFractions("BC", "AC", "AB", "AC")
        .texte(" = ")
        .fraction("BC", "AC")
        .texte(QString::fromUtf8(" × "))
        .fraction("AC", "AB")
        .texte(" = ")
        .fraction("BC", "AB")
        .texte(frTexte(" = tan~x"));
    f2.centreSur(0);

    Node* boite = r->add<Node>("relation");
    carte(boite, QRectF(-300, 146, 600, 110), 0xFDE3DD, 14, false);
    // 201 is the middle of the box, 146 + 110 / 2, so the formula's y has to follow if the box is
    // moved or resized.
    Formule f3(boite, "formule", 0, 201, 34);
    f3.texte(frTexte("tan~x =~")).fraction(frTexte("sin~x"), frTexte("cos~x"));
    f3.centreSur(0);
    enonce(r, "conclusion",
           frTexte("Pour tout angle aigu x, la tangente de x est égale au quotient de son sinus par son "
                   "cosinus."),
           -440, 280, 880, 22);
}

} // namespace

// The list names the looks that carry btValider: the choice page and the summary are left out. The
// unique_ptr keeps ownership while the builders work through the plain pointer, and finitPage
// comes after the last of them.
std::unique_ptr<Node> ap04(const QString& name) {
    auto p = pageActivite(name, frTexte("Activité 4~: tangente, sinus et cosinus"), 7, {2, 3, 4, 5, 6});
    Node* page = p.get();
    pageChoix(page);
    questionCosSin(page, 2, "Question 1 sur 5");
    question2(page);
    question3(page);
    bascules(page);
    question4(page);
    question5(page);
    resume(page);
    finitPage(page);
    return p;
}

} // namespace art
