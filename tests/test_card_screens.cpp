/*
 * Drives the fortune-reading screens of the app end to end: the menu of reading kinds, the spread
 * list, the card grid and the confirmation panel. Each test runs a started app against a test
 * server, taps items by name, and checks both what is visible and the static fields of Card, User
 * and Alert that the screens share. A fixture first has to start the app with a balance, then open
 * the menu, then choose a kind, since each step needs the screen the previous one brought up.
 * Randomness comes from a dial and time from a stepped clock, so draws and slides are repeatable.
 */
#include "StartProject.h"
#include "component/ScrollList/ScrollList.h"
#include "events/NavigationEvent.h"
#include "objects/Checkbox.h"
#include "platform/DevicePicture.h"
#include "platform/Random.h"
#include "platform/Stage.h"
#include "screens/AcilimList.h"
#include "screens/CardBackList.h"
#include "screens/CardConfirmation.h"
#include "screens/CardSelect.h"
#include "screens/FalciList.h"
#include "screens/FalciSec.h"
#include "screens/list/FalciListClip.h"
#include "screens/list/TarotCardListClip.h"
#include "screens/native/Alert.h"
#include "settings/GeneralSettings.h"
#include "support/AppHarness.h"
#include "tarot/Card.h"
#include "user/User.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace {

using testing_support::AppHarness;
using testing_support::findVisible;

// Used twice in start(): as the content of the device-id file the app reads, and as the key of the
// server's record. Both must agree, or the prepared balance would belong to another device.
const QString kDeviceId = QStringLiteral("5B0E2C1A-7D44-4E8B-9A61-2F3C4D5E6F70");

// A random source the test turns like a dial: every draw returns the current value.
struct Dial {
    double value = 0.5;
    // The source captures this object and reads the field at each draw, so a new value takes
    // effect at the next draw without installing again. The Dial has to stay at its address while
    // draws are made.
    void install() {
        platform::Random::setSource([this] { return value; });
    }
    // The value that makes randomNumber(1, 8) give r.
    void drawR(int r) { value = (r - 0.5) / 8.0; }
};

// A returning user on the home screen, with the balance and the day of the last free daily
// reading that the server keeps for the device.
struct Reading {
    // The harness is declared before the dial and takes the screen size in the constructor, so the
    // size is fixed before the app starts.
    AppHarness h;
    Dial dial;

    explicit Reading(QSizeF screen = QSizeF(640, 1136)) : h(screen) {}

    // Taken from the server's clock rather than the machine's, because the free daily reading is
    // counted by the server's day.
    QString today() { return h.server().now().date().toString("yyyy-MM-dd"); }

    // Everything the app reads at launch, the id file, the server's record and the local store,
    // has to be in place before h.start(). The default balance of 300 covers the dearest kind,
    // which costs 100.
    void start(qint64 balance = 300, bool freeDailyUsed = false) {
        QDir().mkpath(h.storeDir());
        QFile id(h.storeDir() + QStringLiteral("/device-id"));
        ASSERT_TRUE(id.open(QIODevice::WriteOnly));
        id.write(kDeviceId.toLatin1());
        id.close();
        auto& device = h.server().state().device(kDeviceId);
        device.balance = balance;
        // Today's date marks the free daily reading as taken; the text 0 matches no day, so the
        // reading is still free.
        device.freeDailyDate = freeDailyUsed ? today() : QStringLiteral("0");
        h.writeStore(QJsonObject{{"user_profile", "0;0;0;0"},
                                 {"user_sendProfile", "G111"},
                                 {"user_dailyBonus", "1;" + today()},
                                 {"user_reklam", today()}});
        h.start();
        ASSERT_TRUE(h.waitStarted());
        // Proves that the app took the id from the file. Without this, a test could run on a fresh
        // device whose balance was never set.
        ASSERT_EQ(User::DEVICE_ID, kDeviceId);
        // Installed after startup, so the dial rules the deals and draws from here on. Until a
        // test turns it, each draw returns 0.5.
        dial.install();
    }

    void openMenu() {
        // If the button cannot be tapped, the same screen is reached by raising its navigation
        // event, so the tests do not depend on the home screen's button.
        if (!h.tap("fal_btn"))
            raiseNavigation(h.app(), "FalciStart");
        ASSERT_TRUE(h.visible("FalciSec")) << h.visibleLayers().join(",").toStdString();
    }

    // These accessors ask the app on each call instead of keeping pointers, so they follow
    // whatever screen object the app holds at that moment.
    FalciSec* menu() { return h.app()->screenFalci; }
    CardSelect* cards() { return h.app()->screenCard; }
    CardBackList* grid() { return cards()->grid(); }
    CardConfirmation* panel() { return cards()->confirmation(); }
    // The index is the card's place in the deal, the same number as in its name, and not its place
    // on the screen: a shuffle moves the clip but leaves i pointing at the same card.
    TarotCardListClip* clip(int i) { return grid()->clips().at(size_t(i)); }
    QString title() { return cards()->head().title->text(); }
    bool dialogUp() { return h.visible("AlertDialog"); }

    // Closes the notice that the card screen shows over the grid.
    void closeNotice() {
        // ASSERT macros return from the enclosing function without a value, which is why these
        // helpers are void.
        ASSERT_TRUE(dialogUp());
        ASSERT_TRUE(h.tap("yes_btn"));
        ASSERT_FALSE(dialogUp());
    }

    // From the home screen to a dealt grid of this kind ("Gunluk", "Sermin", "Falci" or a
    // spread key), notice closed.
    void openGrid(const QString& kind) {
        openMenu();
        // A spread key needs two taps, Acilim in the menu and then the key in the spread list,
        // while the other kinds are menu rows themselves. Looking the key up in the app's own list
        // of spreads tells the two apart: "ask" is found there, "Falci" is not.
        const bool spread = AcilimList::spreads().end() !=
                            std::find_if(AcilimList::spreads().begin(), AcilimList::spreads().end(),
                                         [&](const auto& sp) { return sp.key == kind; });
        ASSERT_TRUE(h.tap(spread ? QStringLiteral("Acilim") : kind));
        ASSERT_TRUE(h.visible("CardSelect"));
        if (spread) {
            ASSERT_TRUE(h.tap(kind));
        }
        ASSERT_TRUE(grid()->isVisible());
        // The free daily reading opens its grid without a notice, so the dialog is closed if
        // present and not demanded.
        if (dialogUp())
            closeNotice();
    }

