#pragma once

#include "standin_server.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>

// Readable failure messages for Qt texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace standin::testing {

struct Reply {
    bool finished = false; // false: no answer within the wait
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray body;
    QString text() const { return QString::fromUtf8(body); }
};

// A listening stand-in and a client that talks to it over real loopback HTTP, as the app does.
class StandinTest : public ::testing::Test {
protected:
    void SetUp() override;

    // Sends a form post with a no-cache stamp, by default a new one each time as the app's
    // millisecond stamps are; the caller owns the reply.
    QNetworkReply* startPost(const QString& url, const Fields& fields,
                             const QString& stamp = QString());
    Reply waitFor(QNetworkReply* reply, int timeoutMs = 5000);
    Reply post(const QString& url, const Fields& fields) { return waitFor(startPost(url, fields)); }
    Reply main(const Fields& fields) { return post(server.mainUrl(), fields); }
    Reply get(const QString& url);

    // The register answer of a device, split into its fields.
    QStringList registerFields(const QString& device, const QString& platform = "android");

    StandinServer server;
    QNetworkAccessManager network;
    int stamps_ = 0;
};

} // namespace standin::testing
