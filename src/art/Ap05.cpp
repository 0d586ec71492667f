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
    const double y = entete(q, "entete", intitule, 0, -286);
    return enonce(q, "consigne", frTexte(consigne), 0, y, 456);
}

// A multiple-choice question under the figure: its question and its clip `question2`.
void choix(Node* q, const char* question, const QStringList& choix) {
    enonce(q, "question", frTexte(question), -456, 0, 700, 22);
    Node* c = q->addChild(choixMultiple("question2", choix, 640, 60, 22));
    c->setPos(-456, 46);
}

Node* etiquettes(Node* q, const std::vector<QPointF>& maisons) {
    for (size_t n = 1; n <= maisons.size(); ++n)
        q->addChild(etiquette(QStringLiteral("etiquette%1").arg(n)))->setPos(maisons[n - 1]);
    return q;
}

/*---- The questions ----*/

void question2(Node* page) {
    Node* q = conteneur(page, "q2", 2);
    TextField* e =
        haut(q, "Question 2 sur 6", "Tu as trouvé cos~x = AB/AC. Le carré de cos~x se note cos²~x~:");
    Formule f(q, "formule", 0, e->y() + e->boxHeight() + 50, 26);
    f.texte(frTexte("cos²~x = (cos~x)² = cos~x × cos~x"));
    f.centreSur(228);
    // (AB/AC)² = AB²/AC²: only the second choice.
    choix(q, "Que vaut cos²~x~?", {frTexte("AB² / AC"), frTexte("AB² / AC²"), frTexte("2 × AB / AC")});
}

void question3(Node* page) {
    Node* q = conteneur(page, "q3", 3);
    haut(q, "Question 3 sur 6",
         "Tu as trouvé cos²~x = AB²/AC². Fais glisser les étiquettes pour écrire la somme "
         "cos²~x + sin²~x avec les carrés des longueurs des côtés.");
    Formule f(q, "formule", 0, 125, 28);
    f.texte(frTexte("cos²~x + sin²~x =~"))
        .fractionCibles("cible1", "cible3")
        .texte(" + ")
        .fractionCibles("cible2", "cible4");
    f.centreSur(-14);
    etiquettes(q, {{420, 30}, {420, 93.6}, {420, 157.3}, {420, 221}});
}

void question4(Node* page) {
    Node* q = conteneur(page, "q4", 4);
    TextField* e = haut(q, "Question 4 sur 6",
                        "Tu as trouvé l'égalité suivante. Ses deux fractions ont le même dénominateur, AC².");
    Formule f(q, "formule", 0, e->y() + e->boxHeight() + 56, 26);
    f.texte(frTexte("cos²~x + sin²~x =~")).fraction(QString::fromUtf8("AB²"), QString::fromUtf8("AC²"));
    f.texte(" + ").fraction(QString::fromUtf8("BC²"), QString::fromUtf8("AC²"));
    f.centreSur(228);
    // Fractions of the same denominator add by their numerators: only the first choice;
    // (AB + BC)² = AB² + 2 × AB × BC + BC² differs from AB² + BC².
    choix(q, "Cette somme est égale à~:",
          {frTexte("(AB² + BC²) / AC²"), frTexte("(AB² + BC²) / (2 × AC²)"), frTexte("(AB + BC)² / AC²")});
}

void question5(Node* page) {
    Node* q = conteneur(page, "q5", 5);
    haut(q, "Question 5 sur 6",
         "Le triangle ABC est rectangle en B. Fais glisser les étiquettes pour écrire l'égalité de "
         "Pythagore dans ce triangle.");
    Node* rappel = q->add<Node>("rappel");
    carte(rappel, QRectF(-456, 0, 440, 140), Creme, 14, false);
    texte(rappel, "titre", frTexte("Théorème de Pythagore"), 20, Ardoise2, -438, 12);
    enonce(rappel, "texte",
           frTexte("Dans un triangle rectangle, le carré de la longueur de l'hypoténuse est égal à la "
                   "somme des carrés des longueurs des deux autres côtés."),
           -438, 42, 404, 20);
    rappel->setMouseEnabled(false);
    Formule f(q, "formule", 0, 160, 30);
    f.cible("cible1").espace(7).texte(" + ").espace(7).cible("cible2").espace(7).texte(" = ").espace(7).cible(
        "cible3");
    f.centreSur(233);
    etiquettes(q, {{96.45, 47}, {233.45, 47}, {369.45, 47}});
}

void question6(Node* page) {
    Node* q = conteneur(page, "q6", 6);
    TextField* e = haut(q, "Question 6 sur 6",
                        "D'après le théorème de Pythagore, AB²~+~BC²~=~AC². Tu peux donc écrire~:");
    Formule f(q, "formule", 0, e->y() + e->boxHeight() + 56, 26);
    f.texte(frTexte("cos²~x + sin²~x =~"))
        .fraction(QString::fromUtf8("AB² + BC²"), QString::fromUtf8("AC²"))
        .texte(" = ")
        .fraction(QString::fromUtf8("AC²"), QString::fromUtf8("AC²"));
    f.centreSur(228);
    // AC²/AC² = 1 whatever the angle: only the second choice.
    choix(q, "Que vaut cos²~x + sin²~x~?",
          {QStringLiteral("0"), QStringLiteral("1"), frTexte("Cela dépend de la mesure de l'angle x.")});
}

void conclusion(Node* page) {
    Node* q = conteneur(page, "conclusion", 7);
    panneauFigure(q, "cadreFigure", QRectF(-456, -286, 440, 268));
    const double y = entete(q, "entete", "Conclusion", 0, -286);
    enonce(q, "texte",
           frTexte("Le triangle ABC rectangle en B était quelconque, et l'angle x aussi~: l'égalité "
                   "obtenue est donc vraie pour tout angle aigu."),
           0, y, 456);
    derivationIdentite(q, "formule", 60, 28);
    // cos 30° = √3/2 and sin 30° = 1/2: their squares are exactly 0,75 and 0,25.
    Node* exemple = q->add<Node>("exemple");
    carte(exemple, QRectF(-456, 140, 700, 120), Creme, 14, false);
    texte(exemple, "titre", "Un exemple", 20, Ardoise2, -438, 152);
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
    Formule f3(boite, "formule", 0, 196, 36);
    f3.texte(frTexte("cos²~x + sin²~x = 1"));
    f3.centreSur(0);
    enonce(r, "conclusion",
           frTexte("Pour tout angle aigu x, la somme des carrés du cosinus et du sinus de x est égale à 1."),
           -440, 280, 880, 22);
}

} // namespace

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
    page->moveToTop(page->child("btValider"));
    page->moveToTop(page->child("btQuitter"));
    page->setLook(1);
    return p;
}

} // namespace art