    // The result tells whether the tap landed, not whether the card turned. With every slot taken
    // it is still true while the card stays face down.
    bool tapCard(int i) { return h.tap(QString::number(i) + QStringLiteral("mc")); }
    // Gives the slot number shown on a drawn card, counted from 1, or an empty string when the
    // field is absent or hidden, as on a face-down card.
    QString number(int i) {
        auto* t = qobject_cast<platform::TextField*>(clip(i)->findByName("my_txt"));
        return t && t->isVisible() ? t->text() : QString();
    }
    // The effective opacity multiplies in the opacity of the parents, so it is what the user sees
    // rather than the face's own setting.
    double sendAlpha() { return panel()->sendButton().face->effectiveOpacity(); }
    // The sending screen took over: it asks for the balance and shows itself once answered.
    bool sendingStarted() {
        // Without a recorded balance request the && stops at once, so a test that expects no
        // sending does not sit through the 2000 ms wait.
        h.settle();
        return !h.server().requestsFor("getcredit").isEmpty() &&
               testing_support::waitUntil([&] { return h.visible("CardSendSuccess"); }, 2000);
    }
    // The panel has finished sliding in.
    void settlePanel() { h.clock().advance(700); }
};

// Reading is a plain base and not a test fixture itself, so the parameterised fixtures below can
// combine the same helpers with their own parameter type.
struct CardScreens : ::testing::Test, Reading {};

// ---------------------------------------------------------------------------------------------
// The reading-kind menu

struct KindCase {
    // Becomes the test's name, so it must be unique in the table and hold only characters gtest
    // accepts in names.
    const char* label;
    QString key;
    qint64 balance;
    bool freeDailyUsed;
    bool passes;
    // What a passing choice writes.
    int mode;
    QString acilim; // empty: not written
    int count;      // -1: not written
    // The price of the reading, not the balance. The rows set the two equal to test the limit;
    // SpreadChoice shows the difference, with 30 written at a balance of 300.
    int credit;
    // gtest finds this through the argument's type and prints the label in a failure instead of
    // the struct's raw bytes.
    friend void PrintTo(const KindCase& c, std::ostream* os) { *os << c.label; }
};

class KindChoice : public ::testing::TestWithParam<KindCase>, public Reading {};

TEST_P(KindChoice, BalanceAgainstCostAndWhatIsWritten) {
    const KindCase& c = GetParam();
    start(c.balance, c.freeDailyUsed);
    openMenu();
    // A previous reading's selection, to see what the choice replaces and what it keeps.
    Card::card_Back_Background = 9;
    Card::newSelection(QStringLiteral("Eski"), 2);
    Card::selectionCard = {12, -5};
    // None of these seeds can come out of a choice in the table, whose modes run from 1 to 3 and
    // whose credits start at 0. A field that still holds its seed was therefore not written.
    Card::selectionCredit = -1;

    ASSERT_TRUE(h.tap(c.key));
    // A used free reading adds a step before the balance is looked at: the offer to pay 10 comes
    // first, and accepting it runs the check. With a balance of 9 a second dialog, the one for too
    // little credit, then follows.
    if (c.freeDailyUsed) {
        ASSERT_TRUE(dialogUp());
        EXPECT_EQ(Alert::title, "Günlük Hakkın Bitti");
        EXPECT_EQ(Alert::message, "Günlük bir tane ücretsiz selvira hakkın var. Dilersen 10 Kredi "
                                  "karşılığında günlük fal baktırabilirsin.");
        EXPECT_EQ(Alert::yesCaption, "Günlük Fal Baktır");
        EXPECT_EQ(Alert::noCaption, "Kapat");
        ASSERT_TRUE(h.tap("yes_btn"));
    }

    // The balance has to be checked before anything is written, so that a refused kind leaves the
    // earlier selection whole.
    if (!c.passes) {
        ASSERT_TRUE(dialogUp());
        EXPECT_EQ(Alert::title, "Kredin Yetersiz");
        EXPECT_EQ(Alert::message,
                  "Maalesef kredin yetersiz görünüyor. Şimdi kredi kazanmak ister misin?");
        EXPECT_EQ(Alert::yesCaption, "Kredi Kazan");
        EXPECT_EQ(Alert::noCaption, "Kapat");
        EXPECT_FALSE(h.visible("CardSelect"));
        EXPECT_EQ(Card::card_Back_Background, 9) << "a refused kind writes nothing";
        EXPECT_EQ(Card::selectionCredit, -1);
        EXPECT_EQ(Card::selectionCard, QList<int>({12, -5}));
        ASSERT_TRUE(h.tap("no_btn"));
        EXPECT_TRUE(h.visible("FalciSec")) << "Kapat only closes";
        EXPECT_FALSE(h.visible("Kampanya"));
        return;
    }

    EXPECT_FALSE(h.visible("FalciSec"));
    EXPECT_TRUE(h.visible("CardSelect"));
    EXPECT_EQ(Card::card_Back_Background, c.mode);
    EXPECT_EQ(Card::selectionCredit, c.credit);
    // Choosing Acilim settles the mode and the price only. The old name and cards stay until a
    // spread is picked, because the number of slots is not known before that.
    if (c.count < 0) {
        EXPECT_EQ(Card::selectionAcilim, "Eski") << "the spread list names the spread";
        EXPECT_EQ(Card::selectionCard, QList<int>({12, -5}));
        EXPECT_TRUE(cards()->spreadList()->isVisible());
        EXPECT_FALSE(grid()->isVisible());
        EXPECT_EQ(title(), "Açılım Seç");
    } else {
        EXPECT_EQ(Card::selectionAcilim, c.acilim);
        EXPECT_EQ(Card::selectionCardNumber, c.count);
        // One empty slot per card to draw, so the length of the list tells how many cards the
        // reading needs. For Vuro that is three times Card::EMPTY.
        EXPECT_EQ(Card::selectionCard, QList<int>(c.count, Card::EMPTY));
        EXPECT_TRUE(grid()->isVisible());
        EXPECT_EQ(title(), "Kart Seç");
    }
}

