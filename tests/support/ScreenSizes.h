#pragma once

#include <QGuiApplication>
#include <QSizeF>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace testing_support {

// The sizes every screen is rendered at: the design's, and a large phone's. At a pixel ratio
// other than 1 (a run under QT_SCALE_FACTOR), a phone's 360x640 window instead, tagged with the
// device pixels it paints ("1080x1920@3").
struct ScreenSize {
    QSizeF size;
    QString tag;
    friend void PrintTo(const ScreenSize& s, std::ostream* os) { *os << s.tag.toStdString(); }
};
inline auto screenSizes() {
    const qreal dpr = qGuiApp->devicePixelRatio();
    if (dpr != 1) {
        const QSizeF phone(360, 640);
        const QSize px = (phone * dpr).toSize();
        return ::testing::ValuesIn(std::vector<ScreenSize>{
            {phone, QStringLiteral("%1x%2@%3").arg(px.width()).arg(px.height()).arg(dpr)}});
    }
    return ::testing::ValuesIn(std::vector<ScreenSize>{
        {{640, 1136}, QStringLiteral("640x1136")}, {{1080, 1920}, QStringLiteral("1080x1920")}});
}
inline std::string screenSizeName(const ::testing::TestParamInfo<ScreenSize>& info) {
    QString t = info.param.tag;
    return t.replace(QLatin1Char('x'), QLatin1Char('_'))
        .replace(QLatin1Char('@'), QLatin1Char('r'))
        .replace(QLatin1Char('.'), QLatin1Char('_'))
        .prepend(QLatin1Char('s'))
        .toStdString();
}

} // namespace testing_support
