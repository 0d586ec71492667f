// The drawn pages of activities 4 and 5: inside the safe area, French typography, and slots that
// agree with the questions' descriptions (each label reaches the slots it must fill, a half's labels
// never reach the other half's slots, and no two slots touch).
#include "art/Ap04.h"
#include "art/Ap05.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "probe/Harness.h"
#include "tools/InstancesCibles.h"
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Actif {
    const char* nom;
    std::unique_ptr<Node> (*dessin)(const QString&);
    int pages;
};
const Actif actifs[] = {{"Ap04", art::ap04, 7}, {"Ap05", art::ap05, 8}};

class Ap04Test : public ::testing::Test {
  protected:
    Harness h{1024, 768};
    Node* pose(const Actif& a) {
        Node* page = h.root()->addChild(a.dessin(QStringLiteral("activite")));
        page->setPos(512, 384);
        return page;
    }
};

// Where label n may lie (its rectangle widened by the label's own size), in the page's frame.
QRectF portee(const DescriptionCibles& d, int n, const Node* etiquette, const Node* page) {
    const QRectF b = etiquette->bounds(page).translated(-etiquette->x(), -etiquette->y());
    const QRectF z = d.zone(n);
    return QRectF(z.left() + b.left(), z.top() + b.top(), z.width() + b.width(), z.height() + b.height());
}

} // namespace

TEST_F(Ap04Test, chaquePageDansLaZoneSure) {
    for (const Actif& a : actifs) {
        Node* page = pose(a);
        for (int look = 1; look <= a.pages; ++look) {
            page->setLook(look);
            const QRectF b = page->bounds(page);
            EXPECT_GE(b.left(), -470) << a.nom << " " << look;
            EXPECT_LE(b.right(), 470) << a.nom << " " << look;
            EXPECT_GE(b.top(), -372) << a.nom << " " << look;
            EXPECT_LE(b.bottom(), 372) << a.nom << " " << look;
        }
        page->removeFromParent();
    }
}

TEST_F(Ap04Test, typographieFrancaise) {
    const QChar insecable(0x00A0);
    for (const Actif& a : actifs) {
        Node* page = pose(a);
        int textes = 0;
        std::function<void(const Node*)> parcourt = [&](const Node* n) {
            if (const auto* t = dynamic_cast<const TextField*>(n)) {
                ++textes;
                const QString s = t->text();
                EXPECT_FALSE(s.contains('\'')) << s.toStdString();
                for (int i = 0; i < s.size(); ++i) {
                    if (QStringLiteral(":;!?»").contains(s[i])) {
                        EXPECT_TRUE(i > 0 && s[i - 1] == insecable) << s.toStdString();
                    }
                    if (s[i] == QChar(0x00AB)) {
                        EXPECT_TRUE(i + 1 < s.size() && s[i + 1] == insecable) << s.toStdString();
                    }
                }
            }
            for (const auto& e : n->children())
                parcourt(e.get());
        };
        parcourt(page);
        EXPECT_GT(textes, 60) << a.nom;
        page->removeFromParent();
    }
}

// Every slot question of both activities against its description: each label can reach every slot
// it may fill, and the slots of one question never touch one another.
TEST_F(Ap04Test, lesEtiquettesAtteignentLeursCases) {
    struct Question {
        int actif;
        const char* conteneur;
        DescriptionCibles description;
        // The slots label n may fill (all when empty).
        std::function<bool(int n, int k)> permis;
    };
    auto moitie = [](int n, int k) { return (n <= 3) == (k <= 2); };
    const Question questions[] = {
        {0, "q1", descriptionAP4Q1(), moitie}, {0, "q3", descriptionAP4Q3(), {}},
        {0, "q5", descriptionAP4Q5(), {}},     {1, "q1", descriptionAP5Q1(), moitie},
        {1, "q3", descriptionAP5Q3(), {}},     {1, "q5", descriptionAP5Q5(), {}},
    };
    for (const Question& q : questions) {
        Node* page = pose(actifs[q.actif]);
        const std::string nom = std::string(actifs[q.actif].nom) + "/" + q.conteneur;
        Node* c = page->find(q.conteneur);
        ASSERT_NE(c, nullptr) << nom;
        const DescriptionCibles& d = q.description;
        for (int k = 1; k <= d.nbCibles; ++k) {
            Node* cible = c->find(QStringLiteral("cible%1").arg(k));
            ASSERT_NE(cible, nullptr) << nom << k;
            const QRectF bc = cible->bounds(page);
            for (int n = 1; n <= d.nbEtiquettes; ++n) {
                Node* e = c->find(QStringLiteral("etiquette%1").arg(n));
                ASSERT_NE(e, nullptr) << nom << n;
                const QRectF r = portee(d, n, e, page);
                if (!q.permis || q.permis(n, k))
                    EXPECT_TRUE(r.contains(bc)) << nom << ": label " << n << " cannot cover slot " << k;
                else
                    EXPECT_FALSE(r.intersects(bc)) << nom << ": label " << n << " reaches slot " << k;
            }
            for (int autre = k + 1; autre <= d.nbCibles; ++autre)
                EXPECT_FALSE(bc.intersects(c->find(QStringLiteral("cible%1").arg(autre))->bounds(page)))
                    << nom << ": slots " << k << " and " << autre;
        }
        page->removeFromParent();
    }
}

// The parts that the behaviour names, looked up by their bare names on the page: on each page they
// must be the ones that page shows (a label of page 6 named like one of page 2 is never taken for it).
TEST_F(Ap04Test, chaquePartieNommeeEstCelleDeSaPage) {
    auto suite = [](const char* prefixe, int de, int a) {
        std::vector<QString> noms;
        for (int i = de; i <= a; ++i)
            noms.push_back(QStringLiteral("%1%2").arg(QLatin1String(prefixe)).arg(i));
        return noms;
    };
    auto et = [](std::vector<QString> a, const std::vector<QString>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<QString> choix{"question2", "question2/bt1", "question2/bt2", "question2/bt3"};
    struct Page {
        int actif, look;
        std::vector<QString> noms;
    };
    const Page pages[] = {
        {0, 1, {"bt01", "bt02"}},
        {0, 2, et(suite("etiquette", 1, 6), suite("cible", 1, 4))},
        {0, 3, choix},
        {0, 4, et(suite("etiquette", 1, 4), suite("cible", 1, 4))},
        {0, 5, suite("b", 1, 4)},
        {0, 6, et(et(suite("b", 2, 3), suite("etiquette", 1, 3)), {"cible1"})},
        {1, 1, et(suite("etiquette", 1, 6), suite("cible", 1, 4))},
        {1, 2, choix},
        {1, 3, et(suite("etiquette", 1, 4), suite("cible", 1, 4))},
        {1, 4, choix},
        {1, 5, et(suite("etiquette", 1, 3), suite("cible", 1, 3))},
        {1, 6, choix},
    };
    for (const Page& p : pages) {
        Node* page = pose(actifs[p.actif]);
        page->setLook(p.look);
        for (const QString& nom : p.noms) {
            const QString chemin = QStringLiteral("activite/") + nom;
            const Node* n = h.find(chemin);
            ASSERT_NE(n, nullptr) << actifs[p.actif].nom << " page " << p.look << ": "
                                  << chemin.toStdString();
            EXPECT_TRUE(n->shown()) << actifs[p.actif].nom << " page " << p.look << ": "
                                    << chemin.toStdString();
        }
        page->removeFromParent();
    }
}
