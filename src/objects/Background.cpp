#include "objects/Background.h"

#include "platform/Stage.h"
#include "utils/FormatUtil.h"

Background::Background() {
    setName(QStringLiteral("Background"));
}

void Background::build() {
    bg_ = new platform::Clip(QStringLiteral("Background/bg_mc"));
    addChild(bg_);
    const QSizeF n = bg_->naturalSize();
    if (n.isEmpty())
        return;
    // Cover the screen at the picture's own proportions; overflow goes off the right or bottom.
    const QSizeF cover = FormatUtil::deviceOptions(n.width(), n.height(), stage()->stageWidth(),
                                                   stage()->stageHeight());
    bg_->setWidth(cover.width());
    bg_->setHeight(cover.height());
    bg_->setPos(0, 0);
}
