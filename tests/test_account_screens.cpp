// The account and support screens driven through the whole app: the profile form (forced and
// from help), help with its ways out and the support mail, the terms of use over the card
// screen, and the update and maintenance notices.
#include "StartProject.h"
#include "component/ScrollList/ScrollList.h"
#include "events/NavigationEvent.h"
#include "platform/Device.h"
#include "platform/TextField.h"
#include "screens/Agreement.h"
#include "screens/Bakim.h"
#include "screens/Help.h"
#include "screens/Profile.h"
#include "screens/Versiyon.h"
#include "settings/GeneralSettings.h"
#include "support/AppHarness.h"
#include "support/ScreenSizes.h"
#include "user/User.h"

#include <QJsonObject>
#include <QPointer>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <optional>

namespace {

using testing_support::AppHarness;
using testing_support::findVisible;

// Option 0 of the age, relationship, education and work rows. The order is that of options(), so
// the two lists compare directly, and a stored profile of "0;0;0;0" shows exactly these texts.
const QStringList kFirstOptions = {"18-24 yaş arası", "Bekarım", "Üniversite", "Çalışıyorum"};

// Kept apart from the gtest fixture so that plain TEST and TEST_P bodies can build one at their
// own screen size. A failed ASSERT in these helpers leaves the helper and not the calling test, so
// the tests check the resulting screen themselves.
struct AccountApp {
    AppHarness h;
    // The switch is made on the class, not on an object, so it has to come before the first
    // start(). The tests then find their user on the server under the id "100".
    explicit AccountApp(QSizeF screen = QSizeF(640, 1136)) : h(screen) {
        platform::DeviceIdService::setSupported(false);
    }

    // Reads the server's date rather than the machine's, so that the day written into the store is
    // the one the server counts as today.
    QString today() { return h.server().now().date().toString("yyyy-MM-dd"); }

    // From home: a daily reading, one card drawn, then the terms label of the confirmation.
    void openTermsOverCards() {
        ASSERT_TRUE(h.tap("fal_btn"));
        ASSERT_TRUE(h.tap("Gunluk"));
        ASSERT_TRUE(h.visible("CardSelect"));
        // The alert need not come up here, so it is answered when present; an unconditional tap on
        // yes_btn would fail without it.
        if (h.visible("AlertDialog")) {
            ASSERT_TRUE(h.tap("yes_btn"));
        }
        ASSERT_TRUE(h.tap("0mc"));
        // The confirmation follows the card tap after a delay, so test time has to pass before its
        // label can be tapped.
        h.clock().advance(700);
        ASSERT_TRUE(h.tap("agreement_btn"));
        ASSERT_TRUE(h.visible("Agreement"));
        // Both layers must be visible at once: the terms lie over the card screen instead of
        // replacing it, which is what lets them close back to it.
        ASSERT_TRUE(h.visible("CardSelect"));
    }

    // Today's bonus already seen and today's own advert already shown; a profile when given.
    void startWith(std::optional<std::pair<QString, QString>> profile) {
        // With both entries dated today, neither the bonus nor the advert comes up, and start-up
        // ends on the home screen or, without a profile, on the forced form.
        QJsonObject store{{"user_dailyBonus", "1;" + today()}, {"user_reklam", today()}};
        // The two profile entries are written together or not at all. Leaving them out is what
        // makes the app force the form at start.
        if (profile) {
            store.insert("user_profile", profile->first);
            store.insert("user_sendProfile", profile->second);
        }
        // The store has to be in place before start(). Tests that loop over cases call this
        // repeatedly and rely on the whole store being replaced, so that a profile saved by the
        // previous case is gone.
        h.writeStore(store);
        h.start();
        ASSERT_TRUE(h.waitStarted());
    }

