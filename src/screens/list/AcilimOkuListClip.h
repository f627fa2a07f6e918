#pragma once

#include "screens/list/FalOkuParts.h"

#include <QString>

// One card of a spread reading: its position label and face at the left; the position's text,
// the card's name and its upright or reversed meaning at the right.
class AcilimOkuListClip : public FalOkuClip {
    Q_OBJECT
public:
    // The spread is the open record's reading name.
    AcilimOkuListClip(int index, int code, double width, QGraphicsItem* parent = nullptr);

    int clipIndex() const { return index_; }
    int code() const { return code_; }
    platform::TextField* labelField() const { return label_; }
    platform::TextField* positionField() const { return position_; }
    platform::TextField* nameField() const { return name_; }
    platform::TextField* meaningField() const { return meaning_; }

protected:
    double draw() override;

private:
    int index_;
    int code_;
    QString acilim_;
    platform::TextField* label_ = nullptr;
    platform::TextField* position_ = nullptr;
    platform::TextField* name_ = nullptr;
    platform::TextField* meaning_ = nullptr;
};
