/*
 * Turns key presses into a text expression on the display and, on EXE, replaces that text by its
 * computed value. The display text is the whole state of the calculation: a typing or erasing
 * handler reads it, derives the next text and writes it through setTexte, which also refits the
 * font. The mode has no field of its own; it is carried by the labels of the function keys and the
 * look of the square key, which appuieToucheSeconde changes together.
 */
#include "tools/Calculatrice.h"
#include "art/Calculatrice.h"
#include "parsers/MathParser.h"
#include "parsers/Numbers.h"
#include "platform/Acces.h"
#include "tools/Allumage.h"
#include <cmath>

namespace {

constexpr Color Blanc = 0xFFFFFF;
constexpr Color VertRepos = 0xA0D468, VertAllume = 0x7CBB46;
constexpr Color BleuRepos = 0x4FC0EC, BleuAllume = 0x3BAEDA;
constexpr Color RougeRepos = 0xFB6E53, VioletRepos = 0xA57EE8, Allume = 0x4FC0EC;

// Both function tables share one index: entry i belongs to key bt(17 + i), so bt18 reads "sin" or
// "asin".
const QString Fonctions[3] = {"cos", "sin", "tan"};
const QString FonctionsSeconde[3] = {"acos", "asin", "atan"};
const QString Operations[7] = {"(", ")", "+", "-", "×", "÷", ","};

QString labelDe(Node* touche) {
    auto* v = touche ? touche->childAs<TextField>("val") : nullptr;
    return v ? v->text() : QString();
}

void setLabel(Node* touche, const QString& t) {
    if (auto* v = touche ? touche->childAs<TextField>("val") : nullptr) v->setText(t);
}

} // namespace

/*---- Building ----*/

Calculatrice::Calculatrice(Node* hote) {
    if (!hote) return;
    Node* n = hote->addChild(art::calculatrice("calculatrice"));
    noeud_ = Possede<Node>(n);
    n->setWidth(350);
    n->setHeight(498);
    n->setPos(305, 12);
    auto* aff = n->childAs<TextField>("affichage");
    affichage_ = Ref<TextField>(aff);
    if (aff) {
        acces::Description& d = acces::description(aff);
        d.role = acces::Role::TexteEditable;
        d.nom = QStringLiteral("Écran de la calculatrice");
        // Reads the text at the moment it is asked for, through its own handle, and gives an empty
        // string once the field is gone.
        d.valeur = [a = affichage_] { return a ? a->text() : QString(); };
    }
    // Taken before the first setTexte, which starts from this size and may shrink the field.
    if (aff) tailleAffichage_ = aff->size();
    setTexte(Zero);
    initCalculatrice(hote);
}

Calculatrice::~Calculatrice() {
    // Listeners first, then the calculator's node (the owning handle removes it).
    connexions_.clear();
}

Node* Calculatrice::touche(const QString& nom) const {
    Node* n = noeud_.get();
    return n ? n->child(nom) : nullptr;
}

// To be run once per calculator, as the constructor does: each run adds a listener to each key and
// moves the function labels 4 further, so after a second one a single press would type twice.
void Calculatrice::initCalculatrice(Node*) {
    if (!noeud_) return;
    auto relie = [this](Node* t, Node::PointerListener fn) {
        if (!t) return;
        t->setMouseChildren(false);
        connexions_.push_back(t->on(PointerType::Press, std::move(fn)));
    };
    for (int i = 0; i <= 9; ++i) {
        Node* t = touche(QStringLiteral("bt%1").arg(i));
        setLabel(t, QString::number(i));
        relie(t, appuieToucheCalculatrice(t));
    }
    for (int i = 10; i <= 16; ++i) {
        Node* t = touche(QStringLiteral("bt%1").arg(i));
        setLabel(t, Operations[i - 10]);
        if (t && t->child("fond")) t->child("fond")->setTint(VertRepos);
        if (t && t->child("val")) t->child("val")->setTint(Blanc);
        relie(t, appuieToucheCalculatriceVert(t));
    }
    for (int i = 17; i <= 19; ++i) {
        Node* t = touche(QStringLiteral("bt%1").arg(i));
        setLabel(t, Fonctions[i - 17]);
        if (t && t->child("fond")) t->child("fond")->setTint(BleuRepos);
        if (auto* v = t ? t->childAs<TextField>("val") : nullptr) {
            v->setTint(Blanc);
            v->setSize(25);
            v->setY(v->y() + 4);
        }
        relie(t, appuieToucheCalculatriceTrigo(t));
    }
    if (Node* t = touche("btAC")) {
        setLabel(t, "AC");
        if (t->child("fond")) t->child("fond")->setTint(RougeRepos);
        if (t->child("val")) t->child("val")->setTint(Blanc);
    }
    if (Node* t = touche("btEXE")) {
        setLabel(t, "EXE");
        if (t->child("fond")) t->child("fond")->setTint(VioletRepos);
        if (t->child("val")) t->child("val")->setTint(Blanc);
    }
    if (Node* t = touche("btCarre")) t->setLook(1);
    relie(touche("btCarre"), [this](const PointerEvent&) { appuieToucheCarre(); });
    relie(touche("btSeconde"), [this](const PointerEvent&) { appuieToucheSeconde(); });
    relie(touche("btBack"), [this](const PointerEvent&) { deleteLastEntry(); });
    relie(touche("btAC"), [this](const PointerEvent&) { resetCalculatrice(); });
    relie(touche("btEXE"), [this](const PointerEvent&) { valideCalcule(); });
}

