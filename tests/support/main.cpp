/*
 * Builds the Qt application and registers the fonts before handing over to GoogleTest, because
 * InitGoogleTest evaluates parameter generators that read the running application's pixel ratio.
 */
#include <QApplication>

#include <gtest/gtest.h>

#include "settings/FontSettings.h"

int main(int argc, char** argv) {
    // The test binary also runs at discovery, with no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Zelmora"));
    QCoreApplication::setApplicationName(QStringLiteral("SelviraTests"));
    FontSettings::registerFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
