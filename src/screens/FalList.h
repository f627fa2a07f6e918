#pragma once

#include "platform/DisplayObject.h"
#include "platform/Event.h"

#include <QPointer>

#include <vector>

namespace platform {
class PointerEvent;
}
class FalListClip;
class PullToRefresh;
class ScrollList;

// What the list tells the home screen, as plain text: "refresh" after a pull released past
// the threshold, an empty text once a tap has chosen an interpreted reading (FAL_ID is set).
class FalListEvent : public platform::Event {
public:
    static constexpr const char* DATA = "falListData";
    static constexpr const char* REFRESH = "refresh";

    explicit FalListEvent(QString text) : Event(QString::fromLatin1(DATA)), text(std::move(text)) {}
    QString text;
};

// The scrolling list of saved readings on the home screen, newest first.
class FalList : public platform::Sprite {
    Q_OBJECT
public:
    // The list's scroll window is width x height from the list's own origin.
    FalList(double width, double height, QGraphicsItem* parent = nullptr);

    // Builds every row anew from User::FAL and shows the list.
    void initialize();
    void disposeTemporarily() { setVisible(false); }

    // The scroll list's pull callback: the indicator follows the pull; a release refreshes.
    void pullToRefreshUpdate(int value, bool released);

    // The rows as built, top first.
    std::vector<FalListClip*> rows() const;
    PullToRefresh* indicator() const { return indicator_; }
    ScrollList* scrollList() const { return scroll_; }
    platform::Sprite* content() const { return content_; }

    static constexpr int MAX_ROWS = 50;
    // The rows drawn beyond the window when the list is built take at most this many screens
    // of pictures, of the six that the pixmap cache holds.
    static constexpr double SCREENS_AHEAD = 2;

private:
    void onTap(const platform::PointerEvent& e);
    // Draws the pictures of the rows in the window and of the next ones below it, as far as
    // SCREENS_AHEAD screens' worth of rows.
    void prepareAhead();

    double width_;
    double height_;
    platform::Sprite* content_ = nullptr;
    platform::Sprite* backing_ = nullptr;
    platform::Sprite* rowsHolder_ = nullptr;
    PullToRefresh* indicator_ = nullptr;
    ScrollList* scroll_ = nullptr;
};
