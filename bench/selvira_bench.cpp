// Start-up and frame figures: the time from main to the first frame and the render time of one
// frame of a full-screen dialog over the backdrop, next to an empty Graphics View's figures
// from the same run. Offscreen by default; prints a small table.
#include "Main.h"
#include "StartProject.h"
#include "objects/Background.h"
#include "platform/Device.h"
#include "screens/native/Alert.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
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

} // namespace

int main(int argc, char** argv) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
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
    FontSettings::registerFonts();
    platform::Device::setScreenSize(size);
    platform::Stage stage(size);
    platform::StageView view(&stage);
    new Main(&stage);
    const double appFirst = firstFrame(view, sinceMain);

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

    std::printf("%-44s %10s\n", "figure (640 x 1136, offscreen)", "ms");
    std::printf("%-44s %10.2f\n", "empty Graphics View: construct to first frame", emptyFirst);
    std::printf("%-44s %10.2f\n", "app: main to first frame", appFirst);
    std::printf("%-44s %10.3f\n", "empty Graphics View: one frame", emptyFrame);
    std::printf("%-44s %10.3f\n", "dialog over backdrop: one frame", dialogFrame);
    return 0;
}
