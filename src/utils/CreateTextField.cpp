/*
 * Sets up a caller's text label in one pass: a single Align value picks both the text alignment
 * and the auto-size anchor, and the font, color, text, wrapping and box are applied around them.
 */
#include "utils/CreateTextField.h"

#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"

void CreateTextField::action(platform::TextField* field, const QString& text, double size,
                             Align align, const QString& fontName, double width, double /*height*/,
                             double x, double y, unsigned color, bool wrap) {
    if (!field)
        return;
    using platform::TextField;
    const Qt::Alignment a = align == Align::Center  ? Qt::AlignHCenter
                            : align == Align::Right ? Qt::AlignRight
                                                    : Qt::AlignLeft;
    const TextField::AutoSize anchor = align == Align::Center  ? TextField::AutoSize::Center
                                       : align == Align::Right ? TextField::AutoSize::Right
                                                               : TextField::AutoSize::Left;
    // Auto-sizing is off while the font, text, wrapping and width change, and the anchor takes
    // over once they hold their final values.
    field->setAutoSize(TextField::AutoSize::None);
    field->setFont(FontSettings::font(fontName, size));
    field->setAlignment(a);
    field->setColor(ColorSettings::rgb(color));
    field->setText(text);
    field->setMouseEnabled(false);
    field->setWordWrap(wrap);
    field->setBoxWidth(width);
    field->setAutoSize(anchor);
    // Set last, so x and y hold whatever the sizing steps did before.
    field->setPos(x, y);
}
