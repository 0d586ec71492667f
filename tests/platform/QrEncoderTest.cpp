/*
 * Checks the symbols encodeQr returns by their structure rather than by decoding them: size,
 * module count and corner patterns. It also checks that equal texts give equal modules, and that
 * an overlong text yields an error with no modules. The helpers index the module grid that the
 * tests first check for size.
 */
#include "platform/QrEncoder.h"
#include <gtest/gtest.h>

namespace {

bool dark(const QrCode& q, int x, int y) {
    // Row-major and unchecked: x and y must both lie in [0, size).
    return q.modules[static_cast<size_t>(y) * q.size + x];
}

// The 7 × 7 finder pattern with its top-left module at (x, y): a dark ring, a light ring, a dark core.
bool finderAt(const QrCode& q, int x, int y) {
    for (int dy = 0; dy < 7; ++dy)
        for (int dx = 0; dx < 7; ++dx) {
            // Distance from the centre by the larger offset: (1, 3) gives 2, the light ring; 3 is
            // the outer ring, 0 and 1 the core.
            const int ring = std::max(std::abs(dx - 3), std::abs(dy - 3));
            if (dark(q, x + dx, y + dy) != (ring != 2)) return false;
        }
    return true;
}

} // namespace

TEST(QrEncoder, EncodesTextsOfTheReport) {
    const QString texts[] = {
        QStringLiteral("9;NOM;Prénom;Calculer;6;cos,tan;Longueurs;67%"),
        QStringLiteral("9;DUPONT;Zoé;Identifier côtés;10;Toutes;Aucun;57%"),
        QStringLiteral("a"),
        QString(),
    };
    for (const QString& t : texts) {
        const QrCode q = encodeQr(t);
        ASSERT_TRUE(q.ok) << t.toStdString() << ": " << q.error.toStdString();
        EXPECT_TRUE(q.error.isEmpty());
        // Sizes go 21, 25, 29… modules, one step a version.
        EXPECT_GE(q.size, 21);
        EXPECT_EQ((q.size - 21) % 4, 0);
        // Fatal on mismatch, because finderAt would read past the end of a shorter grid.
        ASSERT_EQ(q.modules.size(), static_cast<size_t>(q.size) * q.size);
        EXPECT_TRUE(finderAt(q, 0, 0));
        EXPECT_TRUE(finderAt(q, q.size - 7, 0));
        EXPECT_TRUE(finderAt(q, 0, q.size - 7));
        // The bottom-right corner carries no finder, which fixes the symbol's orientation.
        EXPECT_FALSE(finderAt(q, q.size - 7, q.size - 7));
    }
}

TEST(QrEncoder, ChoosesTheSmallestSymbol) {
    EXPECT_EQ(encodeQr(QStringLiteral("a")).size, 21);
    EXPECT_LT(encodeQr(QStringLiteral("9;NOM;Prénom;Calculer;6;cos,tan;Longueurs;67%")).size,
              encodeQr(QString(200, u'x')).size);
}

TEST(QrEncoder, SameTextSameCode) {
    const QString t = QStringLiteral("9;ÉLODIE;Loïc;Utiliser les formules;10;Toutes;Aucun;100%");
    EXPECT_EQ(encodeQr(t).modules, encodeQr(t).modules);
    EXPECT_NE(encodeQr(t).modules, encodeQr(t + u'x').modules);
}

TEST(QrEncoder, TooLongATextFailsWithAFrenchMessage) {
    const QrCode q = encodeQr(QString(5000, u'é'));
    EXPECT_FALSE(q.ok);
    EXPECT_EQ(q.error, QStringLiteral("Le texte est trop long pour un code QR."));
    EXPECT_EQ(q.size, 0);
    EXPECT_TRUE(q.modules.empty());
    // Unaccented text fails too: a QR symbol holds at most 2953 bytes.
    EXPECT_FALSE(encodeQr(QString(5000, u'a')).ok);
}
