#pragma once

#include "platform/Art.h"
#include "platform/DisplayObject.h"
#include "platform/TextField.h"

// One card of the grid, face down until drawn. Named after the position it was dealt at
// ("0mc".."77mc"); the shuffle finds it by that name. Its slot number shows exactly while it
// is drawn.
class TarotCardListClip : public platform::Sprite {
    Q_OBJECT
public:
    TarotCardListClip(int index, double columnWidth, int cardId);

    int index() const { return index_; }
    int cardId() const { return cardId_; }
    bool drawn() const;
    double cardHeight() const { return height_; }

    // Draws the card into the lowest empty slot of the selection, or takes it back when drawn.
    // A face-down card with no empty slot left stays as it is.
    void updateData();

    // Draws the back that a drawn card shows, one picture for every card of this size: the tap
    // that draws the first card then only blits it.
    void prepareDrawnBack() { bg2_mc->preparePictures(); }

    static double cardHeightFor(double columnWidth);

private:
    void showDrawn(bool on);

    int index_;
    int cardId_;
    double height_ = 0;
    platform::Clip* bg1_mc = nullptr;
    platform::Clip* bg2_mc = nullptr;
    platform::TextField* my_txt = nullptr;
};
