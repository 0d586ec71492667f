#pragma once
// A drawn page of an activity on a bare stage, at the design size with its origin at the centre, and
// what the tests of the drawn pages check alike: which parts each page shows, and the French
// typography of every text.
#include "platform/Node.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "probe/Harness.h"
#include <QString>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

template <std::unique_ptr<Node> (*Dessine)(const QString&)>
class FixturePageDessinee : public ::testing::Test {
  protected:
    Harness h{1024, 768};
    Node* page = nullptr;

    void SetUp() override {
        page = h.root()->addChild(Dessine(QStringLiteral("activite")));
        page->setPos(512, 384);
    }
    bool montre(const QString& chemin, int look) {
        page->setLook(look);
        Node* n = page->find(chemin);
        return n && n->shown();
    }

    // A part and the pages (looks) that show it, and no other.
    struct Partie {
        const char* chemin;
        std::vector<int> pages;
    };
    void verifiePages(const std::vector<Partie>& parties) {
        for (const auto& p : parties)
            for (int look = 1; look <= page->lookCount(); ++look) {
                const bool attendu = std::find(p.pages.begin(), p.pages.end(), look) != p.pages.end();
                EXPECT_EQ(montre(p.chemin, look), attendu) << p.chemin << " page " << look;
            }
    }

    // French typography in every text of every page: a no-break space before ":", ";", "!", "?" and
    // "»" and after "«" (a plain space there would let a line start with the sign), and with
    // `apostropheTypographique` no straight apostrophe. Returns the number of texts.
    int verifieTypographie(bool apostropheTypographique) {
        const QChar insecable(0x00A0);
        int textes = 0;
        std::function<void(const Node*)> parcourt = [&](const Node* n) {
            if (const auto* t = dynamic_cast<const TextField*>(n)) {
                ++textes;
                const QString s = t->text();
                EXPECT_FALSE(apostropheTypographique && s.contains('\''))
                    << "straight apostrophe in «" << s.toStdString() << "»";
                for (int i = 0; i < s.size(); ++i) {
                    const QChar c = s[i];
                    if (QStringLiteral(":;!?»").contains(c)) {
                        EXPECT_TRUE(i > 0 && s[i - 1] == insecable)
                            << "before " << QString(c).toStdString() << " in «" << s.toStdString() << "»";
                    }
                    if (c == QChar(0x00AB)) {
                        EXPECT_TRUE(i + 1 < s.size() && s[i + 1] == insecable)
                            << "after « in " << s.toStdString();
                    }
                }
            }
            for (const auto& e : n->children())
                parcourt(e.get());
        };
        parcourt(page);
        return textes;
    }
};
