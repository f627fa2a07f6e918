#include "screens/DailyBonus.h"

#include "events/NavigationEvent.h"
#include "platform/Time.h"
#include "user/User.h"
#include "utils/FormatUtil.h"

namespace {
SimpleScreen::Config config() {
    SimpleScreen::Config c;
    c.title = QStringLiteral("Günlük Bonus");
    c.actions = {{QStringLiteral("bonus_btn"), QStringLiteral("Kredini Al"), QString(),
                  QStringLiteral("DailyBonus/bonus_btn")}};
    return c;
}
} // namespace

DailyBonus::DailyBonus() : SimpleScreen(config()) { setName(QStringLiteral("DailyBonus")); }

int DailyBonus::amountFor(const QString& count) {
    static const int amounts[] = {2, 5, 10, 15, 25};
    bool ok = false;
    const int n = count.toInt(&ok);
    return ok && n >= 1 && n <= 5 && count == QString::number(n) ? amounts[n - 1] : 0;
}

void DailyBonus::initialize() {
    claimed_ = false;
    const int amount = amountFor(User::DAILY_BONUS_COUNT);
    setBody(amount > 0 ? QStringLiteral("Bugün %1. gün!\n\n%2 kredi seni bekliyor.")
                             .arg(User::DAILY_BONUS_COUNT)
                             .arg(amount)
                       : QStringLiteral("Selvira'ya hoş geldin!\n\nYarından itibaren her gün "
                                        "girişinde kredi kazanacaksın."));
    SimpleScreen::initialize();
}

void DailyBonus::onTap(const QString& name) {
    if (name != QLatin1String("bonus_btn") || claimed_)
        return;
    const int amount = amountFor(User::DAILY_BONUS_COUNT);
    if (amount == 0) {
        raiseNavigation(this, QStringLiteral("DailyBonusClose"));
        return;
    }
    claimed_ = true;
    User::CREDIT = FormatUtil::numberText(FormatUtil::number(User::CREDIT) + amount);
    platform::Timer::singleShot(1000, this,
                                [this] { raiseNavigation(this, QStringLiteral("DailyBonusSuccess")); });
}
