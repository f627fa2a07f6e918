// Renders the shell's screens at the design size and at a large phone's size, for a person to
// look over (build/<preset>/screenshots).
#include "screens/native/Alert.h"
#include "support/AppHarness.h"
#include "support/ScreenSizes.h"

#include <gtest/gtest.h>

namespace {

using testing_support::AppHarness;

using Size = testing_support::ScreenSize;

class ShellShots : public ::testing::TestWithParam<Size> {};

TEST_P(ShellShots, FirstRunAndNotices) {
    const Size s = GetParam();
    AppHarness h(s.size);
    h.start();
    ASSERT_TRUE(h.waitStarted());
    EXPECT_FALSE(h.shot("daily-bonus-" + s.tag).isEmpty());
    ASSERT_TRUE(h.tap("bonus_btn"));
    h.shot("profile-" + s.tag);
    ASSERT_TRUE(h.tap("yas_btn"));
    ASSERT_TRUE(h.tap("iliski_btn"));
    ASSERT_TRUE(h.tap("profilSave_btn"));
    EXPECT_EQ(h.storedValue("user_sendProfile").toString(), "G211");
    // Leaving the form brings the server's own advert, once a day.
    EXPECT_TRUE(h.visible("Reklam"));
    ASSERT_TRUE(h.tap("kapat_btn"));
    Alert::showYesNo(QStringLiteral("Kredin Yetersiz"),
                     QStringLiteral("Maalesef kredin yetersiz görünüyor. Şimdi kredi kazanmak "
                                    "ister misin?"),
                     QStringLiteral("Kredi Kazan"), QStringLiteral("Kapat"));
    h.shot("dialog-over-home-" + s.tag);
    ASSERT_TRUE(h.tap("no_btn"));
    raiseNavigation(h.app(), "loaderOn");
    h.shot("loader-" + s.tag);
    h.app()->versiyonUpdate();
    h.shot("update-" + s.tag);
    h.app()->bakimStart();
    h.shot("maintenance-" + s.tag);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShellShots, testing_support::screenSizes(),
                         testing_support::screenSizeName);

} // namespace
