#include "net/service/DataReturnEvent.h"

QString DataReturnEvent::toString() const {
    // Target phase is the only phase a client event goes through.
    return QStringLiteral("[phpDataEvent type=\"%1\" bubbles=%2 cancelable=%3 eventPhase=2]")
        .arg(type(), bubbles() ? "true" : "false", cancelable_ ? "true" : "false");
}
