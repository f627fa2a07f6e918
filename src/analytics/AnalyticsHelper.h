#pragma once

#include <QString>

// Tracking hooks the screens call; the app does no tracking, so they do nothing.
class AnalyticsHelper {
public:
    static void trackStart() {}
    static void trackScreenView(const QString&) {}
    static void trackEvent(const QString&, const QString&) {}
};
