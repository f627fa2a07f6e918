#pragma once

#include "platform/Art.h"
#include "platform/DisplayObject.h"
#include "platform/TextField.h"

// One reading kind of the menu: its tile, title, description and price. The whole row is
// covered by a transparent hit area named by the row key, so the list tells rows apart by it.
class FalciListClip : public platform::Sprite {
    Q_OBJECT
public:
    struct Row {
        QString title;
        QString description;
        QString price;
        int frame;
        QString key;
    };

    FalciListClip(const Row& row, double width, double height);

    const QString& key() const { return key_; }
    platform::TextField* titleField() const { return title_; }
    platform::TextField* descriptionField() const { return description_; }
    platform::TextField* priceField() const { return price_; }
    platform::Clip* picture() const { return picture_; }

private:
    QString key_;
    platform::Clip* picture_ = nullptr;
    platform::TextField* title_ = nullptr;
    platform::TextField* description_ = nullptr;
    platform::TextField* price_ = nullptr;
};
