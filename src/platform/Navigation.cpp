/*
 * Turns keys into presses, moves and releases of the stage's pointer, and draws the ring around
 * the focused control. `touche` is the way in: it sends keys to focus moves, activation, pad
 * typing, point steps or the label being carried. Picking up a label presses the pointer and
 * leaves it down; `porte` then moves it and `depose` releases it, so a pick-up has to end in
 * `depose`. The ring is a child of the stage's root, redrawn by `traceAnneau` on a focus change
 * and through `apresImage`.
 */
#include "platform/Navigation.h"
#include "platform/Acces.h"
#include "platform/Stage.h"
#include <algorithm>

namespace {

constexpr const char* NomAnneau = "anneauFocus";

// The keys a typed character presses: on the keypads, then on the calculator.
QString toucheDe(const QString& c, bool calculatrice) {
    if (c.size() != 1) return {};
    const QChar ch = c.at(0);
    // `isDigit` also accepts the digits of other scripts, so the code is held below 128: 7 gives
    // `bt7`, an Arabic-Indic digit gives nothing.
    if (ch.isDigit() && ch.unicode() < 128) return QStringLiteral("bt") + ch;
    if (ch == ',' || ch == '.') return calculatrice ? QStringLiteral("bt16") : QStringLiteral("bt11");
    if (!calculatrice) return {};
    switch (ch.unicode()) {
    case '(':
        return QStringLiteral("bt10");
    case ')':
        return QStringLiteral("bt11");
    case '+':
        return QStringLiteral("bt12");
    case '-':
    case 0x2212:
        return QStringLiteral("bt13");
    case '*':
    case 0x00D7:
        return QStringLiteral("bt14");
    case '/':
    case 0x00F7:
        return QStringLiteral("bt15");
    default:
        return {};
    }
}

} // namespace

Navigation::Navigation(Stage& stage) : stage_(stage) {}

Navigation::~Navigation() {
    // The ring belongs to the root, not to this object, so it has to be taken out by hand.
    if (Node* a = anneau_.get()) a->removeFromParent();
}

/*---- Keys ----*/

bool Navigation::touche(const KeyEvent& ev) {
    const bool texteSaisi = stage_.focus() != nullptr;
    // While a text field has the focus, only Tab, Shift+Tab and Escape are handled here.
    if (texteSaisi && ev.key != Key::Tab && ev.key != Key::BackTab && ev.key != Key::Escape) return false;
    Node* f = focus_.get();
    // A control that cannot be reached now takes no Enter, Space or arrow, though `focus_` still
    // remembers it.
    if (f && !acces::pointAtteint(stage_, f)) f = nullptr;
    switch (ev.key) {
    case Key::Tab:
    case Key::BackTab:
        // A held label has the pointer down, so the focus stays put until it is dropped.
        if (tenue_) return true;
        deplaceFocus(ev.key == Key::Tab ? 1 : -1);
        return true;
    case Key::Escape:
        if (tenue_) {
            // Put back: released where it was picked up, it goes home.
            if (place_ >= 0) stage_.pointerMove(depart_);
            place_ = -1;
            depose();
            return true;
        }
        // On the quit confirmation Escape is its go-on choice, so a second press or a held key
        // never confirms the leaving.
        for (const char* nom : {"btContinuer", "btQuitter", "btAnnuler", "btFermer"})
            if (Node* b = acces::controleNomme(stage_, QString::fromLatin1(nom)))
                return acces::active(stage_, b);
        return false;
    case Key::Enter:
        if (tenue_) {
            depose();
            return true;
        }
        if (f) return activeFocus();
        if (Node* exe = toucheClavier(QStringLiteral("btEXE"), true)) return acces::active(stage_, exe);
        // The page's validate button when it answers, else its way on.
        for (const char* nom : {"btValider", "btSuite", "btContinuer"})
            if (Node* b = acces::controleNomme(stage_, QString::fromLatin1(nom)))
                return acces::active(stage_, b);
        {
            // A window whose one control is itself (a feedback that any click closes).
            const auto liste = acces::controles(stage_);
            if (liste.size() == 1) return acces::active(stage_, liste.front());
            // With no control at all, a click listener on the root is served by a click at the
            // middle of the stage.
            if (liste.empty() && stage_.root()->hasListeners(PointerType::Click)) {
                const QPointF c(stage_.width() / 2, stage_.height() / 2);
                stage_.pointerPress(c);
                stage_.pointerRelease(c);
                return true;
            }
        }
        return false;
    case Key::Backspace:
        if (Node* back = toucheClavier(QStringLiteral("btBack"), false)) {
            acces::active(stage_, back);
            if (surChangement) surChangement(back);
            return true;
        }
        return false;
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down: {
        const int dx = ev.key == Key::Left ? -1 : ev.key == Key::Right ? 1 : 0;
        const int dy = ev.key == Key::Up ? -1 : ev.key == Key::Down ? 1 : 0;
        if (tenue_) {
            // Right and Down give 1, Left and Up give -1: the next or the previous drop place.
            porte(dx + dy >= 0 ? 1 : -1);
            return true;
        }
        return f && pasPoint(f, dx, dy);
    }
    case Key::None:
        // Space belongs to the focused control and is never typed on a pad.
        if (ev.text == QLatin1String(" ")) return f && activeFocus();
        return tapeTouche(ev.text);
    default:
        return false;
    }
}

