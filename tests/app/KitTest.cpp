// The screen kit's own guarantees: what a scope holds ends with it, an owning handle removes its
// node, a tween's completion never runs once its scope is gone, a missing part is reported by name,
// and the validate button holds one handler at a time and takes the pointer only while active.
#include "app/Requis.h"
#include "art/Controls.h"
#include "platform/Stage.h"
#include "platform/System.h"
#include "tools/BoutonValider.h"
#include "tools/Portee.h"
#include "tools/Possede.h"
#include "tools/Scene.h"
#include <gtest/gtest.h>

namespace {

// Collects the missing parts reported while it lives, instead of failing the test.
struct ManquesAttendus {
    QStringList manques;
    std::function<void(const QString&)> avant;
    ManquesAttendus() {
        avant = sys::setMissingPartHook([this](const QString& p) { manques << p; });
    }
    ~ManquesAttendus() { sys::setMissingPartHook(avant); }
};

TEST(Portee, EndingReleasesEveryKindOfRegistration) {
    Scene s;
    const int avant = s.stage->liveCount();
    Node* bouton = s.hote->add<Node>("bouton");
    bouton->graphics().beginFill(0xFF0000);
    bouton->graphics().drawRect(-20, -20, 40, 40);
    int clics = 0, images = 0, retards = 0, touches = 0, scene = 0;
    {
        Portee p;
        p.clic(bouton, [&] { ++clics; });
        p.ecouteScene(PointerType::Press, [&](const PointerEvent&) { ++scene; });
        p.chaqueImage([&] { ++images; });
        p.apres(0.5, [&] { ++retards; });
        p.ecouteClavier([&](const KeyEvent&) { ++touches; });
        Node* ajoute = p.possede(s.hote, std::make_unique<Node>("ajoute"));
        ASSERT_EQ(s.hote->child("ajoute"), ajoute);
        EXPECT_GT(s.stage->liveCount(), avant);
        s.click(bouton);
        s.advance(0.1);
        EXPECT_EQ(clics, 1);
        EXPECT_EQ(scene, 1);
        EXPECT_GT(images, 0);
    }
    EXPECT_EQ(s.stage->liveCount(), avant);
    EXPECT_EQ(s.hote->child("ajoute"), nullptr);
    const int imagesAvant = images;
    s.click(bouton);
    s.stage->keyInput({Key::Enter, {}});
    s.advance(1);
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(scene, 1);
    EXPECT_EQ(images, imagesAvant);
    EXPECT_EQ(retards, 0);
    EXPECT_EQ(touches, 0);
}

TEST(Portee, ClosedScopeCanBeUsedAgainAndOldCallbacksStayDead) {
    Scene s;
    Portee p;
    int vieille = 0, nouvelle = 0;
    auto f = p.tantQueVivante([&] { ++vieille; });
    f();
    EXPECT_EQ(vieille, 1);
    p.ferme();
    f();
    EXPECT_EQ(vieille, 1) << "a callback wrapped before the end must stay dead";
    auto g = p.tantQueVivante([&] { ++nouvelle; });
    g();
    EXPECT_EQ(nouvelle, 1);
    EXPECT_TRUE(p.vide());
}

TEST(Portee, TweenCompletionNeverRunsOnceItsOwnerIsGone) {
    Scene s;
    Node* n = s.hote->add<Node>("anime");
    int fini = 0;
    {
        Portee p;
        Portee::anime(n).to(Prop::X, 100).duration(0.5).then(p.tantQueVivante([&] { ++fini; }));
        s.advance(0.2);
    }
    s.advance(1);
    EXPECT_EQ(fini, 0);
    EXPECT_DOUBLE_EQ(n->x(), 100) << "the tween itself goes on; only its completion is the owner's";
}

TEST(Portee, HandlerMayEndItsOwnScope) {
    Scene s;
    Node* bouton = s.hote->add<Node>("bouton");
    bouton->graphics().beginFill(0xFF0000);
    bouton->graphics().drawRect(-20, -20, 40, 40);
    const int avant = s.stage->liveCount();
    auto p = std::make_unique<Portee>();
    int clics = 0;
    p->clic(bouton, [&] {
        ++clics;
        p->ferme();
    });
    s.click(bouton);
    s.click(bouton);
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(s.stage->liveCount(), avant);
}

TEST(Possede, RemovesItsNodeWhenItGoesAndToleratesANodeAlreadyGone) {
    Scene s;
    {
        Possede<Node> h(s.hote, std::make_unique<Node>("a"));
        EXPECT_EQ(s.hote->child("a"), h.get());
    }
    EXPECT_EQ(s.hote->child("a"), nullptr);

    Possede<Node> h(s.hote, std::make_unique<Node>("b"));
    s.hote->removeChild(h.get());
    EXPECT_FALSE(h);
    h.reset(); // nothing left to remove

    Possede<Node> k(s.hote, std::make_unique<Node>("c"));
    Possede<Node> deplace = std::move(k);
    EXPECT_FALSE(k);
    EXPECT_NE(s.hote->child("c"), nullptr);
    Node* laisse = deplace.relache();
    EXPECT_EQ(s.hote->child("c"), laisse);
}

// A window removed by its own button: the node stays for the rest of the click (a second listener of
// the same click still finds it), the handle is empty at once, and the node is gone afterwards.
TEST(Possede, RemovedOnceTheEventThatAskedIsDispatched) {
    Scene s;
    Possede<Node> fenetre(s.hote, std::make_unique<Node>("fenetre"));
    fenetre->graphics().beginFill(0xFF0000);
    fenetre->graphics().drawRect(-40, -40, 80, 80);
    Node* n = fenetre.get();
    bool vuPendantLeClic = false;
    Portee p;
    p.clic(n, [&] {
        fenetre.retireEnSuite();
        EXPECT_FALSE(fenetre);
    });
    p.clic(n, [&] { vuPendantLeClic = s.hote->child("fenetre") == n; });
    s.click(n);
    EXPECT_TRUE(vuPendantLeClic);
    EXPECT_EQ(s.hote->child("fenetre"), nullptr);

    // Outside any event it goes at once; a node already gone, or an empty handle, is no fault.
    Possede<Node> autre(s.hote, std::make_unique<Node>("autre"));
    autre.retireEnSuite();
    EXPECT_EQ(s.hote->child("autre"), nullptr);
    Possede<Node> parti(s.hote, std::make_unique<Node>("parti"));
    s.hote->removeChild(parti.get());
    parti.retireEnSuite();
    autre.retireEnSuite();
    EXPECT_EQ(s.stage->liveCount(), 0);
}

TEST(Requis, MissingPartIsReportedByNameInTheLogAndToTheHook) {
    Scene s;
    s.hote->add<Node>("present")->add<Node>("dedans");
    sys::setRecording(true);
    sys::clearRecords();
    ManquesAttendus m;
    EXPECT_NE(requiert(s.hote, "present/dedans"), nullptr);
    EXPECT_EQ(requiert(s.hote, "absent"), nullptr);
    EXPECT_EQ(requiert<TextField>(s.hote, "present"), nullptr) << "a part of the wrong type is missing too";
    EXPECT_EQ(requiertEnfant(s.hote, "dedans"), nullptr) << "not a direct child";
    EXPECT_EQ(m.manques, QStringList({"absent", "present", "dedans"}));
    EXPECT_TRUE(sys::recordedLog().contains("Partie manquante : absent"));
    sys::setRecording(false);
}

TEST(BoutonValider, TakesThePointerOnlyWhileActiveWithOneHandler) {
    Scene s;
    Node* b = s.hote->addChild(art::boutonValider());
    BoutonValider v(b);
    EXPECT_EQ(b->look(), 1);
    EXPECT_FALSE(b->mouseEnabled());
    int premier = 0, second = 0;
    v.active([&] { ++premier; });
    v.active([&] { ++second; });
    EXPECT_EQ(b->look(), 2);
    s.click(b);
    EXPECT_EQ(premier, 0) << "arming again replaces the handler";
    EXPECT_EQ(second, 1);
    v.desactive();
    EXPECT_EQ(b->look(), 1);
    s.click(b);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(b->hasListeners(PointerType::Click));
    // The readiness rule: arming only when not yet armed keeps the handler in place.
    v.regle(true, [&] { ++premier; });
    v.regle(true, [&] { ++second; });
    s.click(b);
    EXPECT_EQ(premier, 1);
    v.regle(false, {});
    EXPECT_FALSE(v.estActif());
}

} // namespace
