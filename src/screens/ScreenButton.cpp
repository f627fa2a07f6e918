/*
 * Assembles a button from a positioned root, a face that fills the rectangle and a centred
 * caption, and returns pointers to all three. The root becomes a child of the given parent, and
 * everything inside it is placed relative to the rectangle's top left corner.
 */
#include "screens/ScreenButton.h"

#include "platform/Art.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "utils/CreateTextField.h"
#include "utils/DrawRoundRect.h"

ScreenButton ScreenButton::make(platform::Sprite* parent, const QString& name,
                                const QString& artSymbol, const QString& caption, QRectF rect,
                                double captionSize) {
    ScreenButton b;
    b.root = new platform::Sprite;
    b.root->setPos(rect.topLeft());
    parent->addChild(b.root);
    if (!artSymbol.isEmpty() && platform::ArtLibrary::instance().has(artSymbol)) {
        auto* clip = new platform::Clip(artSymbol);
        clip->setName(name);
        b.root->addChild(clip);
        // Width and height are set separately, so the art is stretched to the rectangle whatever
        // its own proportions.
        clip->setWidth(rect.width());
        clip->setHeight(rect.height());
        b.face = clip;
    } else {
        auto* fill = new platform::Sprite;
        fill->setName(name);
        DrawRoundRect::Action(fill, rect.width(), rect.height(), 0, 0, 0, 0, 0, 0, 0xC1292E, 1.0);
        b.root->addChild(fill);
        b.face = fill;
    }
    b.caption = new platform::TextField;
    b.root->addChild(b.caption);
    CreateTextField::action(b.caption, caption, captionSize, CreateTextField::Align::Center,
                            FontSettings::signPainter, rect.width(), 0, 0, 0, 0xFFFFFF, false);
    // The box size is known only once the text is set: a 200 wide caption in a 640 wide button
    // lands at x 220.
    b.caption->setPos((rect.width() - b.caption->boxWidth()) / 2,
                      (rect.height() - b.caption->boxHeight()) / 2);
    return b;
}
