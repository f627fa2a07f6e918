/*
 * Answers what the app asks of its device and hands links to the system. Overrides held in
 * file-level variables are looked at before the real platform. Links are filtered by scheme first:
 * open takes web, mail and store links, while openServerLink also demands a host and leaves mail
 * out. Lifecycle turns Qt's application states into two signals once it has been attached.
 */
#include "platform/Device.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUuid>

#include <optional>

#ifndef SELVIRA_VERSION
#define SELVIRA_VERSION "0.0.0"
#endif

namespace platform {

namespace {
std::optional<QString> g_manufacturer;
std::optional<QSizeF> g_screen;
std::function<void(const QUrl&)> g_opener;
bool g_idSupported = true;
QString g_idDir;
} // namespace

QString Device::manufacturer() {
    if (g_manufacturer)
        return *g_manufacturer;
#if defined(Q_OS_IOS)
    return QStringLiteral("Apple iOS");
#elif defined(Q_OS_ANDROID)
    return QStringLiteral("Android Linux");
#else
    return QStringLiteral("Desktop ") + QSysInfo::prettyProductName();
#endif
}

QString Device::appVersion() {
    return QStringLiteral(SELVIRA_VERSION);
}

QRectF Device::visibleBounds() {
    if (g_screen)
        return QRectF(QPointF(0, 0), *g_screen);
    if (auto* s = QGuiApplication::primaryScreen())
        return s->availableGeometry();
    return QRectF(0, 0, 640, 1136);
}

QSizeF Device::fullScreenSize() {
    if (g_screen)
        return *g_screen;
    if (auto* s = QGuiApplication::primaryScreen())
        return s->size();
    return QSizeF(640, 1136);
}

// An empty text removes the override, so manufacturer() reports the platform again; setScreenSize
// has no such value.
void Device::setManufacturer(const QString& m) {
    g_manufacturer = m.isEmpty() ? std::nullopt : std::optional<QString>(m);
}
void Device::setScreenSize(const QSizeF& s) {
    g_screen = s;
}

Lifecycle& Lifecycle::instance() {
    static Lifecycle l;
    return l;
}

// Needs an existing QGuiApplication, otherwise nothing is connected. Each call adds a connection,
// so a second one would double every signal.
void Lifecycle::attachToApplication() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        // Three states count as deactivated, so going from inactive to suspended emits the signal
        // twice in a row; receivers must bear repeats.
        if (s == Qt::ApplicationActive)
            emit activated();
        else if (s == Qt::ApplicationInactive || s == Qt::ApplicationSuspended ||
                 s == Qt::ApplicationHidden)
            emit deactivated();
    });
}

namespace {
// The App Store's and Google Play's own links.
const QStringList& storeSchemes() {
    static const QStringList schemes = {"itms-apps", "market"};
    return schemes;
}
} // namespace

bool Links::isAllowed(const QUrl& url) {
    static const QStringList schemes = QStringList{"http", "https", "mailto"} + storeSchemes();
    return url.isValid() && schemes.contains(url.scheme().toLower());
}

bool Links::open(const QString& text) {
    const QUrl url(text, QUrl::TolerantMode);
    if (!isAllowed(url))
        return false;
    // With an opener set, the result says only that the link was allowed and passed on.
    if (g_opener) {
        g_opener(url);
        return true;
    }
    return QDesktopServices::openUrl(url);
}

bool Links::isPage(const QString& text, const QStringList& schemes) {
    // Read as a browser reads an address: a blank or another character that needs it is
    // percent-encoded rather than refusing the link.
    const QUrl url(text, QUrl::TolerantMode);
    return url.isValid() && !url.host().isEmpty() && schemes.contains(url.scheme().toLower());
}

bool Links::openServerLink(const QString& text) {
    static const QStringList schemes = QStringList{"http", "https"} + storeSchemes();
    return isPage(text, schemes) && open(text);
}

void Links::setOpener(std::function<void(const QUrl&)> opener) {
    g_opener = std::move(opener);
}

bool DeviceIdService::isSupported() {
    return g_idSupported;
}
void DeviceIdService::setSupported(bool on) {
    g_idSupported = on;
}
void DeviceIdService::setStoreDir(const QString& dir) {
    g_idDir = dir;
}

QString DeviceIdService::vendorId() {
    const QString dir = g_idDir.isEmpty()
                            ? QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                            : g_idDir;
    const QString path = dir + QStringLiteral("/device-id");
    QFile in(path);
    if (in.open(QIODevice::ReadOnly)) {
        const QString id = QString::fromLatin1(in.readAll()).trimmed();
        // A missing, empty or damaged file does not parse as a UUID and leads to a new id below,
        // which replaces it.
        if (!QUuid::fromString(id).isNull())
            return id;
    }
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    QDir().mkpath(dir);
    // QSaveFile swaps the file in at commit, so an interrupted write leaves no half-written id. If
    // saving fails the id is still returned, but the next call makes another.
    QSaveFile out(path);
    if (out.open(QIODevice::WriteOnly)) {
        out.write(id.toLatin1());
        out.commit();
    }
    return id;
}

} // namespace platform
