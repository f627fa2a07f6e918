#pragma once

#include "platform/Layer.h"

#include <QList>

class FalciListClip;
class ScrollList;

// The four reading kinds of the menu in a drag list. A tap on a row reports its key ("Gunluk",
// "Acilim", "Sermin", "Falci") as a dataLoaded event on the list; a tap that ends a drag
// reports nothing.
class FalciList : public platform::Layer {
    Q_OBJECT
public:
    // width, height: the stage area below the head band that the list may use.
    FalciList(double width, double height);

    ScrollList* scroller() const { return scroll_; }
    const QList<FalciListClip*>& rows() const { return rows_; }

protected:
    void build() override;

private:
    void fill();
    void onTap(const QString& name);

    double width_;
    double height_;
    platform::Sprite* content_ = nullptr;
    ScrollList* scroll_ = nullptr;
    QList<FalciListClip*> rows_;
};
