#include "Main.h"
#include "platform/Device.h"
#include "platform/Network.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"

#include <QApplication>
#include <QRegularExpression>
#include <QScreen>

namespace {
// The window's size on the desktop: SELVIRA_SCREEN=WIDTHxHEIGHT; else the whole screen when it
// stands upright like a phone's (a phone-shaped virtual display); else a phone-shaped window
// that fits a laptop screen.
QSizeF screenSize() {
    static const QRegularExpression re(QStringLiteral("^(\\d{3,4})x(\\d{3,4})$"));
    const auto m = re.match(qEnvironmentVariable("SELVIRA_SCREEN"));
    if (m.hasMatch())
        return QSizeF(m.captured(1).toInt(), m.captured(2).toInt());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize full = screen->size();
        if (full.height() > full.width() && full.width() >= 320)
            return QSizeF(full);
    }
    return QSizeF(450, 800);
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Zelmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Selvira"));
    QCoreApplication::setApplicationVersion(platform::Device::appVersion());
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Selvira"));

    GeneralSettings::loadSettings();
    FontSettings::registerFonts();
    platform::Lifecycle::instance().attachToApplication();

    const QSizeF size = screenSize();
    platform::Device::setScreenSize(size);
    int rc = 0;
    {
        platform::Stage stage(size);
        platform::StageView view(&stage);
        view.setWindowTitle(QStringLiteral("Selvira"));
        view.show();
        new Main(&stage); // owned by the stage
        rc = app.exec();
    }
    // Requests still open go with their manager while the application object is alive.
    platform::resetNetwork();
    return rc;
}
