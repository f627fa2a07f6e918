/*
 * Draws the head band that screens share and hands back its parts. build creates the band, then
 * the title, balance label and left icon inside it, and later calls to setTitle or setCredit lay
 * out the text again from the same Parts. Those methods read the width from the band itself, so
 * the band must have been filled before they run. Tap areas carry only a name; the screens compare
 * that name in their own click handlers.
 */
#include "screens/HeadBand.h"

#include "platform/Stage.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"

using platform::Sprite;

namespace {
// Off the stage the width falls back to 640 design units, which is 1280 at a scale of 2.
double stageWidth(Sprite* screen) {
    auto* st = screen->stage();
    return st ? st->stageWidth() : 640 * GeneralSettings::scaleFactor;
}
} // namespace

HeadBand::Parts HeadBand::build(Sprite* screen, const QString& title, Left left, bool showCredit) {
    const double s = GeneralSettings::scaleFactor;
    const double W = stageWidth(screen);
    const double H = 100 * s;
    Parts p;
    // The extra 1 is the line under the band, which is not scaled: at scale 2 the band is 200
    // high, the line lies at 200 and the content starts at 201.
    p.height = H + 1;
    p.band = new Sprite;
    p.band->setName(QStringLiteral("head"));
    p.band->fillRect(QRectF(0, 0, W, H), ColorSettings::rgb(0xFFFFFF));
    p.band->fillRect(QRectF(0, H, W, 1), ColorSettings::rgb(LINE_COLOR));
    screen->addChild(p.band);

    p.title = new platform::TextField;
    p.title->setName(QStringLiteral("title_txt"));
    p.band->addChild(p.title);
    setTitle(p, title);

    if (showCredit) {
        p.credit = new platform::TextField;
        p.credit->setName(QStringLiteral("credit_txt"));
        p.band->addChild(p.credit);
        // Until the screen sets a balance, the label shows just " $".
        setCredit(p, QString());
    }

    if (left != Left::None) {
        const QString symbol =
            left == Left::Back ? QStringLiteral("Head/backIcon") : QStringLiteral("Head/helpIcon");
        p.icon = new platform::Clip(symbol);
        p.icon->setMouseEnabled(false);
        p.band->addChild(p.icon);
        p.icon->setScaleXY(s);
        p.icon->setPos(20 * s, (H - p.icon->height()) / 2);
        p.leftArea = new Sprite;
        p.leftArea->setName(left == Left::Back ? QStringLiteral("back_btn")
                                               : QStringLiteral("help_btn"));
        // The area reaches from the band's left edge to 40 units past the icon. An icon 30 wide at
        // scale 1 gives an area of 90. The icon itself ignores the mouse, so the hit name is the
        // area's.
        p.leftArea->fillRect(QRectF(0, 0, 20 * s + p.icon->width() + 40 * s, H),
                             QColor(0, 0, 0, 0));
        p.band->addChild(p.leftArea);
    }
    return p;
}

void HeadBand::setTitle(const Parts& p, const QString& title) {
    const double s = GeneralSettings::scaleFactor;
    const double W = p.band->boundingRect().width();
    const double H = 100 * s;
    CreateTextField::action(p.title, title, 70 * s, CreateTextField::Align::Center,
                            FontSettings::signPainter, W, 0, 0, 0, TITLE_COLOR, false);
    // The box size depends on the text just set, so centring has to follow it: a box 400 wide in a
    // band of 640 goes to x = 120.
    p.title->setX((W - p.title->boxWidth()) / 2);
    p.title->setY((H - p.title->boxHeight()) / 2);
}

void HeadBand::setCredit(const Parts& p, const QString& credit) {
    // Heads built without a balance have no label, and the call does nothing.
    if (!p.credit)
        return;
    const double s = GeneralSettings::scaleFactor;
    const double W = p.band->boundingRect().width();
    const double H = 100 * s;
    CreateTextField::action(p.credit, credit + QStringLiteral(" $"), 28 * s,
                            CreateTextField::Align::Right, FontSettings::robotoRegular, 300 * s, 0,
                            0, 0, TITLE_COLOR, false);
    // The right edge stays 10 units from the band's end, so a longer balance grows to the left.
    p.credit->setX(W - 10 * s - p.credit->boxWidth());
    p.credit->setY((H - p.credit->boxHeight()) / 2);
}

Sprite* HeadBand::rightArea(const Parts& p, const QString& name, const QString& iconSymbol) {
    const double s = GeneralSettings::scaleFactor;
    const double W = p.band->boundingRect().width();
    const double H = 100 * s;
    auto* icon = new platform::Clip(iconSymbol);
    icon->setMouseEnabled(false);
    p.band->addChild(icon);
    icon->setScaleXY(s);
    icon->setPos(W - 20 * s - icon->width(), (H - icon->height()) / 2);
    auto* area = new Sprite;
    area->setName(name);
    const double w = 20 * s + icon->width() + 40 * s;
    // The sprite stays at the band's origin and only its rectangle is offset. At scale 1, with W =
    // 640 and an icon 40 wide, the icon starts at 580 and the area covers 540 to 640.
    area->fillRect(QRectF(W - w, 0, w, H), QColor(0, 0, 0, 0));
    p.band->addChild(area);
    // Parts keeps no pointer to this area, so a caller that needs it later must hold on to the
    // result.
    return area;
}
