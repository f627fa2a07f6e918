/*
 * Builds a campaign row completely in the constructor. The button comes first because its width
 * decides where the text wraps; the text's height then sets the band's height, on which the text
 * and the button are centred. The hit area is added last, above everything else, and carries the
 * row's index in its name, which indexOf() turns back into a number.
 */
#include "screens/list/KampanyaListClip.h"

#include "data/Advertisement_db.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include "utils/DrawRoundRect.h"

using platform::Clip;
using platform::Sprite;
using platform::TextField;

namespace {
constexpr unsigned kTextColor = 0x2E1A47;
constexpr unsigned kLineColor = 0xC9C2D3;
constexpr unsigned kLineShade = 0xE3DEEA;
const QString kHitPrefix = QStringLiteral("kampanyaRow");
} // namespace

// The url field doubles as the row's kind. REWARDED shows its own text once an ad is loaded and a
// waiting text until then. A value that matches none of the kinds gives the credit label: a
// callback of "5" reads "+5 Kredi".
QString KampanyaListClip::buttonLabel(const KampanyaRow& row) {
    const QString& kind = row.url;
    if (kind == QLatin1String("RATE") || kind == QLatin1String("SHARE") ||
        kind == QLatin1String("BANNER"))
        return row.btnText;
    if (kind == QLatin1String("REWARDED"))
        return Advertisement_db::REWARDED_LOADED ? row.btnText : QStringLiteral("Yükleniyor");
    return QStringLiteral("+") + row.callback + QStringLiteral(" Kredi");
}

QString KampanyaListClip::hitName(int index) {
    return kHitPrefix + QString::number(index);
}

// "kampanyaRow12" gives 12. The bare prefix or a tail that isn't a number fails in toInt(), and a
// negative number is refused, so -1 can't be mistaken for a row.
int KampanyaListClip::indexOf(const QString& name) {
    if (!name.startsWith(kHitPrefix))
        return -1;
    bool ok = false;
    const int i = name.mid(kHitPrefix.size()).toInt(&ok);
    return ok && i >= 0 ? i : -1;
}

KampanyaListClip::KampanyaListClip(int index, const KampanyaRow& row, double width)
    : index_(index), width_(width) {
    const double s = GeneralSettings::scaleFactor;
    setName(QStringLiteral("KampanyaListClip"));

    button_ = new Clip(QStringLiteral("Kampanya/buy_btn"));
    button_->setScaleXY(s);
    const double pad = 28 * s;
    const double buttonX = width - 22 * s - button_->width();

    // The text wraps before the button; the band grows with it, so long texts stay inside.
    dsc_ = new TextField;
    dsc_->setName(QStringLiteral("dsc_txt"));
    const double textW = buttonX - 24 * s - pad;
    CreateTextField::action(dsc_, row.dsc, 26 * s, CreateTextField::Align::Left,
                            FontSettings::robotoBold, textW, 0, pad, 0, kTextColor, true);
    // With s = 1, a text 40 high beside a button 50 high needs 50 + 56 = 106, so the minimum of
    // 120 applies; a text 100 high gives 156.
    bandHeight_ = std::max(120 * s, std::max(dsc_->boxHeight(), button_->height()) + 2 * pad);

    auto* band = new Sprite;
    band->setName(QStringLiteral("rowBacking"));
    DrawRoundRect::Action(band, width, bandHeight_, 18 * s, 18 * s, 18 * s, 18 * s, 0, 0, 0xFFFFFF,
                          0.94);
    // Both hairlines lie just below the band, outside bandHeight_, and stay one unit thick at
    // every scale.
    band->fillRect(QRectF(12 * s, bandHeight_ + 1, width - 24 * s, 1),
                   ColorSettings::rgb(kLineColor));
    band->fillRect(QRectF(18 * s, bandHeight_ + 2, width - 36 * s, 1),
                   ColorSettings::rgb(kLineShade));
    band->setMouseEnabled(false);
    addChild(band);

    addChild(dsc_);
    dsc_->setY((bandHeight_ - dsc_->boxHeight()) / 2);

    button_->setMouseEnabled(false);
    addChild(button_);
    button_->setPos(buttonX, (bandHeight_ - button_->height()) / 2);

    // A server label longer than the button is set smaller rather than spilling over it.
    label_ = new TextField;
    label_->setName(QStringLiteral("label_txt"));
    addChild(label_);
    const QString label = buttonLabel(row);
    const double room = button_->width() - 20 * s;
    double size = 24 * s;
    // Each pass lays the label out again one step smaller, because its width is known only after
    // layout. The 14 * s limit ends the loop even for a label that still doesn't fit.
    for (;;) {
        CreateTextField::action(label_, label, size, CreateTextField::Align::Center,
                                FontSettings::robotoRegular, room, 0, 0, 0, 0xFFFFFF, false);
        if (label_->textWidth() <= room || size <= 14 * s)
            break;
        size -= 1 * s;
    }
    label_->setPos(button_->x() + (button_->width() - label_->boxWidth()) / 2,
                   button_->y() + (button_->height() - label_->boxHeight()) / 2);

    hit_ = new Sprite;
    hit_->setName(hitName(index));
    addChild(hit_);
    // Gives the hit area its first shape, the band alone, so the row takes taps before a gap is
    // set.
    setGap(0);
}

// Clearing first matters when the gap shrinks: the earlier, taller rectangle would otherwise go on
// taking taps below the row.
void KampanyaListClip::setGap(double gap) {
    hit_->clearGraphics();
    hit_->fillRect(QRectF(0, 0, width_, bandHeight_ + gap), QColor(0, 0, 0, 0));
}
