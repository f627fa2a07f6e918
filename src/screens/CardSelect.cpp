/*
 * Coordinates three layers under one head band: the list of spreads, the card grid and the
 * confirmation panel. initialize() starts with either the spreads or the grid, and choosing a
 * spread moves on to the grid. The grid reports after each handled tap whether the selection is
 * complete, and that report slides the panel in or hides it. The layers do not call each other;
 * the grid and the spreads speak through dataLoaded events, and what was chosen is read from
 * Card's static fields.
 */
#include "screens/CardSelect.h"

#include "analytics/AnalyticsHelper.h"
#include "events/NavigationEvent.h"
#include "net/service/DataReturnEvent.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "screens/AcilimList.h"
#include "screens/CardBackList.h"
#include "screens/CardConfirmation.h"
#include "screens/native/Alert.h"
#include "settings/GeneralSettings.h"
#include "tarot/Card.h"

namespace {
const QString kLoaded = QString::fromLatin1(DataReturnEvent::DATA_LOADED);
} // namespace

CardSelect::CardSelect() {
    setName(QStringLiteral("CardSelect"));
}

void CardSelect::build() {
    const double s = GeneralSettings::scaleFactor;
    const double W = stage()->stageWidth();
    const double H = stage()->stageHeight();

    head_ = HeadBand::build(this, QStringLiteral("Kart Seç"), HeadBand::Left::Back, false);
    HeadBand::rightArea(head_, QStringLiteral("karistir_btn"),
                        QStringLiteral("CardSelect/karistirIcon"));

    grid_ = new CardBackList(W, H - (100 * s + GeneralSettings::BOTTOM_HEIGHT));
    grid_->setY(head_.height);
    addChild(grid_);
    // Each child is hidden right after it is added, so nothing shows until initialize() picks a
    // mode.
    grid_->disposeTemporarily();
    grid_->addEventListener(kLoaded, [this](platform::Event& e) {
        onGridReport(static_cast<DataReturnEvent&>(e).item);
    });

    spreads_ = new AcilimList(head_.height);
    addChild(spreads_);
    spreads_->disposeTemporarily();
    spreads_->addEventListener(kLoaded, [this](platform::Event&) { onSpreadChosen(); });

    // Added last, so the panel lies above the grid and the spreads.
    confirm_ = new CardConfirmation;
    addChild(confirm_);
    confirm_->disposeTemporarily();

    addEventListener(platform::PointerEvent::CLICK, [this](platform::Event& e) {
        const QString name = static_cast<platform::PointerEvent&>(e).hitName();
        if (name == QLatin1String("back_btn"))
            raiseNavigation(this, QStringLiteral("CardSelectClose"));
        else if (name == QLatin1String("karistir_btn"))
            grid_->shuffle();
    });
}

// The panel is hidden first in both modes, so one left from an earlier visit does not cover the
// new start. Exactly one of the spreads and the grid is then shown.
void CardSelect::initialize(bool spreadMode) {
    confirm_->disposeTemporarily();
    if (spreadMode) {
        HeadBand::setTitle(head_, QStringLiteral("Açılım Seç"));
        grid_->disposeTemporarily();
        spreads_->initialize();
    } else {
        HeadBand::setTitle(head_, QStringLiteral("Kart Seç"));
        spreads_->disposeTemporarily();
        grid_->initialize();
        // The message is raised only for the value 3, and its text names three cards.
        // selectionAcilim picks between the two wordings, and any value but the one compared here
        // gets the second.
        if (Card::card_Back_Background == 3) {
            Alert::show(
                QStringLiteral("Kart Seç"),
                Card::selectionAcilim == QLatin1String("Vuro")
                    ? QStringLiteral("Falcı Vuro'ya göndermek için 3 Tane Kart Seçmelisin.")
                    : QStringLiteral("Falcı Duzovi'e göndermek için 3 Tane Kart Seçmelisin."),
                QStringLiteral("Tamam"));
        }
    }
    setVisible(true);
    // The panel can only come up while this screen is shown; drawn now, its slide-in only
    // blits.
    confirm_->preparePictures();
    AnalyticsHelper::trackScreenView(QStringLiteral("CardSelect"));
}

void CardSelect::disposeTemporarily() {
    spreads_->disposeTemporarily();
    grid_->disposeTemporarily();
    confirm_->disposeTemporarily();
    setVisible(false);
}

// The spread's name and card count are read from Card, so they must be stored before the list
// raises its event. A count of 7 ends the message with "7 Tane Kart Seçmelisin".
void CardSelect::onSpreadChosen() {
    HeadBand::setTitle(head_, QStringLiteral("Kart Seç"));
    spreads_->disposeTemporarily();
    grid_->initialize();
    Alert::show(QStringLiteral("Kart Seç"),
                Card::selectionAcilim + QStringLiteral(" açılımı için ") +
                    QString::number(Card::selectionCardNumber) +
                    QStringLiteral(" Tane Kart Seçmelisin"),
                QStringLiteral("Tamam"));
}

void CardSelect::onGridReport(const QString& result) {
    if (result == QLatin1String("success")) {
        // A tap that leaves the selection complete reports success again; the visible panel then
        // stays put instead of sliding in anew.
        if (confirm_->isVisible())
            return;
        // A slide-in still running from an earlier completion is replaced by this one.
        platform::Tween::killTweensOf(confirm_);
        // Moved down by its own height before it becomes visible, so its top edge starts at the
        // screen's bottom and the panel does not flash at its final place.
        confirm_->setY(confirm_->panelHeight());
        confirm_->initialize();
        platform::Tween::to(confirm_, SLIDE_SECONDS, {{"y", 0.0}}, QEasingCurve::OutSine);
    } else if (result == QLatin1String("error")) {
        if (confirm_->isVisible())
            confirm_->disposeTemporarily();
    }
}