/*---- Display ----*/

QString Calculatrice::texte() const {
    return affichage_ ? affichage_->text() : QString();
}

void Calculatrice::setTexte(const QString& t) {
    TextField* a = affichage_.get();
    if (!a) return;
    // The font shrinks so that a long expression stays within the screen.
    a->setSize(tailleAffichage_);
    a->setText(t);
    // Steps down by 2 until the text fits inside the gutters in both directions or the size is 16
    // or less; a text still too large then stays so. Having started again from the full size, the
    // font grows back when the text gets shorter.
    while (a->size() > 16 && (a->textHeight() > a->boxHeight() - 2 * TextField::Gutter ||
                              a->textWidth() > a->boxWidth() - 2 * TextField::Gutter))
        a->setSize(a->size() - 2);
}

bool Calculatrice::seconde() const {
    return labelDe(touche("bt17")) != Fonctions[0];
}

/*---- Keys ----*/

bool Calculatrice::tape(const QString& t, int limite) {
    if (!affichage_) return false;
    const QString actuel = texte();
    // A lone "0" is replaced whatever the limit, so 7 gives "7" and not "07". Otherwise the limit
    // applies to the length before typing: with 40, a digit typed at 39 characters is accepted and
    // gives 40.
    if (actuel == Zero)
        setTexte(t);
    else if (actuel.size() < limite)
        setTexte(actuel + t);
    else
        return false;
    return true;
}

Node::PointerListener Calculatrice::appuieToucheCalculatrice(Node* t) {
    return [this, t](const PointerEvent&) {
        if (tape(labelDe(t), Limite)) allumeTouche(t, Allume, Blanc);
    };
}

Node::PointerListener Calculatrice::appuieToucheCalculatriceVert(Node* t) {
    return [this, t](const PointerEvent&) {
        if (tape(labelDe(t), Limite)) allumeToucheCalculatrice(t, VertAllume, Blanc, VertRepos, Blanc);
    };
}

// The label is read at each press, so the same handler types "cos(" or "acos(" according to the
// mode. At 42 characters, the last length under LimiteFonction, these give 46 and 47.
Node::PointerListener Calculatrice::appuieToucheCalculatriceTrigo(Node* t) {
    return [this, t](const PointerEvent&) {
        if (tape(labelDe(t) + "(", LimiteFonction))
            allumeToucheCalculatrice(t, BleuAllume, Blanc, BleuRepos, Blanc);
    };
}

void Calculatrice::appuieToucheCarre() {
    Node* carre = touche("btCarre");
    const QString actuel = texte();
    if (!affichage_ || actuel.size() >= Limite) return;
    // The key's look picks the symbol. On "0" the square is appended, giving "0²", whereas the
    // root takes the zero's place, giving "racine(".
    if (!carre || carre->look() != 2)
        setTexte(actuel + QStringLiteral("²"));
    else
        setTexte(actuel == Zero ? QStringLiteral("racine(") : actuel + QStringLiteral("racine("));
    allumeToucheCalculatrice(carre, BleuAllume, std::nullopt, BleuRepos, std::nullopt);
}

void Calculatrice::appuieToucheSeconde() {
    // Read once before the loop, whose first turn rewrites bt17, the very label that seconde()
    // looks at.
    const bool versSeconde = !seconde();
    for (int i = 0; i < 3; ++i)
        setLabel(touche(QStringLiteral("bt%1").arg(17 + i)),
                 versSeconde ? FonctionsSeconde[i] : Fonctions[i]);
    if (Node* carre = touche("btCarre")) carre->setLook(versSeconde ? 2 : 1);
}

void Calculatrice::deleteLastEntry() {
    if (affichage_) {
        const QString t = texte();
        qsizetype retire = 1;
        if (t.size() <= 1) {
            retire = t.size();
        } else if (t.endsWith('(')) {
            // A function name goes with its parenthesis in one press. The second-mode names are
            // tested first: "acos(" also ends in "s(", and removing 4 characters would leave the
            // "a". So "2+acos(" becomes "2+", "racine(" loses its 7 characters, and a bare "("
            // only itself.
            const QChar avant = t.at(t.size() - 2);
            if (t.endsWith("acos(") || t.endsWith("asin(") || t.endsWith("atan("))
                retire = 5;
            else if (avant == 'n' || avant == 's')
                retire = 4;
            else if (avant == 'e')
                retire = 7;
        }
        const QString reste = t.left(std::max<qsizetype>(0, t.size() - retire));
        // An emptied display falls back to "0", the text that the next typed key replaces.
        setTexte(reste.isEmpty() ? Zero : reste);
    }
    allumeToucheCalculatrice(touche("btBack"), VioletRepos, std::nullopt, RougeRepos, std::nullopt);
}

void Calculatrice::resetCalculatrice() {
    setTexte(Zero);
    allumeToucheCalculatrice(touche("btAC"), VioletRepos, std::nullopt, RougeRepos, std::nullopt);
}

void Calculatrice::valideCalcule() {
    if (affichage_) setTexte(calcule(texte()));
}

QString Calculatrice::calcule(const QString& expression) {
    MathParser parser(QStringList{});
    const CompiledObject programme = parser.doCompile(expression);
    const double v = parser.doEval(programme.PolishArray, {});
    // Only not-a-number selects the error text; an infinite value would go on to texteVirgule.
    if (std::isnan(v)) return TexteErreur;
    return texteVirgule(v);
}
