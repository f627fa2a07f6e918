// Start-up and frame figures. First the time from main to the first frame and the render time
// of one frame of a full-screen dialog over the backdrop, next to an empty Graphics View's
// figures from the same run. Then, at each screen size in a process of its own, the frames of
// the real app as a phone draws them: the stage's view painted through its paint event, the
// manual clock stepped one frame at a time, with the items' caches in play.
//
//   selvira_bench [--frames N]      N frames in motion per scenario (at least 120 by default)
//                 [--shots DIR]     the view's picture at the end of each scenario, as PNG
//                 [--trace]         every frame's time and the pictures drawn in it
//
// Offscreen by default; prints a small table, then one line per scenario and size.
#include "Main.h"
#include "StartProject.h"
#include "objects/Background.h"
#include "platform/Device.h"
#include "platform/Network.h"
#include "screens/native/Alert.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"

#include "bench_frames.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Milliseconds until the view has painted once.
double firstFrame(QGraphicsView& view, QElapsedTimer& clock) {
    view.show();
    QImage img(view.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    view.render(&p);
    p.end();
    return clock.nsecsElapsed() / 1e6;
}

double frameMs(QGraphicsScene& scene, QSize size, int rounds) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < rounds; ++i) {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        scene.render(&p);
    }
    return t.nsecsElapsed() / 1e6 / rounds;
}

void todaysFigures() {
    QElapsedTimer sinceStart;
    sinceStart.start();
    const QSize size(640, 1136);
    const int rounds = 200;

    // An empty Graphics View, as the floor of what any frame costs.
    QElapsedTimer emptyClock;
    emptyClock.start();
    QGraphicsScene emptyScene(QRectF(QPointF(0, 0), size));
    QGraphicsView emptyView(&emptyScene);
    emptyView.setFixedSize(size);
    const double emptyFirst = firstFrame(emptyView, emptyClock);
    const double emptyFrame = frameMs(emptyScene, size, rounds);

    // The app: the whole start-up up to its first frame (the splash over the backdrop). The
    // register request goes nowhere; start-up does not wait for it.
    QTemporaryDir store;
    qputenv("SELVIRA_STORE_DIR", store.path().toUtf8());
    GeneralSettings::loadSettings();
    GeneralSettings::DOMAIN = QStringLiteral("http://127.0.0.1:9/index.php");
    platform::Device::setScreenSize(size);
    platform::Stage stage(size);
    platform::StageView view(&stage);
    new Main(&stage);
    const double appFirst = firstFrame(view, sinceStart);

    // A full-screen dialog over the backdrop alone.
    auto* ctl = static_cast<Main*>(stage.root()->childAt(0))->controller();
    for (auto* layer : ctl->children()) {
        if (layer != static_cast<platform::DisplayObject*>(ctl->screenBackground))
            layer->setVisible(false);
    }
    Alert::showYesNo(QStringLiteral("Kredin Yetersiz"),
                     QStringLiteral("Maalesef kredin yetersiz görünüyor. Şimdi kredi kazanmak "
                                    "ister misin?"),
                     QStringLiteral("Kredi Kazan"), QStringLiteral("Kapat"));
    const double dialogFrame = frameMs(stage, size, rounds);
    Alert::reset();
    platform::resetNetwork();
    qunsetenv("SELVIRA_STORE_DIR");

    std::printf("%-44s %10s\n", "figure (640 x 1136, offscreen)", "ms");
    std::printf("%-44s %10.2f\n", "empty Graphics View: construct to first frame", emptyFirst);
    std::printf("%-44s %10.2f\n", "app: start-up to first frame", appFirst);
    std::printf("%-44s %10.3f\n", "empty Graphics View: one frame", emptyFrame);
    std::printf("%-44s %10.3f\n", "dialog over backdrop: one frame", dialogFrame);
    std::fflush(stdout);
}

int argValue(const QStringList& args, const QString& name, int fallback) {
    const int i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1).toInt() : fallback;
}

} // namespace

int main(int argc, char** argv) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FontSettings::registerFonts();
    const QStringList args = app.arguments();
    const int frames = std::max(1, argValue(args, QStringLiteral("--frames"), 120));
    const int shotsAt = args.indexOf(QStringLiteral("--shots"));
    const QString shots = shotsAt >= 0 ? args.value(shotsAt + 1) : QString();
    const bool trace = args.contains(QStringLiteral("--trace"));

    // One screen size, in this process: its first frame is a cold start and its peak memory
    // is its own.
    if (const int i = args.indexOf(QStringLiteral("--size")); i >= 0 && i + 1 < args.size()) {
        const QStringList wh = args.at(i + 1).split(QLatin1Char('x'));
        const QSize size(wh.value(0).toInt(), wh.value(1).toInt());
        if (size.isEmpty())
            return 2;
        return bench::runFrames(size, frames, sinceMain, shots, trace) ? 0 : 1;
    }

    todaysFigures();
    // The window's size and its device pixel ratio: a phone's window of 360x640 paints
    // 1080x1920 device pixels. Qt takes the ratio from the environment at start.
    const struct {
        const char* size;
        const char* ratio;
    } cases[] = {{"640x1136", "1"}, {"1080x1920", "1"}, {"360x640", "3"}};
    for (const auto& c : cases) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(c.ratio));
        child.setProcessEnvironment(env);
        QStringList childArgs{QStringLiteral("--size"), QString::fromLatin1(c.size),
                              QStringLiteral("--frames"), QString::number(frames)};
        if (!shots.isEmpty())
            childArgs << QStringLiteral("--shots") << shots;
        if (trace)
            childArgs << QStringLiteral("--trace");
        child.start(QCoreApplication::applicationFilePath(), childArgs);
        if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit ||
            child.exitCode() != 0) {
            std::fprintf(stderr, "the run at %s@%s failed\n", c.size, c.ratio);
            return 1;
        }
    }
    return 0;
}
