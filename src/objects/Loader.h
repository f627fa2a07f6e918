#pragma once

#include "platform/Art.h"
#include "platform/Layer.h"
#include "platform/TextField.h"

#include <optional>

// The busy overlay: a backdrop that takes every tap, a spinner and a message.
class Loader : public platform::Layer {
    Q_OBJECT
public:
    Loader();

    // Shows the overlay. No message gives "Lütfen bekleyiniz."; the spinner shows unless a
    // spinner flag other than "1" is given.
    void initialize(std::optional<QString> message, std::optional<QString> spinner = {});
    void initialize() override { initialize(std::nullopt, std::nullopt); }
    void disposeTemporarily() override;

    platform::TextField* messageField() const { return message_; }
    platform::DisplayObject* spinner() const { return spinnerHolder_; }

protected:
    void build() override;

private:
    platform::Clip* bg_ = nullptr;
    platform::Sprite* spinnerHolder_ = nullptr;
    platform::Clip* spinner_ = nullptr;
    platform::TextField* message_ = nullptr;
    platform::ListenerId frameListener_ = 0;
};
