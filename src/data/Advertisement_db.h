/*
 * Holds the advert state as static members shared by the whole program, so a change made in one
 * place is seen everywhere at once. A new member also needs a line in reset(), or its value
 * survives it.
 */
#pragma once

#include <QString>

// Advert ids and flags from the server, the own advert, the offer's terms and the count of
// countdown credits.
class Advertisement_db {
public:
    inline static QString ACCOUNT_ID;
    inline static QString ANDROID_BANNER;
    inline static QString ANDROID_INTERSITIAL;
    inline static QString IOS_BANNER;
    inline static QString IOS_INTERSITIAL;
    inline static QString ANDROID_REWARDED;
    inline static QString IOS_REWARDED;
    inline static QString admob_adUnitId_interstitial;
    inline static bool REWARDED_LOADED = false;
    inline static bool CLICK_BANNER = false;
    // Compared with a draw from 0 to 9, so 0 means never.
    inline static double INBOX_SHOW_BANNER = 0;
    // Empty means there is no own advert to show.
    inline static QString MY_ADS_IMG;
    inline static QString MY_ADS_URL;
    inline static QString MY_ADS_DATE;
    inline static double BANNER_COUNT = 0;
    inline static double BANNER_PRICE = 0;
    inline static double BANNER_TIME = 0;
    inline static QString BANNER_MSG;
    inline static double BANNER_TKK = 0;
    inline static QString MY_BANNER_DATE;
    inline static double bannerClickCount = 0;

    static void reset();
};
