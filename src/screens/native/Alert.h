#pragma once

#include <QString>

#include <functional>

class AlertDialog;

// Every pop-up of the app goes through here. A new alert replaces a shown one, whose callbacks
// then never run; a callback runs after the dialog has hidden itself, at most once.
class Alert {
public:
    using Callback = std::function<void()>;

    static void show(const QString& title, const QString& message, const QString& caption,
                     Callback callback = {});
    static void showYesNo(const QString& title, const QString& message, const QString& yes,
                          const QString& no, Callback yesCallback = {}, Callback noCallback = {});

    inline static bool twoButtons = false;
    inline static QString title;
    inline static QString message;
    inline static QString yesCaption;
    inline static QString noCaption;
    inline static Callback yesCallback;
    inline static Callback noCallback;
    inline static AlertDialog* dialog = nullptr;

    static void reset();
};
