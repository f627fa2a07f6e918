#pragma once

#include "screens/list/FalOkuParts.h"

// A reader reading: the three cards in columns, a heading with the reader's name and the
// reader's comment. Reads the open record itself.
class FalOkuListClip : public FalOkuClip {
    Q_OBJECT
public:
    explicit FalOkuListClip(double width, QGraphicsItem* parent = nullptr);

    const QList<platform::TextField*>& nameFields() const { return names_; }
    platform::TextField* headingField() const { return heading_; }
    platform::TextField* commentField() const { return comment_; }

    // The comment a reader record shows: its fetched text unless that is "0", else the
    // built-in comment of its commentId.
    static QString commentOf(const QJsonObject& record);

protected:
    double draw() override;

private:
    QList<platform::TextField*> names_;
    platform::TextField* heading_ = nullptr;
    platform::TextField* comment_ = nullptr;
};
