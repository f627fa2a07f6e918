#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace platform {

// Push notifications: what the app asks of the hosted push service.
class PushService : public QObject {
    Q_OBJECT
public:
    enum class Authorisation { Authorised, NotDetermined, Denied, Unknown };

    virtual bool isSupported() const = 0;
    // Configures the service with its application id; notifications are shown by the system,
    // also while the app is in front.
    virtual void setup(const QString& appId, bool showWhileActive) = 0;
    virtual Authorisation authorisationStatus() const = 0;
    virtual void requestAuthorisation() = 0;
    virtual void registerDevice() = 0;

signals:
    void authorisationChanged();
    // The service's token of this device (not the platform's raw device token).
    void registerSuccess(const QString& token);
    void notificationReceived(const QString& message);
    void notificationSelected(const QString& message);
};

// One advert, interstitial or rewarded video. Each load carries a number the app chooses, and
// its report hands that number back: a load may still report after the app has given up on it
// and started another.
class Advert : public QObject {
    Q_OBJECT
public:
    virtual void load(const QString& unitId, int loadId) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    virtual QString unitId() const = 0;

signals:
    void loaded(int loadId);
    void error(int loadId, const QString& reason);
    void opened();
    void closed();
    void leftApplication();
    void videoStarted();
    void reward(const QString& kind, double amount);
};

class AdService : public QObject {
    Q_OBJECT
public:
    virtual bool isSupported() const = 0;
    // The name of the implementation, "Android" on Android phones.
    virtual QString implementation() const = 0;
    virtual void initialise(const QString& accountId) = 0;
    virtual bool supportsInterstitial() const = 0;
    virtual bool supportsRewarded() const = 0;
    // New advert objects, owned by the caller; nullptr where the kind is not available.
    virtual Advert* createInterstitial(const QString& unitId) = 0;
    virtual Advert* createRewarded() = 0;
};

class PlayServices {
public:
    enum class Result { Success, ServiceMissing, UpdateRequired, Disabled, Invalid };
    virtual ~PlayServices() = default;
    virtual Result check() = 0;
    virtual bool isUserRecoverable(Result r) const = 0;
    virtual void showRepairDialog(Result r) = 0;
};

// The services in use. The desktop build gets stand-ins; tests install fakes.
class Services {
public:
    static PushService* push();
    static AdService* ads();
    static PlayServices* playServices();

    // Takes ownership; nullptr restores the desktop stand-in.
    static void setPush(std::unique_ptr<PushService> s);
    static void setAds(std::unique_ptr<AdService> s);
    static void setPlayServices(std::unique_ptr<PlayServices> s);
};

// Desktop stand-ins: push authorised with a token made for this install; no adverts; play
// services present.
class DesktopPushService final : public PushService {
    Q_OBJECT
public:
    bool isSupported() const override { return true; }
    void setup(const QString&, bool) override {}
    Authorisation authorisationStatus() const override { return Authorisation::Authorised; }
    void requestAuthorisation() override {}
    void registerDevice() override;
};

class DesktopAdService final : public AdService {
    Q_OBJECT
public:
    bool isSupported() const override { return false; }
    QString implementation() const override { return QStringLiteral("Desktop"); }
    void initialise(const QString&) override {}
    bool supportsInterstitial() const override { return false; }
    bool supportsRewarded() const override { return false; }
    Advert* createInterstitial(const QString&) override { return nullptr; }
    Advert* createRewarded() override { return nullptr; }
};

class DesktopPlayServices final : public PlayServices {
public:
    Result check() override { return Result::Success; }
    bool isUserRecoverable(Result) const override { return false; }
    void showRepairDialog(Result) override {}
};

} // namespace platform