bool Navigation::activeFocus() {
    Node* f = focus_.get();
    if (!f) return false;
    // A movable label is picked up, not clicked; the next Enter drops it through `touche`.
    if (acces::role(f) == acces::Role::EtiquetteMobile) {
        prend(f);
        return true;
    }
    const bool fait = acces::active(stage_, f);
    if (fait && surChangement) surChangement(f);
    return fait;
}

/*---- Focus ----*/

void Navigation::setFocus(Node* n) {
    focus_ = Ref<Node>(n);
    traceAnneau();
    if (n && surFocus) surFocus(n);
}

void Navigation::deplaceFocus(int sens) {
    const auto liste = acces::controles(stage_);
    if (liste.empty()) {
        setFocus(nullptr);
        return;
    }
    const auto it = std::find(liste.begin(), liste.end(), focus_.get());
    const int n = static_cast<int>(liste.size());
    // With the focus not in the list, Tab starts at the first control and Shift+Tab at the last.
    // Otherwise it wraps, and adding n keeps the remainder positive: with 5 controls, back from 0
    // gives (-1 + 5) % 5 = 4.
    int i;
    if (it == liste.end())
        i = sens > 0 ? 0 : n - 1;
    else
        i = ((static_cast<int>(it - liste.begin()) + sens) % n + n) % n;
    setFocus(liste[static_cast<size_t>(i)]);
}

void Navigation::apresImage() {
    if (anneau_ || focus_) traceAnneau();
}

void Navigation::traceAnneau() {
    Node* f = focus_.get();
    Node* racine = stage_.root();
    const bool montre = f && f->shown() && acces::pointAtteint(stage_, f);
    if (!montre) {
        if (Node* a = anneau_.get()) a->removeFromParent();
        anneau_.reset();
        // A hidden control loses the focus; one that is shown but cannot be reached keeps it, and
        // its ring comes back once it can.
        if (f && !f->shown()) focus_.reset();
        return;
    }
    Node* a = anneau_.get();
    if (!a) {
        auto n = std::make_unique<Node>(QString::fromLatin1(NomAnneau));
        // The ring lies on top, so it must not take the pointer from the control under it.
        n->setMouseEnabled(false);
        n->setMouseChildren(false);
        a = racine->addChild(std::move(n));
        anneau_ = Ref<Node>(a);
        boiteAnneau_ = {};
    }
    if (racine->childIndex(a) != racine->numChildren() - 1) racine->moveToTop(a);
    const QRectF b = f->bounds(nullptr).adjusted(-Marge, -Marge, Marge, Marge);
    // An unchanged box needs no new drawing, which spares the work after each frame.
    if (b == boiteAnneau_) return;
    boiteAnneau_ = b;
    // A dark ring inside a white one: it reads on every background of the palette.
    Graphics& g = a->graphics();
    g.clear();
    g.lineStyle(Epaisseur + 4, 0xFFFFFF, 0.9);
    g.drawRoundRect(b.x(), b.y(), b.width(), b.height(), 12);
    g.lineStyle(Epaisseur, CouleurAnneau, 1);
    g.drawRoundRect(b.x(), b.y(), b.width(), b.height(), 12);
}

/*---- Keypads ----*/