// Each price is tried with a balance equal to it and with one credit less, which pins the
// comparison: 30 buys a spread, 29 does not. The free daily has no such pair, because it passes
// even at 0.
INSTANTIATE_TEST_SUITE_P(
    Menu, KindChoice,
    ::testing::Values(KindCase{"FreeDailyWithNoBalance", "Gunluk", 0, false, true, 1, "Günlük", 1,
                               0},
                      KindCase{"PaidDailyAt10", "Gunluk", 10, true, true, 1, "Günlük", 1, 10},
                      KindCase{"PaidDailyAt9", "Gunluk", 9, true, false, 0, "", 0, 0},
                      KindCase{"SpreadAt30", "Acilim", 30, false, true, 2, "", -1, 30},
                      KindCase{"SpreadAt29", "Acilim", 29, false, false, 0, "", 0, 0},
                      KindCase{"DuzoviAt80", "Sermin", 80, false, true, 3, "Duzovi", 3, 80},
                      KindCase{"DuzoviAt79", "Sermin", 79, false, false, 0, "", 0, 0},
                      KindCase{"VuroAt100", "Falci", 100, false, true, 3, "Vuro", 3, 100},
                      KindCase{"VuroAt99", "Falci", 99, false, false, 0, "", 0, 0}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(CardScreens, BalanceThatIsNoNumberCoversNothingButTheFreeDaily) {
    start(500);
    openMenu();
    // Overwrites the balance the app holds in memory once the menu is up. Text that is not a
    // number must not cover the price of 30, yet the free daily still opens because its price is
    // 0.
    User::CREDIT = QStringLiteral("yüz");
    ASSERT_TRUE(h.tap("Acilim"));
    EXPECT_EQ(Alert::title, "Kredin Yetersiz");
    ASSERT_TRUE(h.tap("no_btn"));
    ASSERT_TRUE(h.tap("Gunluk"));
    EXPECT_TRUE(h.visible("CardSelect"));
    EXPECT_EQ(Card::selectionCredit, 0);
}

TEST_F(CardScreens, ShortOfCreditOffersTheFreeCreditScreen) {
    // 50 lies under the 80 that Sermin costs, so the tap ends in the dialog for too little credit.
    start(50);
    openMenu();
    ASSERT_TRUE(h.tap("Sermin"));
    ASSERT_EQ(Alert::title, "Kredin Yetersiz");
    ASSERT_TRUE(h.tap("yes_btn"));
    EXPECT_FALSE(h.visible("FalciSec"));
    EXPECT_TRUE(h.visible("Kampanya"));
}

TEST_F(CardScreens, BalanceLabelIsRedrawnEachTimeTheMenuShows) {
    start(300);
    openMenu();
    // Looks the label up on each call, since showing the menu again may replace the field and a
    // kept pointer would then be stale.
    auto label = [&] { return menu()->findByName("credit_txt"); };
    ASSERT_NE(label(), nullptr);
    EXPECT_EQ(qobject_cast<platform::TextField*>(label())->text(), "300 $");

    // The balance changes on the server; the 120-second update brings it while the card
    // screen is up, and the way back shows it.
    ASSERT_TRUE(h.tap("Falci"));
    ASSERT_TRUE(h.visible("CardSelect"));
    // The notice lies over the card screen and has to be closed before the back button is tapped
    // below.
    closeNotice();
    // Changes the server's side alone; the app goes on holding 300 until its next periodic update.
    h.server().state().device(kDeviceId).balance = 42;
    h.advance(120000);
    ASSERT_EQ(User::CREDIT, "42");
    ASSERT_TRUE(h.tap("back_btn"));
    EXPECT_FALSE(h.visible("CardSelect"));
    ASSERT_TRUE(h.visible("FalciSec"));
    EXPECT_EQ(qobject_cast<platform::TextField*>(label())->text(), "42 $");

    ASSERT_TRUE(h.tap("back_btn"));
    EXPECT_FALSE(h.visible("FalciSec"));
    EXPECT_TRUE(h.visible("Welcome"));
}

TEST_F(CardScreens, MenuRowsShowTheirKindsInOrder) {
    start();
    openMenu();
    const auto& rows = menu()->list()->rows();
    ASSERT_EQ(rows.size(), 4);
    const QStringList keys = {"Gunluk", "Acilim", "Sermin", "Falci"};
    const QStringList prices = {"Ücretsiz", "30 Kredi", "80 Kredi", "100 Kredi"};
    // Frame numbers do not follow the row order: Sermin, in the third row, shows frame 4 and
    // Falci, in the fourth, frame 3.
    const QList<int> frames = {1, 2, 4, 3};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i]->key(), keys[i]);
        EXPECT_EQ(rows[i]->priceField()->text(), prices[i]);
        EXPECT_EQ(rows[i]->picture()->currentFrame(), frames[i]);
        if (i > 0) {
            // Each row must begin below the one before it. The 1 taken off tolerates an overlap of
            // less than one pixel from rounding.
            EXPECT_GT(rows[i]->y(), rows[i - 1]->y() + rows[i - 1]->height() - 1);
        }
    }
    EXPECT_EQ(rows[0]->titleField()->text(), "Günlük Selvira");
    EXPECT_EQ(rows[3]->descriptionField()->text(),
              "Geleceğe dair net tahmin arıyorsan doğru yerdesin!");
}

