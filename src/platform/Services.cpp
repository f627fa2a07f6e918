/*
 * Holds one push, one ad and one Play service for the whole process, each in its own slot. A
 * getter fills an empty slot with the desktop implementation, so a platform's own service must be
 * set before first use to avoid that.
 */
#include "platform/Services.h"

#include "platform/Device.h"

#include <QCryptographicHash>
#include <QTimer>

namespace platform {

namespace {
std::unique_ptr<PushService>& pushSlot() {
    static std::unique_ptr<PushService> s;
    return s;
}
std::unique_ptr<AdService>& adsSlot() {
    static std::unique_ptr<AdService> s;
    return s;
}
std::unique_ptr<PlayServices>& playSlot() {
    static std::unique_ptr<PlayServices> s;
    return s;
}
} // namespace

// The slot keeps ownership. Setting another service destroys the old one and its pointers, and
// setting null brings the desktop one back on the next call.
PushService* Services::push() {
    if (!pushSlot())
        pushSlot() = std::make_unique<DesktopPushService>();
    return pushSlot().get();
}

AdService* Services::ads() {
    if (!adsSlot())
        adsSlot() = std::make_unique<DesktopAdService>();
    return adsSlot().get();
}

PlayServices* Services::playServices() {
    if (!playSlot())
        playSlot() = std::make_unique<DesktopPlayServices>();
    return playSlot().get();
}

void Services::setPush(std::unique_ptr<PushService> s) {
    pushSlot() = std::move(s);
}
void Services::setAds(std::unique_ptr<AdService> s) {
    adsSlot() = std::move(s);
}
void Services::setPlayServices(std::unique_ptr<PlayServices> s) {
    playSlot() = std::move(s);
}

void DesktopPushService::registerDevice() {
    // The token is derived from the install's id, so it stays the same across runs.
    const QString base =
        DeviceIdService::isSupported() ? DeviceIdService::vendorId() : QStringLiteral("desktop");
    const QString token = QString::fromLatin1(
        QCryptographicHash::hash(("push:" + base).toUtf8(), QCryptographicHash::Sha1).toHex());
    // The signal waits for the event loop, so a caller may connect after registerDevice() returns.
    QTimer::singleShot(0, this, [this, token] { emit registerSuccess(token); });
}

} // namespace platform
