#pragma once

#include "platform/Art.h"
#include "platform/Layer.h"
#include "screens/HeadBand.h"

#include <array>

class FalList;

// The home screen: the balance, the saved readings (or hints while there are none) and the
// ways to a new reading, free credits and help. Also the splash while the app starts.
class Welcome : public platform::Layer {
    Q_OBJECT
public:
    Welcome();

    // Redraws the balance and the list or hints, hides the splash and shows the screen.
    void initialize() override;
    // Shows the home screen with its splash picture in front.
    void loadInit();

    FalList* falList() const { return falList_; }
    platform::Clip* splash() const { return splash_; }
    bool splashShown() const { return splash_ && splash_->isVisible(); }
    const HeadBand::Parts& head() const { return head_; }
    // krediTips, falListTips, bedavaKrediTips, falTips.
    const std::array<platform::Clip*, 4>& hints() const { return hints_; }

protected:
    void build() override;

private:
    void onTap(const QString& name);
    void onListData(const QString& text);
    void refreshList();
    void showHints(bool on);

    HeadBand::Parts head_;
    FalList* falList_ = nullptr;
    platform::Clip* splash_ = nullptr;
    std::array<platform::Clip*, 4> hints_{};
};
