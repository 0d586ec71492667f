#include "art/PlusLoin2.h"
#include "art/Controls.h"
#include "platform/Node.h"
#include "platform/TextField.h"

using namespace art::couleur;

namespace art {

namespace {

const QString nbsp = QString(QChar(0x00A0));
// "~" marks a no-break space, "'" the typographic apostrophe.
QString fr(const char* utf8) {
    return QString::fromUtf8(utf8).replace(QLatin1Char('~'), nbsp).replace(QLatin1Char('\''), QChar(0x2019));
}

// The graph's dark panel, inside the safe area with the grid 18 units from its left edge.
constexpr double PanneauGauche = -470, PanneauDroite = 236, PanneauHaut = -300, PanneauBas = 156;
constexpr Color FondGraphe = Ardoise;
// The card of the questions, right of the panel.
constexpr double CarteGauche = 248, CarteDroite = 470;
constexpr double TailleQuestion = 22;
constexpr double HauteurChamp = 42;

// Field n: its button "b<n>" holding its frame "f<n>" and its text "val<n>".
Node* champ(Node* page, int n, double x, double yCentre, double largeur) {
    Node* b = page->add<Node>(QStringLiteral("b%1").arg(n));
    b->setPos(x, yCentre - HauteurChamp / 2);
    Graphics& g = b->graphics();
    g.noLine();
    g.beginFill(Blanc, 0);
    g.drawRect(-4, -4, largeur + 8, HauteurChamp + 8); // a touch zone a little wider than the frame
    g.endFill();
    Node* f = b->add<Node>(QStringLiteral("f%1").arg(n));
    Node* repos = f->add<Node>(QStringLiteral("repos"));
    repos->graphics().lineStyle(2, BleuPale);
    repos->graphics().beginFill(Blanc);
    repos->graphics().drawRoundRect(0, 0, largeur, HauteurChamp, 10);
    repos->graphics().endFill();
    Node* cible = f->add<Node>(QStringLiteral("cible"));
    cible->graphics().lineStyle(3, Bleu);
    cible->graphics().beginFill(0xEEF8FD);
    cible->graphics().drawRoundRect(0, 0, largeur, HauteurChamp, 10);
    cible->graphics().endFill();
    // Looks 3 and 4, once judged (until the keypad moves): a right answer's green text on a dark
    // fill, where it reads well; a wrong answer's red text on white in a red frame.
    Node* juste = f->add<Node>(QStringLiteral("juste"));
    juste->graphics().lineStyle(2, Ardoise);
    juste->graphics().beginFill(Ardoise);
    juste->graphics().drawRoundRect(0, 0, largeur, HauteurChamp, 10);
    juste->graphics().endFill();
    Node* faux = f->add<Node>(QStringLiteral("faux"));
    faux->graphics().lineStyle(3, Rouge);
    faux->graphics().beginFill(Blanc);
    faux->graphics().drawRoundRect(0, 0, largeur, HauteurChamp, 10);
    faux->graphics().endFill();
    f->setLookCount(4);
    f->setChildLooks(repos, {1});
    f->setChildLooks(cible, {2});
    f->setChildLooks(juste, {3});
    f->setChildLooks(faux, {4});
    texteCentre(b, QStringLiteral("val%1").arg(n), QStringLiteral("?"), 24, 0x66758C, largeur / 2,
                HauteurChamp / 2);
    b->setMouseChildren(false);
    return b;
}

// The quit button with a white ring, so that its red stands out on the red background.
std::unique_ptr<Node> quitterCercle() {
    auto b = std::make_unique<Node>(QStringLiteral("btQuitter"));
    Graphics& g = b->graphics();
    g.noLine();
    g.beginFill(Blanc);
    g.drawCircle(0, 0, 32);
    g.endFill();
    b->addChild(boutonQuitter(QStringLiteral("bouton")));
    b->setMouseChildren(false);
    return b;
}

// The band under the keypad, left of the validate button, while the pupil works: what the field
// buttons and the validate button are for, on the card that the try-again message comes over (the
// same place and card, so that only the icon and the words change).
// The validate button ends the row on the right, at the card's edge, as far from the band as the
// questions' card is from the graph's panel.
constexpr double LargeurValider = 180, XValider = CarteDroite - LargeurValider / 2;
const QRectF BandeMessage(PanneauGauche, 284,
                          XValider - LargeurValider / 2 - (CarteGauche - PanneauDroite) - PanneauGauche, 76);

void aideSaisie(Node* page) {
    Node* aide = page->add<Node>(QStringLiteral("aideSaisie"));
    const QRectF& r = BandeMessage;
    carte(aide, r, Blanc, 14);
    Node* contenu = aide->add<Node>(QStringLiteral("contenuAide"));
    Graphics& g = contenu->graphics();
    g.noLine();
    g.beginFill(BleuFonce);
    g.drawRoundRect(r.x() + 10, r.y() + 10, 56, 56, 12);
    // An "i": its dot and its stem.
    g.beginFill(Blanc);
    g.drawCircle(r.x() + 38, r.y() + 24, 4.5);
    g.drawRoundRect(r.x() + 34, r.y() + 32, 8, 24, 4);
    g.endFill();
    TextField* t = texte(contenu, QStringLiteral("texteAide"),
                         fr("Touche une case pour y écrire avec le clavier. Quand les cinq cases sont "
                            "remplies, valide tes réponses."),
                         21, Ardoise, r.x() + 82, 0, r.width() - 100);
    t->setY(r.center().y() - t->boxHeight() / 2);
    aide->setMouseEnabled(false);
    aide->setMouseChildren(false);
}

void panneauBilan(Node* page) {
    Node* bilan = page->add<Node>(QStringLiteral("bilan"));
    bilan->setLookCount(2);

    // Look 1, success: where the keypad was (it goes), the quit button coming under it.
    Node* reussite = bilan->add<Node>(QStringLiteral("reussite"));
    reussite->setPos(0, 224);
    const double w = 600, h = 120, bande = 44;
    fenetre(reussite, w, h, bande, Vert);
    coche(reussite->graphics(), 0, -h / 2 + bande / 2, 30, Blanc);
    texteCentre(reussite, QStringLiteral("message"), fr("Bravo~! Tes cinq réponses sont justes."), 28,
                Ardoise, 0, bande / 2 - 2);
    bilan->setChildLooks(reussite, {1});

    // Look 2, try again: a strip under the keypad, left of the validate button.
    Node* erreur = bilan->add<Node>(QStringLiteral("erreur"));
    const QRectF& r = BandeMessage;
    carte(erreur, r, Blanc, 14);
    Graphics& g = erreur->graphics();
    g.noLine();
    g.beginFill(Rouge);
    g.drawRoundRect(r.x() + 10, r.y() + 10, 56, 56, 12);
    g.endFill();
    croix(g, r.x() + 38, r.y() + 38, 24, 6, Blanc);
    TextField* t = texte(erreur, QStringLiteral("message"),
                         fr("Il y a au moins une erreur~: corrige les réponses écrites en rouge, puis valide "
                            "de nouveau."),
                         21, Ardoise, r.x() + 82, 0, r.width() - 100);
    t->setY(r.center().y() - t->boxHeight() / 2);
    bilan->setChildLooks(erreur, {2});

    bilan->setLook(1);
    bilan->setAlpha(0);
    // The panel never takes the pointer: the press that dismisses it reaches what lies under it.
    bilan->setMouseEnabled(false);
    bilan->setMouseChildren(false);
}

} // namespace

std::unique_ptr<Node> plusLoin2(const std::vector<LigneQuestion>& questions) {
    auto page = std::make_unique<Node>(QStringLiteral("PlusLoin2"));
    Node* p = page.get();
    texte(p, QStringLiteral("titre"), fr("Les courbes du cosinus et du sinus"), 34, Blanc, -462, -362);

    Node* panneau = p->add<Node>(QStringLiteral("panneauGraphe"));
    panneau->graphics().noLine();
    panneau->graphics().beginFill(FondGraphe);
    panneau->graphics().drawRoundRect(PanneauGauche, PanneauHaut, PanneauDroite - PanneauGauche,
                                      PanneauBas - PanneauHaut, 16);
    panneau->graphics().endFill();
    panneau->setMouseEnabled(false);

    Node* carteNode = p->add<Node>(QStringLiteral("carteQuestions"));
    carte(carteNode, QRectF(CarteGauche, PanneauHaut, CarteDroite - CarteGauche, PanneauBas - PanneauHaut),
          Blanc, 16);
    carteNode->setMouseEnabled(false);

    const double xTexte = CarteGauche + 10, largeurTexte = CarteDroite - CarteGauche - 20;
    TextField* consigne = texte(
        p, QStringLiteral("consigne"),
        fr("Fais glisser M1 et M2 le long des courbes, puis complète avec les valeurs qu'ils affichent~:"),
        20, Ardoise2, xTexte, PanneauHaut + 12, largeurTexte);

    // The questions, one a line, each field right after its text.
    const double pas = 60;
    double y = consigne->y() + consigne->boxHeight() + 12 + HauteurChamp / 2;
    for (size_t i = 0; i < questions.size(); ++i, y += pas) {
        const LigneQuestion& q = questions[i];
        const int n = static_cast<int>(i) + 1;
        double x = xTexte;
        TextField* num =
            texteCentre(p, QStringLiteral("num%1").arg(n), QStringLiteral("%1.").arg(n), 20, Ardoise3, 0, y);
        num->setX(x - TextField::Gutter);
        x += 22;
        if (!q.avant.isEmpty()) {
            TextField* a =
                texteCentre(p, QStringLiteral("avant%1").arg(n), q.avant, TailleQuestion, Ardoise, 0, y);
            a->setX(x - TextField::Gutter);
            x += a->textWidth() + 6;
        }
        const double largeur = std::max(48.0, 13.0 * q.caracteres + 16);
        champ(p, n, x, y, largeur);
        x += largeur + 4;
        if (!q.apres.isEmpty()) {
            TextField* a =
                texteCentre(p, QStringLiteral("apres%1").arg(n), q.apres, TailleQuestion, Ardoise, 0, y);
            a->setX(x - TextField::Gutter);
        }
    }

    p->addChild(boutonValider())->setPos(XValider, 322);
    p->addChild(quitterCercle())->setPos(436, -336);
    aideSaisie(p);
    panneauBilan(p);
    return page;
}

std::unique_ptr<Node> axesCourbes() {
    auto a = std::make_unique<Node>(QStringLiteral("Axes"));
    const double L = 630, H = 350;
    Graphics& g = a->graphics();
    // The two axes, and a graduation every 10° and every 0,2.
    g.lineStyle(2, Creme);
    g.moveTo(0, 0);
    g.lineTo(0, H);
    g.lineTo(L, H);
    for (int k = 0; k <= 9; ++k) {
        g.moveTo(70 * k, H);
        g.lineTo(70 * k, H + 6);
    }
    for (int k = 0; k <= 5; ++k) {
        g.moveTo(L, 70 * k);
        g.lineTo(L + 6, 70 * k);
    }
    for (int k = 0; k <= 9; ++k) {
        const QString t = QString::number(10 * k) + QStringLiteral("°");
        // 0° starts at the axis (at the edge of a 5:4 screen); the others are centred on their line.
        TextField* l = texte(a.get(), QStringLiteral("deg%1").arg(10 * k), t, 18, Creme, 70 * k, H + 8, 0,
                             k == 0 ? TextAlign::Left : TextAlign::Center);
        (void)l;
    }
    for (int k = 0; k <= 5; ++k) {
        const QString t = k == 0   ? QStringLiteral("0")
                          : k == 5 ? QStringLiteral("1")
                                   : QStringLiteral("0,%1").arg(2 * k);
        // Not "val…": those are the answer fields, which the keypad finds by name on the page.
        TextField* l =
            texteCentre(a.get(), QStringLiteral("graduation%1").arg(k), t, 18, Creme, 0, H - 70 * k);
        l->setX(L + 10);
    }

    // The legend and the readouts, under the degrees.
    const double yl = H + 56;
    auto legende = [&](const QString& nom, const QString& texteLegende, const QString& lecture, Color c,
                       Color ct, double x) {
        g.lineStyle(3, c);
        g.moveTo(x, yl);
        g.lineTo(x + 26, yl);
        TextField* l = texteCentre(a.get(), nom, texteLegende, 20, ct, 0, yl);
        l->setX(x + 32);
        TextField* t = texteCentre(a.get(), lecture, QString(), 22, Blanc, 0, yl);
        t->setAutoSize(AutoSize::Left);
        t->setX(l->x() + l->boxWidth() + 8);
    };
    legende(QStringLiteral("legendeCos"), fr("cosinus~:"), QStringLiteral("t1"), Bleu, BleuClair, 16);
    legende(QStringLiteral("legendeSin"), fr("sinus~:"), QStringLiteral("t2"), Vert, VertClair, 330);
    a->setMouseEnabled(false);
    a->setMouseChildren(false);
    return a;
}

std::unique_ptr<Node> marqueurCourbe(const QString& name, const QString& nom, Color c, Color couleurNom) {
    auto m = std::make_unique<Node>(name);
    Graphics& g = m->graphics();
    g.noLine();
    g.beginFill(c, 0); // the touch zone, 48 across
    g.drawCircle(0, 0, 24);
    g.beginFill(c, 0.3);
    g.drawCircle(0, 0, 15);
    g.beginFill(Blanc);
    g.drawCircle(0, 0, 9);
    g.beginFill(c);
    g.drawCircle(0, 0, 7);
    g.endFill();
    // The name on a chip of the panel's slate, which hides the grid's lines under it.
    Node* n = m->add<Node>(QStringLiteral("nom"));
    TextField* t = texteCentre(n, QStringLiteral("texte"), nom, 20, couleurNom, 0, 0);
    t->setY(0);
    n->graphics().noLine();
    n->graphics().beginFill(FondGraphe);
    n->graphics().drawRoundRect(t->x() - 4, -2, t->boxWidth() + 8, t->boxHeight() + 4, 8);
    n->graphics().endFill();
    n->setY(yNomMarqueur(0));
    m->setMouseChildren(false);
    return m;
}

double yNomMarqueur(double yDuPoint) {
    return yDuPoint < 40 ? 17 : -45;
}

} // namespace art
