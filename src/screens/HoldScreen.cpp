#include "screens/HoldScreen.h"

#include "platform/Art.h"
#include "platform/Stage.h"
#include "utils/FormatUtil.h"

HoldScreen::HoldScreen(const QString& layerName, QString title) : title_(std::move(title)) {
    setName(layerName);
}

void HoldScreen::build() {
    const double W = stage()->stageWidth();
    const double H = stage()->stageHeight();

    auto* backing = new platform::Sprite;
    backing->setName(name() + QStringLiteral("Backing"));
    backing->fillRect(QRectF(0, 0, W, H), QColor(0xF7, 0xF3, 0xFA));
    addChild(backing);
    auto* picture = new platform::Clip(QStringLiteral("Background/bg_mc"));
    picture->setMouseEnabled(false);
    addChild(picture);
    const QSizeF n = picture->naturalSize();
    if (!n.isEmpty()) {
        const QSizeF cover = FormatUtil::deviceOptions(n.width(), n.height(), W, H);
        picture->setWidth(cover.width());
        picture->setHeight(cover.height());
    }

    head_ = HeadBand::build(this, title_, HeadBand::Left::None, false);
}
