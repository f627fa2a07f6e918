/*
 * Exercises the main service, and the pictures, comments and pushes beside it, through real HTTP
 * requests. A typical test prepares a device or the server's settings, sends an action, and reads
 * the effect back from server.state() or from the register answer, whose fields are picked by
 * position. A device that was not set up starts with 300 credits, which is the base of the sums.
 * Tests that compare exact times fix the server's clock first.
 */
#include "support.h"

#include "standin_services.h"

#include <QImage>

namespace standin::testing {
namespace {

// Month, day, minute and second are all below ten, so a format that dropped leading zeros would
// show.
const QDateTime kMoment(QDate(2024, 3, 5), QTime(14, 7, 9));

TEST_F(StandinTest, NewDeviceRegisterAnswerStartsTheAppNormally) {
    const QStringList fields = registerFields("yeni-cihaz");
    // Asserted before anything else, since the checks below index into the list as far as 28.
    ASSERT_EQ(fields.size(), 30) << qPrintable(fields.join("~"));

    const QDateTime serverTime = QDateTime::fromString(fields[6], "yyyy-MM-dd HH:mm:ss");
    ASSERT_TRUE(serverTime.isValid()) << qPrintable(fields[6]);
    // The clock is not fixed here, so the answer may lie a few seconds to either side of the local
    // time.
    EXPECT_LT(qAbs(serverTime.secsTo(QDateTime::currentDateTime())), 5);

    EXPECT_EQ(fields[0], "0");
    EXPECT_EQ(fields[3], "0");
    EXPECT_GE(fields[4].toInt(), 100);
    EXPECT_EQ(fields[5], "0");
    // The app compares versions with the dots taken out; its own is 1.0.0.
    for (int floor : {8, 9})
        EXPECT_LE(QString(fields[floor]).remove('.').toInt(), 100) << floor;
    for (int flag : {7, 17, 19})
        EXPECT_TRUE(fields[flag] == "0" || fields[flag] == "1") << flag;
    EXPECT_EQ(fields[24], "");
    EXPECT_EQ(fields[26], "");
    const int chance = fields[27].toInt();
    EXPECT_TRUE(chance >= 0 && chance <= 10);
    EXPECT_FALSE(fields[28].isEmpty());

    // findDevice is used because device() hands out a usable entry even for an id that never
    // registered, and so could not prove that the request created one.
    const Device* device = server.state().findDevice("yeni-cihaz");
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->registered);
    EXPECT_EQ(device->platform, "android");
}

TEST_F(StandinTest, DeviceStateComesBackInTheRegisterAnswer) {
    // Filled in before the device has registered. The register request has to keep these values
    // and report them, not start the device afresh.
    Device& device = server.state().device("abc");
    device.balance = 5;
    device.commentsGiven = {"4", "17", "90"};
    device.offerDate = "1709647629000";
    device.ratedVersion = "1.0.0";
    server.setFlag(Flag::ClickBanner, true);
    server.setVersionFloors("1.2.3", "0.9");
    // The four values come back in this order as fields 21 to 24. The "[n]" in the text is passed
    // on as written, not turned into a line break.
    server.state().settings.offer = {2, 25, 3600, "Sana özel[n]teklif"};

    const QStringList fields = registerFields("abc");
    ASSERT_EQ(fields.size(), 30);
    EXPECT_EQ(fields[2], "1.0.0");
    EXPECT_EQ(fields[4], "5");
    EXPECT_EQ(fields[5], "4,17,90");
    EXPECT_EQ(fields[8], "1.2.3");
    EXPECT_EQ(fields[9], "0.9");
    EXPECT_EQ(fields[17], "1");
    EXPECT_EQ(fields[21], "2");
    EXPECT_EQ(fields[22], "25");
    EXPECT_EQ(fields[23], "3600");
    EXPECT_EQ(fields[24], "Sana özel[n]teklif");
    EXPECT_EQ(fields[26], "1709647629000");
}

TEST_F(StandinTest, ServerClockCanBeFixedAndStepped) {
    server.setNow(kMoment);
    EXPECT_EQ(registerFields("abc")[6], "2024-03-05 14:07:09");
    // Ten hours after 14:07:09 is 00:07:09 on the next day, so the date has to roll over too.
    server.advance(3600 * 10);
    EXPECT_EQ(main({{"do", "updatetime"}}).text(), "2024-03-06 00:07:09");
    server.state().device("abc").balance = 12;
    EXPECT_EQ(main({{"do", "updateuser"}, {"deviceid", "abc"}}).text(), "12,2024-03-06 00:07:09");
    EXPECT_EQ(main({{"do", "getcredit"}, {"deviceid", "abc"}}).text(), "12");
}

struct ReadingCase {
    const char* name;
    const char* type;
    // Kept as the text that goes into the form, which lets a case send something that is no
    // number.
    const char* credit;
    qint64 balanceBefore;
    qint64 balanceAfter;
    bool marksFreeDaily;
};

void PrintTo(const ReadingCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadingTest : public StandinTest, public ::testing::WithParamInterface<ReadingCase> {};

TEST_P(ReadingTest, FalgonderChargesOrMarksAndAnswersTheServerTime) {
    const ReadingCase& c = GetParam();
    server.setNow(kMoment);
    server.state().device("abc").balance = c.balanceBefore;

    const Reply reply = main({{"do", "falgonder"},
                              {"type", c.type},
                              {"deviceid", "abc"},
                              {"credit", c.credit},
                              {"fallar", "0"}});
    EXPECT_EQ(reply.text(), "2024-03-05 14:07:09");
    const Device& device = server.state().device("abc");
    EXPECT_EQ(device.balance, c.balanceAfter);
    // "0" stands for a free daily reading that was never used; otherwise the field holds the
    // server's date without the time.
    EXPECT_EQ(device.freeDailyDate, c.marksFreeDaily ? "2024-03-05" : "0");
    EXPECT_EQ(registerFields("abc")[3], device.freeDailyDate);
}

// Type "1" charges and type "0" marks the day. The cost is bounded on both sides: 100 from a
// balance of 40 leaves 0, not -60, and -50 leaves 40 rather than raising it to 90. A cost that
// cannot be read as a number charges nothing.
INSTANTIATE_TEST_SUITE_P(
    Readings, ReadingTest,
    ::testing::Values(ReadingCase{"Spread", "1", "30", 300, 270, false},
                      ReadingCase{"PaidDaily", "1", "10", 10, 0, false},
                      ReadingCase{"FreeDaily", "0", "0", 300, 300, true},
                      ReadingCase{"MoreThanTheBalance", "1", "100", 40, 0, false},
                      ReadingCase{"NegativeCostCannotAdd", "1", "-50", 40, 40, false},
                      ReadingCase{"CostNotANumber", "1", "otuz", 40, 40, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StandinTest, FalgonderExtendsTheGivenComments) {
    const auto send = [&](const char* fallar) {
        main({{"do", "falgonder"},
              {"type", "1"},
              {"deviceid", "abc"},
              {"credit", "80"},
              {"fallar", fallar}});
    };
    // "0" is the empty list, in the request as well as in the register answer, and must not be
    // stored as a comment number.
    send("0");
    EXPECT_EQ(registerFields("abc")[5], "0");
    send("3,17");
    // The client sends its whole list again with one new number. The result has to be 3,17,1002,
    // with 3 and 17 not repeated.
    send("3,17,1002");
    EXPECT_EQ(registerFields("abc")[5], "3,17,1002");
}

struct RewardCase {
    const char* name;
    Fields form;
    qint64 gain;
    int markerField;    // register field that the reward sets, -1 for none
    const char* marker; // "NOW" for the server date-time
    bool answersServerTime;
};

void PrintTo(const RewardCase& c, std::ostream* os) {
    *os << c.name;
}

class RewardTest : public StandinTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardTest, AddsItsCreditAndSetsItsMarker) {
    const RewardCase& c = GetParam();
    server.setNow(kMoment);
    // The parameter is const, so the form is copied before the device id is added. That also
    // spares each row from repeating the id.
    Fields form = c.form;
    form.append(Field{"deviceid", "abc"});
    const Reply reply = main(form);
    if (c.answersServerTime) {
        EXPECT_EQ(reply.text(), "2024-03-05 14:07:09");
    }
    EXPECT_EQ(server.state().device("abc").balance, 300 + c.gain);
    // The marker is read through a register request, so this checks that the reward was stored and
    // also that it is reported in the right field.
    if (c.markerField >= 0) {
        const QString expected =
            QString(c.marker) == "NOW" ? QStringLiteral("2024-03-05 14:07:09") : c.marker;
        EXPECT_EQ(registerFields("abc")[c.markerField], expected);
    }
}

// Countdown stores the server time in field 0 and Rating stores the rated version in field 2.
// NegativeCreditIgnored would empty the balance if -300 were added; it has to stay at 300.
// RewardedVideo does not answer with the time, so its text is not compared.
INSTANTIATE_TEST_SUITE_P(
    Rewards, RewardTest,
    ::testing::Values(
        RewardCase{"DailyBonus", {{"do", "updatecredit"}, {"credit", "25"}}, 25, -1, "", true},
        RewardCase{"Countdown", {{"do", "updatereklam"}, {"credit", "1"}}, 1, 0, "NOW", true},
        RewardCase{"Rating",
                   {{"do", "updatepuanlama"}, {"credit", "30"}, {"puan", "1.0.0"}},
                   30,
                   2,
                   "1.0.0",
                   true},
        RewardCase{"RewardedVideo", {{"do", "rewardedreklam"}, {"credit", "1"}}, 1, -1, "", false},
        RewardCase{"NegativeCreditIgnored",
                   {{"do", "updatecredit"}, {"credit", "-300"}},
                   0,
                   -1,
                   "",
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StandinTest, RatingPaysOncePerVersionAndCountdownsAreCounted) {
    const Fields rate = {
        {"do", "updatepuanlama"}, {"deviceid", "abc"}, {"credit", "30"}, {"puan", "1.0.0"}};
    main(rate);
    // The same version again pays nothing: 300 + 30 = 330, not 360. The new version that follows
    // pays another 30.
    main(rate);
    EXPECT_EQ(server.state().device("abc").balance, 330);
    main({{"do", "updatepuanlama"}, {"deviceid", "abc"}, {"credit", "30"}, {"puan", "1.1.0"}});
    EXPECT_EQ(server.state().device("abc").balance, 360);

    for (int i = 0; i < 3; ++i)
        main({{"do", "updatereklam"}, {"deviceid", "abc"}, {"credit", "1"}});
    EXPECT_EQ(server.state().device("abc").countdownCredits, 3);
}

TEST_F(StandinTest, CampaignsArePerPlatformAndPayOnce) {
    // Platform "1" selects the "ios" list, as the end of the test shows by replacing that list.
    const auto rows = [&](const char* platform) {
        return main({{"do", "campaigns"}, {"deviceid", "abc"}, {"platform", platform}}).text();
    };
    const QStringList android = rows("2").split('~');
    ASSERT_EQ(android.size(), 3);
    for (const QString& row : android) {
        const QStringList fields = row.split('|');
        // Asserted because the fields are used by position: 0 is the id, 1 the picture's address
        // and 3 the credits.
        ASSERT_EQ(fields.size(), 7) << qPrintable(row);
        EXPECT_TRUE(fields[1].startsWith(server.baseUrl() + "/media/")) << qPrintable(fields[1]);
        EXPECT_GT(fields[3].toInt(), 0);
    }
    const QStringList first = android[0].split('|');

    const Fields use = {
        {"do", "usecampaign"}, {"deviceid", "abc"}, {"cid", first[0]}, {"credit", first[3]}};
    EXPECT_EQ(main(use).text(), "r=s");
    EXPECT_EQ(server.state().device("abc").balance, 300 + first[3].toInt());
    // A second use is refused and pays nothing, and the used campaign drops out of this device's
    // list, which shrinks from three rows to two.
    EXPECT_NE(main(use).text(), "r=s");
    EXPECT_EQ(server.state().device("abc").balance, 300 + first[3].toInt());
    EXPECT_EQ(rows("2").split('~').size(), 2);

    // The campaign's own credits count, not what the request claims.
    EXPECT_NE(
        main({{"do", "usecampaign"}, {"deviceid", "abc"}, {"cid", "999"}, {"credit", "50"}}).text(),
        "r=s");
    EXPECT_EQ(server.state().device("abc").balance, 300 + first[3].toInt());

    server.state().settings.campaigns["ios"] = {};
    // An empty list gives the code "r=e" in place of rows.
    EXPECT_EQ(rows("1"), "r=e");
    // "{base}" is replaced by the server's own address when the answer is made, because the port
    // differs from run to run.
    server.state().settings.campaigns["ios"] = {
        {"7", "{base}/media/kampanya-anket.png", "RATING", "", "", "", "gizli"}};
    EXPECT_EQ(rows("1"), "7|" + server.baseUrl() + "/media/kampanya-anket.png|RATING||||gizli");
}

// One offer worth 15 is set. The report claims 999, but 300 + 15 = 315 is what counts; the offer
// count falls from 1 to 0 and the date becomes the newer one. The last report finds no offer left,
// so the balance stays at 315.
TEST_F(StandinTest, OfferReportsStampTheDateAndPayTheServersPrice) {
    server.state().settings.offer = {1, 15, 3600, "Teklif"};
    main({{"do", "bannerCountUpdate"}, {"deviceid", "abc"}, {"time", "1709647629000"}});
    EXPECT_EQ(registerFields("abc")[26], "1709647629000");

    main({{"do", "bannerPriceUpdate"},
          {"deviceid", "abc"},
          {"price", "999"},
          {"time", "1709651229000"}});
    QStringList fields = registerFields("abc");
    EXPECT_EQ(fields[4], "315");
    EXPECT_EQ(fields[21], "0");
    EXPECT_EQ(fields[26], "1709651229000");
    // No offers left: nothing more is paid.
    main({{"do", "bannerPriceUpdate"}, {"deviceid", "abc"}, {"price", "15"}, {"time", "1"}});
    EXPECT_EQ(registerFields("abc")[4], "315");
}

TEST_F(StandinTest, OwnAdvertLinksPointAtServedPictures) {
    const QStringList advert = main({{"do", "ads"}, {"platform", "ios"}}).text().split('~');
    ASSERT_EQ(advert.size(), 2);
    // The link is fetched exactly as the answer gave it, so a wrong host, port or name would fail
    // here.
    const Reply picture = get(advert[0]);
    ASSERT_EQ(picture.status, 200);
    const QImage image = QImage::fromData(picture.body, "PNG");
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.height(), image.width());

    server.state().settings.ownAdverts.remove("android");
    EXPECT_EQ(main({{"do", "ads"}, {"platform", "android"}}).text(), "");
}

// Near-white pixels in the band where the caption sits; the scattered stars alone give few.
int captionPixels(const QImage& image) {
    int count = 0;
    // Covers the rows from 30 to 60 percent of the height, 300 to 599 in a picture 1000 high. The
    // multiplication comes first because 3 / 10 in integers is 0.
    for (int y = image.height() * 3 / 10; y < image.height() * 6 / 10; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // All three channels have to be bright, so a strongly coloured pixel does not count.
            if (c.red() > 235 && c.green() > 235 && c.blue() > 235)
                ++count;
        }
    }
    return count;
}

TEST_F(StandinTest, MediaServesOnlyItsOwnPictures) {
    for (const QString& name : {QString("reklam"), QString("kampanya-davet")}) {
        const Reply reply = get(server.mediaUrl(name));
        EXPECT_EQ(reply.status, 200) << qPrintable(name);
        const QImage image = QImage::fromData(reply.body, "PNG");
        ASSERT_FALSE(image.isNull()) << qPrintable(name);
        // Proves that the text was drawn, not merely that a valid picture came back. Drawing text
        // needs the GUI application that main sets up.
        EXPECT_GT(captionPixels(image), 1500) << qPrintable(name);
    }
    // Near misses: an unknown name, a served name without its extension, two paths that climb out
    // of the folder, one with an escaped slash, and a page outside it.
    for (const char* path : {"/media/yok.png", "/media/reklam", "/media/..%2Fmain.cpp",
                             "/media/../CMakeLists.txt", "/index.html"})
        EXPECT_EQ(get(server.baseUrl() + path).status, 404) << path;
}

TEST_F(StandinTest, MaintenanceAnswersRxExceptForThePushSender) {
    server.setMaintenance(true);
    // Walks the service's own list of actions, so an action added there is covered without a
    // change here.
    for (const QString& action : mainServiceActions())
        EXPECT_EQ(main({{"do", action}, {"deviceid", "abc"}}).text(), "r=x") << qPrintable(action);
    EXPECT_EQ(post(server.commentUrl(), {{"karakter", "G111"}}).text(), "r=x");
    // The push sender has no maintenance answer and says "ok" as usual.
    EXPECT_EQ(post(server.pushUrl(), {{"title", "Selvira"}}).text(), "ok");
}

TEST_F(StandinTest, ListenRefusesATakenPort) {
    StandinServer second;
    // The fixture's server already holds this port. A failed listen returns false and leaves a
    // reason in errorString, and the first server keeps its address.
    EXPECT_FALSE(second.listen(server.port()));
    EXPECT_FALSE(second.errorString().isEmpty());
    EXPECT_EQ(server.mainUrl(), QString("http://127.0.0.1:%1/index.php").arg(server.port()));
}

} // namespace
} // namespace standin::testing