TEST_F(CardScreens, TapThatEndsADragOfTheMenuChoosesNothing) {
    start();
    openMenu();
    // A price is never negative, so -1 still standing afterwards proves that no kind was chosen.
    Card::selectionCredit = -1;
    auto* row = findVisible(h.stage(), "Acilim");
    ASSERT_NE(row, nullptr);
    const QPointF from = row->mapToScene(row->boundingRect().center());
    // The list is at its top, so pulling it down by 120 drags it past its edge. The finger goes
    // down on a row, and its release must count as the end of the drag and not as a tap on that
    // row.
    testing_support::drag(h.stage(), h.clock(), from, from + QPointF(0, 120));
    EXPECT_TRUE(menu()->list()->scroller()->isMoving);
    EXPECT_FALSE(dialogUp());
    EXPECT_FALSE(h.visible("CardSelect"));
    EXPECT_EQ(Card::selectionCredit, -1);

    h.advance(1500); // the list springs back to its top
    ASSERT_TRUE(h.tap("Acilim"));
    EXPECT_TRUE(h.visible("CardSelect")) << "a plain tap after the drag chooses again";
}

// ---------------------------------------------------------------------------------------------
// The card screen: spread list and notices

struct SpreadCase {
    QString key;
    QString name;
    int count;
    friend void PrintTo(const SpreadCase& c, std::ostream* os) { *os << c.key.toStdString(); }
};

class SpreadChoice : public ::testing::TestWithParam<SpreadCase>, public Reading {};

TEST_P(SpreadChoice, WritesNameAndSlotsAndNamesThemInTheNotice) {
    const SpreadCase& c = GetParam();
    start();
    openMenu();
    ASSERT_TRUE(h.tap("Acilim"));
    ASSERT_TRUE(cards()->spreadList()->isVisible());
    // No notice yet: its text needs the name and the count of a spread, which are known after the
    // next tap.
    EXPECT_FALSE(dialogUp());
    ASSERT_TRUE(h.tap(c.key));

    EXPECT_EQ(Card::selectionAcilim, c.name);
    EXPECT_EQ(Card::selectionCardNumber, c.count);
    EXPECT_EQ(Card::selectionCard, QList<int>(c.count, Card::EMPTY));
    // Mode 2 and the price of 30 were written by the tap on Acilim; choosing the spread must leave
    // them alone.
    EXPECT_EQ(Card::card_Back_Background, 2);
    EXPECT_EQ(Card::selectionCredit, 30);

    EXPECT_EQ(title(), "Kart Seç");
    EXPECT_FALSE(cards()->spreadList()->isVisible());
    EXPECT_TRUE(grid()->isVisible());
    ASSERT_TRUE(dialogUp());
    EXPECT_EQ(Alert::title, "Kart Seç");
    EXPECT_EQ(Alert::message,
              c.name + " açılımı için " + QString::number(c.count) + " Tane Kart Seçmelisin");
    EXPECT_EQ(Alert::yesCaption, "Tamam");
    // There is nothing to decline, so the notice has the Tamam button alone.
    EXPECT_FALSE(Alert::twoButtons);
}

INSTANTIATE_TEST_SUITE_P(Spreads, SpreadChoice,
                         ::testing::Values(SpreadCase{"ask", "Aşk", 6},
                                           SpreadCase{"para", "Para", 5},
                                           SpreadCase{"dilek", "Dilek", 9},
                                           SpreadCase{"psikolojik", "Psikolojik", 6},
                                           SpreadCase{"kariyer", "Kariyer", 7}),
                         [](const auto& info) { return info.param.key.toStdString(); });

// The parameterised test builds its expected text from name and count; this one holds the whole
// sentence as a literal, so the wording is pinned for one spread independently of that assembly.
TEST_F(CardScreens, LoveSpreadNoticeReadsExactly) {
    start();
    openMenu();
    ASSERT_TRUE(h.tap("Acilim"));
    ASSERT_TRUE(h.tap("ask"));
    EXPECT_EQ(Alert::message, "Aşk açılımı için 6 Tane Kart Seçmelisin");
}

struct NoticeCase {
    QString key;
    QString notice; // empty: none
    // The frame expected on the card backs, equal to the mode the kind writes: 1 for the daily, 3
    // for both readers.
    int backFrame;
    friend void PrintTo(const NoticeCase& c, std::ostream* os) { *os << c.key.toStdString(); }
};

class GridNotice : public ::testing::TestWithParam<NoticeCase>, public Reading {};