    QString text(platform::Sprite* layer, const QString& name) {
        auto* f = layer ? layer->find<platform::TextField>(name) : nullptr;
        return f ? f->text() : QStringLiteral("<none>");
    }
    QStringList options() {
        QStringList out;
        // The order matches the four numbers of the stored profile: in "2;1;0;1" the age is 2, the
        // relationship 1, the education 0 and the work 1.
        for (const char* row : {"yas_txt", "iliski_txt", "egitim_txt", "is_txt"})
            out << text(h.app()->screenProfile, QLatin1String(row));
        return out;
    }
    // Zero taps is allowed and leaves the row alone. The first tap that fails ends the loop, since
    // ASSERT returns from this method.
    void tapTimes(const QString& name, int times) {
        for (int i = 0; i < times; ++i)
            ASSERT_TRUE(h.tap(name)) << name.toStdString();
    }
    // From the home screen through help to the form, as a user goes.
    void openFormFromHelp() {
        ASSERT_TRUE(h.tap("help_btn"));
        ASSERT_TRUE(h.visible("Help"));
        ASSERT_TRUE(h.tap("profile_btn"));
        ASSERT_TRUE(h.visible("Profile"));
        // Help has to be gone by now: the form takes its place rather than lying over it, so
        // saving has no help screen to fall back to.
        ASSERT_FALSE(h.visible("Help"));
    }
};

// GoogleTest builds a new fixture for each test, so each starts with its own harness at the
// default 640x1136.
struct Account : ::testing::Test, AccountApp {};

// ---------------------------------------------------------------------------------------------
// Profile form

TEST_F(Account, FirstRunForcesTheFormAfterTheBonusAndNeverAgainOnceSaved) {
    // No store is written first, so both the bonus and the profile are due. The bonus takes
    // precedence, and the form waits until bonus_btn is tapped.
    h.start();
    ASSERT_TRUE(h.waitStarted());
    ASSERT_TRUE(h.visible("DailyBonus"));
    EXPECT_FALSE(h.visible("Profile"));
    ASSERT_TRUE(h.tap("bonus_btn"));

    ASSERT_TRUE(h.visible("Profile"));
    EXPECT_FALSE(h.visible("Welcome"));
    // The form opens with option 0 in each row, so a user may save at once without choosing; that
    // gives "0;0;0;0" further down.
    EXPECT_EQ(options(), kFirstOptions);
    auto* form = h.app()->screenProfile;
    EXPECT_EQ(text(form, "title_txt"), "Kişisel Bilgileriniz");
    EXPECT_EQ(text(form, "btn_txt"), "Kaydet");
    EXPECT_EQ(form->findByName("back_btn"), nullptr) << "the form has no back area";
    EXPECT_EQ(form->findByName("credit_txt"), nullptr);
    EXPECT_EQ(text(form, "yas_title"), "Yaşınız : ");
    EXPECT_EQ(text(form, "is_title"), "İş Durumunuz : ");

    ASSERT_TRUE(h.tap("profilSave_btn"));
    EXPECT_FALSE(h.visible("Profile"));
    EXPECT_TRUE(h.visible("Welcome"));
    EXPECT_EQ(h.storedValue("user_profile").toString(), "0;0;0;0");
    EXPECT_EQ(h.storedValue("user_sendProfile").toString(), "G111");

    // The next start, the same day, lands on the home screen.
    h.restart();
    // restart() keeps the store, so the saved profile and the bonus taken today are both found and
    // neither screen comes back.
    ASSERT_TRUE(h.waitStarted());
    EXPECT_TRUE(h.visible("Welcome"));
    EXPECT_FALSE(h.visible("Profile"));
}

TEST_F(Account, RowsStepThroughTheirOptionsAndWrap) {
    startWith(std::nullopt);
    ASSERT_TRUE(h.visible("Profile"));
    struct Row {
        const char* area;
        int column;
        QStringList after; // the option shown after each tap, the last one wrapping
    };
    // Each list starts at the second option and ends at the first, so it has one entry per option:
    // 6 ages, 5 relationships, 5 educations and 3 kinds of work.
    const Row rows[] = {
        {"yas_btn",
         0,
         {"25-34 yaş arası", "35-44 yaş arası", "45-54 yaş arası", "55-64 yaş arası", "65 yaş üstü",
          "18-24 yaş arası"}},
        {"iliski_btn", 1, {"İlişkim var", "Nişanlıyım", "Evliyim", "Boşandım", "Bekarım"}},
        {"egitim_btn", 2, {"Lise", "Ortaokul", "İlkokul", "Diğer", "Üniversite"}},
        {"is_btn", 3, {"Çalışmıyorum", "Öğrenciyim", "Çalışıyorum"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.area);
        for (const QString& expected : row.after) {
            const QStringList before = options();
            ASSERT_TRUE(h.tap(row.area));
            // The expected list is the one from before the tap with a single column replaced, so a
            // tap that also moved a neighbouring row would fail.
            QStringList want = before;
            want[row.column] = expected;
            EXPECT_EQ(options(), want) << "only the tapped row moves";
        }
    }
    // Each row has gone round exactly once, which brings the whole form back to where it began.
    EXPECT_EQ(options(), kFirstOptions);
    // Undefined means that the key is absent, not that it is blank: startWith() wrote no profile,
    // and stepping through the rows must not create one.
    EXPECT_TRUE(h.storedValue("user_profile").isUndefined()) << "nothing stored before Kaydet";
}

TEST_F(Account, OnlyTheRightHalfOfARowSteps) {
    startWith(std::nullopt);
    ASSERT_TRUE(h.visible("Profile"));
    // Titles lie on the left halves, the intro and the head above the rows.
    for (const char* name :
         {"yas_title", "iliski_title", "egitim_title", "is_title", "my_txt", "title_txt"}) {
        // A true result from tap() says that the element was found and tapped, not that something
        // reacted to it. The options are therefore compared after each tap.
        ASSERT_TRUE(h.tap(name)) << name;
        EXPECT_EQ(options(), kFirstOptions) << name;
    }
    auto* band = findVisible(h.stage(), "iliski_bg");
    ASSERT_NE(band, nullptr);
    // The point (5, 5) is in the band's own coordinates and is mapped to the scene, which is what
    // tapAt() takes. It lands just inside the top left corner, away from the tap area on the
    // right.
    h.stage().tapAt(band->mapToScene(QPointF(5, 5)));
    EXPECT_EQ(options(), kFirstOptions) << "the left edge of a row";

    // An icon lies under its row's tap area.
    ASSERT_TRUE(h.tap("egitim_icon"));
    EXPECT_EQ(options()[2], "Lise");
    ASSERT_TRUE(h.tap("yas_icon"));
    EXPECT_EQ(options()[0], "25-34 yaş arası");
    EXPECT_TRUE(h.visible("Profile"));
}

TEST_F(Account, ChoicesGiveTheStoredTextAndTheProfileCode) {
    struct Case {
        // The numbers are taps, not options. They equal the stored option as long as the row has
        // not wrapped.
        int age, relationship, education, work; // taps on each row
        const char* stored;
        const char* code;
    };
    // The letter comes from the age: options 0 and 1 give G, 2 and 3 give O, 4 and 5 give Y. The
    // digits are the option plus one for relationship, education and work, with education held at
    // 3. So "4;4;3;0" gives Y, 5, 3 (not 4) and 1: "Y531".
    const Case cases[] = {
        {0, 0, 0, 0, "0;0;0;0", "G111"},
        {5, 4, 4, 2, "5;4;4;2", "Y533"}, // the last options: education and work end in 3
        {2, 1, 0, 0, "2;1;0;0", "O211"},
        {1, 3, 1, 1, "1;3;1;1", "G422"},
        {3, 2, 2, 2, "3;2;2;2", "O333"},
        {4, 4, 3, 0, "4;4;3;0", "Y531"},
        {6, 5, 5, 3, "0;0;0;0", "G111"}, // every row once round
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Starting again without a profile puts the form back to its first options, so the taps of
        // one case do not add to those of the one before.
        startWith(std::nullopt);
        ASSERT_TRUE(h.visible("Profile"));
        tapTimes("yas_btn", c.age);
        tapTimes("iliski_btn", c.relationship);
        tapTimes("egitim_btn", c.education);
        tapTimes("is_btn", c.work);
        ASSERT_TRUE(h.tap("profilSave_btn"));
        EXPECT_EQ(h.storedValue("user_profile").toString(), c.stored);
        EXPECT_EQ(h.storedValue("user_sendProfile").toString(), c.code);
        EXPECT_TRUE(h.visible("Welcome"));
        EXPECT_FALSE(h.visible("Profile"));
    }
}

TEST_F(Account, FormFromHelpShowsTheStoredProfileAndSavesToHome) {
    startWith(std::pair{QStringLiteral("2;1;0;0"), QStringLiteral("O211")});
    ASSERT_TRUE(h.visible("Welcome"));
    openFormFromHelp();
    EXPECT_EQ(options(),
              QStringList({"35-44 yaş arası", "İlişkim var", "Üniversite", "Çalışıyorum"}));
    // One tap moves work from option 0 to 1, so the stored text goes from "2;1;0;0" to "2;1;0;1"
    // and the last digit of the code from 1 to 2.
    ASSERT_TRUE(h.tap("is_btn"));
    ASSERT_TRUE(h.tap("profilSave_btn"));
    EXPECT_EQ(h.storedValue("user_profile").toString(), "2;1;0;1");
    EXPECT_EQ(h.storedValue("user_sendProfile").toString(), "O212");
    EXPECT_TRUE(h.visible("Welcome"));
    EXPECT_FALSE(h.visible("Help")) << "saving leads home, not back to help";
    EXPECT_FALSE(h.visible("Profile"));

    // The next run shows what was saved.
    h.restart();
    // The profile was kept over the restart, so the app lands on home and the form has to be
    // opened through help again.
    ASSERT_TRUE(h.waitStarted());
    ASSERT_TRUE(h.visible("Welcome"));
    openFormFromHelp();
    EXPECT_EQ(options(),
              QStringList({"35-44 yaş arası", "İlişkim var", "Üniversite", "Çalışmıyorum"}));
    // Saving untouched still saves and closes.
    ASSERT_TRUE(h.tap("profilSave_btn"));
    EXPECT_EQ(h.storedValue("user_sendProfile").toString(), "O212");
    EXPECT_TRUE(h.visible("Welcome"));
}

TEST_F(Account, DamagedStoredChoicesShowBlankAndStepToTheFirstOption) {
    // An edited store: an age past the list and a relationship that is not a number.
    startWith(std::pair{QStringLiteral("9;x;4;2"), QStringLiteral("Y533")});
    // A damaged profile still counts as a profile: the app starts on home and does not force the
    // form, so help can be reached.
    openFormFromHelp();
    // 9 lies past the six ages and "x" is no number, so both rows are blank. The other two, 4 and
    // 2, are valid and keep their texts.
    EXPECT_EQ(options(), QStringList({"", "", "Diğer", "Öğrenciyim"}));
    ASSERT_TRUE(h.tap("yas_btn"));
    ASSERT_TRUE(h.tap("iliski_btn"));
    EXPECT_EQ(options(), QStringList({"18-24 yaş arası", "Bekarım", "Diğer", "Öğrenciyim"}));
    // From the first option on, the repaired row steps as usual, here from 0 to 1.
    ASSERT_TRUE(h.tap("iliski_btn"));
    EXPECT_EQ(options()[1], "İlişkim var");
    ASSERT_TRUE(h.tap("profilSave_btn"));
    EXPECT_EQ(h.storedValue("user_profile").toString(), "0;1;4;2");
    // The code is worked out anew from the repaired choices: age 0 gives G, relationship 1 gives
    // 2, education 4 is held at 3 and work 2 gives 3. Nothing remains of the stored "Y533".
    EXPECT_EQ(h.storedValue("user_sendProfile").toString(), "G233");
}

TEST_F(Account, ForcedFormStaysOverHomeAfterALongAbsenceAndKeepsItsTaps) {
    startWith(std::nullopt);
    ASSERT_TRUE(h.visible("Profile"));
    // Plays the system's part: the app leaves the foreground, the clock moves on, and the app
    // comes back. settle() then lets whatever the return has set off finish before the layers are
    // looked at.
    emit platform::Lifecycle::instance().deactivated();
    h.clock().jump(300000);
    emit platform::Lifecycle::instance().activated();
    ASSERT_TRUE(h.settle());
    EXPECT_TRUE(h.visible("Profile"));
    EXPECT_TRUE(h.visible("Welcome")) << "home is shown below the form";
    // Every home element lies under the form, which takes the taps meant for them.
    for (const char* name : {"help_btn", "credit_txt", "falListTips", "bedava_btn", "fal_btn"}) {
        auto* target = findVisible(h.stage(), name);
        ASSERT_NE(target, nullptr) << name;
        // Asks the stage which object would receive a tap at the middle of the home element. Being
        // visible is not enough here, since home stays shown beneath the form.
        auto* hit = h.stage().hitTest(target->mapToScene(target->boundingRect().center()));
        ASSERT_NE(hit, nullptr) << name;
        // Climbs from the object hit to the direct child of the app, which is the layer it belongs
        // to. Should the chain end before reaching the app, the loop stops at its topmost object
        // and the comparison fails.
        while (hit->parentObject() && hit->parentObject() != h.app())
            hit = hit->parentObject();
        EXPECT_EQ(hit, h.app()->screenProfile) << name;
    }
    // The tap goes to the place of the help button, which the form covers, so help must stay
    // closed and the choices must stay as they are.
    ASSERT_TRUE(h.tap("help_btn"));
    EXPECT_FALSE(h.visible("Help"));
    EXPECT_TRUE(h.visible("Profile"));
    EXPECT_EQ(options(), kFirstOptions);
    ASSERT_TRUE(h.tap("profilSave_btn"));
    EXPECT_FALSE(h.visible("Profile"));
    EXPECT_TRUE(h.visible("Welcome"));
}

// ---------------------------------------------------------------------------------------------
// Help

TEST_F(Account, HelpShowsTheVersionTheInvitationAndTheBalanceOfItsOpening) {
    // Set before the start, so that the first balance the app receives is already 42.
    h.server().state().device("100").balance = 42;
    startWith(std::pair{QStringLiteral("0;0;0;0"), QStringLiteral("G111")});
    ASSERT_TRUE(h.tap("help_btn"));
    ASSERT_TRUE(h.visible("Help"));
    auto* help = h.app()->screenHelp;
    EXPECT_EQ(text(help, "title_txt"), "Yardım");
    EXPECT_EQ(text(help, "credit_txt"), "42 $");
    EXPECT_NE(help->findByName("backIcon"), nullptr);

    const QString body = text(help, "my_txt");
    const QString versionLine = "Versiyon." + platform::Device::appVersion();
    ASSERT_TRUE(body.startsWith(versionLine + "\n\n\n\n ")) << body.toStdString();
    // Skips the four line breaks and the blank checked above, five characters in all, so that the
    // rest is the invitation alone.
    const QString invitation = body.mid(versionLine.size() + 5);
    EXPECT_EQ(invitation, Help::invitation());
    EXPECT_FALSE(invitation.isEmpty()) << "the invitation ships with the app";
    EXPECT_FALSE(invitation.contains(QLatin1Char('\n')));
    EXPECT_EQ(invitation.count(QLatin1Char('.')), 2) << "two sentences";

    // A balance that changes while help is up shows the next time help opens.
    h.server().state().device("100").balance = 57;
    // Gives the app time to fetch the balance again. The next check makes sure that it did;
    // without it, the unchanged text on the help screen would prove nothing.
    h.advance(120000);
    ASSERT_EQ(User::CREDIT, "57");
    EXPECT_EQ(text(help, "credit_txt"), "42 $");
    ASSERT_TRUE(h.tap("back_btn"));
    ASSERT_TRUE(h.tap("help_btn"));
    // The same screen object is read as before: help is reused between openings, and its balance
    // is written when it opens.
    EXPECT_EQ(text(help, "credit_txt"), "57 $");
}

TEST_F(Account, HelpButtonsLeadOnward) {
    struct Case {
        const char* button;
        QStringList shown;
        bool mail;
    };
    const Case cases[] = {
        {"back_btn", {"Background", "Welcome"}, false},
        {"profile_btn", {"Background", "Profile"}, false},
        {"helpScreen_ulasim_btn", {"Background", "Welcome"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        startWith(std::pair{QStringLiteral("0;0;0;0"), QStringLiteral("G111")});
        // Raises the event directly instead of tapping help_btn, so that each case starts on help
        // whatever the way there looks like.
        raiseNavigation(h.app(), "HelpStart");
        ASSERT_TRUE(h.visible("Help"));
        // Links are compared with the count taken just before the tap, so links opened in earlier
        // cases cannot affect the result.
        const qsizetype links = h.openedLinks().size();
        ASSERT_TRUE(h.tap(c.button));
        // Comparing the complete list of layers also shows that help itself has closed.
        EXPECT_EQ(h.visibleLayers(), c.shown);
        ASSERT_EQ(h.openedLinks().size(), links + (c.mail ? 1 : 0));
        if (!c.mail)
            continue;
        const QUrl mail = h.openedLinks().last();
        EXPECT_EQ(mail.scheme(), "mailto");
        // A mailto link has no host; the address is the path of the URL.
        EXPECT_EQ(mail.path(), GeneralSettings::SUPPORT_MAIL);
        const QUrlQuery q(mail);
        // Full decoding turns the percent-encoded spaces and Turkish letters back into text before
        // the comparison. The body opens with the user's id.
        EXPECT_EQ(q.queryItemValue("subject", QUrl::FullyDecoded), "Selvira Destek");
        EXPECT_TRUE(q.queryItemValue("body", QUrl::FullyDecoded).startsWith("İşlem No : 100"));
    }
}

TEST_F(Account, HelpCaptionsAndOtherTapsDoNothing) {
    startWith(std::pair{QStringLiteral("0;0;0;0"), QStringLiteral("G111")});
    raiseNavigation(h.app(), "HelpStart");
    for (const char* name : {"my_txt", "title_txt", "credit_txt"}) {
        ASSERT_TRUE(h.tap(name)) << name;
        // With the whole list compared, a layer opened or closed by one of these captions would
        // show up at once.
        EXPECT_EQ(h.visibleLayers(), QStringList({"Background", "Help"})) << name;
    }
    EXPECT_TRUE(h.openedLinks().isEmpty());
    // The back icon lies under its tap area.
    ASSERT_TRUE(h.tap("backIcon"));
    EXPECT_EQ(h.visibleLayers(), QStringList({"Background", "Welcome"}));
}

// ---------------------------------------------------------------------------------------------
// Terms of use

struct Terms : Account {
    Agreement* terms() { return h.app()->screenAgreement; }
    // From home to the card screen's confirmation panel, and the terms over it.
    void openOverCards() {
        startWith(std::pair{QStringLiteral("0;0;0;0"), QStringLiteral("G111")});
        openTermsOverCards();
    }
    // The y at which the text container rests when nothing is scrolled: the top of the panel's own
    // rectangle. Scrolled positions are smaller than this.
    double restY() { return terms()->findByName("agreementPanel")->boundingRect().top(); }
    // A negative distance drags the text upwards, towards its end. The start point is relative to
    // the stage, so it falls on the text at other screen sizes too, and the wait afterwards lets
    // the movement run out before the position is read.
    void dragText(double by) {
        auto* t = findVisible(h.stage(), "sozlesme_txt");
        ASSERT_NE(t, nullptr);
        const QPointF from(h.stage().stageWidth() / 2, h.stage().stageHeight() * 0.6);
        testing_support::drag(h.stage(), h.clock(), from, from + QPointF(0, by));
        h.clock().advance(2000);
    }
};

TEST_F(Terms, TextHasTheShippedForm) {
    const QString t = Agreement::sozlesme();
    EXPECT_GT(t.size(), 1800);
    EXPECT_LT(t.size(), 2400);
    const QStringList parts = t.split("\n\n");
    // Splitting at empty lines gives the heading and six passages. The one line break at the end
    // adds no part, while a second one would make an eighth.
    ASSERT_EQ(parts.size(), 7) << "heading and date, then six passages each after an empty line";
    const QStringList head = parts[0].split('\n');
    ASSERT_EQ(head.size(), 2);
    EXPECT_TRUE(head[0].contains("SELVIRA"));
    EXPECT_TRUE(head[1].contains("18.02.2016"));
    EXPECT_TRUE(t.endsWith('\n'));
    EXPECT_FALSE(t.contains('<')) << "no markup";
    // The search is case-sensitive, so the "SELVIRA" of the heading does not count against it.
    EXPECT_FALSE(t.contains("Selvira")) << "the app is named in capitals";
}

TEST_F(Terms, OverTheCardScreenScrollsAndClosesToItAsItWas) {
    openOverCards();
    auto* list = terms()->scrollList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(terms()->container()->y(), restY());
    EXPECT_EQ(qobject_cast<platform::TextField*>(findVisible(h.stage(), "sozlesme_txt"))->text(),
              Agreement::sozlesme());
    EXPECT_GT(list->contentHeight(), list->window().height()) << "the terms are longer than it";

    // Neither the dim, the panel nor the text closes it or lets a tap through.
    const QStringList before = h.visibleLayers();
    auto* panel = terms()->findByName("agreementPanel");
    const QRectF p = panel->mapRectToScene(panel->boundingRect());
    // Three points that stand for three surfaces: halfway between the screen's left edge and the
    // panel for the dim, just inside the panel's corner for its border, and its centre for the
    // text.
    for (QPointF at :
         {QPointF(p.left() / 2, p.center().y()), p.topLeft() + QPointF(4, 4), p.center()}) {
        h.stage().tapAt(at);
        EXPECT_EQ(h.visibleLayers(), before);
    }

    dragText(-400);
    const double scrolled = terms()->container()->y();
    EXPECT_LT(scrolled, restY() - 100);
    // The furthest the text may move is its height less that of the window, so that its end never
    // rises above the window's bottom. One pixel is left for rounding.
    EXPECT_GE(scrolled, restY() - (list->contentHeight() - list->window().height()) - 1);

    ASSERT_TRUE(h.tap("sozlesme_btn"));
    EXPECT_FALSE(h.visible("Agreement"));
    EXPECT_TRUE(h.visible("CardSelect"));

    // Open again: from the top, with a freshly built text.
    QPointer<platform::DisplayObject> oldText = terms()->findByName("sozlesme_txt");
    // The old text is held in a QPointer, which turns null once the object is deleted. A new field
    // that happens to get the same address is then not taken for the old one.
    ASSERT_TRUE(h.tap("agreement_btn"));
    ASSERT_TRUE(h.visible("Agreement"));
    EXPECT_EQ(terms()->container()->y(), restY());
    EXPECT_NE(terms()->findByName("sozlesme_txt"), oldText.data());
    EXPECT_EQ(terms()->scrollList(), list) << "the scroll list is kept";
    // The scroll list outlives the text it scrolled, so a second drag is needed to show that it
    // has taken hold of the new one.
    dragText(-400);
    EXPECT_LT(terms()->container()->y(), restY() - 100) << "and it scrolls again";
}

// ---------------------------------------------------------------------------------------------
// Update and maintenance

TEST_F(Account, UpdateScreenOpensTheStoreOnEveryTapAndStays) {
    // Both floors lie above the app's own version, and they must be set before the start at which
    // the app learns of them.
    h.server().setVersionFloors("9.9.9", "9.9.9");
    startWith(std::pair{QStringLiteral("0;0;0;0"), QStringLiteral("G111")});
    ASSERT_TRUE(h.visible("Versiyon"));
    auto* screen = h.app()->screenVersiyon;
    EXPECT_EQ(text(screen, "title_txt"), "Güncelleme");
    EXPECT_EQ(text(screen, "my_txt"),
              "Uygulamamızın güncel versiyonu çıkmıştır. Herhangi bir sorun yaşamamanız için "
              "lütfen uygulamayı güncelleyiniz. \n\nUygulamayı güncelledikten sonra kaldığınız "
              "yerden kullanmaya devam edebilirsiniz.");
    for (const char* name : {"my_txt", "updateIcon", "title_txt"})
        ASSERT_TRUE(h.tap(name)) << name;
    EXPECT_TRUE(h.openedLinks().isEmpty());
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(h.tap("guncelle_btn"));
        // No link had been opened before the loop, so after tap i there are exactly i of them: a
        // tap that opened none, or two, would fail here.
        ASSERT_EQ(h.openedLinks().size(), i);
        EXPECT_EQ(h.openedLinks().last().toString(), GeneralSettings::ANDROID_STORE);
        EXPECT_TRUE(h.visible("Versiyon"));
    }
}

TEST_F(Account, MaintenanceHasNoControlsAndCoversTheFormBelow) {
    startWith(std::pair{QStringLiteral("0;0;0;0"), QStringLiteral("G111")});
    openFormFromHelp();
    // Maintenance is raised by hand while the form is open, to get a layer with live controls
    // beneath it. The form stays visible, which makes the taps on its buttons below meaningful.
    raiseNavigation(h.app(), "BakimStart");
    ASSERT_TRUE(h.visible("Bakim"));
    ASSERT_TRUE(h.visible("Profile"));
    auto* screen = h.app()->screenBakim;
    EXPECT_EQ(text(screen, "title_txt"), "Bakım");
    EXPECT_EQ(text(screen, "my_txt"),
              "Hizmet kalitemizi artırmak için kısa bir süreliğine bakıma girdik. :)\n\nLütfen "
              "daha sonra tekrar deneyiniz.\n ");
    const QStringList before = h.visibleLayers();
    // yas_btn and profilSave_btn belong to the form underneath. The taps land at their places and
    // must end at the maintenance screen.
    for (const char* name : {"my_txt", "bakimIcon", "title_txt", "yas_btn", "profilSave_btn"})
        ASSERT_TRUE(h.tap(name)) << name;
    EXPECT_EQ(h.visibleLayers(), before);
    EXPECT_EQ(options(), kFirstOptions) << "the form below takes no tap";
    EXPECT_EQ(h.storedValue("user_profile").toString(), "0;0;0;0");
    EXPECT_TRUE(h.openedLinks().isEmpty());
}

TEST(AccountIcons, UpdateIconKeepsItsDesignSizeAndTheMaintenanceIconScales) {
    AccountApp a(QSizeF(1080, 1920));
    // "r=x" is the server's maintenance answer. Given to the registration, it makes start-up end
    // on that screen instead of home.
    a.h.server().answerWith("register", "r=x");
    a.startWith(std::pair{QStringLiteral("0;0;0;0"), QStringLiteral("G111")});
    ASSERT_TRUE(a.h.visible("Bakim"));
    // Read after the app has been built at 1080x1920, because the factor depends on the screen
    // size. The check that it exceeds 1.5 keeps the two icon widths clearly apart.
    const double s = GeneralSettings::scaleFactor;
    ASSERT_GT(s, 1.5);
    auto* bakim = a.h.app()->screenBakim->findByName("bakimIcon");
    EXPECT_NEAR(bakim->width(), 240 * s, 0.5);
    a.h.app()->versiyonUpdate();
    auto* update = a.h.app()->screenVersiyon->findByName("updateIcon");
    EXPECT_NEAR(update->width(), 240, 0.5);
    // The icon keeps its 240 pixels and is centred on the 1080 wide stage, so its left edge lies
    // at 420 and its middle at 540.
    EXPECT_NEAR(update->x() + update->width() / 2, 540, 0.5);
}

// ---------------------------------------------------------------------------------------------
// Screenshots (build/<dir>/screenshots), for a person to look over

using Size = testing_support::ScreenSize;

class AccountShots : public ::testing::TestWithParam<Size> {};

TEST_P(AccountShots, EachScreen) {
    const Size sz = GetParam();
    AccountApp a(sz.size);
    AppHarness& h = a.h;
    a.startWith(std::nullopt);
    ASSERT_TRUE(h.visible("Profile"));
    h.shot("account-profile-" + sz.tag);
    // The rows start at their first options, so the taps lead to options 3, 4, 1 and 1: "45-54 yaş
    // arası", "Boşandım", "Lise" and "Çalışmıyorum".
    a.tapTimes("yas_btn", 3);
    a.tapTimes("iliski_btn", 4);
    a.tapTimes("egitim_btn", 1);
    a.tapTimes("is_btn", 1);
    h.shot("account-profile-chosen-" + sz.tag);
    ASSERT_TRUE(h.tap("profilSave_btn"));

    ASSERT_TRUE(h.tap("help_btn"));
    ASSERT_TRUE(h.visible("Help"));
    h.shot("account-help-" + sz.tag);
    ASSERT_TRUE(h.tap("back_btn"));

    a.openTermsOverCards();
    h.shot("account-terms-" + sz.tag);
    const QPointF from(sz.size.width() / 2, sz.size.height() * 0.8);
    // The drag is a full screen height long and ends above the top edge: at 1136 it runs from
    // about 909 to -227. That brings the end of the terms into the picture.
    testing_support::drag(h.stage(), h.clock(), from, from - QPointF(0, sz.size.height()));
    h.clock().advance(2000);
    h.shot("account-terms-end-" + sz.tag);
    ASSERT_TRUE(h.tap("sozlesme_btn"));

    h.app()->versiyonUpdate();
    h.shot("account-update-" + sz.tag);
    // The update notice is taken down before the maintenance notice goes up, so that the last
    // picture shows one notice and not two.
    h.app()->screenVersiyon->disposeTemporarily();
    h.app()->bakimStart();
    h.shot("account-maintenance-" + sz.tag);
}

// GoogleTest calls screenSizes() when it registers the parameterised tests, inside InitGoogleTest,
// so the QApplication must exist by then. The tag is turned into a valid test name: "640x1136"
// becomes "s640_1136".
INSTANTIATE_TEST_SUITE_P(Sizes, AccountShots, testing_support::screenSizes(),
                         testing_support::screenSizeName);

} // namespace
