#pragma once

#include "net/service/DataReturnEvent.h"

#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPair>
#include <QPointer>

// One form post to a web service: made per request and dropped by the caller; the listeners
// run when the answer comes. It leaves once: never resent, not even by the HTTP stack, and
// always on a connection of its own. A 307 or 308 sends the same form on to the new place, up
// to kMaxRedirects times and never from https down to http. A request that has not finished
// within the transfer time limit fails; the hops of a moved post share that one limit.
class PhpData : public QObject, public platform::EventDispatcher {
    Q_OBJECT
public:
    using Pairs = QList<QPair<QString, QString>>;

    PhpData();

    // Starts the request and returns at once; the answer arrives later as an event.
    void sendData(const QString& url, const Pairs& pairs);

    // Shorthand for the usual pattern: post, then listen for the answer and the failure.
    static void post(const QString& url, const Pairs& pairs, const QObject* context,
                     std::function<void(const QString&)> onLoaded,
                     std::function<void()> onError = {});

    // The no-cache stamp: year, month counted from 0, day, hour, minute and millisecond,
    // without separators or leading zeros.
    static QString stamp(const QDateTime& t);
    // The url-encoded body; every name and value is percent-encoded, "+" and "~" included.
    static QByteArray encodeForm(const Pairs& pairs);

    QPointer<QNetworkReply> urlLoader;

    static constexpr int kMaxRedirects = 5;

private:
    void start(const QUrl& target);
    void finish();
    // What is left of the time limit, counted from sendData.
    qint64 timeLeftMs() const;

    QByteArray body_;
    int redirects_ = 0;
    qint64 sentAtMs_ = 0;
};
