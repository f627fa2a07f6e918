/*
 * Fills the static settings from the environment, with built-in values as fallback, and chooses
 * the folder for local data. reset() runs loadSettings() again, so it picks up the environment as
 * it is at that moment, and then clears the device facts and flags.
 */
#include "settings/GeneralSettings.h"

#include <QProcessEnvironment>
#include <QStandardPaths>

namespace {
// An empty variable counts as unset, so a setting can't be blanked from the environment.
QString setting(const QProcessEnvironment& env, const char* name, const QString& fallback) {
    const QString v = env.value(QStringLiteral("SELVIRA_") + QLatin1String(name));
    return v.isEmpty() ? fallback : v;
}
} // namespace

void GeneralSettings::loadSettings() {
    const auto env = QProcessEnvironment::systemEnvironment();
    const QString host = QLatin1String(DEFAULT_HOST);
    DOMAIN = setting(env, "DOMAIN", host + "/index.php");
    PUSH_NOTIFICATION = setting(env, "PUSH_NOTIFICATION", host + "/push-notification.php");
    COMMENT_SERVICE = setting(env, "COMMENT_SERVICE", host + "/service/tarot.php");
    APPLE_STORE = setting(env, "APPLE_STORE",
                          QStringLiteral("https://apps.apple.com/tr/app/selvira/id6740000000"));
    ANDROID_STORE =
        setting(env, "ANDROID_STORE", QStringLiteral("market://details?id=com.zelmora.selvira"));
    PUSH_APP_ID =
        setting(env, "PUSH_APP_ID", QStringLiteral("5b1f0c7e-selvira-0000-0000-000000000000"));
    SUPPORT_MAIL = setting(env, "SUPPORT_MAIL", QStringLiteral("destek@zelmora.com"));
}

// The variable is read on every call. The fallback path depends on the application and
// organisation names given to Qt, so those must be set before the first call.
QString GeneralSettings::storeDir() {
    const QString dir = qEnvironmentVariable("SELVIRA_STORE_DIR");
    if (!dir.isEmpty())
        return dir;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void GeneralSettings::reset() {
    loadSettings();
    IOS = ANDROID = false;
    // Row layouts multiply by this factor, so it must be set again before anything is drawn.
    scaleFactor = 0;
    BOTTOM_HEIGHT = 0;
    APP_VERSION.clear();
    APP_TESTING = false;
    APPLE_VERSION.clear();
    ANDROID_VERSION.clear();
    RATING_STATUS = false;
    KAMPANYA_CREDIT = 0;
}
