// The tree that assistive technology reads, walked through Qt's accessibility interfaces on every
// screen and on the windows they open: every control has a role and a French name, no two siblings
// read the same, and pressing a button through its interface does what a click on it does.
#include "platform/Acces.h"
#include "app/Appli.h"
#include "app/NumerosEcrans.h"
#include "platform/AccesQt.h"
#include "platform/Navigation.h"
#include "platform/Node.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "probe/Harness.h"
#include <QAccessible>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

namespace {

bool estControle(QAccessible::Role r) {
    return r == QAccessible::Button || r == QAccessible::CheckBox || r == QAccessible::RadioButton ||
           r == QAccessible::EditableText || r == QAccessible::Slider;
}

// A name a pupil can hear: not a node name of the code ("btValider", "bt11", "ptC"), no English word
// of the program's own.
bool nomFrancais(const QString& nom) {
    static const QRegularExpression identifiant(
        QStringLiteral("^(bt|pt|ch_|val|txt|cible|etiquette)[A-Za-z0-9_]*$"));
    static const QRegularExpression camel(QStringLiteral("[a-z][A-Z]"));
    static const QRegularExpression anglais(
        QStringLiteral("\\b(button|back|next|quit|close|submit|ok|cancel|enter|exe)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return !nom.trimmed().isEmpty() && !identifiant.match(nom).hasMatch() && !camel.match(nom).hasMatch() &&
           !anglais.match(nom).hasMatch();
}

struct Vu {
    int controles = 0;
    std::vector<QAccessibleInterface*> boutons;
};

void parcourt(QAccessibleInterface* i, const QString& chemin, Vu& vu) {
    std::set<QString> noms;
    for (int k = 0; k < i->childCount(); ++k) {
        QAccessibleInterface* c = i->child(k);
        ASSERT_NE(c, nullptr) << chemin.toStdString() << " child " << k;
        EXPECT_EQ(c->parent(), i) << chemin.toStdString();
        const QString nom = c->text(QAccessible::Name);
        const QString ici = chemin + " / " + nom;
        if (qEnvironmentVariableIsSet("ACCES_ARBRE"))
            qInfo("%s [%d] %s", qPrintable(ici), int(c->role()), qPrintable(c->text(QAccessible::Value)));
        EXPECT_TRUE(noms.insert(nom).second)
            << "two siblings read « " << nom.toStdString() << " » under " << chemin.toStdString();
        if (estControle(c->role())) {
            ++vu.controles;
            EXPECT_TRUE(nomFrancais(nom))
                << "control « " << nom.toStdString() << " » at " << ici.toStdString();
            EXPECT_TRUE(c->state().focusable) << ici.toStdString();
            if (c->role() == QAccessible::Button) vu.boutons.push_back(c);
        } else {
            EXPECT_NE(c->role(), QAccessible::NoRole) << ici.toStdString();
            EXPECT_FALSE(nom.trimmed().isEmpty()) << ici.toStdString();
        }
        parcourt(c, ici, vu);
    }
}

// What a press or a click changed: the screen shown, and every shown node's look, text and place.
void etat(const Node* n, QString& out) {
    if (!n->shown()) return;
    out += QStringLiteral("%1:%2").arg(n->name()).arg(n->look());
    if (auto* t = dynamic_cast<const TextField*>(n)) out += "=" + t->text();
    const QRectF b = n->bounds(nullptr);
    out += QStringLiteral("@%1,%2;").arg(qRound(b.x())).arg(qRound(b.y()));
    for (const auto& c : n->children())
        etat(c.get(), out);
}
QString etat(Harness& h) {
    QString s = QString::number(h.screen()) + "|";
    etat(h.root(), s);
    return s;
}

// The child indices from the stage down to `n`, to find the same node in another run.
std::vector<int> indices(const Node* n) {
    std::vector<int> v;
    for (; n->parent(); n = n->parent())
        v.insert(v.begin(), n->parent()->childIndex(n));
    return v;
}
Node* suit(Node* racine, const std::vector<int>& v) {
    for (int i : v) {
        if (i < 0 || i >= racine->numChildren()) return nullptr;
        racine = racine->childAt(i);
    }
    return racine;
}

// The node under an element, found again by its place on the stage.
Node* noeudDe(Harness& h, QAccessibleInterface* i) {
    const QPointF c = QRectF(i->rect()).center();
    Node* t = h.stage().hitTarget(c);
    for (Node* n = t; n; n = n->parent())
        if (acces::actionnable(n)) return n;
    return nullptr;
}

// Where a walk starts: a screen freshly entered, or with its quit window open.
enum class Depart { Ecran, FenetreQuitter };

void prepare(Harness& h, int numero, Depart depart) {
    h.start();
    h.advance(1);
    if (numero != ecran::Menu) h.app().afficheEcran(numero);
    h.advance(1.5);
    if (depart == Depart::FenetreQuitter) {
        h.key(Key::Escape);
        h.advance(1);
    }
}

TEST(Acces, EveryScreenReadsOutItsControlsByRoleAndFrenchName) {
    for (const auto& d : ecran::table) {
        if (d.numero == ecran::Demarrage) continue;
        for (const Depart depart : {Depart::Ecran, Depart::FenetreQuitter}) {
            SCOPED_TRACE(testing::Message()
                         << "screen " << d.numero << (depart == Depart::Ecran ? "" : " quit window"));
            Harness h(1024, 768, 2);
            prepare(h, d.numero, depart);
            AccesScene acces(h.stage());
            QAccessibleInterface* racine = acces.racine();
            ASSERT_NE(racine, nullptr);
            EXPECT_EQ(racine->role(), QAccessible::Window);
            Vu vu;
            parcourt(racine, "Ortalis", vu);
            EXPECT_GT(vu.controles, 0);
            // The press action of a button against a click at the same place, in a second run.
            const size_t pas = std::max<size_t>(1, vu.boutons.size() / 6);
            for (size_t b = 0; b < vu.boutons.size(); b += pas) {
                QAccessibleInterface* bouton = vu.boutons[b];
                // A movable label's press picks it up (the keyboard's Enter), where a click drops it at once.
                if (bouton->state().movable) continue;
                const QString nom = bouton->text(QAccessible::Name);
                SCOPED_TRACE(nom.toStdString());
                Node* n = noeudDe(h, bouton);
                ASSERT_NE(n, nullptr);
                const auto chemin = indices(n);
                const auto point = acces::pointAtteint(h.stage(), n);
                ASSERT_TRUE(point.has_value());
                QAccessibleActionInterface* action = bouton->actionInterface();
                ASSERT_NE(action, nullptr);
                ASSERT_TRUE(action->actionNames().contains(QAccessibleActionInterface::pressAction()));

                Harness parClic(1024, 768, 2);
                prepare(parClic, d.numero, depart);
                ASSERT_NE(suit(parClic.root(), chemin), nullptr);
                parClic.moveTo(point->x(), point->y());
                parClic.clickAt(point->x(), point->y());
                parClic.advance(1);

                Harness parAction(1024, 768, 2);
                prepare(parAction, d.numero, depart);
                {
                    AccesScene autre(parAction.stage());
                    Vu v2;
                    QAccessibleInterface* r2 = autre.racine();
                    std::function<QAccessibleInterface*(QAccessibleInterface*)> cherche =
                        [&](QAccessibleInterface* i) -> QAccessibleInterface* {
                        for (int k = 0; k < i->childCount(); ++k) {
                            QAccessibleInterface* c = i->child(k);
                            if (c->role() == QAccessible::Button && c->rect() == bouton->rect() &&
                                c->text(QAccessible::Name) == nom)
                                return c;
                            if (QAccessibleInterface* t = cherche(c)) return t;
                        }
                        return nullptr;
                    };
                    QAccessibleInterface* meme = cherche(r2);
                    ASSERT_NE(meme, nullptr);
                    meme->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                }
                parAction.advance(1);
                EXPECT_EQ(etat(parAction).toStdString(), etat(parClic).toStdString());
            }
        }
    }
}

QAccessibleInterface* cherche(QAccessibleInterface* i, const QString& nom) {
    for (int k = 0; k < i->childCount(); ++k) {
        QAccessibleInterface* c = i->child(k);
        if (c->text(QAccessible::Name) == nom) return c;
        if (QAccessibleInterface* t = cherche(c, nom)) return t;
    }
    return nullptr;
}

TEST(Acces, FocusIsReadOutAndChoicesSayWhetherTheyArePicked) {
    Harness h(1280, 1024, 3);
    h.start();
    h.advance(0.5);
    AccesScene acces(h.stage());
    h.key(Key::Tab);
    ASSERT_NE(h.stage().navigation().focus(), nullptr);
    QAccessibleInterface* focus = cherche(acces.racine(), acces::nom(h.stage().navigation().focus()));
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(focus->state().focused);

    // Activity 1: a row's two answers are radio buttons; the one pressed is checked.
    h.app().afficheEcran(ecran::Activite1);
    h.advance(0.5);
    QAccessibleInterface* ligne = cherche(acces.racine(), QStringLiteral("Affirmation 1"));
    ASSERT_NE(ligne, nullptr);
    QAccessibleInterface* vrai = cherche(ligne, QStringLiteral("Vrai"));
    QAccessibleInterface* faux = cherche(ligne, QStringLiteral("Faux"));
    ASSERT_TRUE(vrai && faux);
    EXPECT_EQ(vrai->role(), QAccessible::RadioButton);
    EXPECT_TRUE(vrai->state().checkable);
    EXPECT_FALSE(vrai->state().checked);
    faux->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(faux->state().checked);
    EXPECT_FALSE(vrai->state().checked);
    EXPECT_EQ(h.look("activite/r1"), 3);
    // The figure reads out its measures.
    QAccessibleInterface* figure = cherche(acces.racine(), QStringLiteral("Figure"));
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->role(), QAccessible::Graphic);
    EXPECT_EQ(figure->text(QAccessible::Value),
              QStringLiteral("angle BÂC : 28,8 degrés ; AB = 4 ; AC = 4,565 ; AD = 2 ; AE = 2,283"));
    QAccessibleInterface* c = cherche(figure, QStringLiteral("point C"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->role(), QAccessible::Slider);
    c->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(h.text("activite/triangle/langle"), "28,8°") << "right: C moves up and down only";
    h.stage().navigation().setFocus(h.need("activite/triangle/ptC"));
    h.key(Key::Up);
    EXPECT_EQ(h.text("activite/triangle/langle"), "30°");
}

} // namespace
