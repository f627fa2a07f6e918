/*
 * Offers the reading kinds and prepares the chosen one. The list reports a key, onKind maps it to
 * a path, and that path checks the balance where there is a cost, writes the choice into the
 * static fields of Card and raises the navigation event for the card screen. Card is written
 * before the event, so its listeners find the selection in place. Nothing here lowers the balance.
 */
#include "screens/FalciSec.h"

#include "analytics/AnalyticsHelper.h"
#include "events/NavigationEvent.h"
#include "net/service/DataReturnEvent.h"
#include "platform/Stage.h"
#include "screens/FalciList.h"
#include "screens/native/Alert.h"
#include "tarot/Card.h"
#include "user/User.h"
#include "utils/FormatUtil.h"

namespace {
// These amounts are repeated as plain text: the 10 in the daily question below, the others in the
// row labels of FalciList.cpp.
constexpr int DAILY_COST = 10;
constexpr int SPREAD_COST = 30;
constexpr int DUZOVI_COST = 80;
constexpr int VURO_COST = 100;

// A balance that is not a number fails every comparison, so it never covers a cost.
bool covers(int cost) {
    // An exact balance is enough: 30 covers a spread, 29 does not.
    return FormatUtil::number(User::CREDIT) >= cost;
}
} // namespace

FalciSec::FalciSec() {
    setName(QStringLiteral("FalciSec"));
}

void FalciSec::build() {
    // The head comes first because its height fixes where the list starts and how much of the
    // stage is left for it.
    head_ = HeadBand::build(this, QStringLiteral("Falcını Seç"), HeadBand::Left::Back, true);
    list_ = new FalciList(stage()->stageWidth(), stage()->stageHeight() - head_.height);
    list_->setY(head_.height);
    addChild(list_);
    list_->addEventListener(
        QString::fromLatin1(DataReturnEvent::DATA_LOADED),
        [this](platform::Event& e) { onKind(static_cast<DataReturnEvent&>(e).item); });
    addEventListener(platform::PointerEvent::CLICK, [this](platform::Event& e) {
        if (static_cast<platform::PointerEvent&>(e).hitName() == QLatin1String("back_btn"))
            raiseNavigation(this, QStringLiteral("FalciClose"));
    });
}

void FalciSec::initialize() {
    HeadBand::setCredit(head_, User::CREDIT);
    setVisible(true);
    AnalyticsHelper::trackScreenView(QStringLiteral("Credit"));
}

// The keys differ from the names passed on: "Sermin" selects Duzovi and "Falci" selects Vuro. An
// unknown key does nothing.
void FalciSec::onKind(const QString& key) {
    if (key == QLatin1String("Gunluk")) {
        // Equality with TODAY means the free daily reading is used up, so the paid one is offered;
        // with another value the free path starts at once.
        if (User::GUNLUK_TAROT_HAKKI == User::TODAY) {
            Alert::showYesNo(QStringLiteral("Günlük Hakkın Bitti"),
                             QStringLiteral("Günlük bir tane ücretsiz selvira hakkın var. Dilersen "
                                            "10 Kredi karşılığında günlük fal baktırabilirsin."),
                             QStringLiteral("Günlük Fal Baktır"), QStringLiteral("Kapat"),
                             [this] { paidDaily(); });
        } else {
            freeDaily();
        }
    } else if (key == QLatin1String("Acilim")) {
        spread();
    } else if (key == QLatin1String("Sermin")) {
        reader(QStringLiteral("Duzovi"), DUZOVI_COST);
    } else if (key == QLatin1String("Falci")) {
        reader(QStringLiteral("Vuro"), VURO_COST);
    }
}

void FalciSec::freeDaily() {
    Card::card_Back_Background = 1;
    Card::newSelection(QStringLiteral("Günlük"), 1);
    // Set explicitly, so that the cost of an earlier paid choice does not stay on a free reading.
    Card::selectionCredit = 0;
    raiseNavigation(this, QStringLiteral("CardSelectStart1"));
}

void FalciSec::paidDaily() {
    // The balance is tested only after the user has accepted the paid reading. On a shortfall the
    // method returns before Card is touched, as do spread and reader.
    if (!covers(DAILY_COST)) {
        shortOfCredit();
        return;
    }
    Card::card_Back_Background = 1;
    Card::newSelection(QStringLiteral("Günlük"), 1);
    Card::selectionCredit = DAILY_COST;
    raiseNavigation(this, QStringLiteral("CardSelectStart1"));
}

// The spread itself, with its name and slots, is chosen on the card screen.
void FalciSec::spread() {
    if (!covers(SPREAD_COST)) {
        shortOfCredit();
        return;
    }
    Card::card_Back_Background = 2;
    Card::selectionCredit = SPREAD_COST;
    raiseNavigation(this, QStringLiteral("CardSelectStart2"));
}

// Shared by both readers, who differ only in name and cost; each selection has three slots and
// leads to the same card screen event.
void FalciSec::reader(const QString& name, int cost) {
    if (!covers(cost)) {
        shortOfCredit();
        return;
    }
    Card::card_Back_Background = 3;
    Card::newSelection(name, 3);
    Card::selectionCredit = cost;
    raiseNavigation(this, QStringLiteral("CardSelectStart3"));
}

// Only the "Kredi Kazan" answer raises the event that leads on to earning credit.
void FalciSec::shortOfCredit() {
    Alert::showYesNo(QStringLiteral("Kredin Yetersiz"),
                     QStringLiteral("Maalesef kredin yetersiz görünüyor. Şimdi kredi kazanmak "
                                    "ister misin?"),
                     QStringLiteral("Kredi Kazan"), QStringLiteral("Kapat"),
                     [this] { raiseNavigation(this, QStringLiteral("FalciCreditStart")); });
}
