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
// What the runs saved while the store file could not be read, kept beside it so that a run that
// ends before the file reads again loses nothing.
QString sidePath() {
    return AppSharedObject::filePath() + QStringLiteral(".pending");
}

struct Store {
    bool opened = false;
    // The file is there but could not be read: what it holds is unknown, so it is not written
    // over. Each save tries to read it again; until then the run's values stay in memory.
    bool readOnly = false;
    QJsonObject data;
    // The keys saved while the file could not be read, laid over it once it reads.
    QSet<QString> changed;
    // Keys saved only because the store seemed empty (a first-run default). Once the file
    // reads, its own value for them wins.
    QSet<QString> defaults;
    // The readings the file held when it read again. The run started without them, so its list
    // holds only its own readings; they are kept ahead of it (oldest first) at every save.
    QJsonArray heldFal;
    // A side file is there that the file does not hold yet: it goes once a write has committed.
    bool sidePending = false;
    // The side file is there but could not be read; it is not written over.
    bool sideBlocked = false;
    bool lastWriteOk = true;

    QJsonValue withHeld(const QString& key, const QJsonValue& value) const {
        if (key != AppSharedObject::user_fal || heldFal.isEmpty() || !value.isArray())
            return value;
        return AppSharedObject::joinReadings(heldFal, value.toArray());
    }
    QJsonObject saved() const {
        QJsonObject out;
        for (const QString& key : changed)
            out.insert(key, data.value(key));
        return out;
    }
};

Store& store() {
    static Store s;
    return s;
}

// What a store file holds: an empty store when there is none or it is not a store (that one is
// kept aside for inspection), nullopt when it is there but could not be read.
std::optional<QJsonObject> readFile(const QString& path) {
    QFile f(path);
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

bool writeFile(const QString& path, const QJsonObject& data) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile out(path);
    // Unbuffered, so a full disk fails the write itself: a buffered write that fails only at
    // commit is not caught there, and the cut-off file would replace the good one.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray bytes = QJsonDocument(data).toJson(QJsonDocument::Compact);
    if (out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

bool write() {
    Store& s = store();
    if (s.readOnly) {
        if (!s.sideBlocked && !s.changed.isEmpty())
            writeFile(sidePath(), s.saved());
        return false;
    }
    if (!writeFile(AppSharedObject::filePath(), s.data))
        return false;
    if (s.sidePending && (QFile::remove(sidePath()) || !QFile::exists(sidePath())))
        s.sidePending = false;
    return true;
}

// The file reads: the saved keys over what it holds, the first-run defaults only where it holds
// nothing.
void join(const QJsonObject& file) {
    Store& s = store();
    QJsonObject merged = AppSharedObject::joinSaved(file, s.saved());
    for (const QString& key : std::as_const(s.defaults)) {
        if (!merged.contains(key))
            merged.insert(key, s.data.value(key));
    }
    s.data = merged;
    s.changed.clear();
    s.defaults.clear();
    s.readOnly = false;
    s.sidePending = !s.sideBlocked;
}

// What earlier runs saved while the file could not be read, as if this run had saved it.
void takeSaved(const QJsonObject& side) {
    Store& s = store();
    s.data = side;
    const QStringList keys = side.keys();
    s.changed = QSet<QString>(keys.begin(), keys.end());
}

void open() {
    Store& s = store();
    if (s.opened)
        return;
    s.opened = true;
    s.data = {};
    auto side = readFile(sidePath());
    s.sideBlocked = !side;
    if (side && side->contains(AppSharedObject::user_fal) &&
        !side->value(AppSharedObject::user_fal).isArray())
        side->remove(AppSharedObject::user_fal);
    if (auto obj = readFile(AppSharedObject::filePath())) {
        if (!side || !QFile::exists(sidePath())) {
            s.data = *obj;
            return;
        }
        // An earlier run saved while the file could not be read: its saves join at once.
        takeSaved(*side);
        join(*obj);
        s.lastWriteOk = write();
        return;
    }
    s.readOnly = true;
    qWarning("store could not be read; saves wait until it can be");
    // The saves of earlier runs that could not read it either go on from here.
    if (side)
        takeSaved(*side);
}

void readAgain() {
    Store& s = store();
    const auto obj = readFile(AppSharedObject::filePath());
    if (!obj)
        return;
    const QJsonArray held = obj->value(AppSharedObject::user_fal).toArray();
    join(*obj);
    s.heldFal = held;
}

void put(const QJsonObject& values, bool asDefault) {
    open();
    Store& s = store();
    for (auto it = values.begin(); it != values.end(); ++it) {
        s.data.insert(it.key(), s.withHeld(it.key(), it.value()));
        if (!s.readOnly)
            continue;
        if (!asDefault) {
            s.changed.insert(it.key());
            s.defaults.remove(it.key());
        } else if (!s.changed.contains(it.key())) {
            s.defaults.insert(it.key());
        }
    }
    if (s.readOnly)
        readAgain();
    s.lastWriteOk = write();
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
    put(values, false);
}

void AppSharedObject::saveDefault(const QString& key, const QJsonValue& value) {
    put(QJsonObject{{key, value}}, true);
}

namespace {
// A reading's own fields, without the marks that change after it was sent, so that the same
// reading is known in a list saved later.
QByteArray readingKey(const QJsonValue& record) {
    QJsonObject fixed = record.toObject();
    fixed.remove(QStringLiteral("yorum"));
    fixed.remove(QStringLiteral("okundu"));
    return QJsonDocument(QJsonArray{record.isObject() ? QJsonValue(fixed) : record})
        .toJson(QJsonDocument::Compact);
}
} // namespace

QJsonArray AppSharedObject::joinReadings(const QJsonArray& held, const QJsonArray& own) {
    QSet<QByteArray> known;
    for (const QJsonValue& record : held)
        known.insert(readingKey(record));
    QJsonArray all = held;
    for (const QJsonValue& record : own) {
        if (!known.contains(readingKey(record)))
            all.append(record);
    }
    return all;
}

QJsonObject AppSharedObject::joinSaved(const QJsonObject& file, const QJsonObject& saved) {
    QJsonObject out = file;
    for (auto it = saved.begin(); it != saved.end(); ++it) {
        if (it.key() == user_fal && it.value().isArray())
            out.insert(it.key(),
                       joinReadings(file.value(user_fal).toArray(), it.value().toArray()));
        else
            out.insert(it.key(), it.value());
    }
    return out;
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
