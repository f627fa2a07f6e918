#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// The one persistent key-value store of the app, kept as a JSON file named after the store in
// the app's data folder. Every save writes the whole file through an atomic replace, so a crash
// or a full disk mid-write leaves the previous file whole. A file that is there but could not be
// read is never written over: the run keeps its values in memory and in a side file beside the
// store, and each save tries the file again; once it reads, in this run or a later one, the keys
// saved meanwhile are laid over what it holds.
class AppSharedObject {
public:
    static constexpr const char* NAME = "com.zelmora.selvira";

    inline static const QString user_fal = QStringLiteral("user_fal");
    inline static const QString user_profile = QStringLiteral("user_profile");
    inline static const QString user_sendProfile = QStringLiteral("user_sendProfile");
    inline static const QString user_dailyBonus = QStringLiteral("user_dailyBonus");
    inline static const QString user_reklam = QStringLiteral("user_reklam");
    inline static const QString user_dailyBanner = QStringLiteral("user_dailyBanner");
    inline static const QString user_otherBanner = QStringLiteral("user_otherBanner");

    // Puts the value under the key and writes the store at once. A failed write is not
    // reported; the value stays in memory for the run.
    static void save(const QString& key, const QJsonValue& value);
    // Puts several keys in one write, so no crash can leave some of them without the others.
    static void save(const QJsonObject& values);
    // Saves a value chosen only because the store held none for the key (a first-run default).
    // A file that could not be read and reads later keeps its own value for the key.
    static void saveDefault(const QString& key, const QJsonValue& value);
    // The stored value, or nothing when the key was never written.
    static std::optional<QJsonValue> load(const QString& key);

    // A text under the key; a value of another type counts as absent.
    static std::optional<QString> loadText(const QString& key);
    // A list under the key; a value of another type counts as absent.
    static std::optional<QJsonArray> loadList(const QString& key);

    // The store file; read on first use.
    static QString filePath();
    // Forgets what was read, so the next use reads the file again (tests, a new folder).
    static void reset();
    // Reads a store file's contents; nullopt when it is not a JSON object.
    static std::optional<QJsonObject> parse(const QByteArray& data);
    // The file's readings, then those of the own list that it does not hold yet. A reading is
    // known by the fields it was sent with; its interpreted and opened marks may differ.
    static QJsonArray joinReadings(const QJsonArray& held, const QJsonArray& own);
    // A store file's values with the saved keys laid over them; under "user_fal" the file's
    // readings stay first (joinReadings).
    static QJsonObject joinSaved(const QJsonObject& file, const QJsonObject& saved);
    // Whether the last write reached the disk.
    static bool lastWriteOk();
};
