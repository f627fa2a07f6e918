/*
 * Picks a built-in comment that has not been given yet and keeps the list of given ids in the form
 * exchanged with the server. setCommentRead() fills comment_read from a server field, comment_id()
 * and commentGiven() check against it, and fallar() writes it back as text. Entries keep the type
 * they came with, so comparing goes through entryNumber() and writing through entryText(). The
 * texts come from load(), which reads the files only once.
 */
#include "tarot/Falci.h"

#include "tarot/ContentFile.h"
#include "utils/FormatUtil.h"

#include <cmath>

namespace {

bool isTextEntry(const QVariant& entry) {
    return entry.typeId() == QMetaType::QString;
}

// An entry as the number comment_id compares with; NaN when it names no id. An empty text is
// no id at all, so it must not take comment 0 away.
double entryNumber(const QVariant& entry) {
    if (isTextEntry(entry)) {
        const QString text = entry.toString();
        return text.trimmed().isEmpty() ? FormatUtil::NaN : FormatUtil::number(text);
    }
    bool ok = false;
    const double v = entry.toDouble(&ok);
    return ok ? v : FormatUtil::NaN;
}

} // namespace

bool Falci::load() {
    if (loaded_)
        return complete_;
    loaded_ = true;

    comment = QStringList(COMMENT_COUNT);
    const QStringList files = {QStringLiteral(":/content/comments/000-050.json"),
                               QStringLiteral(":/content/comments/051-100.json")};
    for (const QString& file : files) {
        for (const auto& value : tarot::readContentArray(file)) {
            const QJsonObject o = value.toObject();
            // The default is -1 because 0 is a valid comment id: an entry without an id must not
            // overwrite comment 0.
            const int id = o.value(QLatin1String("id")).toInt(-1);
            if (id < 0 || id >= COMMENT_COUNT) {
                qWarning("comment outside the range in %s: %d", qPrintable(file), id);
                continue;
            }
            comment[id] = o.value(QLatin1String("text")).toString();
        }
    }

    // An empty QString equals a null one, so this finds both ids that were never filled and
    // entries with an empty text.
    complete_ = !comment.contains(QString());
    if (!complete_)
        qWarning("some built-in comments have no text");
    return complete_;
}

int Falci::comment_id() {
    load();
    const int count = int(comment.size());
    QList<int> candidates;
    candidates.reserve(count);
    for (int id = 0; id < count; ++id) {
        bool given = false;
        for (const QVariant& entry : comment_read) {
            // NaN equals no id, so an entry that names none rules nothing out.
            if (entryNumber(entry) == id) {
                given = true;
                break;
            }
        }
        if (!given)
            candidates.append(id);
    }
    // Reached once all 101 ids have been given; the full list is offered again, so value(0) below
    // has an entry to return.
    if (candidates.isEmpty()) {
        for (int id = 0; id < count; ++id)
            candidates.append(id);
    }
    FormatUtil::randomArraySort(candidates);
    return candidates.value(0);
}

bool Falci::commentGiven(qint64 id) {
    for (const QVariant& entry : comment_read) {
        if (entryNumber(entry) == double(id))
            return true;
    }
    return false;
}

QString Falci::fallar() {
    if (comment_read.isEmpty())
        return QStringLiteral("0");
    QStringList parts;
    parts.reserve(comment_read.size());
    for (const QVariant& entry : comment_read)
        parts.append(entryText(entry));
    return parts.join(QLatin1Char(','));
}

void Falci::setCommentRead(const QString& field) {
    comment_read.clear();
    // Without this return, "0" would become an entry that rules out comment 0.
    if (field == QLatin1String("0"))
        return;
    // Empty parts stay: they count towards the ten that send a reading to the comment service,
    // and "fallar" gives the server back the field as it sent it.
    for (const QString& part : field.split(QLatin1Char(',')))
        comment_read.append(part);
}

void Falci::removeLastRead() {
    if (!comment_read.isEmpty())
        comment_read.removeLast();
}

QString Falci::commentText(int id) {
    load();
    return comment.value(id);
}

QString Falci::entryText(const QVariant& entry) {
    switch (entry.typeId()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
        // Integers are printed from their 64-bit value, not through double, which is exact only up
        // to 2^53.
        return QString::number(entry.toLongLong());
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return QString::number(entry.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return FormatUtil::numberText(entry.toDouble());
    default:
        return entry.toString();
    }
}
