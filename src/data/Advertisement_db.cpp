/*
 * Puts the whole advert state back to its declared defaults: empty texts, false flags and zero
 * numbers.
 */
#include "data/Advertisement_db.h"

void Advertisement_db::reset() {
    ACCOUNT_ID.clear();
    ANDROID_BANNER.clear();
    ANDROID_INTERSITIAL.clear();
    IOS_BANNER.clear();
    IOS_INTERSITIAL.clear();
    ANDROID_REWARDED.clear();
    IOS_REWARDED.clear();
    admob_adUnitId_interstitial.clear();
    REWARDED_LOADED = false;
    CLICK_BANNER = false;
    INBOX_SHOW_BANNER = 0;
    MY_ADS_IMG.clear();
    MY_ADS_URL.clear();
    // Without a date, reklamStart() may show an own advert again today.
    MY_ADS_DATE.clear();
    BANNER_COUNT = BANNER_PRICE = BANNER_TIME = 0;
    BANNER_MSG.clear();
    BANNER_TKK = 0;
    MY_BANNER_DATE.clear();
    bannerClickCount = 0;
}
