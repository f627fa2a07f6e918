#include "utils/AppSharedObject.h"

#include "settings/GeneralSettings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

namespace {
struct Store {
    bool opened = false;
    // The file is there but could not be read in this run: what it holds is unknown, so it is
    // never written over; the values of the run stay in memory.
    bool readOnly = false;
    QJsonObject data;
    bool lastWriteOk = true;
};

Store& store() {
    static Store s;
    return s;
}

void open() {
    Store& s = store();
    if (s.opened)
        return;
    s.opened = true;
    s.data = {};
    QFile f(AppSharedObject::filePath());
    if (!f.exists())
        return;
    if (!f.open(QIODevice::ReadOnly)) {
        s.readOnly = true;
        qWarning("store could not be opened; nothing is saved in this run");
        return;
    }
    const QByteArray raw = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        s.readOnly = true;
        qWarning("store could not be read; nothing is saved in this run");
        return;
    }
    f.close();
    if (auto obj = AppSharedObject::parse(raw)) {
        s.data = *obj;
        return;
    }
    // Keep an unreadable store for inspection rather than overwrite it on the next save.
    const QString aside =
        f.fileName() + QStringLiteral(".unreadable-") +
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
    if (!QFile::rename(f.fileName(), aside))
        qWarning("store unreadable and could not be moved aside");
}

bool write() {
    if (store().readOnly)
        return false;
    const QString path = AppSharedObject::filePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile out(path);
    // Unbuffered, so a full disk fails the write itself: a buffered write that fails only at
    // commit is not caught there, and the cut-off file would replace the good one.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray bytes = QJsonDocument(store().data).toJson(QJsonDocument::Compact);
    if (out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}
} // namespace

QString AppSharedObject::filePath() {
    return GeneralSettings::storeDir() + QLatin1Char('/') + QLatin1String(NAME) +
           QStringLiteral(".json");
}

std::optional<QJsonObject> AppSharedObject::parse(const QByteArray& data) {
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(data, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

void AppSharedObject::save(const QString& key, const QJsonValue& value) {
    save(QJsonObject{{key, value}});
}

void AppSharedObject::save(const QJsonObject& values) {
    open();
    for (auto it = values.begin(); it != values.end(); ++it)
        store().data.insert(it.key(), it.value());
    store().lastWriteOk = write();
}

std::optional<QJsonValue> AppSharedObject::load(const QString& key) {
    open();
    const auto it = store().data.constFind(key);
    if (it == store().data.constEnd())
        return std::nullopt;
    return it.value();
}

std::optional<QString> AppSharedObject::loadText(const QString& key) {
    const auto v = load(key);
    if (!v || !v->isString())
        return std::nullopt;
    return v->toString();
}

std::optional<QJsonArray> AppSharedObject::loadList(const QString& key) {
    const auto v = load(key);
    if (!v || !v->isArray())
        return std::nullopt;
    return v->toArray();
}

void AppSharedObject::reset() {
    store() = Store{};
}

bool AppSharedObject::lastWriteOk() {
    return store().lastWriteOk;
}