TEST_P(GridNotice, ReaderReadingsAskForThreeCardsAndBacksShowTheMode) {
    const NoticeCase& c = GetParam();
    start();
    openMenu();
    ASSERT_TRUE(h.tap(c.key));
    ASSERT_TRUE(grid()->isVisible());
    EXPECT_EQ(title(), "Kart Seç");
    if (c.notice.isEmpty()) {
        EXPECT_FALSE(dialogUp());
    } else {
        ASSERT_TRUE(dialogUp());
        EXPECT_EQ(Alert::title, "Kart Seç");
        EXPECT_EQ(Alert::message, c.notice);
        EXPECT_EQ(Alert::yesCaption, "Tamam");
    }
    // Samples the first, a middle and the last of the 78 cards. Both background clips of a card
    // have to follow the mode, since either may be the one on view.
    for (int i : {0, 41, 77}) {
        auto* back = qobject_cast<platform::Clip*>(clip(i)->findByName("bg1_mc"));
        auto* drawn = qobject_cast<platform::Clip*>(clip(i)->findByName("bg2_mc"));
        ASSERT_TRUE(back && drawn);
        EXPECT_EQ(back->currentFrame(), c.backFrame);
        EXPECT_EQ(drawn->currentFrame(), c.backFrame);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, GridNotice,
    ::testing::Values(
        NoticeCase{"Gunluk", "", 1},
        NoticeCase{"Falci", "Falcı Vuro'ya göndermek için 3 Tane Kart Seçmelisin.", 3},
        NoticeCase{"Sermin", "Falcı Duzovi'e göndermek için 3 Tane Kart Seçmelisin.", 3}),
    [](const auto& info) { return info.param.key.toStdString(); });

// The same card screen serves both visits, so what the first one left behind, the spread list and
// its title, has to be undone when the daily opens.
TEST_F(CardScreens, BackFromTheSpreadListThenADailyShowsTheGrid) {
    start();
    openMenu();
    ASSERT_TRUE(h.tap("Acilim"));
    ASSERT_EQ(title(), "Açılım Seç");
    ASSERT_TRUE(h.tap("back_btn"));
    EXPECT_FALSE(h.visible("CardSelect"));
    ASSERT_TRUE(h.visible("FalciSec"));
    ASSERT_TRUE(h.tap("Gunluk"));
    EXPECT_EQ(title(), "Kart Seç");
    EXPECT_TRUE(grid()->isVisible());
    EXPECT_FALSE(cards()->spreadList()->isVisible());
    EXPECT_EQ(findVisible(h.stage(), "ask"), nullptr);
}

// ---------------------------------------------------------------------------------------------
// The grid

class GridLayout : public ::testing::TestWithParam<QSizeF>, public Reading {
public:
    // The parameter is set before gtest constructs the fixture, so it can already be passed to the
    // harness here.
    GridLayout() : Reading(GetParam()) {}
};

TEST_P(GridLayout, WholeDeckInRandomOrderOnSixColumns) {
    start();
    openMenu();
    ASSERT_TRUE(h.tap("Gunluk"));
    const auto& clips = grid()->clips();
    ASSERT_EQ(clips.size(), 78u);

    const double s = GeneralSettings::scaleFactor;
    const double W = h.stage().stageWidth();
    // Six columns share the width less 40 units: 25 for the five gaps between them and 15 left
    // over at the right. With W = 640 and a scale of 1, w is 600 / 6 = 100 and the height 100 *
    // 410 / 240, about 170.8.
    const double w = (W - 40 * s) / 6;
    const double cardH = w * 410.0 / 240.0;
    std::set<int> ids;
    int inPlace = 0;
    for (int i = 0; i < 78; ++i) {
        auto* c = clips[size_t(i)];
        EXPECT_EQ(c->name(), QString::number(i) + "mc");
        ids.insert(c->cardId());
        inPlace += c->cardId() == i + 1;
        // i % 6 is the column, and i / 6 below is the row by integer division. Card 77 lands in
        // column 5 of row 12, the last place of 13 full rows. The margin of 5 is in plain pixels
        // while the gaps are scaled.
        EXPECT_NEAR(c->x(), 5 + (i % 6) * (w + 5 * s), 0.01) << i;
        EXPECT_NEAR(c->y(), 5 + (i / 6) * (cardH + 5 * s), 0.01) << i;
        EXPECT_NEAR(c->width(), w, 0.01);
        EXPECT_NEAR(c->cardHeight(), cardH, 0.01);
        EXPECT_FALSE(c->drawn());
    }
    // 78 different whole numbers with 1 as the smallest and 78 as the largest can only be 1 to 78,
    // so the deck is complete and no card is dealt twice.
    EXPECT_EQ(ids.size(), 78u);
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(*ids.rbegin(), 78);
    // Rules out just the sorted deck; single cards may well lie at their own number.
    EXPECT_LT(inPlace, 78) << "the deck is dealt in random order";
    // Right edge of the last column: 15 units less 5 pixels stay free.
    EXPECT_NEAR(W - (clips[5]->x() + w), 15 * s - 5, 0.01);
    // The grid starts directly under the head band.
    EXPECT_NEAR(grid()->mapToScene(QPointF(0, 0)).y(), 100 * s + 1, 0.01);
    // The pull indicator waits 50 units above the grid's top, hidden by the window.
    auto* pull = grid()->content()->findByName("PullToRefresh");
    ASSERT_NE(pull, nullptr);
    EXPECT_NEAR(pull->y() + pull->height() / 2, -50 * s, 0.01);
    EXPECT_NEAR(pull->x() + pull->width() / 2, W / 2, 0.01);
    EXPECT_EQ(qobject_cast<platform::Clip*>(pull)->currentFrame(), 1);
    EXPECT_NEAR(grid()->scroller()->window().height(),
                std::floor(h.stage().stageHeight() - 100 * s - GeneralSettings::BOTTOM_HEIGHT),
                0.01);
}

INSTANTIATE_TEST_SUITE_P(Screens, GridLayout,
                         ::testing::Values(QSizeF(640, 1136), QSizeF(1080, 1920)),
                         [](const auto& info) {
                             return std::to_string(int(info.param.width())) + "x" +
                                    std::to_string(int(info.param.height()));
                         });

TEST_F(CardScreens, EachDealIsANewGrid) {
    start();
    openMenu();
    ASSERT_TRUE(h.tap("Gunluk"));
    dial.drawR(1);
    ASSERT_TRUE(tapCard(0));
    ASSERT_EQ(number(0), "1");
    ASSERT_TRUE(h.tap("back_btn"));

    dial.value = 0.9; // another order
    ASSERT_TRUE(h.tap("Gunluk"));
    // The choice replaces the list of slots, so the card drawn on the first visit must be gone
    // from the selection as well as from the grid.
    EXPECT_EQ(Card::selectionCard, QList<int>({Card::EMPTY})) << "no card survives the choice";
    for (auto* c : grid()->clips())
        EXPECT_FALSE(c->drawn()) << c->name().toStdString();
    EXPECT_NEAR(grid()->content()->y(), 0, 0.01);
}

TEST_F(CardScreens, DrawingFillsTheLowestEmptySlot) {
    start();
    openGrid("ask");
    // The dial stays here for the whole test. Upright cards are stored with a positive id, so the
    // selection can be compared with the plain card ids.
    dial.drawR(1); // upright
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(tapCard(i));
        EXPECT_EQ(number(i), QString::number(i + 1));
    }
    QList<int> expected;
    for (int i = 0; i < 6; ++i)
        expected.append(clip(i)->cardId());
    ASSERT_EQ(Card::selectionCard, expected);
    settlePanel();
    ASSERT_TRUE(panel()->isVisible());

    // Taking back the card of slot 2 empties exactly that slot and hides the panel at once.
    ASSERT_TRUE(tapCard(1));
    EXPECT_FALSE(clip(1)->drawn());
    EXPECT_EQ(number(1), "");
    // The slot is emptied in place and the list is not closed up, so the cards in slots 3 to 6
    // keep their numbers.
    expected[1] = Card::EMPTY;
    EXPECT_EQ(Card::selectionCard, expected);
    EXPECT_FALSE(panel()->isVisible());

    // Taking back slot 4 as well: the next card goes to slot 2, the one after to slot 4.
    ASSERT_TRUE(tapCard(3));
    ASSERT_TRUE(tapCard(10));
    EXPECT_EQ(number(10), "2");
    ASSERT_TRUE(tapCard(11));
    EXPECT_EQ(number(11), "4");
    // The number on a card is its index in the selection plus 1: card 10 shows 2 and stands at
    // index 1.
    expected[1] = clip(10)->cardId();
    expected[3] = clip(11)->cardId();
    EXPECT_EQ(Card::selectionCard, expected);
    EXPECT_TRUE(panel()->isVisible()) << "complete again: the panel comes back";
}

