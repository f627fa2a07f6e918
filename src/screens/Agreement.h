#pragma once

#include "platform/Layer.h"

class ScrollList;

// The terms of use, over the card screen: a dimmed overlay with the scrolling terms text and
// "Sözleşmeyi Okudum", which only closes it. Reading the terms changes no state.
class Agreement : public platform::Layer {
    Q_OBJECT
public:
    Agreement();
    // Rebuilds the text from its top and shows the overlay.
    void initialize() override;

    // The terms text; it ships as content/terms.txt.
    static QString sozlesme();

    platform::Sprite* container() const { return container_; }
    ScrollList* scrollList() const { return scrollList_; }

protected:
    void build() override;

private:
    void drawGame();
    void listClear();
    void listLoader();
    void scrolListGuncelle();

    platform::Sprite* container_ = nullptr;
    platform::Sprite* listMc_ = nullptr;
    ScrollList* scrollList_ = nullptr;
    QRectF panel_;
    QRectF window_;
    double contentHeight_ = 0;
};
