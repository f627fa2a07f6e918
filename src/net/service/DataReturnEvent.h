#pragma once

#include "platform/Event.h"

// What a server client raises: dataSent (before sendData returns, so nobody hears it),
// then exactly one of dataLoaded (with the answer text) or dataError.
class DataReturnEvent : public platform::Event {
public:
    static constexpr const char* DATA_SENT = "dataSent";
    static constexpr const char* DATA_LOADED = "dataLoaded";
    static constexpr const char* DATA_ERROR = "dataError";

    explicit DataReturnEvent(const QString& type, QString item = {}, bool bubbles = false,
                             bool cancelable = false)
        : Event(type, bubbles), item(std::move(item)), cancelable_(cancelable) {}

    QString item;
    bool cancelable() const { return cancelable_; }

    // A copy keeps the type and flags but not the answer.
    DataReturnEvent clone() const { return DataReturnEvent(type(), {}, bubbles(), cancelable_); }
    QString toString() const;

private:
    bool cancelable_;
};
