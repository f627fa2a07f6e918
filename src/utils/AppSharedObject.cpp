#include "utils/AppSharedObject.h"

#include "settings/GeneralSettings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>
#include <QSet>

#include <utility>

namespace {
struct Store {
    bool opened = false;
    // The file is there but could not be read: what it holds is unknown, so it is not written
    // over. Each save tries to read it again; until then the run's values stay in memory.
    bool readOnly = false;
    QJsonObject data;
    // The keys saved while the file could not be read, laid over it once it reads.
    QSet<QString> changed;
    // The readings the file held when it read again. The run started without them, so its list
    // holds only its own readings; they are kept ahead of it (oldest first) at every save.
    QJsonArray heldFal;
    bool lastWriteOk = true;

    QJsonValue withHeld(const QString& key, const QJsonValue& value) const {
        if (key != AppSharedObject::user_fal || heldFal.isEmpty() || !value.isArray())
            return value;
        QJsonArray all = heldFal;
        for (const QJsonValue& record : value.toArray())
            all.append(record);
        return all;
    }
};

Store& store() {
    static Store s;
    return s;
}

// What the store file holds: an empty store when there is none or it is not a store (that one
// is kept aside for inspection), nullopt when it is there but could not be read.
std::optional<QJsonObject> readFile() {
    QFile f(AppSharedObject::filePath());
    if (!f.exists())
        return QJsonObject();
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray raw = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    f.close();
    if (auto obj = AppSharedObject::parse(raw))
        return obj;
    const QString aside =
        f.fileName() + QStringLiteral(".unreadable-") +
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
    if (!QFile::rename(f.fileName(), aside))
        qWarning("store unreadable and could not be moved aside");
    return QJsonObject();
}

void open() {
    Store& s = store();
    if (s.opened)
        return;
    s.opened = true;
    s.data = {};
    if (auto obj = readFile()) {
        s.data = *obj;
        return;
    }
    s.readOnly = true;
    qWarning("store could not be read; saves wait until it can be");
}

void readAgain() {
    Store& s = store();
    const auto obj = readFile();
    if (!obj)
        return;
    QJsonObject merged = *obj;
    s.heldFal = merged.value(AppSharedObject::user_fal).toArray();
    for (const QString& key : std::as_const(s.changed))
        merged.insert(key, s.withHeld(key, s.data.value(key)));
    s.data = merged;
    s.changed.clear();
    s.readOnly = false;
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
    Store& s = store();
    for (auto it = values.begin(); it != values.end(); ++it) {
        s.data.insert(it.key(), s.withHeld(it.key(), it.value()));
        if (s.readOnly)
            s.changed.insert(it.key());
    }
    if (s.readOnly)
        readAgain();
    s.lastWriteOk = write();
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
