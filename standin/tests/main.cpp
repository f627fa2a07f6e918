#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // gtest_discover_tests runs this binary at build time, with no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    // A GUI application, so the served pictures get their captions drawn as in real use.
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
