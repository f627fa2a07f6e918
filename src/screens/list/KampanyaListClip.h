#pragma once

#include "data/Kampanya_db.h"
#include "platform/Art.h"
#include "platform/DisplayObject.h"
#include "platform/TextField.h"

// One row of the campaigns screen: the row's text at the left and its button at the right end.
// A transparent hit area named hitName(index) covers the band and the gap below it, so a tap
// anywhere on the row, button or not, counts for the row.
class KampanyaListClip : public platform::Sprite {
    Q_OBJECT
public:
    KampanyaListClip(int index, const KampanyaRow& row, double width);

    int index() const { return index_; }
    double rowWidth() const { return width_; }
    // The band's height; the row's tap area reaches `gap` further down.
    double bandHeight() const { return bandHeight_; }
    void setGap(double gap);

    platform::TextField* textField() const { return dsc_; }
    platform::TextField* labelField() const { return label_; }
    platform::Clip* button() const { return button_; }

    // The button's label for a row, fixed when the row is built.
    static QString buttonLabel(const KampanyaRow& row);
    static QString hitName(int index);
    // The index named by a row's hit area; -1 for any other name.
    static int indexOf(const QString& hitName);

    // Shows and hides the row; the list rebuilds rows rather than updating them.
    void initialize() { setVisible(true); }
    void disposeTemporarily() { setVisible(false); }

private:
    int index_;
    double width_;
    double bandHeight_ = 0;
    platform::Sprite* hit_ = nullptr;
    platform::TextField* dsc_ = nullptr;
    platform::TextField* label_ = nullptr;
    platform::Clip* button_ = nullptr;
};
