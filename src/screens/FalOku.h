#pragma once

#include "platform/Art.h"
#include "platform/Layer.h"

class FalOkuList;

// The reading view: the interpretation of the record at FAL_ID, composed on the device, with
// the zoom step, close and delete along the bottom.
class FalOku : public platform::Layer {
    Q_OBJECT
public:
    FalOku();

    void initialize() override;
    void disposeTemporarily() override;

    FalOkuList* list() const { return list_; }
    platform::Clip* zoomInIcon() const { return zoomIn_; }
    platform::Clip* zoomOutIcon() const { return zoomOut_; }

protected:
    void build() override;

private:
    void deleteFal();
    void deleteSuccessFal();
    void fontSizeUpdate();

    FalOkuList* list_ = nullptr;
    platform::Clip* zoomIn_ = nullptr;
    platform::Clip* zoomOut_ = nullptr;
};
