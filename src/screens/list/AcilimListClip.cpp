/*
 * Lays out one row with an icon at the left, an arrow at the right and two texts in the space
 * between. Everything is built in the constructor from the given size, so a row of another size
 * has to be a new object. A transparent sprite over the whole row carries the key as its name, and
 * a click is passed on as a DATA_LOADED event with the same key.
 */
#include "screens/list/AcilimListClip.h"

#include "net/service/DataReturnEvent.h"
#include "platform/Stage.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"

using platform::Clip;
using platform::Sprite;
using platform::TextField;

AcilimListClip::AcilimListClip(const Row& row, double width, double height) : key_(row.key) {
    const double s = GeneralSettings::scaleFactor;
    setName(QStringLiteral("AcilimListClip"));

    auto* backing = new Sprite;
    backing->setName(QStringLiteral("rowBacking"));
    backing->setMouseEnabled(false);
    backing->fillRect(QRectF(0, 0, width, height), ColorSettings::rgb(0xFFFFFF, 0.5));
    // Drawn after the white fill so that it shows as a separator; it stays 1 high at any scale.
    backing->fillRect(QRectF(0, height - 1, width, 1), ColorSettings::rgb(0xC9C2D3));
    addChild(backing);

    auto* icon = new Clip(QStringLiteral("CardSelect/card_mc"));
    icon->gotoAndStop(row.frame);
    icon->setMouseEnabled(false);
    addChild(icon);
    // Rows get short on wide, low screens; the icon never outgrows its row.
    icon->setScaleXY(std::min(s, 0.8 * height / icon->naturalSize().height()));
    // With s 1, a row 100 high and art 200 high, the scale is min(1, 0.4), so the icon is 80 high
    // and sits at y 10.
    icon->setPos(24 * s, (height - icon->height()) / 2);

    auto* arrow = new Clip(QStringLiteral("CardSelect/rightIcon"));
    arrow->setMouseEnabled(false);
    addChild(arrow);
    arrow->setScaleXY(s);
    arrow->setPos(width - 28 * s - arrow->width(), (height - arrow->height()) / 2);

    const double textX = icon->x() + icon->width() + 24 * s;
    // What remains between icon and arrow after a gap of 24 * s on the left and 20 * s on the
    // right.
    const double textW = arrow->x() - 20 * s - textX;
    title_ = new TextField;
    title_->setName(QStringLiteral("title_txt"));
    addChild(title_);
    CreateTextField::action(title_, row.title, 32 * s, CreateTextField::Align::Left,
                            FontSettings::robotoBold, textW, 0, textX, 0, 0x2E1A47, false);
    // The title's bottom edge is fixed 4 * s above the middle, so a higher box grows upwards, away
    // from the description.
    title_->setY(height / 2 - 4 * s - title_->boxHeight());

    description_ = new TextField;
    description_->setName(QStringLiteral("description_txt"));
    addChild(description_);
    CreateTextField::action(description_, row.description, 22 * s, CreateTextField::Align::Left,
                            FontSettings::robotoThin, textW, 0, textX, height / 2 + 4 * s, 0x3F3550,
                            true);

    // Added last so that it lies in front of the texts.
    auto* hit = new Sprite;
    hit->setName(row.key);
    hit->fillRect(QRectF(0, 0, width, height), QColor(0, 0, 0, 0));
    addChild(hit);

    addEventListener(platform::PointerEvent::CLICK, [this](platform::Event&) {
        DataReturnEvent report(QString::fromLatin1(DataReturnEvent::DATA_LOADED), key_);
        dispatchEvent(report);
    });
}
