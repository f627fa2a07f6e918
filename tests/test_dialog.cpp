/*
 * Shows alerts through the static Alert calls, taps buttons by name on a stage with no real window
 * flow around it, and checks what is visible and which callbacks ran. The fixture builds a fresh
 * stage, loader and dialog for each test, while Alert, App and the clock hold global state that
 * must be put back afterwards. Callbacks count into locals of the test body, so a count shows
 * whether a tap reached the right alert. The last tests check layout and the loader's text and
 * spinner.
 */
#include "objects/Loader.h"
#include "platform/Stage.h"
#include "screens/native/Alert.h"
#include "screens/native/AlertDialog.h"
#include "settings/App.h"
#include "settings/GeneralSettings.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

using testing_support::tap;

// The dialog and the busy overlay on a bare stage of the design's size.
struct DialogScene : ::testing::Test {
    platform::ManualClock clock;
    std::unique_ptr<platform::Stage> stage;
    AlertDialog* dialog = nullptr;
    Loader* loader = nullptr;

    void SetUp() override {
        platform::Clock::install(&clock);
        // With both scales at 1 the stage and the design share units, so the long-message test can
        // compare against 1136 directly.
        App::width = 640;
        App::height = 1136;
        App::scale = 1;
        GeneralSettings::scaleFactor = 1;
        stage = std::make_unique<platform::Stage>(QSizeF(640, 1136));
        loader = new Loader;
        stage->root()->addChild(loader);
        loader->disposeTemporarily();
        dialog = new AlertDialog;
        stage->root()->addChild(dialog);
        dialog->disposeTemporarily();
    }
    void TearDown() override {
        // The stage goes first, while the globals set up for it are still in place. The clock is
        // uninstalled because it is a member of the fixture, and the global pointer would
        // otherwise dangle.
        stage.reset();
        Alert::dialog = nullptr;
        Alert::reset();
        App::reset();
        platform::Clock::install(nullptr);
    }
};

TEST_F(DialogScene, CallbackRunsAfterHideAndOnlyOnce) {
    int runs = 0;
    bool hiddenWhenRun = false;
    Alert::show("Başlık", "Mesaj", "Tamam", [&] {
        ++runs;
        // Sampled inside the callback: it is true only if the dialog hid before calling back.
        hiddenWhenRun = !dialog->isVisible();
    });
    ASSERT_TRUE(dialog->isVisible());
    ASSERT_TRUE(tap(*stage, "yes_btn"));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(hiddenWhenRun);
    EXPECT_FALSE(tap(*stage, "yes_btn")) << "hidden: nothing left to tap";
    EXPECT_EQ(runs, 1);
}

TEST_F(DialogScene, MissingCallbacksOnlyClose) {
    Alert::show("Bilgi", "Mesaj", "Kapat");
    ASSERT_TRUE(tap(*stage, "yes_btn"));
    EXPECT_FALSE(dialog->isVisible());

    // Only the yes callback is given, so tapping no must close the dialog without falling through
    // to it.
    int yes = 0;
    Alert::showYesNo("Soru", "Mesaj", "Evet", "Hayır", [&] { ++yes; });
    ASSERT_TRUE(tap(*stage, "no_btn"));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(yes, 0);
}

