// Servers that behave as real ones do, through the whole app: a server closes its idle
// connections just as a post starts. Each post still arrives once and ends in the app's own
// success.
#include "StartProject.h"
#include "events/NavigationEvent.h"
#include "platform/Device.h"
#include "screens/list/KampanyaListClip.h"
#include "support/AppHarness.h"
#include "user/User.h"

#include <gtest/gtest.h>

namespace {

using testing_support::AppHarness;
using testing_support::findVisible;

// A returning user: start-up lands on the home screen.
struct MovedOrClosingServer : ::testing::Test {
    AppHarness h;

    void SetUp() override { platform::DeviceIdService::setSupported(false); }
    void start() {
        h.writeReturningUser();
        h.start();
        ASSERT_TRUE(h.waitStarted());
    }
    bool shown(const QString& name) { return findVisible(h.stage(), name) != nullptr; }
    // The campaign page of the first row, its picture loaded.
    void openCampaignPage() {
        raiseNavigation(h.app(), QStringLiteral("CreditStart"));
        ASSERT_TRUE(h.settle());
        ASSERT_TRUE(h.tap(KampanyaListClip::hitName(0)));
        ASSERT_TRUE(testing_support::waitUntil([&] {
            h.clock().advance(platform::Stage::FRAME_MS);
            return shown("indir_mc");
        }));
    }
};

TEST_F(MovedOrClosingServer, CampaignUsedAsTheServerClosesThePicturesIdleConnection) {
    start();
    ASSERT_NO_FATAL_FAILURE(openCampaignPage());
    h.server().closeIdleConnections("usecampaign");
    ASSERT_TRUE(h.tap("indir_mc"));
    ASSERT_TRUE(h.settle());

    const auto uses = h.server().requestsFor("usecampaign");
    ASSERT_EQ(uses.size(), 1);
    EXPECT_EQ(uses[0].outcome, standin::Outcome::Answered);
    const auto pictures = h.server().requestsTo("/media/kampanya-davet.png");
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_NE(uses[0].connection, pictures[0].connection);
    EXPECT_EQ(User::CREDIT, "310");
    EXPECT_EQ(h.openedLinks().size(), 1);
    EXPECT_FALSE(h.visible("AlertDialog"));
}

} // namespace
