#include "screens/KampanyaRead.h"

#include "analytics/AnalyticsHelper.h"
#include "events/NavigationEvent.h"
#include "net/service/PhpData.h"
#include "objects/Background.h"
#include "platform/Device.h"
#include "platform/Stage.h"
#include "screens/native/Alert.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "user/User.h"
#include "utils/CreateTextField.h"
#include "utils/FormatUtil.h"
#include "utils/ImageLoader.h"

namespace {
constexpr unsigned kInfoColor = 0x3A2A4A;

} // namespace

KampanyaRead::KampanyaRead() {
    setName(QStringLiteral("KampanyaRead"));
}

void KampanyaRead::build() {
    const double W = stage()->stageWidth();
    const double H = stage()->stageHeight();
    const double s = GeneralSettings::scaleFactor;

    // The page keeps every tap on its area; only the two buttons act.
    fillRect(QRectF(0, 0, W, H), QColor(0, 0, 0, 0));
    background_ = new Background;
    background_->setName(QStringLiteral("kampanyaReadBackground"));
    addChild(background_);

    info_txt = new platform::TextField;
    info_txt->setName(QStringLiteral("info_txt"));
    addChild(info_txt);

    auto makeButton = [this, s](const QString& symbol, const QString& captionName) {
        auto* button = new platform::Clip(symbol);
        button->setScaleXY(s);
        button->setVisible(false);
        addChild(button);
        auto* caption = new platform::TextField;
        caption->setName(captionName);
        caption->setVisible(false);
        addChild(caption);
        return std::pair{button, caption};
    };
    std::tie(indir_mc, indir_txt) =
        makeButton(QStringLiteral("KampanyaRead/indir_mc"), QStringLiteral("indir_txt"));
    std::tie(kapat_mc, kapat_txt) =
        makeButton(QStringLiteral("KampanyaRead/kapat_mc"), QStringLiteral("kapat_txt"));

    addEventListener(platform::PointerEvent::CLICK, [this](platform::Event& e) {
        const QString n = static_cast<platform::PointerEvent&>(e).hitName();
        if (n == QLatin1String("indir_mc"))
            kampanyaDown();
        else if (n == QLatin1String("kapat_mc"))
            backClick();
    });
}

void KampanyaRead::initialize() {
    const int i = Kampanya_db::list_selected;
    row_ = i >= 0 && i < Kampanya_db::list_ar.size() ? Kampanya_db::list_ar[i] : KampanyaRow{};

    if (built()) {
        const double s = GeneralSettings::scaleFactor;
        const double W = stage()->stageWidth();
        const double H = stage()->stageHeight();
        CreateTextField::action(
            info_txt, QStringLiteral("Kampanya resmi yükleniyor. \n\nLütfen bekleyiniz. \n\n"),
            30 * s, CreateTextField::Align::Center, FontSettings::robotoRegular, W - 80 * s, 0,
            40 * s, 0, kInfoColor);
        info_txt->setY((H - info_txt->boxHeight()) / 2);
        info_txt->setVisible(true);
        for (platform::DisplayObject* o : std::initializer_list<platform::DisplayObject*>{
                 indir_mc, indir_txt, kapat_mc, kapat_txt})
            o->setVisible(false);
        imageUpload();
    }
    setVisible(true);
    AnalyticsHelper::trackScreenView(QStringLiteral("Kampanya-Read"));
}

KampanyaRead::~KampanyaRead() {
    dropPicture();
}

void KampanyaRead::disposeTemporarily() {
    stopPolling();
    dropPicture();
    setVisible(false);
}

void KampanyaRead::dropPicture() {
    // Cleared first: deleting a holder aborts its download, which reports an error.
    platform::Sprite* old = img_mc.data();
    img_mc.clear();
    delete old;
}

void KampanyaRead::backClick() {
    raiseNavigation(this, QStringLiteral("KampanyaReadClose"));
}

void KampanyaRead::imageUpload() {
    stopPolling();
    dropPicture();
    auto* holder = new platform::Sprite;
    holder->setName(QStringLiteral("img_mc"));
    holder->setAlpha(0);
    addChildAt(holder, childIndex(info_txt) + 1);
    img_mc = holder;
    ImageLoader::clipImageLoader(nullptr, holder, row_.img, 0, 0, [this, holder] {
        if (img_mc == holder)
            imageError();
    });
    frameListener_ = stage()->events()->addEventListener(
        platform::Stage::ENTER_FRAME, [this](platform::Event&) { imageSizeChange(); }, this);
}

void KampanyaRead::stopPolling() {
    if (frameListener_ && stage())
        stage()->events()->removeEventListener(frameListener_);
    frameListener_ = 0;
}