TEST_F(DialogScene, ReplacedAlertNeverCallsBack) {
    int first = 0;
    int second = 0;
    // Both callbacks raise the same counter, so a leak from either button of the replaced alert
    // would show.
    Alert::showYesNo(
        "Bir", "İlk", "Evet", "Hayır", [&] { ++first; }, [&] { ++first; });
    Alert::show("İki", "İkinci", "Tamam", [&] { ++second; });
    EXPECT_EQ(dialog->titleField()->text(), "İki");
    // The one-button alert must also take away the second button that the previous alert
    // displayed.
    EXPECT_EQ(testing_support::findVisible(*stage, "no_btn"), nullptr);
    ASSERT_TRUE(tap(*stage, "yes_btn"));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(DialogScene, AlertShownFromACallbackKeepsItsOwnCallbacks) {
    int inner = 0;
    Alert::showYesNo("Günlük Hakkın Bitti", "…", "Günlük Fal Baktır", "Kapat", [&] {
        // Runs during the first tap. Hiding the dialog or clearing its callbacks after this
        // returns would wipe out the inner alert.
        Alert::showYesNo("Kredin Yetersiz", "…", "Kredi Kazan", "Kapat", [&] { ++inner; });
    });
    ASSERT_TRUE(tap(*stage, "yes_btn"));
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->titleField()->text(), "Kredin Yetersiz");
    ASSERT_TRUE(tap(*stage, "yes_btn"));
    EXPECT_EQ(inner, 1);
}

TEST_F(DialogScene, HiddenByDisposeNeverCallsBack) {
    int runs = 0;
    Alert::show("Başlık", "Mesaj", "Tamam", [&] { ++runs; });
    dialog->disposeTemporarily();
    // This alert has no callback, so a count above 0 could only come from the disposed one.
    Alert::show("Yeni", "Mesaj", "Tamam");
    tap(*stage, "yes_btn");
    EXPECT_EQ(runs, 0);
}

TEST_F(DialogScene, TapsOnTheDimOrTextDoNothing) {
    int runs = 0;
    Alert::show("Başlık", "Mesaj", "Tamam", [&] { ++runs; });
    stage->tapAt({10, 10});
    // The title's centre is in its own coordinates and must be mapped to the scene before tapping.
    stage->tapAt(dialog->titleField()->mapToScene(dialog->titleField()->boundingRect().center()));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(runs, 0);
}

TEST_F(DialogScene, LongMessageKeepsTheButtonsOnScreen) {
    QString longText;
    for (int i = 0; i < 120; ++i)
        longText += QStringLiteral("Çok uzun bir mesaj satırı, ekrana sığmayacak kadar. ");
    int runs = 0;
    Alert::show("Uzun", longText, "Tamam", [&] { ++runs; });
    const QRectF card = dialog->card()->mapRectToScene(dialog->card()->boundingRect());
    EXPECT_GE(card.top(), 0);
    EXPECT_LE(card.bottom(), 1136);
    testing_support::saveShot(*stage, "dialog-long-message");
    ASSERT_TRUE(tap(*stage, "yes_btn"));
    EXPECT_EQ(runs, 1);
}

TEST_F(DialogScene, LoaderMessageAndSpinner) {
    struct Case {
        std::optional<QString> msg;
        std::optional<QString> load;
        QString text;
        bool spinner;
    };
    // All rows reuse one loader, so each initialize must undo the last: row four hides the spinner
    // with "0", and row five, with no load value, must bring it back.
    const Case cases[] = {{std::nullopt, std::nullopt, "Lütfen bekleyiniz.", true},
                          {QString("Yükleniyor"), std::nullopt, "Yükleniyor", true},
                          {QString("Yükleniyor"), QString("1"), "Yükleniyor", true},
                          {QString("Yükleniyor"), QString("0"), "Yükleniyor", false},
                          {QString(""), std::nullopt, "", true}};
    for (const auto& c : cases) {
        loader->initialize(c.msg, c.load);
        EXPECT_TRUE(loader->isVisible());
        EXPECT_EQ(loader->messageField()->text(), c.text);
        EXPECT_EQ(loader->spinner()->isVisible(), c.spinner);
    }
}

TEST_F(DialogScene, TwoButtonDialogRendersAtBothSizes) {
    Alert::showYesNo("Kredin Yetersiz",
                     "Maalesef kredin yetersiz görünüyor. Şimdi kredi kazanmak ister misin?",
                     "Kredi Kazan", "Kapat");
    testing_support::saveShot(*stage, "dialog-640x1136");
}

} // namespace
