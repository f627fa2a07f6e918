#pragma once

#include "Main.h"
#include "StartProject.h"
#include "support/Fakes.h"
#include "support/Harness.h"

#include "standin_server.h"

#include <QJsonArray>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace testing_support {

// The whole app in an offscreen scene: the real Main and StartProject, the in-process stand-in
// services over loopback, a real store file in a temporary folder, a manual clock, fake push
// and adverts, and captured links.
class AppHarness {
public:
    explicit AppHarness(QSizeF screen = QSizeF(640, 1136));
    ~AppHarness();

    // Starts the app; it registers at once. Call after preparing the store and the server.
    void start();
    // Stops the app (as if it was killed) without touching the store or the server.
    void stop();
    void restart() {
        stop();
        start();
    }

    StartProject* app() const { return main_ ? main_->controller() : nullptr; }
    platform::Stage& stage() { return *stage_; }
    standin::StandinServer& server() { return server_; }
    platform::ManualClock& clock() { return clock_; }
    FakePush& push() { return *push_; }
    FakeAds& ads() { return *ads_; }
    const QList<QUrl>& openedLinks() const { return links_; }
    QString storeDir() const { return dir_.path(); }

    // Waits until the stand-in has seen this many requests of the action (or path).
    bool waitForRequests(const QString& action, int count = 1, int timeoutMs = 5000);
    // The app's requests still open, held ones included.
    static int openRequests();
    // Waits until no request of the app is open (held ones count as open).
    bool settle(int timeoutMs = 5000);
    // Start-up done: the register answer handled and nothing left in flight.
    bool waitStarted(int timeoutMs = 5000);
    // Steps the manual clock, letting answers in between.
    void advance(qint64 ms);

    bool tap(const QString& name) { return testing_support::tap(*stage_, name); }
    // Whether a layer of the controller (by class name) is visible.
    bool visible(const QString& layerName) const;
    QStringList visibleLayers() const;

    // The stored value of a key, read from the file on disk.
    QJsonValue storedValue(const QString& key) const;
    void writeStore(const QJsonObject& data) const;
    // The store of a user who has used the app before: the profile saved and today's bonus
    // and advert seen, so that start-up lands on the home screen.
    void writeReturningUser() const;

    QString shot(const QString& name) { return saveShot(*stage_, name); }

private:
    QTemporaryDir dir_;
    platform::ManualClock clock_;
    standin::StandinServer server_;
    std::unique_ptr<platform::Stage> stage_;
    Main* main_ = nullptr;
    FakePush* push_ = nullptr;
    FakeAds* ads_ = nullptr;
    QList<QUrl> links_;
    QSizeF screen_;
};

// Resets every class-level holder of the app to its launch values.
void resetAppState();

// While it lives, every request of the app trusts the stand-in's own certificate, so that a
// stand-in listening securely can be reached over https.
class TrustStandinCertificate {
public:
    TrustStandinCertificate();
    ~TrustStandinCertificate();

private:
    QSslConfiguration before_;
};

} // namespace testing_support
