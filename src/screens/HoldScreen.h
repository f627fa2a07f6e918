#pragma once

#include "platform/Layer.h"
#include "screens/HeadBand.h"

// What the update and maintenance screens share: they cover the whole screen with the backdrop
// picture, keep every tap off the screens below and carry a head band without a back area or a
// balance.
class HoldScreen : public platform::Layer {
    Q_OBJECT
public:
    explicit HoldScreen(const QString& layerName, QString title);

protected:
    // The backdrop and the head band; the content starts at head().height.
    void build() override;
    const HeadBand::Parts& head() const { return head_; }

private:
    QString title_;
    HeadBand::Parts head_;
};
