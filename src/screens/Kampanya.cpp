#include "screens/Kampanya.h"

#include "analytics/AnalyticsHelper.h"
#include "data/Advertisement_db.h"
#include "data/Kampanya_db.h"
#include "events/NavigationEvent.h"
#include "net/service/DataReturnEvent.h"
#include "net/service/PhpData.h"
#include "platform/Stage.h"
#include "screens/KampanyaList.h"
#include "screens/native/Alert.h"
#include "settings/GeneralSettings.h"
#include "user/User.h"
#include "utils/FormatUtil.h"

namespace {
KampanyaRow builtIn(const QString& kind, const QString& btnText, const QString& dsc) {
    KampanyaRow r;
    r.url = kind;
    r.btnText = btnText;
    r.dsc = dsc;
    return r;
}
} // namespace

Kampanya::Kampanya() {
    setName(QStringLiteral("Kampanya"));
}

void Kampanya::build() {
    const double W = stage()->stageWidth();
    const double H = stage()->stageHeight();
    // The screen keeps every tap on its area; only the back area acts.
    fillRect(QRectF(0, 0, W, H), QColor(0, 0, 0, 0));

    head_ = HeadBand::build(this, QStringLiteral("Kampanyalar"), HeadBand::Left::Back, true);
    kampanya_list = new KampanyaList(W, H - head_.height);
    kampanya_list->setY(head_.height);
    addChild(kampanya_list);
    setChildIndex(head_.band, numChildren() - 1);

    kampanya_list->addEventListener(
        QString::fromLatin1(DataReturnEvent::DATA_LOADED),
        [this](platform::Event& e) { kampanyaSelectClick(static_cast<DataReturnEvent&>(e).item); });
    addEventListener(platform::PointerEvent::CLICK, [this](platform::Event& e) {
        if (static_cast<platform::PointerEvent&>(e).hitName() == QLatin1String("back_btn"))
            backClick();
    });
}

void Kampanya::initialize() {
    HeadBand::setCredit(head_, User::CREDIT);
    if (Kampanya_db::list_success) {
        if (kampanya_list)
            kampanya_list->initialize();
    } else {
        getKampanya(true);
    }
    setVisible(true);
    AnalyticsHelper::trackScreenView(QStringLiteral("Kampanyalar"));
}

void Kampanya::disposeTemporarily() {
    setVisible(false);
}

void Kampanya::backClick() {
    raiseNavigation(this, QStringLiteral("KampanyaClose"));
}

void Kampanya::getKampanya(bool withLoader) {
    kampanyaSrv = withLoader;
    if (kampanya_list)
        kampanya_list->disposeTemporarily();
    if (withLoader) {
        raiseNavigation(
            this, QStringLiteral("loaderOn"),
            {{QStringLiteral("msg"), QStringLiteral("Liste yükleniyor\nLütfen bekleyiniz.")}});
    }
    PhpData::post(
        GeneralSettings::DOMAIN,
        {{QStringLiteral("do"), QStringLiteral("campaigns")},
         {QStringLiteral("deviceid"), User::DEVICE_ID},
         {QStringLiteral("platform"),
          GeneralSettings::IOS ? QStringLiteral("1") : QStringLiteral("2")}},
        this,
        [this](const QString& answer) {
            if (!readAnswer(answer)) {
                raiseNavigation(this, QStringLiteral("BakimStart"));
                return;
            }
            // Rows the user is looking at are redrawn too: a tap acts on the row at its index
            // in the new rows.
            if ((kampanyaSrv || isVisible()) && kampanya_list)
                kampanya_list->initialize();
            if (kampanyaSrv)
                raiseNavigation(this, QStringLiteral("loaderOff"));
        },
        [this] {
            if (!kampanyaSrv)
                return;
            raiseNavigation(this, QStringLiteral("loaderOff"));
            Alert::show(
                QStringLiteral("Uyarı"),
                QStringLiteral("Liste çekilirken bir hata oluştu. Lütfen daha sonra tekrar dene"),
                QStringLiteral("Kapat"));
        });
}

bool Kampanya::readAnswer(const QString& answer) {
    if (answer == QLatin1String("r=x"))
        return false;
    Kampanya_db::list_ar.clear();
    if (answer != QLatin1String("r=e")) {
        for (const QString& piece : answer.split(QLatin1Char('~'))) {
            // A piece without all seven fields (an empty answer, a trailing "~", a cut row) has
            // no text to show and nothing sound to use.
            if (piece.count(QLatin1Char('|')) < 6)
                continue;
            KampanyaRow row = KampanyaRow::fromWire(piece);
            if (row.url == QLatin1String("RATING"))
                continue;
            Kampanya_db::list_ar.append(std::move(row));
        }
    }
    digerKampanyalar();
    Kampanya_db::list_success = true;
    return true;
}

void Kampanya::digerKampanyalar() {
    auto& rows = Kampanya_db::list_ar;
    rows.append(builtIn(QStringLiteral("BANNER"), QStringLiteral("+1 Kredi"),
                        QStringLiteral("Bedava Kredi")));

    const QString rewardedId = GeneralSettings::ANDROID ? Advertisement_db::ANDROID_REWARDED
                               : GeneralSettings::IOS   ? Advertisement_db::IOS_REWARDED
                                                        : QString();
    if (!rewardedId.isEmpty()) {
        rows.append(builtIn(QStringLiteral("REWARDED"), QStringLiteral("+1 Kredi"),
                            QStringLiteral("Reklam İzle Kazan")));
    }

    const bool phone = GeneralSettings::ANDROID || GeneralSettings::IOS;
    const bool rate = phone && GeneralSettings::RATING_STATUS &&
                      User::CREDIT_RATE_FREE == QLatin1String("0") &&
                      !(GeneralSettings::IOS && GeneralSettings::APP_TESTING);
    if (rate) {
        rows.prepend(builtIn(QStringLiteral("RATE"), QStringLiteral("+30 Kredi"),
                             QStringLiteral("Uygulamaya 5 Yıldız Ver\nGüzel Yorum Yaz")));
    }
}

void Kampanya::kampanyaSelectClick(const QString& text) {
    const double n = FormatUtil::number(text);
    // The rows may have been replaced since the list was drawn.
    if (!(n >= 0 && n < double(Kampanya_db::list_ar.size())))
        return;
    const int index = int(n);
    Kampanya_db::list_selected = index;
    const QString kind = Kampanya_db::list_ar[index].url;
    if (kind == QLatin1String("RATE"))
        raiseNavigation(this, QStringLiteral("RateStart"));
    else if (kind == QLatin1String("SHARE"))
        raiseNavigation(this, QStringLiteral("ShareStart"));
    else if (kind == QLatin1String("BANNER"))
        raiseNavigation(this, QStringLiteral("BannerStart"));
    else if (kind == QLatin1String("REWARDED"))
        izleKazan();
    else
        raiseNavigation(this, QStringLiteral("KampanyaReadStart"));
}

void Kampanya::izleKazan() {
    Alert::showYesNo(QStringLiteral("Reklam İzle Kazan"),
                     QStringLiteral("1 kredi kazanmak için bu reklamı görüntüle"),
                     QStringLiteral("Görüntüle"), QStringLiteral("Vazgeç"),
                     [this] { raiseNavigation(this, QStringLiteral("RewardedStart")); });
}
