/*
 * Shows one reading on a white panel over a darkened stage, with zoom, close and delete buttons
 * along the bottom. build lays the screen out and leaves the list hidden; initialize fills the
 * list for User::FAL_ID and shows the layer, so it needs build to have run. Taps reach one click
 * handler, which picks the action by the name of the object hit. Close and confirmed delete end in
 * a navigation event; the handlers here do not hide the screen themselves.
 */
#include "screens/FalOku.h"

#include "analytics/AnalyticsHelper.h"
#include "events/NavigationEvent.h"
#include "platform/Stage.h"
#include "screens/FalOkuList.h"
#include "screens/ScreenButton.h"
#include "screens/native/Alert.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "user/User.h"
#include "utils/AppSharedObject.h"
#include "utils/DrawRoundRect.h"

#include <QPointer>

#include <algorithm>

FalOku::FalOku() {
    setName(QStringLiteral("FalOku"));
}

void FalOku::build() {
    // stage() is used unchecked, so the layer must already be on a stage when build runs.
    const double W = stage()->stageWidth();
    const double H = stage()->stageHeight();
    const double s = GeneralSettings::scaleFactor;

    auto* dim = new platform::Sprite;
    dim->setName(QStringLiteral("falOkuDim"));
    dim->fillRect(QRectF(0, 0, W, H), ColorSettings::rgb(0x000000, 0.9));
    addChild(dim);

    // The three buttons share the full width in the design's proportions (140, 300, 200).
    const double u = W / 640;
    // Button widths follow the stage, their height the scale factor: at W = 1280, u is 2 and the
    // widths are 280, 600 and 400.
    const double buttonH = 100 * s;
    const double rowTop = H - GeneralSettings::BOTTOM_HEIGHT - buttonH;

    const double margin = 20 * s;
    // The panel's bottom edge lies at rowTop - margin, which leaves one margin between it and the
    // buttons.
    const QRectF panelRect(margin, margin, W - 2 * margin, rowTop - 2 * margin);
    auto* panel = new platform::Sprite;
    panel->setName(QStringLiteral("falOkuPanel"));
    const double r = 20 * s;
    DrawRoundRect::Action(panel, panelRect.width(), panelRect.height(), r, r, r, r, 0, 0, 0xFFFFFF,
                          1.0);
    panel->setPos(panelRect.topLeft());
    addChild(panel);

    const double pad = 12 * s;
    list_ = new FalOkuList(panelRect.width(), panelRect.height() - 2 * pad);
    list_->setPos(panelRect.left(), panelRect.top() + pad);
    addChild(list_);
    list_->disposeTemporarily();

    auto* zoomButton = new platform::Clip(QStringLiteral("FalOku/buyutec_btn"));
    addChild(zoomButton);
    zoomButton->setWidth(140 * u);
    zoomButton->setHeight(buttonH);
    zoomButton->setPos(0, rowTop);
    // In spite of its name, share_btn is the close button: it is labelled "Kapat" and its tap
    // raises FalReadClose.
    ScreenButton::make(this, QStringLiteral("share_btn"), QStringLiteral("FalOku/share_btn"),
                       QStringLiteral("Kapat"), QRectF(140 * u, rowTop, 300 * u, buttonH), 54 * s);
    // The last button takes whatever is left up to W, so rounding in u cannot leave a gap at the
    // right edge.
    ScreenButton::make(this, QStringLiteral("delete_btn"), QStringLiteral("FalOku/delete_btn"),
                       QStringLiteral("Sil"), QRectF(440 * u, rowTop, W - 440 * u, buttonH),
                       54 * s);

    // The icons let taps through to the button under them.
    auto icon = [&](const QString& symbol) {
        auto* clip = new platform::Clip(symbol);
        clip->setMouseEnabled(false);
        addChild(clip);
        clip->setScaleXY(s);
        clip->setPos((140 * u - clip->width()) / 2, rowTop + (buttonH - clip->height()) / 2);
        return clip;
    };
    zoomIn_ = icon(QStringLiteral("FalOku/zoomInIcon"));
    zoomOut_ = icon(QStringLiteral("FalOku/zoomOutIcon"));
    zoomOut_->setVisible(false);

    addEventListener(platform::PointerEvent::CLICK, [this](platform::Event& e) {
        const QString name = static_cast<platform::PointerEvent&>(e).hitName();
        if (name == QLatin1String("share_btn"))
            raiseNavigation(this, QStringLiteral("FalReadClose"));
        else if (name == QLatin1String("delete_btn"))
            deleteFal();
        else if (name == QLatin1String("buyutec_btn"))
            fontSizeUpdate();
    });
}

void FalOku::initialize() {
    list_->initialize();
    setVisible(true);
    AnalyticsHelper::trackScreenView(QStringLiteral("FalRead"));
}

void FalOku::disposeTemporarily() {
    setVisible(false);
}

void FalOku::deleteFal() {
    // The answer may come after this screen has been destroyed; the QPointer is null by then and
    // the callback does nothing.
    QPointer<FalOku> self(this);
    Alert::showYesNo(QStringLiteral("Uyarı"), QStringLiteral("Silmek istediğinize emin misiniz?"),
                     QStringLiteral("Sil"), QStringLiteral("Vazgeç"), [self] {
                         if (self)
                             self->deleteSuccessFal();
                     });
}

void FalOku::deleteSuccessFal() {
    // With an index outside the list nothing is removed or saved, but the navigation event below
    // is still raised.
    if (User::FAL_ID >= 0 && User::FAL_ID < User::FAL.size()) {
        User::FAL.removeAt(User::FAL_ID);
        AppSharedObject::save(AppSharedObject::user_fal, User::FAL);
    }
    raiseNavigation(this, QStringLiteral("FalReadDeleteClose"));
}

// The visible icon holds the direction of the next step. Starting from 0, taps give 10 and 20,
// where the icons swap, then 10 and 0, where they swap back. The clamps keep each step within 0 to
// 20.
void FalOku::fontSizeUpdate() {
    int& size = FontSettings::LARGE_SIZE;
    if (zoomIn_->isVisible()) {
        size = std::min(20, size + 10);
        if (size >= 20) {
            zoomIn_->setVisible(false);
            zoomOut_->setVisible(true);
        }
    } else {
        size = std::max(0, size - 10);
        if (size <= 0) {
            zoomIn_->setVisible(true);
            zoomOut_->setVisible(false);
        }
    }
    // Clips already built are replaced rather than resized, so the text also returns to its top.
    list_->initialize();
}
