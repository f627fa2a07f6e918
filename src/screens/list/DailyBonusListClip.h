#pragma once

#include "platform/Art.h"
#include "platform/DisplayObject.h"
#include "platform/TextField.h"

// One day of the five-day bonus cycle: its picture (or the tick once claimed), the day label
// and the gift. Nothing in the row takes taps.
class DailyBonusListClip : public platform::Sprite {
    Q_OBJECT
public:
    struct Record {
        QString title;
        QString desc; // always empty, not shown
        QString msg;
        unsigned color = 0xFFFFFF;
        int bugun = 0; // 1 on today's row
        int check = 0; // 1 on a day of this cycle already claimed
        int credit = 0;
        int bg = 1; // the day number, also the picture's frame
    };

    static constexpr unsigned CLAIMED_COLOR = 0xCCFFD6;
    static constexpr double ROW_HEIGHT = 130; // design units

    DailyBonusListClip(const Record& record, double width);

    // On today's row: marks the day claimed. Other rows stay as they are.
    void updateCheck();
    void initialize() { setVisible(true); }
    void disposeTemporarily() { setVisible(false); }

    const Record& record() const { return record_; }
    platform::Clip* picture() const { return picture_; }
    platform::Clip* tick() const { return tick_; }
    platform::TextField* titleField() const { return title_; }
    platform::TextField* messageField() const { return msg_; }

private:
    void drawBacking();

    Record record_;
    double width_;
    double height_;
    platform::Sprite* backing_ = nullptr;
    platform::Clip* picture_ = nullptr;
    platform::Clip* tick_ = nullptr;
    platform::TextField* title_ = nullptr;
    platform::TextField* msg_ = nullptr;
};
