#pragma once

#include <QString>

// App-wide configuration: the endpoints and links (settings, overridable from the environment
// as SELVIRA_<NAME>), the device facts and the flags the register answer sets.
class GeneralSettings {
public:
    // Settings.
    inline static QString DOMAIN;
    inline static QString PUSH_NOTIFICATION;
    inline static QString COMMENT_SERVICE;
    inline static QString APPLE_STORE;
    inline static QString ANDROID_STORE;
    // The push service's application id and the support address of the mail link.
    inline static QString PUSH_APP_ID;
    inline static QString SUPPORT_MAIL;

    // Device.
    inline static bool IOS = false;
    inline static bool ANDROID = false;
    inline static double scaleFactor = 0;
    inline static double BOTTOM_HEIGHT = 0;
    inline static QString APP_VERSION;

    // From the register answer.
    inline static bool APP_TESTING = false;
    inline static QString APPLE_VERSION;
    inline static QString ANDROID_VERSION;
    inline static bool RATING_STATUS = false;

    // Run time.
    inline static double KAMPANYA_CREDIT = 0;

    // Built-in values of the settings: the local stand-in services.
    static constexpr const char* DEFAULT_HOST = "http://127.0.0.1:8417";

    // Fills the settings from their built-in values and the environment.
    static void loadSettings();
    // The folder of the local store: SELVIRA_STORE_DIR, else the app's data folder.
    static QString storeDir();
    static void reset();
};
