#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// Differences between the server's date and time texts, taken in the device's time zone.
class TimeUtil {
public:
    // Whole calendar days from d1 to d2 (YYYY-MM-DD); negative when d2 is earlier; NaN when a
    // date cannot be read.
    static double dateControl(const QString& d1, const QString& d2);
    // Whole seconds from d1 t1 to d2 t2, rounded down; NaN when unreadable.
    static double kalanSaniye(const QString& d1, const QString& d2, const QString& t1,
                              const QString& t2);
    // Whether at least `seconds` lie between two times of one day; a last time of "0" passes.
    static bool freeTimeControl(const QString& last, const QString& now, double seconds);

    // The moment of a YYYY-MM-DD date and HH:MM:SS time in local time; each part is read as a
    // number and overflowing parts carry over as a calendar does. A time in a skipped hour moves
    // forward by the gap. Invalid when a part is not a number or a part is missing.
    static QDateTime moment(const QString& date, const QString& time);
    // The same moment in milliseconds since 1970, or nullopt.
    static std::optional<qint64> momentMs(const QString& date, const QString& time);
    // Splits "YYYY-MM-DD HH:MM:SS" at its first blank; false when there is none.
    static bool splitDateTime(const QString& text, QString& date, QString& time);
    // Whether a text is exactly a server date-time, YYYY-MM-DD HH:MM:SS.
    static bool isServerDateTime(const QString& text);
};
