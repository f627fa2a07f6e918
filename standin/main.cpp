// selvira-standin: the app's three web services on 127.0.0.1, for running the app offline.

#include "standin_server.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

namespace {

// Makes a text fit on one log line. Each line break becomes two visible characters before the
// limit is applied, and the ellipsis comes on top of it, so a cut text is limit + 1 characters
// long.
QString shortened(const QString& text, int limit = 60) {
    QString flat = text;
    flat.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return flat.size() <= limit ? flat : flat.left(limit) + QStringLiteral("…");
}

QString outcomeText(const standin::RecordedRequest& request) {
    switch (request.outcome) {
    case standin::Outcome::Pending:
        return QStringLiteral("held");
    // Only a 200 shows the start of its answer; another status shows just its code.
    case standin::Outcome::Answered:
        return request.status == 200 ? QStringLiteral("-> ") + shortened(request.answer)
                                     : QStringLiteral("-> HTTP %1").arg(request.status);
    case standin::Outcome::ServerError:
        return QStringLiteral("-> HTTP 500");
    case standin::Outcome::Dropped:
        return QStringLiteral("-> connection dropped");
    case standin::Outcome::Abandoned:
        return QStringLiteral("-> client gone before release");
    }
    // Reached only for a value outside the listed outcomes. With no default case, a compiler can
    // warn when a new outcome is not handled above.
    return QString();
}

} // namespace

int main(int argc, char* argv[]) {
    // The pictures are drawn with fonts, which need a GUI application, but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen while this object is built, so the variable has to be set
    // before it. A platform already given in the environment is kept.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("selvira-standin"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Stand-in web services of the Selvira app, on 127.0.0.1 only."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port to listen on (default 8417)."),
                                        QStringLiteral("port"), QStringLiteral("8417"));
    const QCommandLineOption scenarioOption(
        QStringLiteral("scenario"),
        QStringLiteral("JSON scenario laid over the built-in defaults."), QStringLiteral("file"));
    parser.addOption(portOption);
    parser.addOption(scenarioOption);
    // Handles --help and unknown options by itself and ends the program there, so the code below
    // sees only options that parsed.
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);

    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    // toUInt refuses text and negative numbers. The upper bound must be tested before the cast to
    // quint16 further down, which would turn 65537 into 1.
    if (!portOk || port > 65535) {
        err << "selvira-standin: bad port " << parser.value(portOption) << Qt::endl;
        // Exit code 2 stands for a bad argument or scenario, 1 for a failure to listen.
        return 2;
    }

    // Declared after the two streams, so it is destroyed before them; the handler connected below
    // keeps a reference to out.
    standin::StandinServer server;
    // The scenario is loaded before listening starts, so the first request already meets it, and a
    // bad file stops the program before the port is opened.
    if (parser.isSet(scenarioOption)) {
        QString error;
        if (!server.loadScenario(parser.value(scenarioOption), &error)) {
            err << "selvira-standin: " << error << Qt::endl;
            return 2;
        }
    }
    if (!server.listen(quint16(port))) {
        err << "selvira-standin: cannot listen on 127.0.0.1:" << port << ": "
            << server.errorString() << Qt::endl;
        return 1;
    }

    // Printed only once listening has succeeded.
    out << "main service:    " << server.mainUrl() << '\n'
        << "push sender:     " << server.pushUrl() << '\n'
        << "comment service: " << server.commentUrl() << Qt::endl;

    QObject::connect(
        &server, &standin::StandinServer::requestCompleted,
        [&out](const standin::RecordedRequest& request) {
            // One line per completed request: time, method, path, the fields as name=value with
            // values cut to 40 characters, then the outcome.
            QStringList fields;
            for (const standin::Field& field : request.fields)
                fields.append(field.first + QLatin1Char('=') + shortened(field.second, 40));
            // Qt::endl flushes, so each line shows at once even when the output goes to a pipe or
            // a file.
            out << request.receivedAt.toString(QStringLiteral("HH:mm:ss.zzz")) << ' '
                << request.method << ' ' << request.path << ' ' << fields.join(QLatin1Char(' '))
                << ' ' << outcomeText(request) << Qt::endl;
        });
    return app.exec();
}
