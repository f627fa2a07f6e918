#pragma once

#include "platform/Art.h"
#include "platform/DisplayObject.h"
#include "platform/TextField.h"

// One spread of the spread list. A tap anywhere on it raises dataLoaded on the row with its
// key ("ask", "para", "dilek", "psikolojik", "kariyer").
class AcilimListClip : public platform::Sprite {
    Q_OBJECT
public:
    struct Row {
        QString title;
        QString description;
        int frame;
        QString key;
    };

    AcilimListClip(const Row& row, double width, double height);

    const QString& key() const { return key_; }
    platform::TextField* titleField() const { return title_; }
    platform::TextField* descriptionField() const { return description_; }

private:
    QString key_;
    platform::TextField* title_ = nullptr;
    platform::TextField* description_ = nullptr;
};