TEST_F(CardScreens, DailyHasOneSlot) {
    start();
    openGrid("Gunluk");
    dial.drawR(2);
    ASSERT_TRUE(tapCard(4));
    EXPECT_EQ(number(4), "1");
    EXPECT_TRUE(panel()->isVisible());
    settlePanel();
    const QList<int> one = Card::selectionCard;

    // Every slot is taken: another face-down card stays as it is.
    ASSERT_TRUE(tapCard(5));
    EXPECT_FALSE(clip(5)->drawn());
    EXPECT_EQ(Card::selectionCard, one);
    EXPECT_TRUE(panel()->isVisible());

    ASSERT_TRUE(tapCard(4));
    EXPECT_FALSE(clip(4)->drawn());
    EXPECT_EQ(Card::selectionCard, QList<int>({Card::EMPTY}));
    EXPECT_FALSE(panel()->isVisible());
}

struct ReversalCase {
    const char* label;
    QString kind;
    // The result of randomNumber(1, 8) that decides the draw. In these cases a spread reverses
    // from 7 up, a reader or daily reading from 6 up.
    int r;
    bool reversed;
    friend void PrintTo(const ReversalCase& c, std::ostream* os) { *os << c.label; }
};

class Reversal : public ::testing::TestWithParam<ReversalCase>, public Reading {};

TEST_P(Reversal, DrawAboveTheModesThresholdReverses) {
    const ReversalCase& c = GetParam();
    start();
    openGrid(c.kind);
    // Turned after openGrid, so the dial's value acts on the draw and not on the deal.
    dial.drawR(c.r);
    ASSERT_TRUE(tapCard(2));
    const int id = clip(2)->cardId();
    // A reversed card is stored as its negative id: card 12 upright is 12, reversed it is -12.
    EXPECT_EQ(Card::selectionCard.value(0), c.reversed ? -id : id);

    // Taken back and drawn again, the card is decided anew.
    ASSERT_TRUE(tapCard(2));
    // 1 is upright and 8 is reversed in each mode, so the second draw must come out opposite to
    // the first wherever the threshold lies.
    dial.drawR(c.reversed ? 1 : 8);
    ASSERT_TRUE(tapCard(2));
    EXPECT_EQ(Card::selectionCard.value(0), c.reversed ? id : -id);
}

