/*
 * Draws the parts that the activity pages share, from the page skeleton to whole questions and the
 * head of a summary. A page is a node with numbered looks; containers are tied to one look each,
 * so changing the page's look changes what is shown. A caller makes the skeleton first, adds its
 * questions, then calls finitPage, because nodes added later lie above the buttons. Positions are
 * in page coordinates, and heights measured from laid-out text decide where the next element goes.
 */
#include "art/PageActivite.h"
#include "art/Controls.h"
#include "art/Formule.h"
#include "art/TrigoEx2.h"
#include "art/Typo.h"
#include "platform/Node.h"
#include "platform/TextField.h"
#include <cmath>
#include <numbers>

using namespace art::couleur;

namespace art {

// The spaced slash is searched for after fr has run, since the pattern includes the word joiners
// (U+2060) expected round the slash by then. The plain spaces on both sides become no-break
// spaces, so "sin x / cos x" cannot break at its slash. Each straight apostrophe left in the text
// is replaced, so the character cannot be used for anything else, such as a prime.
QString frTexte(const char* utf8) {
    // A quotient written with spaces round its slash ("sin x / cos x") is kept on one line too.
    const QString barre = QStringLiteral("\u2060/\u2060");
    return fr(utf8)
        .replace(QLatin1Char(' ') + barre + QLatin1Char(' '), QChar(0x00A0) + barre + QChar(0x00A0))
        .replace(QLatin1Char('\''), QChar(0x2019));
}

std::unique_ptr<Node> pageActivite(const QString& name, const QString& titre, int nbPages,
                                   const std::vector<int>& pagesValider, bool titreSurPuce, double yValider) {
    auto page = std::make_unique<Node>(name);
    // The number of looks is set before boutonsPage ties the validate button to some of them.
    page->setLookCount(nbPages);
    titreEtCarte(page.get(), titre, -456, -356, titreSurPuce);
    boutonsPage(page.get(), pagesValider, yValider);
    return page;
}

void titreEtCarte(Node* page, const QString& titre, double x, double y, bool surPuce, double basCarte) {
    // The chip is added before the title so that it lies under it, but drawn after it, because its
    // rectangle is measured from the title's box.
    Node* puce = surPuce ? page->add<Node>("puceTitre") : nullptr;
    TextField* t = texte(page, "intitule", titre, 32, Blanc, x, y);
    if (puce) {
        carte(puce, QRectF(t->x() - 14, t->y() - 2, t->boxWidth() + 28, t->boxHeight() + 4), Ardoise, 12,
              false);
        puce->setMouseEnabled(false);
    }
    Node* fondCarte = page->add<Node>("carte");
    // The rectangle takes a height, not a bottom edge: with basCarte at 364 it is 664, from −300
    // to 364.
    carte(fondCarte, QRectF(-470, -300, 940, basCarte + 300));
    fondCarte->setMouseEnabled(false);
}

void boutonsPage(Node* page, const std::vector<int>& pagesValider, double yValider) {
    Node* valider = page->addChild(boutonValider("btValider"));
    valider->setPos(362, yValider);
    // Only this button is tied to chosen looks; the quit button gets no such list and therefore
    // stays on every page.
    page->setChildLooks(valider, pagesValider);
    Node* quitter = page->addChild(boutonQuitter("btQuitter"));
    quitter->setPos(436, -336);
    page->setLook(1);
}

// Both buttons are found by name, so boutonsPage must have run on this page first. The quit button
// is raised last and ends on top.
void finitPage(Node* page) {
    page->moveToTop(page->child("btValider"));
    page->moveToTop(page->child("btQuitter"));
    page->setLook(1);
}

double entete(Node* parent, const QString& name, const QString& intitule, double x, double y, Color fond) {
    Node* chip = parent->add<Node>(name);
    // White on the red or the deep blue reads at more than 3 : 1, enough for text of this size.
    TextField* t = texte(chip, "intitule", intitule, 22, Blanc, x + 16, y + 4);
    // The chip's shape is drawn after its text because its width comes from it: 16 on each side of
    // the text box. The chip is 36 high and the returned y leaves 12 under it, so a chip at −286
    // gives −238.
    chip->graphics().noLine();
    chip->graphics().beginFill(fond);
    chip->graphics().drawRoundRect(x, y, t->boxWidth() + 32, 36, 18);
    chip->graphics().endFill();
    chip->setMouseEnabled(false);
    return y + 48;
}

TextField* enonce(Node* parent, const QString& name, const QString& t, double x, double y, double w,
                  double taille) {
    return texte(parent, name, t, taille, Ardoise, x, y, w);
}

std::unique_ptr<Node> triangleABC(const QString& name) {
    auto f = std::make_unique<Node>(name);
    const QPointF A{-170, 92}, B{170, 92}, C{170, -108};
    auto& g = f->graphics();

    // The angle x: a translucent sector at A, its name inside it.
    const double a = std::atan2(B.y() - C.y(), C.x() - A.x());
    std::vector<QPointF> secteur{A};
    for (int k = 0; k <= 30; ++k) {
        const double t = a * k / 30;
        secteur.emplace_back(A.x() + 64 * std::cos(t), A.y() - 64 * std::sin(t));
    }
    g.noLine();
    g.beginFill(Violet, 0.18);
    g.drawPolygon(secteur);
    g.endFill();
    g.lineStyle(2.5, Violet);
    // Point 0 is the corner A, needed to close the filled sector. The outline starts at point 1 so
    // that only the arc is stroked, not the two radii.
    g.moveTo(secteur[1].x(), secteur[1].y());
    for (size_t k = 2; k < secteur.size(); ++k)
        g.lineTo(secteur[k].x(), secteur[k].y());

    g.lineStyle(3, Ardoise2);
    g.moveTo(A.x(), A.y());
    g.lineTo(B.x(), B.y());
    g.lineTo(C.x(), C.y());
    g.lineTo(A.x(), A.y());
    g.lineStyle(2.5, Rouge);
    g.moveTo(B.x() - 20, B.y());
    g.lineTo(B.x() - 20, B.y() - 20);
    g.lineTo(B.x(), B.y() - 20);
    g.noLine();

    // The name lies on the bisector, 90 from A while the arc's radius is 64, which puts it near
    // (−83, 68).
    texteCentre(f.get(), "angleX", "x", 26, Violet, A.x() + 90 * std::cos(a / 2),
                A.y() - 90 * std::sin(a / 2));
    texteCentre(f.get(), "lettreA", "A", 28, Ardoise, A.x() - 22, A.y() + 6);
    texteCentre(f.get(), "lettreB", "B", 28, Ardoise, B.x() + 20, B.y() + 6);
    texteCentre(f.get(), "lettreC", "C", 28, Ardoise, C.x() + 20, C.y() - 4);
    f->setMouseEnabled(false);
    f->setMouseChildren(false);
    return f;
}

Node* panneauFigure(Node* parent, const QString& name, const QRectF& cadre) {
    Node* p = parent->add<Node>(name);
    p->graphics().noLine();
    p->graphics().beginFill(BleuPale, 0.22);
    p->graphics().drawRoundRect(cadre.x(), cadre.y(), cadre.width(), cadre.height(), 14);
    p->graphics().endFill();
    Node* f = p->addChild(triangleABC("figure"));
    // The figure is allowed 420 × 250 plus margins and is never enlarged. For a frame of 440 × 268
    // the ratios are 400 / 420 and 238 / 250, so the scale is 0.952. A frame must be wider than 40
    // and higher than 30, or the scale is no longer positive.
    const double s = std::min(1.0, std::min((cadre.width() - 40) / 420, (cadre.height() - 30) / 250));
    f->setScale(s);
    f->setPos(cadre.center().x(), cadre.center().y());
    p->setMouseEnabled(false);
    p->setMouseChildren(false);
    return p;
}

std::unique_ptr<Node> etiquette(const QString& name, double largeur) {
    // The drag label of exercise 2, at this page's size.
    return etiquetteCote(name, largeur, HauteurEtiquette);
}

Node* questionCosSin(Node* page, int look, const QString& intitule) {
    Node* q = page->add<Node>("q1");
    page->setChildLooks(q, {look});
    panneauFigure(q, "cadreFigure", QRectF(-456, -286, 440, 268));
    const double y = entete(q, "entete", intitule, 0, -286);
    enonce(q, "consigne",
           frTexte("Le triangle ABC est rectangle en B et x est la mesure de l'angle BÂC. Écris cos~x et "
                   "sin~x sous forme de quotients de longueurs~: les étiquettes de gauche vont dans la "
                   "fraction de gauche, celles de droite dans la fraction de droite."),
           0, y, 456);

    // The two halves, each with its own labels: the labels of one half never reach the other.
    for (int cote = 0; cote < 2; ++cote) {
        // The halves are only backgrounds: slots and labels are added to q itself, so they all
        // share its coordinates and neither half owns them.
        Node* moitie = q->add<Node>(cote == 0 ? "moitieGauche" : "moitieDroite");
        moitie->graphics().noLine();
        moitie->graphics().beginFill(Creme, 0.7);
        moitie->graphics().drawRoundRect(cote == 0 ? -456 : 26, -6, 430, 276, 14);
        moitie->graphics().endFill();
        moitie->setMouseEnabled(false);
    }
    // centreSur comes last, once the whole formula is written and its width is settled. The half
    // runs from −456 to −26, so its middle is −241; the other one mirrors it.
    Formule cos(q, "formuleCos", 0, 160, 28);
    cos.texte(frTexte("cos~x =~")).fractionCibles("cible1", "cible2").centreSur(-241);
    Formule sin(q, "formuleSin", 0, 160, 28);
    sin.texte(frTexte("sin~x =~")).fractionCibles("cible3", "cible4").centreSur(241);

    const double xs[] = {-340, -231, -122, 122, 231, 340};
    for (int n = 1; n <= 6; ++n)
        q->addChild(etiquette(QStringLiteral("etiquette%1").arg(n)))->setPos(xs[n - 1], 31);
    return q;
}

Node* questionChoixTypo(Node* page, int look, const QString& name, const QString& intitule,
                        const QString& consigne, const QString& titreRappel,
                        const std::vector<LigneTypo>& rappel, const QString& question,
                        std::unique_ptr<Node> clip) {
    Node* q = conteneur(page, name, look);
    panneauFigure(q, "cadreFigure", QRectF(-456, -286, 440, 268));

    // Under the figure, the box of what is known, its lines centred one under the other.
    Node* boite = q->add<Node>("rappel");
    const double y0 = 2;
    TextField* titre = texte(boite, "titre", titreRappel, 20, Ardoise2, -438, y0 + 14);
    double y = titre->y() + titre->boxHeight() + 8;
    for (size_t i = 0; i < rappel.size(); ++i) {
        // Each line is set at the middle of its own height, then y moves down by that height: from
        // y 50, heights of 40 and 60 give lines at 70 and 120 and end at 150. With no lines the
        // box holds just its title. An entry whose ecrit is empty would throw when called.
        Formule f(boite, QStringLiteral("ligne%1").arg(i + 1), 0, y + rappel[i].hauteur / 2, 26);
        rappel[i].ecrit(f);
        f.centreSur(-236);
        y += rappel[i].hauteur;
    }
    // The box's own drawing lies under its lines.
    carte(boite, QRectF(-456, y0, 440, y + 14 - y0), Creme, 14, false);
    boite->setMouseEnabled(false);
    boite->setMouseChildren(false);

    // On the right, the question.
    double yq = entete(q, "entete", intitule, 0, -286);
    // The right column is stacked from measured heights, so a longer statement pushes the question
    // and the clip down.
    TextField* e = enonce(q, "consigne", consigne, 0, yq, 456);
    TextField* qu = enonce(q, "question", question, 0, e->y() + e->boxHeight() + 14, 456, 22);
    // The container takes ownership of the clip, and c only serves to place it; clip must hold a
    // node.
    Node* c = q->addChild(std::move(clip));
    c->setPos(0, qu->y() + qu->boxHeight() + 12);
    return q;
}

Node* conteneur(Node* page, const QString& name, int look) {
    Node* q = page->add<Node>(name);
    page->setChildLooks(q, {look});
    return q;
}

Node* enteteResume(Node* page, int look) {
    Node* r = conteneur(page, "resume", look);
    // This covers the whole container, so whatever a caller adds to it later is deaf to the
    // pointer too.
    r->setMouseEnabled(false);
    r->setMouseChildren(false);
    texte(r, "titre", frTexte("Ce qu'il faut retenir"), 36, Ardoise, -440, -282);
    Node* schema = r->addChild(triangleABC("schema"));
    // At 0.7 the corner A falls at 300 − 119 = 181, to the right of the sentence below, whose box
    // ends at 140.
    schema->setScale(0.7);
    schema->setPos(300, -190);
    enonce(r, "cadre", frTexte("Dans le triangle ABC rectangle en B, pour l'angle aigu x~=~BÂC~:"), -440,
           -222, 580, 22);
    return r;
}

void derivationIdentite(Node* parent, const QString& name, double y, double taille) {
    Formule f(parent, name, 0, y, taille);
    // The two quotients share the denominator AC², so their numerators add up; AB² + BC² = AC²
    // holds because the right angle is at B, and this gives 1. The formula is centred only after
    // its last piece.
    f.texte(frTexte("cos²~x + sin²~x =~"))
        .fraction(QString::fromUtf8("AB²"), QString::fromUtf8("AC²"))
        .texte(" + ")
        .fraction(QString::fromUtf8("BC²"), QString::fromUtf8("AC²"))
        .texte(" = ")
        .fraction(QString::fromUtf8("AB² + BC²"), QString::fromUtf8("AC²"))
        .texte(" = ")
        .fraction(QString::fromUtf8("AC²"), QString::fromUtf8("AC²"))
        .texte(" = 1");
    f.centreSur(0);
}

} // namespace art