void KampanyaRead::imageSizeChange() {
    if (!img_mc) {
        stopPolling();
        return;
    }
    if (img_mc->width() > 0) {
        stopPolling();
        userImageDown();
    }
}

void KampanyaRead::userImageDown() {
    const double s = GeneralSettings::scaleFactor;
    const double W = stage()->stageWidth();
    FormatUtil::aspectRatio(img_mc, W);
    img_mc->setPos(0, 0);
    img_mc->setAlpha(1);
    showButton(indir_mc, indir_txt, row_.btnText, img_mc->height() + 36 * s);
    showButton(kapat_mc, kapat_txt, QStringLiteral("Kapat"),
               indir_mc->y() + indir_mc->height() + 20 * s);
    info_txt->setVisible(false);
}

// Without its picture the page would have no control at all; the close button lets the user
// out.
void KampanyaRead::imageError() {
    stopPolling();
    const double s = GeneralSettings::scaleFactor;
    const double W = stage()->stageWidth();
    const double H = stage()->stageHeight();
    CreateTextField::action(
        info_txt, QStringLiteral("Kampanya resmi yüklenemedi.\n\nLütfen daha sonra tekrar dene."),
        30 * s, CreateTextField::Align::Center, FontSettings::robotoRegular, W - 80 * s, 0, 40 * s,
        0, kInfoColor);
    const double block = info_txt->boxHeight() + 50 * s + kapat_mc->height();
    info_txt->setY((H - block) / 2);
    info_txt->setVisible(true);
    showButton(kapat_mc, kapat_txt, QStringLiteral("Kapat"),
               info_txt->y() + info_txt->boxHeight() + 50 * s);
}

void KampanyaRead::showButton(platform::Clip* button, platform::TextField* caption,
                              const QString& text, double y) {
    const double s = GeneralSettings::scaleFactor;
    const double W = stage()->stageWidth();
    button->setPos((W - button->width()) / 2, y);
    // A long caption from the server is set smaller rather than spilling off the button.
    const double room = button->width() - 40 * s;
    double size = 48 * s;
    for (;;) {
        CreateTextField::action(caption, text, size, CreateTextField::Align::Center,
                                FontSettings::signPainter, room, 0, 0, 0, 0xFFFFFF, false);
        if (caption->textWidth() <= room || size <= 20 * s)
            break;
        size -= 2 * s;
    }
    caption->setPos(button->x() + (button->width() - caption->boxWidth()) / 2,
                    button->y() + (button->height() - caption->boxHeight()) / 2);
    button->setVisible(true);
    caption->setVisible(true);
}

void KampanyaRead::kampanyaDown() {
    raiseNavigation(this, QStringLiteral("loaderOn"));
    // The server adds the credits as the request comes, this device on the answer.
    User::changeRequested();
    PhpData::post(
        GeneralSettings::DOMAIN,
        {{QStringLiteral("do"), QStringLiteral("usecampaign")},
         {QStringLiteral("deviceid"), User::DEVICE_ID},
         {QStringLiteral("cid"), row_.id},
         {QStringLiteral("credit"), row_.callback}},
        this,
        [this](const QString& answer) {
            const bool maintenance = answer == QLatin1String("r=x");
            if (maintenance)
                raiseNavigation(this, QStringLiteral("BakimStart"));
            else if (answer == QLatin1String("r=s"))
                kampanyaDownSuccess();
            else
                kampanyaError();
            User::creditReported(!maintenance);
        },
        [this] {
            User::creditReported(false);
            kampanyaError();
        });
}

void KampanyaRead::kampanyaDownSuccess() {
    // Only a plain count of credits is granted: a negative, fractional or exponent text ("-50",
    // "2.5", "1e6") would take credits away or invent them. Blanks around it are the server
    // script's, not part of the number.
    const double credit =
        double(FormatUtil::digitsValue(FormatUtil::trimBlanks(row_.callback)).value_or(0));
    GeneralSettings::KAMPANYA_CREDIT = credit;
    User::addCredit(credit);
    // Opened first: whether the user leaves for the link decides when the credits are told.
    const bool opened = platform::Links::openServerLink(row_.url);
    raiseNavigation(this, QStringLiteral("KampanyaAllClose"),
                    {{QStringLiteral("link"), opened ? QStringLiteral("1") : QStringLiteral("0")}});
}

void KampanyaRead::kampanyaError() {
    raiseNavigation(this, QStringLiteral("loaderOff"));
    Alert::show(QStringLiteral("Uyarı"),
                QStringLiteral("Beklenmeyen bir hata oluştu. Lütfen daha sonra tekrar dene"),
                QStringLiteral("Kapat"));
}
