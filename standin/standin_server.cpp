/*
 * Answers HTTP or HTTPS requests on the loopback address, records them, and can spoil chosen
 * answers for tests. HttpFront passes a request to handle(), which appends a RecordedRequest,
 * checks path and method and takes a waiting fault for its key; without one, answerOf() makes the
 * answer and respond() sends it. Held requests leave that path and wait in held_ until
 * releaseHeld() takes it up again. finish() writes the outcome into the record and emits
 * requestCompleted. The methods share state_, records_ and faults_ without locks, so they must run
 * on one thread.
 */
#include "standin_server.h"

#include "standin_media.h"
#include "standin_services.h"

#include <QAbstractHttpServer>
#include <QDateTime>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QPointer>
#include <QScopeGuard>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>

namespace standin {

// QAbstractHttpServer hands over the socket with each request, which the router of
// QHttpServer hides; cutting a connection and keeping a responder for later both need it.
class HttpFront : public QAbstractHttpServer {
public:
    explicit HttpFront(StandinServer* owner) : owner_(owner) {}

    // makeResponder() is protected in the base class; this opens it to StandinServer::handle().
    static QHttpServerResponder responderFor(const QHttpServerRequest& request,
                                             QTcpSocket* socket) {
        return makeResponder(request, socket);
    }

protected:
    // A false result would pass the request on to missingHandler(); handle() returns true on all
    // its paths, its own 404 included.
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
        return owner_->handle(request, socket);
    }
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override {
        makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
    }

private:
    // Not owned: the owner holds this object through http_ and so outlives it.
    StandinServer* owner_;
};

// A request parked between handle() and releaseHeld(). The QPointer turns null when the socket is
// destroyed, which is how a client that left is noticed.
struct StandinServer::Held {
    RecordedRequest record; // a copy: clearRequests() may run while it waits
    QString key;
    QPointer<QTcpSocket> socket;
    std::unique_ptr<QHttpServerResponder> responder;
    std::optional<Answer> made; // made on arrival (HoldAnswer)
};

namespace {

const QByteArray kTextPlain = QByteArrayLiteral("text/plain; charset=utf-8");

// handle() compares the result with "GET" and "POST", so these spellings matter. Methods without a
// case of their own, such as PATCH, become "OTHER".
QString methodName(QHttpServerRequest::Method method) {
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return QStringLiteral("GET");
    case QHttpServerRequest::Method::Post:
        return QStringLiteral("POST");
    case QHttpServerRequest::Method::Head:
        return QStringLiteral("HEAD");
    case QHttpServerRequest::Method::Put:
        return QStringLiteral("PUT");
    case QHttpServerRequest::Method::Delete:
        return QStringLiteral("DELETE");
    default:
        return QStringLiteral("OTHER");
    }
}

// As an HTTP/1.1 server must, an answer to a client that asked to close says so, and the
// connection ends with it; the client would otherwise send its next request on a connection
// about to close.
void writeAnswer(QHttpServerResponder& responder, const RecordedRequest& record,
                 const QByteArray& body, const QByteArray& type,
                 QHttpServerResponder::StatusCode status) {
    if (record.closeAsked)
        responder.write(body, {{"Content-Type", type}, {"Connection", "close"}}, status);
    else
        responder.write(body, type, status);
}

void writeText(QHttpServerResponder& responder, const RecordedRequest& record, const QString& text,
               QHttpServerResponder::StatusCode status = QHttpServerResponder::StatusCode::Ok) {
    writeAnswer(responder, record, text.toUtf8(), kTextPlain, status);
}

void writeRedirect(QHttpServerResponder& responder, const RecordedRequest& record,
                   const QString& location, int status) {
    const QByteArray body = QByteArrayLiteral("moved");
    const auto code = QHttpServerResponder::StatusCode(status);
    if (record.closeAsked) {
        responder.write(body,
                        {{"Content-Type", kTextPlain},
                         {"Location", location.toUtf8()},
                         {"Connection", "close"}},
                        code);
    } else {
        responder.write(body, {{"Content-Type", kTextPlain}, {"Location", location.toUtf8()}},
                        code);
    }
}

// The path a request would have had before the services moved.
QString servicePath(const QString& path) {
    // "/moved/index.php" loses its first six characters and becomes "/index.php". The slash in the
    // test keeps a path such as "/movedx" whole, and mid() leaves the leading slash in place for
    // comparing with the service paths.
    const QString& moved = StandinServer::kMovedPrefix;
    return path.startsWith(moved + QLatin1Char('/')) ? path.mid(moved.size()) : path;
}

