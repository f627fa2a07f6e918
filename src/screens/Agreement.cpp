#include "screens/Agreement.h"

#include "analytics/AnalyticsHelper.h"
#include "component/ScrollList/ScrollList.h"
#include "events/NavigationEvent.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Tween.h"
#include "screens/ContentText.h"
#include "screens/ScreenButton.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"

namespace {
constexpr double kMargin = 24; // panel to the screen's left, top and right edges
constexpr double kGap = 20;    // panel to the button
constexpr double kPad = 28;    // text to the panel's edges
} // namespace

Agreement::Agreement() {
    setName(QStringLiteral("Agreement"));
}

QString Agreement::sozlesme() {
    return readContentText(QStringLiteral(":/content/terms.txt"));
}

void Agreement::build() {
    drawGame();
}

void Agreement::drawGame() {
    const double W = stage()->stageWidth();
    const double H = stage()->stageHeight();
    const double s = GeneralSettings::scaleFactor;

    // The dim takes every tap outside the panel, so nothing reaches the card screen below.
    auto* dim = new platform::Sprite;
    dim->setName(QStringLiteral("agreementDim"));
    dim->fillRect(QRectF(0, 0, W, H), ColorSettings::rgb(0x000000, 0.7));
    addChild(dim);

    const double buttonH = 100 * s;
    const double buttonTop = H - GeneralSettings::BOTTOM_HEIGHT - buttonH;
    panel_ =
        QRectF(kMargin * s, kMargin * s, W - 2 * kMargin * s, buttonTop - kGap * s - kMargin * s);
    auto* panel = new platform::Sprite;
    panel->setName(QStringLiteral("agreementPanel"));
    panel->fillRect(panel_, ColorSettings::rgb(0xFFFFFF));
    addChild(panel);

    ScreenButton::make(
        this, QStringLiteral("sozlesme_btn"), QStringLiteral("Agreement/sozlesme_btn"),
        QStringLiteral("Sözleşmeyi Okudum"), QRectF(0, buttonTop, W, buttonH), 54 * s);

    container_ = new platform::Sprite;
    container_->setName(QStringLiteral("container"));
    container_->setY(panel_.top());
    addChild(container_);
    // The window spans the screen's width, from the panel's top to its bottom above the button.
    window_ = QRectF(0, panel_.top(), W, panel_.height());

    addEventListener(platform::PointerEvent::CLICK, [this](platform::Event& e) {
        if (static_cast<platform::PointerEvent&>(e).hitName() == QLatin1String("sozlesme_btn"))
            raiseNavigation(this, QStringLiteral("AgreementClose"));
    });
}

void Agreement::initialize() {
    listClear();
    listLoader();
    scrolListGuncelle();
    setVisible(true);
    AnalyticsHelper::trackScreenView(QStringLiteral("Agreement"));
}

void Agreement::listClear() {
    platform::Tween::killTweensOf(container_);
    container_->setY(panel_.top());
    if (listMc_) {
        container_->removeChild(listMc_);
        listMc_->deleteLater();
    }
    listMc_ = new platform::Sprite;
    listMc_->setName(QStringLiteral("list_mc"));
    container_->addChild(listMc_);
    container_->setVisible(true);
}

void Agreement::listLoader() {
    const double W = stage()->stageWidth();
    const double s = GeneralSettings::scaleFactor;

    auto* text = new platform::TextField;
    text->setName(QStringLiteral("sozlesme_txt"));
    listMc_->addChild(text);
    CreateTextField::action(text, sozlesme(), 24 * s, CreateTextField::Align::Left,
                            FontSettings::robotoBold, panel_.width() - 2 * kPad * s, 0,
                            panel_.left() + kPad * s, kPad * s, 0x4A4A4A);
    // The long text scrolls as a picture instead of being laid out again on every frame.
    text->setPictureCache(QGraphicsItem::DeviceCoordinateCache);
    listMc_->setPictureCache(QGraphicsItem::DeviceCoordinateCache);

    // A drag anywhere on the panel moves the text, however short it is.
    const double textBottom = text->y() + text->boxHeight() + kPad * s;
    container_->clearGraphics();
    contentHeight_ = std::max(textBottom, window_.height());
    container_->fillRect(QRectF(0, 0, W, contentHeight_), QColor(0, 0, 0, 0));
}

void Agreement::scrolListGuncelle() {
    if (!scrollList_) {
        scrollList_ = new ScrollList(container_, window_.width(), window_.height(), window_.x(),
                                     window_.y(), 50, contentHeight_);
        addChild(scrollList_);
    } else {
        scrollList_->listeyiGuncelle(container_, false, contentHeight_);
    }
}
