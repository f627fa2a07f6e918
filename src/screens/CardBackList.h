#pragma once

#include "platform/Layer.h"

#include <vector>

class PullToRefresh;
class ScrollList;
class TarotCardListClip;

// The whole deck face down in random order, six to a row, in a drag list under the head band.
// After each handled tap on a card it raises dataLoaded on itself with "success" when no slot
// of the selection is empty, "error" otherwise.
class CardBackList : public platform::Layer {
    Q_OBJECT
public:
    // height: the grid's window, from its top down to the bottom margin.
    CardBackList(double width, double height);

    // Deals a new grid and shows it; the selection is left alone.
    void initialize() override;
    // Moves every dealt card to a new random slot; cards keep their names and drawn state.
    void shuffle();

    const std::vector<TarotCardListClip*>& clips() const { return clips_; }
    ScrollList* scroller() const { return scroll_; }
    platform::Sprite* content() const { return content_; }
    // Top-left corner of slot i in the content.
    QPointF slotPosition(int i) const;

    static constexpr int COLUMNS = 6;

protected:
    void build() override;

private:
    void deal();
    void onTap(platform::DisplayObject* hit, const QString& name);

    double width_;
    double height_;
    double columnWidth_ = 0;
    double cardHeight_ = 0;
    platform::Sprite* content_ = nullptr;
    PullToRefresh* pull_ = nullptr;
    ScrollList* scroll_ = nullptr;
    std::vector<TarotCardListClip*> clips_;
};