// A resource that cannot be opened gives an empty array, with no error reported from here.
QByteArray resource(const QString& name) {
    QFile file(QStringLiteral(":/standin/tls/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The first "v" pair wins. The query is kept encoded and decoded only after the split, so
// "a=1&v=x%26y" gives "x&y" rather than being cut at the encoded ampersand.
QString RecordedRequest::stamp() const {
    for (const QString& pair : query.split(QLatin1Char('&'))) {
        if (pair.startsWith(QLatin1String("v=")))
            return QUrl::fromPercentEncoding(pair.mid(2).toUtf8());
    }
    return QString();
}

StandinServer::StandinServer(QObject* parent)
    : QObject(parent), http_(std::make_unique<HttpFront>(this)), state_(State::builtInDefaults()) {}

// Defined here because the header only declares HttpFront and Held, and unique_ptr needs the full
// types to delete them. held_ is declared after http_, so waiting responders are destroyed before
// the server.
StandinServer::~StandinServer() = default;

// listenOn() takes the new server over and deletes it when listening fails.
bool StandinServer::listen(quint16 port) {
    return listenOn(new QTcpServer(http_.get()), port, false);
}

bool StandinServer::listenSecure(quint16 port) {
    auto* tls = new QSslServer(http_.get());
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(loopbackCertificate());
    config.setPrivateKey(QSslKey(resource(QStringLiteral("loopback-key.pem")), QSsl::Rsa));
    // The certificate and key must be in place before listenOn() starts accepting, since the
    // handshake uses them.
    tls->setSslConfiguration(config);
    return listenOn(tls, port, true);
}

QSslCertificate StandinServer::loopbackCertificate() {
    return QSslCertificate(resource(QStringLiteral("loopback-cert.pem")));
}

bool StandinServer::listenOn(QTcpServer* tcp, quint16 port, bool secure) {
    // One port at a time: a plain and a secure listener cannot be open together. The refused
    // server is deleted at once; as a child of http_ it would otherwise stay until the end.
    if (isListening()) {
        error_ = QStringLiteral("already listening");
        delete tcp;
        return false;
    }
    // Loopback only: the stand-in must never be reachable from another machine.
    if (!tcp->listen(QHostAddress::LocalHost, port)) {
        // The text is copied before the server that holds it is deleted.
        error_ = tcp->errorString();
        delete tcp;
        return false;
    }
    http_->bind(tcp);
    // Read back from the socket, because a requested port of 0 means the system chose one. A
    // nonzero port_ is also what isListening() goes by.
    port_ = tcp->serverPort();
    secure_ = secure;
    error_.clear();
    return true;
}

// Stops listening only: records, faults, held requests and the scenario stay. Setting port_ to 0
// lets listen() or listenSecure() be called again.
void StandinServer::close() {
    for (QTcpServer* tcp : http_->servers())
        delete tcp;
    port_ = 0;
}

bool StandinServer::isListening() const {
    return port_ != 0;
}

quint16 StandinServer::port() const {
    return port_;
}

// Needs a listening server to be of use, as port_ is 0 before listen() and after close().
// serviceAnswer() passes this to the main service for the links in its answers.
QString StandinServer::baseUrl() const {
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(secure_ ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(port_);
}

QString StandinServer::mainUrl() const {
    return baseUrl() + kMainPath;
}
QString StandinServer::pushUrl() const {
    return baseUrl() + kPushPath;
}
QString StandinServer::commentUrl() const {
    return baseUrl() + kCommentPath;
}

// The name is not checked here; one that renderMedia() does not know gets a 404 when it is
// fetched.
QString StandinServer::mediaUrl(const QString& name) const {
    return baseUrl() + kMediaPrefix + name + QStringLiteral(".png");
}

bool StandinServer::applyScenario(const QJsonObject& scenario, QString* error) {
    return state_.applyScenario(scenario, error);
}

bool StandinServer::loadScenario(const QString& path, QString* error) {
    return state_.loadScenarioFile(path, error);
}

// Replaces the scenario state alone. Recorded requests, faults and scripted comment answers
// remain, and a request under a plain Hold is later answered from the new state.
void StandinServer::resetState() {
    state_ = State::builtInDefaults();
}

// These reach the app as fields 8 and 9 of the register answer.
void StandinServer::setVersionFloors(const QString& ios, const QString& android) {
    state_.settings.iosFloor = ios;
    state_.settings.androidFloor = android;
}

// Counts requests to the moved path as well, since the prefix is removed before comparing;
// requestsTo() below compares the path exactly as it came.
QList<RecordedRequest> StandinServer::requestsFor(const QString& action) const {
    QList<RecordedRequest> matching;
    for (const RecordedRequest& record : records_) {
        if (servicePath(record.path) == kMainPath && record.action == action)
            matching.append(record);
    }
    return matching;
}

QList<RecordedRequest> StandinServer::requestsTo(const QString& path) const {
    QList<RecordedRequest> matching;
    for (const RecordedRequest& record : records_) {
        if (record.path == path)
            matching.append(record);
    }
    return matching;
}

// Once faults queue up, while a new Always fault replaces the one before it. A fault is looked up
// as a request arrives, so adding one changes nothing for requests already held.
void StandinServer::addFault(const QString& key, FaultKind kind, Repeat repeat, const QString& text,
                             int status) {
    Faults& faults = faults_[key];
    if (repeat == Repeat::Once)
        faults.once.append(Fault{kind, text, status});
    else
        faults.always = Fault{kind, text, status};
}

void StandinServer::redirect(const QString& key, const QString& location, int status,
                             Repeat repeat) {
    addFault(key, FaultKind::Redirect, repeat, location, status);
}

void StandinServer::clearFaults(const QString& key) {
    faults_.remove(key);
}

void StandinServer::clearAllFaults() {
    faults_.clear();
    commentScript_.clear();
}

// Once faults are used up first, the Always fault is handed out as a copy and stays. With Once A,
// Once B and Always C, four requests get A, B, C, C. With neither kind left the result is nullopt
// and the request is answered normally.
std::optional<StandinServer::Fault> StandinServer::takeFault(const QString& key) {
    const auto it = faults_.find(key);
    if (it == faults_.end())
        return std::nullopt;
    if (!it->once.isEmpty())
        return it->once.takeFirst();
    return it->always;
}

int StandinServer::heldCount(const QString& key) const {
    int count = 0;
    for (const auto& held : held_) {
        if (key.isEmpty() || held->key == key)
            ++count;
    }
    return count;
}

// Abandoned requests count in the result too, as they also leave held_.
int StandinServer::releaseHeld(const QString& key) {
    // The matching entries leave held_ before anything is sent, because respond() emits
    // requestCompleted and a listener may call heldCount() or releaseHeld() in turn. Changing
    // held_ during the loop over it would invalidate the iterators.
    std::vector<std::unique_ptr<Held>> releasing;
    for (auto it = held_.begin(); it != held_.end();) {
        if (key.isEmpty() || (*it)->key == key) {
            releasing.push_back(std::move(*it));
            it = held_.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& held : releasing) {
        if (!held->socket || held->socket->state() != QAbstractSocket::ConnectedState) {
            // The client gave up; its responder points at a dead socket and must not write.
            finish(held->record.seq, Outcome::Abandoned, 0, QString());
            continue;
        }
        // For HoldAnswer the service has acted already, so calling answerOf() again would apply
        // the request twice. A plain Hold acts on the state only now.
        if (held->made)
            respond(held->record, *held->responder, *held->made);
        else
            respond(held->record, *held->responder);
        // The guard in handle() skipped this connection because its request was held, so the close
        // the client asked for happens here.
        if (held->record.closeAsked)
            held->socket->disconnectFromHost();
    }
    return int(releasing.size());
}

QString StandinServer::serviceAnswer(const RecordedRequest& record) {
    const QString service = servicePath(record.path);
    if (service == kMainPath)
        return mainServiceAnswer(state_, record.fields, baseUrl());
    if (service == kCommentPath) {
        // Scripted answers come before the service's own logic, so they are given even during
        // maintenance and mark no comment as given.
        if (!commentScript_.isEmpty())
            return commentScript_.takeFirst();
        return commentServiceAnswer(state_, record.fields);
    }
    // Only the push path is left: handle() has turned away unknown paths, and answerOf() deals
    // with pictures.
    return pushSenderAnswer();
}

// Searches from the newest record, where the request usually is. Records stand in rising seq
// order, so meeting a smaller number proves the wanted one is gone.
void StandinServer::finish(int seq, Outcome outcome, int status, const QString& answer) {
    for (auto it = records_.rbegin(); it != records_.rend(); ++it) {
        if (it->seq == seq) {
            it->outcome = outcome;
            it->status = status;
            it->answer = answer;
            emit requestCompleted(*it);
            return;
        }
        if (it->seq < seq)
            break;
    }
    // Cleared while it was held: still tell the listeners how it ended.
    RecordedRequest gone;
    // This record carries only the seq and the result; path, fields and action are empty, so a
    // listener has to match it by seq.
    gone.seq = seq;
    gone.outcome = outcome;
    gone.status = status;
    gone.answer = answer;
    emit requestCompleted(gone);
}

// The reference points into a vector and holds only until the next call, which may remove or add
// entries.
StandinServer::Connection& StandinServer::connectionOf(QTcpSocket* socket) {
    // A closed connection's socket is gone, so a new one at its address is not taken for it.
    std::erase_if(connections_, [](const Connection& c) { return !c.socket; });
    for (Connection& c : connections_) {
        if (c.socket == socket)
            return c;
    }
    return connections_.emplace_back(Connection{socket, nextConnection_++, 0});
}

void StandinServer::closeIdleConnectionsBut(const QTcpSocket* socket) {
    for (const Connection& c : connections_) {
        if (!c.socket || c.socket == socket)
            continue;
        // A connection with a held request looks quiet but still waits for its answer, so it does
        // not count as idle.
        const bool busy = std::any_of(held_.begin(), held_.end(),
                                      [&](const auto& held) { return held->socket == c.socket; });
        if (!busy)
            c.socket->disconnectFromHost();
    }
}

// The order matters: the request is recorded and announced first, then path and method are
// checked, and only then is a fault taken. A 404 or 405 therefore never uses up a Once fault.
bool StandinServer::handle(const QHttpServerRequest& request, QTcpSocket* socket) {
    const QUrl url = request.url();
    RecordedRequest record;
    record.seq = nextSeq_++;
    record.method = methodName(request.method());
    record.path = url.path();
    record.query = url.query(QUrl::FullyEncoded);
    record.body = request.body();
    record.receivedAt = QDateTime::currentDateTime();
    record.peerPort = socket->peerPort();
    Connection& connection = connectionOf(socket);
    record.connection = connection.id;
    // The count is read before it is raised: false for the first request on a connection, true
    // from the second on. IdleClose depends on it.
    const bool reusedConnection = connection.requests++ > 0;
    record.closeAsked =
        request.value(QByteArrayLiteral("connection")).compare("close", Qt::CaseInsensitive) == 0;
    const QString service = servicePath(record.path);
    const bool isService = service == kMainPath || service == kPushPath || service == kCommentPath;
    if (isService)
        record.fields = decodeForm(record.body);
    if (service == kMainPath)
        record.action = fieldValue(record.fields, u"do");
    // Every request that arrives is recorded, a client's own repeat of a cut one included.
    records_.append(record);
    // Sent while the outcome is still Pending and before the fault lookup, so a directly connected
    // listener can still add a fault that hits this very request.
    emit requestReceived(record);

    QHttpServerResponder responder = HttpFront::responderFor(request, socket);
    bool isHeld = false;
    // Runs on each return below. A held request keeps its connection until released, and a socket
    // already aborted is no longer connected, so both are left alone. disconnectFromHost() lets
    // the written answer go out first.
    const auto closeAfterAnswer = qScopeGuard([&] {
        if (record.closeAsked && !isHeld && socket->state() == QAbstractSocket::ConnectedState)
            socket->disconnectFromHost();
    });

    // Tests the path as sent, so pictures are not served under the moved prefix, and a HEAD for a
    // picture gets the 404 below.
    const bool isMedia =
        record.path.startsWith(kMediaPrefix) && record.method == QLatin1String("GET");
    if (!isService && !isMedia) {
        writeText(responder, record, QStringLiteral("not found"),
                  QHttpServerResponder::StatusCode::NotFound);
        finish(record.seq, Outcome::Answered, 404, QString());
        return true;
    }
    if (isService && record.method != QLatin1String("POST")) {
        writeText(responder, record, QStringLiteral("POST only"),
                  QHttpServerResponder::StatusCode::MethodNotAllowed);
        finish(record.seq, Outcome::Answered, 405, QString());
        return true;
    }

    // For the main service the key is the "do" value, otherwise the path without the moved prefix.
    // A fault set for kPushPath thus also hits the moved push path.
    const QString key = service == kMainPath ? record.action : service;
    if (const std::optional<Fault> fault = takeFault(key)) {
        switch (fault->kind) {
        case FaultKind::Answer:
            writeText(responder, record, fault->text);
            finish(record.seq, Outcome::Answered, 200, fault->text);
            return true;
        case FaultKind::ServerError:
            writeText(responder, record, fault->text,
                      QHttpServerResponder::StatusCode::InternalServerError);
            finish(record.seq, Outcome::ServerError, 500, fault->text);
            return true;
        case FaultKind::Drop:
            socket->abort();
            finish(record.seq, Outcome::Dropped, 0, QString());
            return true;
        case FaultKind::DropAfterRead:
            // Called for its effect on the state; the answer itself is thrown away.
            answerOf(record);
            socket->abort();
            finish(record.seq, Outcome::Dropped, 0, QString());
            return true;
        case FaultKind::DropMidAnswer: {
            // The length announced is one more than the body, so even an empty answer arrives
            // incomplete. A body of 19 bytes is announced as 20 and 9 are sent.
            const Answer answer = answerOf(record);
            // Written by hand: the responder would send the whole answer.
            socket->write("HTTP/1.1 " + QByteArray::number(answer.status) +
                          " OK\r\nContent-Type: " + answer.type +
                          "\r\nContent-Length: " + QByteArray::number(answer.body.size() + 1) +
                          "\r\n\r\n" + answer.body.left(answer.body.size() / 2));
            // Unlike abort(), this sends the bytes still waiting in the buffer before closing, so
            // the client does get its half.
            socket->disconnectFromHost();
            finish(record.seq, Outcome::Dropped, 0, QString());
            return true;
        }
        case FaultKind::Hold:
        case FaultKind::HoldAnswer: {
            auto held = std::make_unique<Held>();
            if (fault->kind == FaultKind::HoldAnswer)
                held->made = answerOf(record);
            held->record = record;
            held->key = key;
            held->socket = socket;
            // The responder is moved out, so the local one must not be used after this; the case
            // returns without writing.
            held->responder = std::make_unique<QHttpServerResponder>(std::move(responder));
            isHeld = true;
            held_.push_back(std::move(held));
            return true;
        }
        case FaultKind::Redirect:
            writeRedirect(responder, record, fault->text, fault->status);
            finish(record.seq, Outcome::Answered, fault->status, fault->text);
            return true;
        case FaultKind::IdleClose:
            // The other idle connections close in either case. A request on a fresh connection
            // then leaves the switch and is answered normally; one on a reused connection is cut
            // without reaching the service.
            closeIdleConnectionsBut(socket);
            if (reusedConnection) {
                // It came on a connection that was idle until then: the server had closed it
                // before reading the request, which a client learns only from the closing.
                socket->abort();
                finish(record.seq, Outcome::Dropped, 0, QString());
                return true;
            }
            break;
        }
    }
    respond(record, responder);
    return true;
}

// Must run once per request, as the services change the state and scripted comments are used up.
// Pictures leave the state alone.
StandinServer::Answer StandinServer::answerOf(const RecordedRequest& record) {
    if (!record.path.startsWith(kMediaPrefix))
        return {200, kTextPlain, serviceAnswer(record).toUtf8()};
    const QString file = record.path.mid(kMediaPrefix.size());
    std::optional<QByteArray> png;
    // "/media/reklam.png" has become "reklam.png" and now loses four characters to give "reklam".
    // Without the ending, png stays empty and the result is a 404.
    if (file.endsWith(QLatin1String(".png")))
        png = renderMedia(file.chopped(4));
    if (!png)
        return {404, kTextPlain, QByteArrayLiteral("not found")};
    return {200, QByteArrayLiteral("image/png"), *png};
}

void StandinServer::respond(const RecordedRequest& record, QHttpServerResponder& responder) {
    respond(record, responder, answerOf(record));
}

void StandinServer::respond(const RecordedRequest& record, QHttpServerResponder& responder,
                            const Answer& answer) {
    writeAnswer(responder, record, answer.body, answer.type,
                QHttpServerResponder::StatusCode(answer.status));
    // The record gets a short note in place of the picture's bytes, and an empty answer for a 404,
    // as handle() does for its own.
    const bool picture = answer.type.startsWith("image/");
    finish(record.seq, Outcome::Answered, answer.status,
           picture                ? QStringLiteral("<png, %1 bytes>").arg(answer.body.size())
           : answer.status == 404 ? QString()
                                  : QString::fromUtf8(answer.body));
}

} // namespace standin
