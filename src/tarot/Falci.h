#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The built-in reader comments, by comment id 0..100, and the ids this device has already been
// given.
class Falci {
public:
    // Filled by load(); commentText() and comment_id() load on first use.
    inline static QStringList comment;
    // In the order given. Ids from the register answer are texts, ids added in the run are
    // numbers; both kinds stay as they came, so that "fallar" sends the server's own texts back
    // unchanged ("05" stays "05").
    inline static QList<QVariant> comment_read;

    static constexpr int COMMENT_COUNT = 101;

    // Reads the shipped comments once; comment has its 101 entries afterwards even if a file is
    // missing. False when some comment came without a text.
    static bool load();

    // A built-in comment not yet given, at random; all of them once every one has been given.
    // Leaves comment_read as it is: the caller adds the id it uses.
    static int comment_id();
    // Whether this id, compared as a number the way comment_id() reads the entries, was
    // already given: "007" and 7 are the same comment.
    static bool commentGiven(qint64 id);

    // The "fallar" field: the ids joined with ",", "0" when none was given.
    static QString fallar();
    // The register answer's field of given ids: "0" for none, else ids joined with ",".
    static void setCommentRead(const QString& field);
    // Takes back the comment of a reading whose sending failed.
    static void removeLastRead();

    // The text of a built-in comment; empty for an id outside 0..100.
    static QString commentText(int id);
    // An entry of comment_read as text: a number in plain decimal.
    static QString entryText(const QVariant& entry);

    static void reset() { comment_read.clear(); }

private:
    inline static bool loaded_ = false;
    inline static bool complete_ = false;
};
