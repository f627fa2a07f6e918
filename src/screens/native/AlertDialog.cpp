/*
 * Presents the alert held in Alert's static fields. build() creates the pieces and registers the
 * dialog there; each initialize() runs layout(), which refills and resizes the same pieces for the
 * current alert and screen. A tap reaches choose() by the name of the item hit, and choose() hides
 * the dialog before it runs the callback.
 */
#include "screens/native/AlertDialog.h"

#include "component/ScrollList/ScrollList.h"
#include "platform/Stage.h"
#include "screens/native/Alert.h"
#include "settings/App.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "utils/CreateTextField.h"
#include "utils/DrawRoundRect.h"

using platform::Sprite;
using platform::TextField;

namespace {
constexpr double kCornerRadius = 16; // raw pixels
constexpr unsigned kLineGrey = 0xDADADE;
constexpr unsigned kCaptionBlue = 0x007AFF;
} // namespace

AlertDialog::AlertDialog() {
    setName(QStringLiteral("AlertDialog"));
}

void AlertDialog::build() {
    // From here on Alert's show functions reach this dialog; before that they just store the
    // alert.
    Alert::dialog = this;
    dim_ = new Sprite;
    dim_->setName(QStringLiteral("dim"));
    addChild(dim_);
    card_ = new Sprite;
    card_->setName(QStringLiteral("card"));
    addChild(card_);
    title_ = new TextField;
    card_->addChild(title_);
    messageBox_ = new Sprite;
    messageBox_->setName(QStringLiteral("messageBox"));
    card_->addChild(messageBox_);
    message_ = new TextField;
    messageBox_->addChild(message_);
    lines_ = new Sprite;
    card_->addChild(lines_);
    no_ = new Sprite;
    no_->setName(QStringLiteral("no_btn"));
    card_->addChild(no_);
    yes_ = new Sprite;
    yes_->setName(QStringLiteral("yes_btn"));
    card_->addChild(yes_);
    noText_ = new TextField;
    card_->addChild(noText_);
    yesText_ = new TextField;
    card_->addChild(yesText_);

    // One listener serves both buttons by hit name. Taps on the dim or the card carry other names
    // and do nothing, so the dialog stays until a button is chosen.
    addEventListener(platform::PointerEvent::CLICK, [this](platform::Event& e) {
        const QString n = static_cast<platform::PointerEvent&>(e).hitName();
        if (n == QLatin1String("yes_btn"))
            choose(true);
        else if (n == QLatin1String("no_btn"))
            choose(false);
    });
}

void AlertDialog::initialize() {
    // Until build() has run, the pieces are null pointers that layout() would dereference.
    if (!built())
        return;
    layout();
    setVisible(true);
}

void AlertDialog::disposeTemporarily() {
    setVisible(false);
}

