#pragma once

#include "platform/DisplayObject.h"

#include <vector>

class FalOkuClip;
class ScrollList;

// The scrolling text of the reading view: the clips of the open record stacked in a window of
// width x height from the list's own origin.
class FalOkuList : public platform::Sprite {
    Q_OBJECT
public:
    FalOkuList(double width, double height, QGraphicsItem* parent = nullptr);

    // Builds the text of the record at FAL_ID from the top and shows it; marks the record
    // opened and saves the list.
    void initialize();
    void disposeTemporarily() { setVisible(false); }

    std::vector<FalOkuClip*> clips() const;
    platform::Sprite* content() const { return content_; }
    ScrollList* scrollList() const { return scroll_; }
    double contentHeight() const { return contentHeight_; }

    static constexpr double GAP = 10;   // between clips, design units
    static constexpr double INSET = 16; // clips from the window's sides, design units

private:
    void listClear();
    void listLoader();

    double width_;
    double height_;
    double contentHeight_ = 0;
    platform::Sprite* content_ = nullptr;
    platform::Sprite* backing_ = nullptr;
    platform::Sprite* clipsHolder_ = nullptr;
    ScrollList* scroll_ = nullptr;
};
