#pragma once

#include "standin_form.h"
#include "standin_state.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

QT_FORWARD_DECLARE_CLASS(QHttpServerRequest)
QT_FORWARD_DECLARE_CLASS(QHttpServerResponder)
QT_FORWARD_DECLARE_CLASS(QSslCertificate)
QT_FORWARD_DECLARE_CLASS(QTcpServer)
QT_FORWARD_DECLARE_CLASS(QTcpSocket)

namespace standin {

// How a request ended on the server's side.
enum class Outcome {
    Pending,     // held, or still being handled
    Answered,    // 200 with a body
    ServerError, // 500
    Dropped,     // the connection was cut before the whole answer
    Abandoned,   // held, and the client had gone when it was released
};

struct RecordedRequest {
    int seq = 0; // from 1, in arrival order
    QString method;
    QString path;
    QString query;  // as sent, e.g. "v=202402514742"
    Fields fields;  // in wire order
    QString action; // the form's "do"; empty outside the main service
    QByteArray body;
    QDateTime receivedAt;    // the device clock, not the server clock
    quint16 peerPort = 0;    // the client's end of the connection it came on
    int connection = 0;      // that connection: from 1, in the order of their first requests
    bool closeAsked = false; // "Connection: close": the connection ends with the answer

    Outcome outcome = Outcome::Pending;
    int status = 0;
    QString answer;

    // The value the app means: the later of two fields of one name.
    QString value(QStringView name, const QString& fallback = {}) const {
        return fieldValue(fields, name, fallback);
    }
    bool has(QStringView name) const { return hasField(fields, name); }
    QString stamp() const; // the "v" query value
};

enum class FaultKind {
    Answer,        // a given text instead of the real answer, with no effect on the state
    ServerError,   // HTTP 500, the text as its body
    Drop,          // the connection is cut before the service reads the request: no effect
    DropAfterRead, // the service acts on the request, then the connection is cut unanswered
    DropMidAnswer, // the service acts, the head and half the answer go out, then the cut
    Hold,          // no answer until releaseHeld(); then the real answer
    HoldAnswer,    // the service acts and answers as the request comes, but the answer is on
                   // its way until releaseHeld(), as on a slow line back
    Redirect,      // the given status with the text as its Location, no effect on the state
    IdleClose,     // every idle connection closes as the request comes, as on a server's idle
                   // time-out; the request itself is cut when it came on one of them
};

enum class Repeat {
    Once,   // the next matching request only; several Once faults apply in the order added
    Always, // every matching request while no Once fault is waiting
};

class HttpFront;

// The three web services of the app, on 127.0.0.1 only, with recorded traffic and
// fault injection for tests. Runs on the thread that created it; needs its event loop.
class StandinServer : public QObject {
    Q_OBJECT

public:
    inline static const QString kMainPath = QStringLiteral("/index.php");
    inline static const QString kPushPath = QStringLiteral("/push-notification.php");
    inline static const QString kCommentPath = QStringLiteral("/service/tarot.php");
    inline static const QString kMediaPrefix = QStringLiteral("/media/");
    // The three services answer under this prefix too, as after a move to a new path:
    // "/moved/index.php" is the main service.
    inline static const QString kMovedPrefix = QStringLiteral("/moved");

    // Starts with the built-in default scenario.
    explicit StandinServer(QObject* parent = nullptr);
    ~StandinServer() override;

    // Binds 127.0.0.1; port 0 takes a free one. Fails when the port is taken.
    bool listen(quint16 port = 0);
    // The same over TLS, with loopbackCertificate(): the links start with "https".
    bool listenSecure(quint16 port = 0);
    // The stand-in's own self-signed certificate for 127.0.0.1, which a client must be told to
    // trust. Made for these tests only.
    static QSslCertificate loopbackCertificate();
    void close();
    bool isListening() const;
    quint16 port() const;
    QString errorString() const { return error_; }

    QString baseUrl() const; // "http://127.0.0.1:PORT", or "https://..." when secure
    QString mainUrl() const;
    QString pushUrl() const;
    QString commentUrl() const;
    QString mediaUrl(const QString& name) const;

    State& state() { return state_; }
    const State& state() const { return state_; }
    bool applyScenario(const QJsonObject& scenario, QString* error = nullptr);
    bool loadScenario(const QString& path, QString* error = nullptr);
    // Back to the built-in scenario: devices, clock and given comments are forgotten.
    void resetState();

