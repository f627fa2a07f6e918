/*
 * Replaces the push and advert services with objects that record what the app asks and report back
 * only what a test wants. Public fields set the answers to the app's queries, and the advert's
 * methods emit the signals the app listens to. FakeAds lists the adverts it hands out in order of
 * creation, so a test can pick one and play its course: load, finishLoading, show, open, close.
 */
#pragma once

#include "platform/Services.h"

#include <QList>

namespace testing_support {

// Push service whose authorisation a test decides; registration answers with a fixed token.
class FakePush : public platform::PushService {
    Q_OBJECT
public:
    bool supported = true;
    Authorisation status = Authorisation::Authorised;
    QString token = QStringLiteral("push-token-1");
    QString appId;
    int registrations = 0;

    bool isSupported() const override { return supported; }
    void setup(const QString& id, bool) override { appId = id; }
    Authorisation authorisationStatus() const override { return status; }
    // Asking changes nothing; status stays as the test set it.
    void requestAuthorisation() override {}
    // The signal goes out inside this call, so a directly connected handler runs before it
    // returns. It is sent whatever status says.
    void registerDevice() override {
        ++registrations;
        emit registerSuccess(token);
    }
};

// An advert that does only what the test tells it.
class FakeAdvert : public platform::Advert {
    Q_OBJECT
public:
    QString unit;
    QList<QString> loads; // unit ids of every load
    // Runs parallel to loads: the same index describes the same load.
    QList<int> loadIds;   // the app's number of every load
    int shows = 0;
    bool isLoadedNow = false;

    void load(const QString& u, int id) override {
        loads.append(u);
        loadIds.append(id);
        isLoadedNow = false;
    }
    bool isLoaded() const override { return isLoadedNow; }
    // Only counts. The app hears of an opened advert when the test calls open.
    void show() override { ++shows; }
    QString unitId() const override { return unit; }

    // The reports of a load: the latest one unless told which, counted from 0.
    void finishLoading(qsizetype nth = -1) {
        // Set before the signal, so a handler that asks isLoaded gets true.
        isLoadedNow = true;
        emit loaded(idOf(nth));
    }
    void fail(qsizetype nth = -1) { emit error(idOf(nth), QStringLiteral("no fill")); }
    void open() { emit opened(); }
    void close() {
        // Cleared before the signal, so a handler sees a spent advert and can start the next load
        // from there.
        isLoadedNow = false;
        emit closed();
    }
    void leave() { emit leftApplication(); }
    void rewardWith(double amount) { emit reward(QStringLiteral("coins"), amount); }

private:
    // With loads numbered 7 and 8, the default -1 gives 8 and 0 gives 7. Before any load the
    // answer is 0; otherwise nth must be below the number of loads.
    int idOf(qsizetype nth) const {
        if (loadIds.isEmpty())
            return 0;
        return nth < 0 ? loadIds.last() : loadIds.at(nth);
    }
};

class FakeAds : public platform::AdService {
    Q_OBJECT
public:
    bool supported = true;
    bool interstitials = true;
    bool rewarded = true;
    QString impl = QStringLiteral("Android");
    QString accountId;
    // These pointers do not own the adverts, which are made without a parent; an entry must not be
    // used after its receiver has deleted it.
    QList<FakeAdvert*> interstitialsMade;
    QList<FakeAdvert*> rewardedMade;

    bool isSupported() const override { return supported; }
    QString implementation() const override { return impl; }
    void initialise(const QString& id) override { accountId = id; }
    bool supportsInterstitial() const override { return interstitials; }
    bool supportsRewarded() const override { return rewarded; }
    platform::Advert* createInterstitial(const QString& u) override {
        auto* a = new FakeAdvert;
        a->unit = u;
        interstitialsMade.append(a);
        return a;
    }
    platform::Advert* createRewarded() override {
        auto* a = new FakeAdvert;
        // No unit is given here, so unit stays empty and the requested one shows up in loads.
        rewardedMade.append(a);
        return a;
    }
};

} // namespace testing_support
