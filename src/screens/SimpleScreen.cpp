/*
 * Builds a whole screen from a Config: backing, optional head, optional icon, body text and a
 * stack of buttons. Layout works from both ends, with y running down from the head to the body and
 * the buttons measured up from the bottom. Taps arrive by element name in onTap, which looks up
 * the navigation id to raise, and derived screens can override it.
 */
#include "screens/SimpleScreen.h"

#include "events/NavigationEvent.h"
#include "platform/Art.h"
#include "platform/Stage.h"
#include "screens/ScreenButton.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "user/User.h"
#include "utils/CreateTextField.h"

SimpleScreen::SimpleScreen(Config config, QGraphicsItem* parent)
    : Layer(parent), config_(std::move(config)) {}

void SimpleScreen::build() {
    const double W = stage()->stageWidth();
    const double H = stage()->stageHeight();
    const double s = GeneralSettings::scaleFactor;

    auto* backing = new platform::Sprite;
    backing->setName(QStringLiteral("screenBacking"));
    if (config_.dim) {
        backing->fillRect(QRectF(0, 0, W, H), ColorSettings::rgb(0x000000, 0.85));
    } else {
        backing->fillRect(QRectF(0, 0, W, H), ColorSettings::rgb(0xF7F3FA));
    }
    addChild(backing);

    if (!config_.title.isEmpty()) {
        head_ = HeadBand::build(this, config_.title, config_.left, config_.credit);
        // Without a title this stays 0 and the content starts from the top of the stage.
        contentTop_ = head_.height;
    }

    double y = contentTop_ + 60 * s;
    if (!config_.icon.isEmpty()) {
        auto* icon = new platform::Clip(config_.icon);
        icon->setMouseEnabled(false);
        addChild(icon);
        icon->setScaleXY(s);
        icon->setPos((W - icon->width()) / 2, y);
        y += icon->height() + 40 * s;
    }

    const double buttonH = 110 * s;
    // The top of the stack, so that the last button ends at the bottom margin. With s 1, two
    // actions and 1000 left above that margin, the buttons start at 780 and 890.
    double by = H - GeneralSettings::BOTTOM_HEIGHT - buttonH * config_.actions.size();
    // Kept before the loop moves by downwards.
    contentBottom_ = by;
    for (const Action& a : config_.actions) {
        ScreenButton::make(this, a.name, a.art, a.caption, QRectF(0, by, W, buttonH - 2 * s),
                           54 * s);
        by += buttonH;
    }

    body_ = new platform::TextField;
    addChild(body_);
    CreateTextField::action(body_, config_.body, 30 * s, CreateTextField::Align::Center,
                            FontSettings::robotoRegular, W - 80 * s, 0, 40 * s, y,
                            config_.dim ? 0xFFFFFF : 0x333333);

    addEventListener(platform::PointerEvent::CLICK, [this](platform::Event& e) {
        onTap(static_cast<platform::PointerEvent&>(e).hitName());
    });
}

void SimpleScreen::onTap(const QString& name) {
    // With no back id configured, back_btn falls through to the actions like other names.
    if (name == QLatin1String("back_btn") && !config_.backNavId.isEmpty()) {
        raiseNavigation(this, config_.backNavId);
        return;
    }
    for (const Action& a : config_.actions) {
        if (a.name == name && !a.navId.isEmpty()) {
            raiseNavigation(this, a.navId);
            return;
        }
    }
}

// Changes the field only, not config_.body; before build there is no field and the call does
// nothing.
void SimpleScreen::setBody(const QString& text) {
    if (body_)
        body_->setText(text);
}

void SimpleScreen::initialize() {
    if (head_.credit)
        HeadBand::setCredit(head_, User::CREDIT);
    setVisible(true);
}
