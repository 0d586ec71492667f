/*
 * Builds the page of the activity on cos²x + sin²x = 1: eight looks leading from the two ratios,
 * through their squares and the theorem of Pythagoras, to a conclusion and a summary. ap05 creates
 * the page, runs one builder per look in order, then calls finitPage. Multiple-choice looks go
 * through questionChoixTypo, while the two label questions share haut for their top and etiquettes
 * for their labels. What one question establishes is written out again on the next ones, so a
 * change to a formula must be carried through the later looks.
 */
#include "art/Ap05.h"
#include "art/Choix.h"
#include "art/Controls.h"
#include "art/Formule.h"
#include "art/PageActivite.h"
#include "platform/Node.h"
#include "platform/TextField.h"

using namespace art::couleur;

namespace art {

namespace {

// The top of a question page: the figure on the left, the chip and the statement on the right.
// Returns the statement.
TextField* haut(Node* q, const QString& intitule, const char* consigne) {
    panneauFigure(q, "cadreFigure", QRectF(-456, -286, 440, 268));
    // entete returns the y at which the statement can start, so the statement follows the
    // heading's height.
    const double y = entete(q, "entete", intitule, 0, -286);
    return enonce(q, "consigne", frTexte(consigne), 0, y, 456);
}

// Adds one label per point, named etiquette1, etiquette2 and so on in the order of the list, so
// reordering the points moves the labels. An empty list adds nothing.
Node* etiquettes(Node* q, const std::vector<QPointF>& maisons, double largeur = LargeurEtiquette) {
    for (size_t n = 1; n <= maisons.size(); ++n)
        q->addChild(etiquette(QStringLiteral("etiquette%1").arg(n), largeur))->setPos(maisons[n - 1]);
    return q;
}

/*---- The questions ----*/

// The squares of the sides, as the page writes them.
const QString AB2 = QString::fromUtf8("AB²"), BC2 = QString::fromUtf8("BC²"), AC2 = QString::fromUtf8("AC²");

// A clip of three typeset choices, the cards' width of the right column.
std::unique_ptr<Node> troisChoix(const std::vector<std::function<void(Formule&)>>& choix) {
    // The clip is named question2 whichever question it serves, as in question 6 too; only the
    // enclosing group, q2, q4 or q6, tells them apart.
    return choixMultipleFormules("question2", choix, 456, 76, 24);
}

// The wrong choices are the usual slips: squaring only the numerator, or doubling instead of
// squaring. With AB = 3 and AC = 5 the choices give 9/5 = 1.8, 9/25 = 0.36 and 2 × 3/5 = 1.2, and
// (3/5)² is 0.36.
void question2(Node* page) {
    // (AB/AC)² = AB²/AC²: only the second choice.
    questionChoixTypo(
        page, 2, "q2", "Question 2 sur 6",
        frTexte("Le carré de cos~x se note cos²~x~: c’est le produit de cos~x par lui-même."),
        frTexte("Tu sais que~:"),
        {{84, [](Formule& f) { f.texte(frTexte("cos~x =~")).fraction("AB", "AC"); }},
         {56, [](Formule& f) { f.texte(frTexte("cos²~x = (cos~x)² = cos~x × cos~x")); }}},
        frTexte("Que vaut cos²~x~?"),
        troisChoix({[](Formule& f) { f.fraction(AB2, "AC"); }, [](Formule& f) { f.fraction(AB2, AC2); },
                    [](Formule& f) { f.texte(QString::fromUtf8("2 × ")).fraction("AB", "AC"); }}));
}

void question3(Node* page) {
    Node* q = conteneur(page, "q3", 3);
    haut(q, "Question 3 sur 6",
         "Tu as trouvé que cos²~x est le quotient de AB² par AC². Fais glisser les étiquettes pour "
         "écrire la somme cos²~x + sin²~x avec les carrés des longueurs des côtés.");
    Formule f(q, "formule", 0, 125, 28);
    // Slots are numbered numerators first here, cible1 over cible3 and cible2 over cible4, unlike
    // the product in activity 4, which numbers each fraction in turn. The equality needs AC² in
    // cible3 and cible4, and AB² and BC² above them.
    f.largeurCibles(LargeurEtiquetteColonne)
        .texte(frTexte("cos²~x + sin²~x =~"))
        .fractionCibles("cible1", "cible3")
        .texte(" + ")
        .fractionCibles("cible2", "cible4");
    f.centreSur(-14);
    etiquettes(q, {{420, 30}, {420, 93.6}, {420, 157.3}, {420, 221}}, LargeurEtiquetteColonne);
}

// With sides 3, 4 and 5 the sum is 9/25 + 16/25 = 1. The first choice gives 25/25 = 1, the second,
// which adds the denominators, 25/50 = 0.5, and the third 49/25 = 1.96.
void question4(Node* page) {
    // Fractions of the same denominator add by their numerators: only the first choice;
    // (AB + BC)² = AB² + 2 × AB × BC + BC² differs from AB² + BC².
    questionChoixTypo(
        page, 4, "q4", "Question 4 sur 6",
        frTexte("Dans cette somme, les deux fractions ont le même dénominateur, AC²."),
        frTexte("Tu as trouvé~:"),
        {{84,
          [](Formule& f) {
              f.texte(frTexte("cos²~x + sin²~x =~")).fraction(AB2, AC2).texte(" + ").fraction(BC2, AC2);
          }}},
        frTexte("Cette somme est égale à~:"),
        troisChoix(
            {[](Formule& f) { f.fraction(QString::fromUtf8("AB² + BC²"), AC2); },
             [](Formule& f) { f.fraction(QString::fromUtf8("AB² + BC²"), QString::fromUtf8("2 × AC²")); },
             [](Formule& f) { f.fraction(QString::fromUtf8("(AB + BC)²"), AC2); }}));
}

// The right column is stacked from measured heights: statement, then theorem box. The zone below
// it has a fixed top at y 8, so longer texts here push the box towards the zone.
void question5(Node* page) {
    Node* q = conteneur(page, "q5", 5);
    TextField* e =
        haut(q, "Question 5 sur 6",
             "Le triangle ABC est rectangle en B. Fais glisser les étiquettes pour écrire l'égalité de "
             "Pythagore dans ce triangle.");
    // The theorem in the right column, above the labels.
    Node* rappel = q->add<Node>("rappel");
    // This is the top of the theorem box, 12 below the statement; the title, the text and the card
    // are all placed from it.
    const double y0 = e->y() + e->boxHeight() + 12;
    TextField* titre = texte(rappel, "titre", frTexte("Théorème de Pythagore"), 20, Ardoise2, 18, y0 + 10);
    TextField* t =
        enonce(rappel, "texte",
               frTexte("Dans un triangle rectangle, le carré de la longueur de l'hypoténuse est égal "
                       "à la somme des carrés des longueurs des deux autres côtés."),
               18, titre->y() + titre->boxHeight() + 2, 420, 20);
    // The card comes after its texts because its height depends on them: it runs from y0 to 12
    // below the last line.
    carte(rappel, QRectF(0, y0, 456, t->y() + t->boxHeight() + 12 - y0), Creme, 14, false);
    rappel->setMouseEnabled(false);
    rappel->setMouseChildren(false);
    // Under the figure, the sum found at question 3, which the equality will simplify.
    Node* trouve = q->add<Node>("trouve");
    texte(trouve, "titre", frTexte("Tu as trouvé~:"), 20, Ardoise2, -438, 16);
    Formule s(trouve, "formule", 0, 96, 26);
    s.texte(frTexte("cos²~x + sin²~x =~")).fraction(AB2, AC2).texte(" + ").fraction(BC2, AC2);
    // The middle of the card under the figure, -456 + 440 / 2.
    s.centreSur(-236);
    carte(trouve, QRectF(-456, 2, 440, 150), Creme, 14, false);
    trouve->setMouseEnabled(false);
    trouve->setMouseChildren(false);
    // The labels wait at y 47, the slots take the equality under them.
    Node* zone = q->add<Node>("zone");
    carte(zone, QRectF(20, 8, 434, 220), 0xFDE3DD, 14, false);
    zone->setMouseEnabled(false);
    // The formula and its slots belong to q, like the labels, and not to the zone, which is only a
    // background with its mouse handling off.
    Formule f(q, "formule", 0, 160, 30);
    // The slots read cible1 + cible2 = cible3. A sum can be written in either order, so AB² and
    // BC² may trade places without making the equality false, but AC² fits only in cible3.
    f.cible("cible1").espace(7).texte(" + ").espace(7).cible("cible2").espace(7).texte(" = ").espace(7).cible(
        "cible3");
    f.centreSur(233);
    // The labels' homes are about 136 apart, the middle one at 233.45 to match the formula centred
    // on 233 below.
    etiquettes(q, {{96.45, 47}, {233.45, 47}, {369.45, 47}});
}

void question6(Node* page) {
    // AC²/AC² = 1 whatever the angle: only the second choice.
    questionChoixTypo(
        page, 6, "q6", "Question 6 sur 6",
        frTexte("D'après le théorème de Pythagore, AB²~+~BC²~=~AC²~: dans la somme, tu peux remplacer "
                "AB²~+~BC² par AC²."),
        frTexte("Tu as trouvé~:"),
        {{84,
          [](Formule& f) {
              // Writes the replacement in full, (AB² + BC²)/AC² = AC²/AC², leaving only the last
              // simplification to the pupil. With 3, 4 and 5 that is 25/25 = 1. The choices are
              // plain sentences, hence choixMultiple instead of troisChoix.
              f.texte(frTexte("cos²~x + sin²~x =~"))
                  .fraction(QString::fromUtf8("AB² + BC²"), AC2)
                  .texte(" = ")
                  .fraction(AC2, AC2);
          }}},
        frTexte("Que vaut cos²~x + sin²~x~?"),
        choixMultiple("question2",
                      {QStringLiteral("0"), QStringLiteral("1"), frTexte("Cela dépend de l'angle x.")}, 456,
                      76, 22));
}

// This look asks nothing, yet its last line tells the pupil to touch the validate button to reach
// the summary, so 7 must stay in the list given to pageActivite.
void conclusion(Node* page) {
    Node* q = conteneur(page, "conclusion", 7);
    panneauFigure(q, "cadreFigure", QRectF(-456, -286, 440, 268));
    const double y = entete(q, "entete", "Conclusion", 0, -286);
    enonce(q, "texte",
           frTexte("Le triangle ABC rectangle en B était quelconque, et l'angle x aussi~: l'égalité "
                   "obtenue est donc vraie pour tout angle aigu."),
           0, y, 456);
    // The summary calls the same derivation with another y and size, so the two looks show the
    // same steps.
    derivationIdentite(q, "formule", 60, 28);
    // cos 30° = √3/2 and sin 30° = 1/2: their squares are exactly 0,75 and 0,25.
    Node* exemple = q->add<Node>("exemple");
    carte(exemple, QRectF(-456, 140, 700, 120), Creme, 14, false);
    texte(exemple, "titre", "Un exemple", 20, Ardoise2, -438, 152);
    // The width of 664 is the card's 700 less a margin of 18 on each side.
    enonce(exemple, "texte",
           frTexte("Avec la calculatrice, pour x = 30°~: (cos~30°)² = 0,75 et (sin~30°)² = 0,25, "
                   "et 0,75 + 0,25 = 1."),
           -438, 182, 664, 21);
    exemple->setMouseEnabled(false);
    enonce(q, "suite", frTexte("Touche «~Valider~» pour lire le résumé."), -456, 290, 560, 20);
}

/*---- Page 8: the summary ----*/

void resume(Node* page) {
    Node* r = enteteResume(page, 8);
    Formule f1(r, "formules", -440, -120, 26);
    f1.texte(frTexte("cos~x =~")).fraction("AB", "AC").espace(40);
    f1.texte(frTexte("sin~x =~")).fraction("BC", "AC");
    enonce(r, "calcul",
           frTexte("cos²~x désigne (cos~x)². On ajoute les deux carrés, puis on utilise l'égalité de "
                   "Pythagore AB²~+~BC²~=~AC²~:"),
           -440, -50, 880, 22);
    derivationIdentite(r, "derivation", 66, 26);

    Node* boite = r->add<Node>("relation");
    carte(boite, QRectF(-300, 146, 600, 100), 0xFDE3DD, 14, false);
    // 196 is the middle of the box, 146 + 100 / 2.
    Formule f3(boite, "formule", 0, 196, 36);
    f3.texte(frTexte("cos²~x + sin²~x = 1"));
    f3.centreSur(0);
    enonce(r, "conclusion",
           frTexte("Pour tout angle aigu x, la somme des carrés du cosinus et du sinus de x est égale à 1."),
           -440, 280, 880, 22);
}

} // namespace

// Unlike in activity 4, there is no choice page, so question numbers and looks agree from 1 to 6.
// Look 8, the summary, is the one left out of the list. The first question is the shared
// questionCosSin, given its own look and heading here.
std::unique_ptr<Node> ap05(const QString& name) {
    auto p = pageActivite(name, frTexte("Activité 5~: cos²~x + sin²~x = 1"), 8, {1, 2, 3, 4, 5, 6, 7});
    Node* page = p.get();
    questionCosSin(page, 1, "Question 1 sur 6");
    question2(page);
    question3(page);
    question4(page);
    question5(page);
    question6(page);
    conclusion(page);
    resume(page);
    finitPage(page);
    return p;
}

} // namespace art
