#pragma once

#include "platform/DisplayObject.h"

#include <vector>

class KampanyaListClip;
class ScrollList;

// The campaign rows of the campaigns screen, one under another below the head. A tap on a row
// raises a dataLoaded event (not bubbling) whose text is the row's index in Kampanya_db.
class KampanyaList : public platform::Sprite {
    Q_OBJECT
public:
    // The list's window is width x height from the list's own origin.
    KampanyaList(double width, double height);

    // Drops the rows, makes one per campaign row anew, back at the top, and shows the list.
    void initialize();
    void disposeTemporarily() { setVisible(false); }

    std::vector<KampanyaListClip*> rows() const;
    ScrollList* scrollList() const { return scroll_; }
    platform::Sprite* content() const { return content_; }

private:
    void onTap(const QString& hitName);

    double width_;
    double height_;
    platform::Sprite* content_ = nullptr;
    ScrollList* scroll_ = nullptr;
};
