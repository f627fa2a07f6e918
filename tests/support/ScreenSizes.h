#pragma once

#include <QSizeF>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>

namespace testing_support {

// The sizes every screen is rendered at: the design's, and a large phone's.
struct ScreenSize {
    QSizeF size;
    QString tag;
    friend void PrintTo(const ScreenSize& s, std::ostream* os) { *os << s.tag.toStdString(); }
};
inline auto screenSizes() {
    return ::testing::Values(ScreenSize{{640, 1136}, QStringLiteral("640x1136")},
                             ScreenSize{{1080, 1920}, QStringLiteral("1080x1920")});
}
inline std::string screenSizeName(const ::testing::TestParamInfo<ScreenSize>& info) {
    QString t = info.param.tag;
    return t.replace(QLatin1Char('x'), QLatin1Char('_')).prepend(QLatin1Char('s')).toStdString();
}

} // namespace testing_support
