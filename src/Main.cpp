/*
 * Publishes the platform flags, the screen size and the scale through App and GeneralSettings,
 * then creates the controller that runs the app.
 */
#include "Main.h"

#include "StartProject.h"
#include "platform/Device.h"
#include "settings/App.h"
#include "settings/AppScene.h"
#include "settings/GeneralSettings.h"

Main::Main(platform::Stage* stage) {
    setName(QStringLiteral("Main"));
    AppScene::MAIN = this;
    stage->root()->addChild(this);

    const QString maker = platform::Device::manufacturer();
    const bool ios = maker.contains(QLatin1String("iOS"));
    const bool android = maker.contains(QLatin1String("Android"));
    App::android = android;
    App::ios = ios;
    App::platform = android ? QStringLiteral("android")
                    : ios   ? QStringLiteral("ios")
                            : QStringLiteral("mac");
    GeneralSettings::IOS = ios;
    GeneralSettings::ANDROID = android;

    if (App::platform == QLatin1String("mac")) {
        App::width = stage->stageWidth();
        App::height = stage->stageHeight();
    } else {
        const QRectF b = platform::Device::visibleBounds();
        App::width = b.width();
        App::height = b.height();
    }
    const double s = scaleFor(App::width, App::height);
    GeneralSettings::scaleFactor = s;
    App::scale = s;

    controller_ = new StartProject;
    // Comes last because Main is already on the stage: start-up runs inside this call and uses the
    // values set above.
    addChild(controller_);
}

Main::~Main() {
    // Another Main may have taken the pointer since, and that one must stay.
    if (AppScene::MAIN == this)
        AppScene::MAIN = nullptr;
}

double Main::scaleFor(double width, double height) {
    const double shortSide = std::min(width, height);
    const double longSide = std::max(width, height);
    // The smaller ratio wins so that the design fits both ways: 1080x1920 gives min(1.6875, 1.690)
    // = 1.6875.
    return std::min(shortSide / screenW, longSide / screenH);
}
