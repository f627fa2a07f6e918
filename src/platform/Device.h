#pragma once

#include <QObject>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace platform {

// What the app asks of the device it runs on.
class Device {
public:
    // The runtime's maker text: contains "iOS" or "Android" on phones.
    static QString manufacturer();
    // The app's version number from the build.
    static QString appVersion();
    // The main screen's visible bounds and the full-screen stage size.
    static QRectF visibleBounds();
    static QSizeF fullScreenSize();
    // Test and desktop overrides.
    static void setManufacturer(const QString& m);
    static void setScreenSize(const QSizeF& s);
};

// Application life cycle: the window's application state on the desktop; tests raise the
// reports themselves.
class Lifecycle : public QObject {
    Q_OBJECT
public:
    static Lifecycle& instance();
    void attachToApplication();

signals:
    void activated();
    void deactivated();
};

// Hands links to the system. Only web, mail and store links are ever opened.
class Links {
public:
    static bool open(const QString& url);
    static bool isAllowed(const QUrl& url);
    // A page in one of these lower-case schemes, naming its host: a web page ("http",
    // "https"), or a page of the phone's app store in the store app's own scheme.
    static bool isPage(const QString& url, const QStringList& schemes);
    // For links that come from a server (campaigns, the own advert): only web pages and app
    // store pages are opened.
    static bool openServerLink(const QString& url);
    // Tests capture opened links instead of reaching the system.
    static void setOpener(std::function<void(const QUrl&)> opener);
};

// A vendor-scoped device id: on the desktop a random id made once per install and kept in the
// app's config folder.
class DeviceIdService {
public:
    static bool isSupported();
    static QString vendorId();
    // Tests: turn the service off, or point it at another folder.
    static void setSupported(bool on);
    static void setStoreDir(const QString& dir);
};

} // namespace platform