void AlertDialog::layout() {
    const double W = App::width;
    const double H = App::height;
    const double s = App::scale;
    using Align = CreateTextField::Align;

    dim_->clearGraphics();
    dim_->fillRect(QRectF(0, 0, W, H), ColorSettings::rgb(0x000000, 0.8));

    // With W = 720 and s = 1 the card is 640 wide and the text 600, leaving 20 on either side of
    // the text.
    const double cardW = W - 80 * s;
    const double textW = W - 120 * s;
    const double textX = 20 * s; // 60s from the screen's side, inside a card 40s in
    CreateTextField::action(title_, Alert::title, 35 * s, Align::Center,
                            FontSettings::robotoRegular, textW, 0, textX, 40 * s);
    CreateTextField::action(message_, Alert::message, 32 * s, Align::Center,
                            FontSettings::robotoRegular, textW, 0, 0, 0);
    const double titleH = title_->textHeight();
    double messageH = message_->textHeight();

    // A message too long for the screen scrolls inside the card, so the buttons stay in reach.
    const double margin = 40 * s;
    // The 220 * s is the card's height beyond its two texts: 40 above the title, 30 between title
    // and message, 60 below the message and 90 for the button strip. cardH below must use the same
    // sum.
    const double fixedH = titleH + 220 * s;
    // With s = 1, H = 1000 and a title 40 high, the message may take 1000 - 80 - 260 = 660. The
    // lower limit keeps the height positive when the title uses up the screen.
    const double maxMessageH = std::max(32 * s, H - 2 * margin - fixedH);
    const double messageY = 40 * s + titleH + 30 * s;
    messageBox_->setPos(textX, messageY);
    const bool scrolls = messageH > maxMessageH;
    if (scrolls) {
        messageH = maxMessageH;
        message_->setPos(0, 0);
        // Made for the first message that needs it and then kept, so later long messages refill
        // the same scroller.
        if (!messageScroll_) {
            messageScroll_ = new ScrollList(message_, textW, maxMessageH, 0, 0);
            messageBox_->addChild(messageScroll_);
        } else {
            messageScroll_->listeyiGuncelle(message_, false);
        }
    }
    // Runs for short messages too once a scroller exists; otherwise the offset and clip of an
    // earlier long message would still apply.
    if (messageScroll_) {
        // The window is fixed once made; a later long message reuses it at its first height.
        message_->setY(0);
        messageScroll_->listeyiGuncelle(message_, false, message_->textHeight());
        messageScroll_->setVisible(scrolls);
        // A message that fits gets no clip at all; a scrolling one is cut to the height capped
        // above.
        if (auto* mask = qobject_cast<Sprite*>(message_->parentObject()))
            mask->setClipRect(scrolls ? std::optional<QRectF>(QRectF(0, 0, textW, messageH))
                                      : std::nullopt);
    }
    // Taps on the message area belong to the scroller when it scrolls.
    messageBox_->clearGraphics();
    if (scrolls)
        messageBox_->fillRect(QRectF(0, 0, textW, messageH), QColor(0, 0, 0, 0));

    // Uses the capped message height. With s = 1, H = 1000, a title of 40 and a message of 200,
    // the card is 460 high and starts at y = 270.
    const double cardH = titleH + messageH + 220 * s;
    card_->setPos(40 * s, (H - cardH) / 2);
    DrawRoundRect::Action(card_, cardW, cardH, kCornerRadius, kCornerRadius, kCornerRadius,
                          kCornerRadius, 0, 0, 0xFFFFFF, 1.0);

    const double stripH = 90 * s;
    const double stripY = cardH - stripH;
    lines_->clearGraphics();
    lines_->fillRect(QRectF(0, stripY, cardW, 1), ColorSettings::rgb(kLineGrey));
    // The button areas take taps but never show.
    const QColor clear = ColorSettings::rgb(ColorSettings::button_blue, 0.0);
    // Both areas are cleared because the previous alert may have had a different number of
    // buttons, and its rectangles would still take taps.
    yes_->clearGraphics();
    no_->clearGraphics();
    if (Alert::twoButtons) {
        lines_->fillRect(QRectF(cardW / 2, stripY, 1, stripH), ColorSettings::rgb(kLineGrey));
        no_->fillRect(QRectF(0, stripY, cardW / 2, stripH), clear);
        yes_->fillRect(QRectF(cardW / 2, stripY, cardW / 2, stripH), clear);
        no_->setVisible(true);
        noText_->setVisible(true);
    } else {
        yes_->fillRect(QRectF(0, stripY, cardW, stripH), clear);
        no_->setVisible(false);
        noText_->setVisible(false);
    }
    // On a card 640 wide, two buttons put the yes caption at x = 320 in a width of 320; a single
    // button centres it over the full 640.
    const double half = Alert::twoButtons ? cardW / 2 : cardW;
    const double x0 = Alert::twoButtons ? cardW / 2 : 0;
    CreateTextField::action(yesText_, Alert::yesCaption, 32 * s, Align::Center,
                            FontSettings::robotoRegular, half, 0, x0, 0, kCaptionBlue);
    yesText_->setY(stripY + (stripH - yesText_->textHeight()) / 2);
    if (Alert::twoButtons) {
        CreateTextField::action(noText_, Alert::noCaption, 32 * s, Align::Center,
                                FontSettings::robotoRegular, half, 0, 0, 0, kCaptionBlue);
        noText_->setY(stripY + (stripH - noText_->textHeight()) / 2);
    }
}

void AlertDialog::choose(bool yes) {
    // A second tap that arrives after the dialog has hidden itself is dropped here.
    if (!isVisible())
        return;
    // Hiding comes before the callback because the callback may show another alert; hiding
    // afterwards would close that new one.
    setVisible(false);
    Alert::Callback cb;
    // A single button counts as yes. The swap empties the stored callback, so it can't run twice,
    // and the local copy stays alive while it runs even if it shows a new alert that overwrites
    // Alert's fields.
    if (!Alert::twoButtons || yes)
        std::swap(cb, Alert::yesCallback);
    else
        std::swap(cb, Alert::noCallback);
    if (cb)
        cb();
}