    QDateTime now() const { return state_.now(); }
    void setNow(const QDateTime& moment) { state_.clock.setNow(moment); }
    void advance(qint64 seconds) { state_.clock.advance(seconds); }
    void setFlag(Flag which, bool on) { state_.settings.setFlag(which, on); }
    void setVersionFloors(const QString& ios, const QString& android);
    void setMaintenance(bool on) { state_.settings.maintenance = on; }

    QList<RecordedRequest> requests() const { return records_; }
    QList<RecordedRequest> requestsFor(const QString& action) const;
    QList<RecordedRequest> requestsTo(const QString& path) const;
    void clearRequests() { records_.clear(); }

    // Faults are keyed by the main service's action ("updateuser") or by the path of the
    // push sender, the comment service and a picture (kPushPath, kCommentPath,
    // "/media/reklam.png").
    void addFault(const QString& key, FaultKind kind, Repeat repeat = Repeat::Once,
                  const QString& text = QString(), int status = 0);
    void answerWith(const QString& key, const QString& text, Repeat repeat = Repeat::Once) {
        addFault(key, FaultKind::Answer, repeat, text);
    }
    void failWith500(const QString& key, Repeat repeat = Repeat::Once) {
        addFault(key, FaultKind::ServerError, repeat);
    }
    void dropConnection(const QString& key, Repeat repeat = Repeat::Once,
                        FaultKind where = FaultKind::Drop) {
        addFault(key, where, repeat);
    }
    void hold(const QString& key, Repeat repeat = Repeat::Once) {
        addFault(key, FaultKind::Hold, repeat);
    }
    void holdAnswer(const QString& key, Repeat repeat = Repeat::Once) {
        addFault(key, FaultKind::HoldAnswer, repeat);
    }
    // Answers with a redirect (301, 302, 303, 307 or 308) to the location, written as given.
    void redirect(const QString& key, const QString& location, int status = 307,
                  Repeat repeat = Repeat::Once);
    void closeIdleConnections(const QString& key, Repeat repeat = Repeat::Once) {
        addFault(key, FaultKind::IdleClose, repeat);
    }
    void clearFaults(const QString& key); // also stops holding new requests of the key
    void clearAllFaults();                // faults of every key and the comment script

    int heldCount(const QString& key = QString()) const;
    // Answers the held requests of a key (all when empty) in arrival order, from the state
    // as it is now, or with the answer made on arrival for holdAnswer(). Returns how many were
    // released.
    int releaseHeld(const QString& key = QString());

    // Scripted answers of the comment service, used before its pool, one per request.
    void queueCommentAnswers(const QStringList& answers) { commentScript_.append(answers); }
    int queuedCommentAnswers() const { return int(commentScript_.size()); }

signals:
    void requestReceived(const standin::RecordedRequest& request);
    void requestCompleted(const standin::RecordedRequest& request);

private:
    friend class HttpFront;
    struct Fault {
        FaultKind kind;
        QString text;
        int status = 0; // of a redirect
    };
    struct Faults {
        QList<Fault> once;
        std::optional<Fault> always;
    };
    struct Held;
    struct Connection {
        QPointer<QTcpSocket> socket;
        int id = 0;
        int requests = 0; // brought so far
    };

    struct Answer {
        int status;
        QByteArray type;
        QByteArray body;
    };

    bool listenOn(QTcpServer* tcp, quint16 port, bool secure);
    bool handle(const QHttpServerRequest& request, QTcpSocket* socket);
    // The connection the socket belongs to, tracked from its first request on.
    Connection& connectionOf(QTcpSocket* socket);
    // Closes every connection with no request in hand but the given one.
    void closeIdleConnectionsBut(const QTcpSocket* socket);
    // The answer the request gets from the state as it is now; a service acts on it.
    Answer answerOf(const RecordedRequest& record);
    void respond(const RecordedRequest& record, QHttpServerResponder& responder);
    void respond(const RecordedRequest& record, QHttpServerResponder& responder,
                 const Answer& answer);
    std::optional<Fault> takeFault(const QString& key);
    QString serviceAnswer(const RecordedRequest& record);
    void finish(int seq, Outcome outcome, int status, const QString& answer);

    std::unique_ptr<HttpFront> http_;
    quint16 port_ = 0;
    bool secure_ = false;
    QString error_;
    State state_;
    QList<RecordedRequest> records_;
    int nextSeq_ = 1;
    QMap<QString, Faults> faults_;
    std::vector<std::unique_ptr<Held>> held_;
    std::vector<Connection> connections_;
    int nextConnection_ = 1;
    QStringList commentScript_;
};

} // namespace standin

Q_DECLARE_METATYPE(standin::RecordedRequest)
