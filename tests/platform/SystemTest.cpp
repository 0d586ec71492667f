/*
 * Exercises the process-wide hooks for log lines, links and the operating system's name, then the
 * seeded random generator. Both keep global state, so each test first sets what it depends on: the
 * fixture switches recording on and empties the lists, and the random tests seed before they draw.
 * The fixture's teardown undoes its switches for the tests that follow.
 */
#include "platform/System.h"
#include "platform/Random.h"
#include <QLoggingCategory>
#include <gtest/gtest.h>
#include <vector>

/*---- System ----*/

namespace {
// Records for the length of a test, then puts things back.
struct Recording : ::testing::Test {
    void SetUp() override {
        sys::setRecording(true);
        sys::clearRecords();
    }
    void TearDown() override {
        sys::clearRecords();
        sys::setRecording(false);
        // Teardown runs even after a fatal assertion, so a name set by a test that stopped early
        // does not reach the next one.
        sys::setOsNameOverride({});
    }
};
} // namespace

TEST_F(Recording, LogLinesAndLinksAreRecordedInOrder) {
    sys::debugLog(QStringLiteral("Le point pointA n'existe pas"));
    sys::debugLog(QStringLiteral("45"));
    sys::openLink(QStringLiteral("mailto:auteur@example.org?subject=Ortalis"));
    EXPECT_EQ(sys::recordedLog(), (QStringList{"Le point pointA n'existe pas", "45"}));
    EXPECT_EQ(sys::recordedLinks(), QStringList{"mailto:auteur@example.org?subject=Ortalis"});
    sys::clearRecords();
    EXPECT_TRUE(sys::recordedLog().isEmpty());
    EXPECT_TRUE(sys::recordedLinks().isEmpty());
}

TEST_F(Recording, OperatingSystemName) {
    EXPECT_FALSE(sys::osName().isEmpty());
    sys::setOsNameOverride(QStringLiteral("Windows 11"));
    EXPECT_EQ(sys::osName(), QStringLiteral("Windows 11"));
    sys::setOsNameOverride({});
    EXPECT_NE(sys::osName(), QStringLiteral("Windows 11"));
}

// Outside the tests' recording, a line is a debug message of the category "ortalis.diagnostic": not
// shown unless the logging rules turn it on, and then as one message with its text untouched.
TEST(Diagnostics, GoToTheirLoggingCategoryOffByDefault) {
    // Rules from this variable take precedence over setFilterRules, so neither the default nor the
    // switch below could be observed.
    if (qEnvironmentVariableIsSet("QT_LOGGING_RULES")) GTEST_SKIP() << "QT_LOGGING_RULES is set here";
    // Static because the handler must convert to a plain function pointer and so cannot capture a
    // local; cleared because it outlives a repeated run.
    static QStringList seen;
    seen.clear();
    const QtMessageHandler before =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& c, const QString& m) {
            seen << QStringLiteral("%1 %2 %3").arg(type).arg(QString::fromLatin1(c.category), m);
        });
    sys::setRecording(false);
    sys::debugLog(QStringLiteral("pointF"));
    EXPECT_TRUE(seen.isEmpty()) << seen.join('\n').toStdString();
    QLoggingCategory::setFilterRules(QStringLiteral("ortalis.diagnostic.debug=true"));
    sys::debugLog(QStringLiteral("Le point pointA n'existe pas"));
    QLoggingCategory::setFilterRules(QString());
    sys::debugLog(QStringLiteral("pointV"));
    qInstallMessageHandler(before);
    // Exactly one entry: pointF came before the rule and pointV after its removal, so neither may
    // appear.
    EXPECT_EQ(
        seen,
        QStringList{QStringLiteral("%1 ortalis.diagnostic Le point pointA n'existe pas").arg(QtDebugMsg)});
}

/*---- Random ----*/

TEST(Random, SameSeedSameSequence) {
    std::vector<double> first, second;
    rng::seed(42);
    for (int i = 0; i < 1000; ++i)
        first.push_back(rng::uniform());
    rng::seed(42);
    for (int i = 0; i < 1000; ++i)
        second.push_back(rng::uniform());
    EXPECT_EQ(first, second);
    rng::seed(43);
    EXPECT_NE(rng::uniform(), first[0]);
}

TEST(Random, UniformInTheHalfOpenUnitInterval) {
    rng::seed(7);
    double lo = 1, hi = 0, sum = 0;
    const int n = 100000;
    for (int i = 0; i < n; ++i) {
        const double u = rng::uniform();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        lo = std::min(lo, u), hi = std::max(hi, u), sum += u;
    }
    EXPECT_LT(lo, 0.001);
    EXPECT_GT(hi, 0.999);
    // The mean of 100000 uniform draws has a standard deviation of about 0.0009, so 0.01 is a wide
    // margin.
    EXPECT_NEAR(sum / n, 0.5, 0.01);
}

TEST(Random, TheSameNumbersOnEveryPlatform) {
    // The standard fixes the 10000th output of mt19937_64 with its default seed 5489; the double is its
    // top 53 bits.
    rng::seed(5489);
    // Discards 9999 draws; the next is the 10000th output only if each call consumes exactly one.
    for (int i = 0; i < 9999; ++i)
        rng::uniform();
    EXPECT_EQ(rng::uniform(), static_cast<double>(9981545732273789042ull >> 11) * 0x1.0p-53);
}
