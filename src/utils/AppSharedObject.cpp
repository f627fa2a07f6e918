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
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return;
    const QByteArray raw = f.readAll();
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
    const QString path = AppSharedObject::filePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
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
    open();
    store().data.insert(key, value);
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
