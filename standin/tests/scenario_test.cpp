/*
 * Checks how a JSON scenario changes the server, mostly through the register request: a scenario
 * is applied, a device registers, and the fields of its answer are compared by position. Valid
 * scenarios are seen through these answers; the parameterised cases are refused and are checked on
 * the server's state directly, with no request sent. The last test takes the same path from files
 * on disk. GoogleTest builds a new fixture for each test, so no scenario carries over into the
 * next.
 */
#include "support.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

namespace standin::testing {
namespace {

// A parse fault marks the test as failed but does not stop it; the caller then goes on with an
// empty object.
QJsonObject json(const char* text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
    return document.object();
}

TEST_F(StandinTest, ScenarioOverlaysOnlyWhatItNames) {
    QString error;
    // The clock values are chosen to cross midnight and the year: 23:59:30 plus 45 seconds is
    // 00:00:15 on 2025-01-01, which field 6 shows below.
    ASSERT_TRUE(server.applyScenario(json(R"({
        "startingBalance": 5,
        "flags": {"clickBanner": true},
        "clock": {"fixed": "2024-12-31 23:59:30", "offsetSeconds": 45},
        "devices": {"eski": {"balance": 77, "commentsGiven": ["4", "17"],
                             "freeDailyDate": "2025-01-01", "offerDate": "1735689600000"}}
    })"),
                                     &error))
        << qPrintable(error);

    // This device has no entry in the scenario, so it gets the general startingBalance of 5. The
    // size is asserted first because the indexing below needs it.
    const QStringList fresh = registerFields("yeni");
    ASSERT_EQ(fresh.size(), 30);
    EXPECT_EQ(fresh[4], "5");
    EXPECT_EQ(fresh[6], "2025-01-01 00:00:15");
    EXPECT_EQ(fresh[17], "1");
    EXPECT_EQ(fresh[19], "1"); // untouched default
    EXPECT_EQ(fresh[8], "1.0.0");

    // The device's own balance of 77 wins over the general 5, and the commentsGiven array arrives
    // as one comma-joined field.
    const QStringList old = registerFields("eski");
    EXPECT_EQ(old[3], "2025-01-01");
    EXPECT_EQ(old[4], "77");
    EXPECT_EQ(old[5], "4,17");
    EXPECT_EQ(old[26], "1735689600000");

    // The reset drops the device entry and the scenario's settings alike: the balance is 300
    // again, neither 77 nor 5.
    server.resetState();
    EXPECT_EQ(registerFields("eski")[4], "300");
}

struct BadScenario {
    const char* name;
    const char* json;
    // A part of the expected error text, usually the dotted path to the faulty key.
    const char* errorMentions;
};

// GoogleTest finds this by argument-dependent lookup, so a failure shows the case's name instead
// of the raw bytes of the struct.
void PrintTo(const BadScenario& c, std::ostream* os) {
    *os << c.name;
}

class BadScenarioTest : public StandinTest, public ::testing::WithParamInterface<BadScenario> {};

TEST_P(BadScenarioTest, IsRefusedWithItsPathAndChangesNothing) {
    QString error;
    EXPECT_FALSE(server.applyScenario(json(GetParam().json), &error));
    EXPECT_TRUE(error.contains(GetParam().errorMentions)) << qPrintable(error);
    // Several cases put a valid startingBalance of 1 beside the fault. If keys were applied while
    // still being checked, this would read 1 instead of 300.
    EXPECT_EQ(server.state().settings.startingBalance, 300);
    EXPECT_EQ(server.state().deviceIds(), QStringList());
}

// The name of a case becomes the suffix of its test name, so it must be unique and hold only
// letters, digits and underscores. The tilde case matters because register answers are split at
// that character: "a~b" would become two fields and shift all that follow.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, BadScenarioTest,
    ::testing::Values(
        BadScenario{"UnknownKey", R"({"startingBalance": 1, "startBalance": 5})", "startBalance"},
        BadScenario{"NestedUnknownKey", R"({"startingBalance": 1, "flags": {"clickbanner": true}})",
                    "flags.clickbanner"},
        BadScenario{"WrongType", R"({"startingBalance": "300"})", "startingBalance"},
        BadScenario{"Fraction", R"({"startingBalance": 1.5})", "startingBalance"},
        BadScenario{"BadClock", R"({"clock": {"fixed": "05.03.2024 14:07"}})", "clock.fixed"},
        BadScenario{"TildeSplitsRegister", R"({"startingBalance": 1, "offer": {"message": "a~b"}})",
                    "offer.message"},
        BadScenario{"PipeSplitsCampaign", R"({"campaigns": {"ios": [{"id": "1", "dsc": "a|b"}]}})",
                    "campaigns.ios"},
        BadScenario{"UnknownPlatform", R"({"ownAdverts": {"windows": {"img": "x"}}})",
                    "ownAdverts.windows"},
        BadScenario{"BadDevice", R"({"devices": {"d": {"balance": 1, "credit": 5}}})",
                    "devices.d.credit"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StandinTest, ScenarioFileLoadsAndReportsFaults) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The file closes when the lambda returns, so its content is on disk before loadScenario opens
    // the returned path.
    const auto write = [&](const char* name, const QByteArray& content) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    };

    QString error;
    EXPECT_TRUE(
        server.loadScenario(write("ok.json", R"({"versionFloors": {"android": "9.9.9"}})"), &error))
        << qPrintable(error);
    EXPECT_EQ(registerFields("abc")[9], "9.9.9");

    EXPECT_FALSE(server.loadScenario(write("broken.json", "{\"flags\": "), &error));
    EXPECT_TRUE(error.contains("broken.json")) << qPrintable(error);
    EXPECT_FALSE(server.loadScenario(dir.filePath("missing.json"), &error));
    EXPECT_TRUE(error.contains("missing.json")) << qPrintable(error);
}

} // namespace
} // namespace standin::testing