INSTANTIATE_TEST_SUITE_P(Draws, Reversal,
                         ::testing::Values(ReversalCase{"Spread7Reversed", "ask", 7, true},
                                           ReversalCase{"Spread6Upright", "ask", 6, false},
                                           ReversalCase{"Spread8Reversed", "kariyer", 8, true},
                                           ReversalCase{"Reader6Reversed", "Falci", 6, true},
                                           ReversalCase{"Reader5Upright", "Sermin", 5, false},
                                           ReversalCase{"Daily6Reversed", "Gunluk", 6, true},
                                           ReversalCase{"Daily5Upright", "Gunluk", 5, false},
                                           ReversalCase{"Daily1Upright", "Gunluk", 1, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(CardScreens, TapThatEndsADragOfTheGridDrawsNothing) {
    start();
    openGrid("Falci");
    auto* card = findVisible(h.stage(), "7mc");
    ASSERT_NE(card, nullptr);
    const QPointF from = card->mapToScene(card->naturalBounds().center());
    testing_support::drag(h.stage(), h.clock(), from, from - QPointF(0, 150));
    EXPECT_TRUE(grid()->scroller()->isMoving);
    // A drag of 150 need only bring the content past -100, so the test does not fix how much of
    // the movement goes into recognising the drag.
    EXPECT_LT(grid()->content()->y(), -100) << "the finger moved the grid";
    EXPECT_FALSE(clip(7)->drawn());
    EXPECT_EQ(Card::selectionCard, QList<int>(3, Card::EMPTY));
}

TEST_F(CardScreens, ShuffleMovesEveryCardAndKeepsTheDraw) {
    start();
    openGrid("Falci");
    // 7 reverses a reader's cards, so the comparison after the shuffle also covers the negative
    // signs. Two of three slots are filled, which keeps the panel out of the way.
    dial.drawR(7);
    ASSERT_TRUE(tapCard(0));
    ASSERT_TRUE(tapCard(8));
    const QList<int> drawn = Card::selectionCard;

    // Positions are turned into whole hundredths, because a set compares exactly and tiny
    // floating-point differences would otherwise count as different places: 5.001 and 5.0 both
    // become 500.
    auto slotsTaken = [&] {
        std::set<std::pair<long, long>> at;
        for (auto* c : grid()->clips())
            at.insert({std::lround(c->x() * 100), std::lround(c->y() * 100)});
        return at;
    };
    std::set<std::pair<long, long>> allSlots;
    for (int k = 0; k < 78; ++k) {
        const QPointF p = grid()->slotPosition(k);
        allSlots.insert({std::lround(p.x() * 100), std::lround(p.y() * 100)});
    }

    // The second round starts from an already shuffled grid, so it also checks that places are
    // given out correctly when cards no longer lie in their dealt order.
    for (double order : {0.3, 0.95}) {
        dial.value = order;
        ASSERT_TRUE(h.tap("karistir_btn"));
        h.clock().advance(250);
        EXPECT_NE(slotsTaken(), allSlots) << "halfway the cards are on their way";
        // 250 + 300 = 550 ms, just past the end of the 0.5 s move.
        h.clock().advance(300);
        EXPECT_EQ(slotsTaken(), allSlots) << "after 0.5 s each slot holds one card";
        for (int i = 0; i < 78; ++i)
            EXPECT_EQ(clip(i)->name(), QString::number(i) + "mc");
        // Number and selection belong to the card and not to the place, so they travel with it.
        EXPECT_EQ(number(0), "1");
        EXPECT_EQ(number(8), "2");
        EXPECT_EQ(Card::selectionCard, drawn);
    }
}

// ---------------------------------------------------------------------------------------------
// The confirmation panel

TEST_F(CardScreens, PanelSlidesInWhenCompleteAndVanishesAtOnce) {
    start();
    openGrid("Sermin");
    EXPECT_FALSE(panel()->isVisible());
    ASSERT_TRUE(tapCard(0));
    ASSERT_TRUE(tapCard(1));
    EXPECT_FALSE(panel()->isVisible());
    ASSERT_TRUE(tapCard(2));
    ASSERT_TRUE(panel()->isVisible());
    // No time has passed since the last tap, so the panel is still at the very start of its slide.
    // Its y is an offset from the resting place: the full panel height at first, 0 at the end.
    const double from = panel()->panelHeight();
    EXPECT_NEAR(panel()->y(), from, 0.01) << "it starts with its top at the screen's bottom";
    EXPECT_NEAR(panel()->mapToScene(QPointF(0, h.stage().stageHeight() - from)).y(),
                h.stage().stageHeight(), 0.01);

    // Half of the 600 ms slide. About 29 % of the way remains, since 1 - 0.707 = 0.293: a panel
    // 400 high stands near 117, and the tolerance of 6 % allows 24 either way.
    h.clock().advance(300);
    // A sine ease-out has covered sin(45°) of the way at half time.
    EXPECT_NEAR(panel()->y(), from * (1 - std::sin(M_PI / 4)), from * 0.06);
    h.clock().advance(320);
    EXPECT_NEAR(panel()->y(), 0, 0.01);

    // A card taken back mid-slide: the panel goes at once; the next completion slides anew.
    ASSERT_TRUE(tapCard(2));
    EXPECT_FALSE(panel()->isVisible());
    ASSERT_TRUE(tapCard(3));
    ASSERT_TRUE(panel()->isVisible());
    // Interrupts the slide after 100 ms, so that the next completion shows whether it starts from
    // below again or goes on from where the old slide was broken off.
    h.clock().advance(100);
    ASSERT_TRUE(tapCard(3));
    EXPECT_FALSE(panel()->isVisible());
    ASSERT_TRUE(tapCard(4));
    EXPECT_NEAR(panel()->y(), from, 0.01) << "a new slide starts from below";
    settlePanel();
    EXPECT_NEAR(panel()->y(), 0, 0.01);
}

TEST_F(CardScreens, DrawnBacksAndThePanelArePicturedBeforeTheyShow) {
    start();
    openGrid("Sermin");
    // Painted as a phone's view paints them; the grid as the user first sees it.
    platform::StageView view(&h.stage());
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.viewport()->repaint();
    // Counted after the first painting, so the pictures needed for the untouched grid are not
    // charged to the draws.
    const int before = platform::picturesDrawn().count;
    ASSERT_TRUE(tapCard(0));
    view.viewport()->repaint();
    ASSERT_TRUE(tapCard(1));
    view.viewport()->repaint();
    ASSERT_TRUE(tapCard(2));
    ASSERT_TRUE(panel()->isVisible());
    auto slide = [&] {
        // Repaints after each frame and not just at the end, so a picture made in the middle of
        // the slide would be counted too.
        for (int t = 0; t < 700; t += platform::Stage::FRAME_MS) {
            h.clock().advance(platform::Stage::FRAME_MS);
            view.viewport()->repaint();
        }
        EXPECT_NEAR(panel()->y(), 0, 0.01);
    };
    slide();
    EXPECT_EQ(platform::picturesDrawn().count - before, 3)
        << "the three slot numbers are the only new pictures";

    // The last card taken back and drawn again into its slot: the panel slides in anew.
    ASSERT_TRUE(tapCard(2));
    view.viewport()->repaint();
    ASSERT_TRUE(tapCard(2));
    EXPECT_EQ(number(2), "3");
    slide();
    EXPECT_EQ(platform::picturesDrawn().count - before, 3) << "nothing new to draw";
}

TEST_F(CardScreens, SendNeedsTheTickAndTheTermsLabelTicksAndOpensTheTerms) {
    start();
    openGrid("Gunluk");
    ASSERT_TRUE(tapCard(0));
    settlePanel();
    auto* tick = panel()->checkbox();
    EXPECT_FALSE(tick->check);
    EXPECT_NEAR(sendAlpha(), 0.6, 0.001);

    ASSERT_TRUE(h.tap("cardConfirm_onay_btn"));
    // Relies on no balance request having been sent earlier in the test, because sendingStarted()
    // looks at the requests recorded so far.
    EXPECT_FALSE(sendingStarted()) << "tick off: Gönder does nothing";
    EXPECT_FALSE(User::AGREEMENT);

    ASSERT_TRUE(h.tap("check_mc"));
    EXPECT_TRUE(tick->check);
    EXPECT_NEAR(sendAlpha(), 1.0, 0.001);
    ASSERT_TRUE(h.tap("check_mc"));
    EXPECT_FALSE(tick->check);
    EXPECT_NEAR(sendAlpha(), 0.6, 0.001);

    // The pad round the tick takes a tap that just misses the tick.
    auto* pad = findVisible(h.stage(), "checkbg_mc");
    ASSERT_NE(pad, nullptr);
    // Three pixels in from the pad's corner: still on the pad, but off the tick.
    h.stage().tapAt(pad->mapToScene(pad->boundingRect().topLeft() + QPointF(3, 3)));
    EXPECT_TRUE(tick->check);
    EXPECT_NEAR(sendAlpha(), 1.0, 0.001);

    // The label keeps a tick that is on, and opens the terms over the card screen.
    ASSERT_TRUE(h.tap("agreement_btn"));
    EXPECT_TRUE(tick->check);
    EXPECT_NEAR(sendAlpha(), 1.0, 0.001);
    EXPECT_TRUE(h.visible("Agreement"));
    EXPECT_TRUE(h.visible("CardSelect"));
    raiseNavigation(h.app(), "AgreementClose");
    EXPECT_FALSE(h.visible("Agreement"));
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_TRUE(tick->check);

    // Starts the second half with the tick off. The label can turn a tick on but does not turn it
    // off, so both starting states have to be tried.
    ASSERT_TRUE(h.tap("check_mc"));
    ASSERT_FALSE(tick->check);
    ASSERT_TRUE(h.tap("agreement_btn"));
    EXPECT_TRUE(tick->check) << "the label turns an unticked box on";
    raiseNavigation(h.app(), "AgreementClose");

    ASSERT_TRUE(h.tap("cardConfirm_onay_btn"));
    // The agreement is recorded by a send that goes through; the refused one above left it false.
    EXPECT_TRUE(User::AGREEMENT);
    EXPECT_TRUE(sendingStarted());
    EXPECT_TRUE(h.visible("CardSelect")) << "the card screen stays under the sending screen";
}

TEST_F(CardScreens, TickStartsOffUntilASelectionWasSentWithIt) {
    start();
    openGrid("Gunluk");
    ASSERT_TRUE(tapCard(0));
    settlePanel();
    ASSERT_TRUE(h.tap("check_mc"));
    ASSERT_TRUE(tapCard(0)); // taken back before sending
    // Completes the selection a second time, which brings the panel back and resets the tick, as
    // nothing has been sent with it yet.
    ASSERT_TRUE(tapCard(1));
    settlePanel();
    EXPECT_FALSE(panel()->checkbox()->check) << "a tick left on is turned off again";
    EXPECT_NEAR(sendAlpha(), 0.6, 0.001);

    ASSERT_TRUE(h.tap("check_mc"));
    ASSERT_TRUE(h.tap("cardConfirm_onay_btn"));
    ASSERT_TRUE(sendingStarted());
    // Closing the sending screen takes the card screen under it away as well.
    raiseNavigation(h.app(), "CardSendSuccessClose");
    ASSERT_FALSE(h.visible("CardSelect"));
    EXPECT_FALSE(panel()->isVisible()) << "leaving the screen hides the panel";

    openGrid("Falci");
    EXPECT_FALSE(panel()->isVisible());
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(tapCard(i));
    settlePanel();
    EXPECT_TRUE(panel()->checkbox()->check) << "sent with the tick in this run";
    EXPECT_NEAR(sendAlpha(), 1.0, 0.001);
}

// ---------------------------------------------------------------------------------------------
// Screenshots

class CardShots : public ::testing::TestWithParam<QSizeF>, public Reading {
public:
    CardShots() : Reading(GetParam()) {}
    // Gives a text such as 640x1136 for the file names, so the shots of the two sizes do not
    // overwrite each other.
    QString tag() const {
        return QString::number(int(GetParam().width())) + "x" +
               QString::number(int(GetParam().height()));
    }
};

TEST_P(CardShots, MenuSpreadsGridAndPanel) {
    start();
    openMenu();
    h.shot("cards-menu-" + tag());
    ASSERT_TRUE(h.tap("Acilim"));
    h.shot("cards-spreads-" + tag());
    ASSERT_TRUE(h.tap("ask"));
    h.shot("cards-notice-" + tag());
    closeNotice();
    // Draws one reversed and then upright cards, so the grid shot shows both: in a spread 7 is
    // reversed and 2 is upright.
    dial.drawR(7);
    ASSERT_TRUE(tapCard(1));
    dial.drawR(2);
    ASSERT_TRUE(tapCard(8));
    ASSERT_TRUE(tapCard(15));
    h.shot("cards-grid-" + tag());
    ASSERT_TRUE(tapCard(16));
    ASSERT_TRUE(tapCard(20));
    // The sixth card completes the spread and brings up the panel for the last shot; the grid shot
    // above was taken with three of six.
    ASSERT_TRUE(tapCard(3));
    settlePanel();
    ASSERT_TRUE(h.tap("check_mc"));
    h.shot("cards-confirm-" + tag());
    for (auto* c : grid()->clips())
        EXPECT_LE(c->x() + c->width(), h.stage().stageWidth());
}

// Two screen sizes run the same steps, and the size forms the test's name.
INSTANTIATE_TEST_SUITE_P(Screens, CardShots,
                         ::testing::Values(QSizeF(640, 1136), QSizeF(1080, 1920)),
                         [](const auto& info) {
                             return std::to_string(int(info.param.width())) + "x" +
                                    std::to_string(int(info.param.height()));
                         });

} // namespace