Node* Navigation::toucheClavier(const QString& nomTouche, bool calculatriceSeule) const {
    Node* trouvee = nullptr;
    // Goes depth first, topmost child first, past hidden branches; the key must be a direct child
    // of its pad and reachable, else the search goes on.
    std::function<void(Node*)> cherche = [&](Node* n) {
        if (trouvee || !n->shown()) return;
        const bool calc = n->name() == QLatin1String("calculatrice");
        if (calc || (!calculatriceSeule && n->name() == QLatin1String("clavier"))) {
            if (Node* t = n->child(nomTouche); t && acces::pointAtteint(stage_, t)) {
                trouvee = t;
                return;
            }
        }
        for (int i = n->numChildren() - 1; i >= 0 && !trouvee; --i)
            cherche(n->childAt(i));
    };
    cherche(stage_.root());
    return trouvee;
}

bool Navigation::tapeTouche(const QString& texte) {
    bool fait = false;
    for (const QChar ch : texte) {
        Node* pave = toucheClavier(toucheDe(ch, false), false);
        // This search may also land on the calculator, where `bt11` is the closing bracket and not
        // the comma, so a key outside a `clavier` is dropped.
        if (pave && pave->parent()->name() != QLatin1String("clavier")) pave = nullptr;
        Node* calc = toucheClavier(toucheDe(ch, true), true);
        // With both shown, the pad holding the focus, else the one typed on last, else the keypad.
        Node* f = focus_.get();
        Node* t = pave ? pave : calc;
        if (pave && calc) {
            if ((f && calc->parent()->contains(f)) ||
                (!(f && pave->parent()->contains(f)) && dernier_.get() == calc->parent()))
                t = calc;
        }
        if (t && acces::active(stage_, t)) {
            fait = true;
            // Typing on a pad leaves the focus: Enter is then the pad's EXE or the validate button.
            setFocus(nullptr);
            // Remembered so that, with both pads shown and no focus, the next character goes to
            // the same one.
            dernier_ = Ref<Node>(t->parent());
            if (surChangement) surChangement(t);
        }
    }
    return fait;
}

/*---- Draggable points and movable labels ----*/

bool Navigation::pasPoint(Node* n, int dx, int dy) {
    const acces::Description* d = acces::trouve(n);
    if (!d || !d->pas) return false;
    const auto vers = d->pas(dx, dy);
    // The point has no step that way; the key still counts as handled.
    if (!vers) return true;
    const auto p = acces::pointAtteint(stage_, n);
    if (!p) return false;
    const QPointF origine = n->localToGlobal({0, 0});
    // The grab point moves by as much as the origin must: grabbed at (105, 52) with its origin at
    // (100, 50) and bound for (110, 50), the point is dragged to (115, 52).
    const QPointF but = *p + (*vers - origine);
    stage_.pointerMove(*p);
    stage_.pointerPress(*p);
    stage_.pointerMove((*p + but) / 2);
    stage_.pointerMove(but);
    stage_.pointerRelease(but);
    if (surChangement) surChangement(n);
    return true;
}

void Navigation::prend(Node* etiquette) {
    const auto p = acces::pointAtteint(stage_, etiquette);
    if (!p) return;
    stage_.pointerMove(*p);
    stage_.pointerPress(*p);
    tenue_ = Ref<Node>(etiquette);
    depart_ = *p;
    place_ = -1;
    if (surChangement) surChangement(etiquette);
}

void Navigation::porte(int sens) {
    Node* e = tenue_.get();
    const acces::Description* d = e ? acces::trouve(e) : nullptr;
    if (!d || !d->places) return;
    const auto places = d->places();
    if (places.empty()) return;
    const int n = static_cast<int>(places.size());
    // The first arrow takes the first or the last place and later ones go round: with 3 places,
    // one step on from 2 gives 0.
    place_ = place_ < 0 ? (sens > 0 ? 0 : n - 1) : ((place_ + sens) % n + n) % n;
    // The label's origin follows the pointer (held inside its area): the pointer goes where the origin
    // must be for its centre to lie on the place.
    const QPointF origine = e->localToGlobal({0, 0});
    // For a place at (300, 200), an origin at (100, 50) and a centre at (140, 60), the pointer
    // goes to (260, 190).
    const QPointF but = places[static_cast<size_t>(place_)] - (e->bounds(nullptr).center() - origine);
    stage_.pointerMove(but);
    if (surChangement) surChangement(e);
}

void Navigation::depose() {
    Node* e = tenue_.get();
    // Cleared before the release, so whatever the release sets off finds no label held.
    tenue_.reset();
    // With no drop place chosen, it is released where it was picked up, over no target: it goes home.
    stage_.pointerRelease(stage_.pointer());
    place_ = -1;
    if (e && surChangement) surChangement(e);
}
