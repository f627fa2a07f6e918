#pragma once

#include "screens/list/FalOkuParts.h"

// The daily reading's text: the card's name on a band, its face and its detailed explanation.
class GunlukFalOkuListClip : public FalOkuClip {
    Q_OBJECT
public:
    GunlukFalOkuListClip(int index, int code, double width, QGraphicsItem* parent = nullptr);

    int clipIndex() const { return index_; }
    int code() const { return code_; }
    platform::TextField* nameField() const { return name_; }
    platform::TextField* explanationField() const { return explanation_; }

protected:
    double draw() override;

private:
    int index_;
    int code_;
    platform::TextField* name_ = nullptr;
    platform::TextField* explanation_ = nullptr;
};
