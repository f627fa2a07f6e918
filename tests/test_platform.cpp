#include "platform/Device.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

TEST(Links, OnlyWebMailAndStoreLinksReachTheSystem) {
    QList<QUrl> opened;
    platform::Links::setOpener([&](const QUrl& u) { opened.append(u); });
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/a", true},
        {"http://example.com", true},
        {"mailto:destek@zelmora.com?subject=Selvira Destek", true},
        {"market://details?id=com.zelmora.selvira", true},
        {"itms-apps://itunes.apple.com/app/id1", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"", false},
    };
    for (auto [link, allowed] : cases) {
        opened.clear();
        EXPECT_EQ(platform::Links::open(link), allowed) << link;
        EXPECT_EQ(opened.size(), allowed ? 1 : 0) << link;
    }
    // Links from the server: web pages only.
    for (auto [link, web] : {std::pair{"https://example.com/kampanya", true},
                             std::pair{"http://127.0.0.1:8417/x", true},
                             std::pair{"mailto:a@b.c", false}, std::pair{"market://x", false},
                             std::pair{"https://", false}, std::pair{"ftp://example.com", false}}) {
        opened.clear();
        EXPECT_EQ(platform::Links::openWebPage(link), web) << link;
        EXPECT_EQ(opened.size(), web ? 1 : 0) << link;
    }
    platform::Links::setOpener({});
}

TEST(DeviceId, MadeOnceAndKept) {
    QTemporaryDir dir;
    platform::DeviceIdService::setStoreDir(dir.path());
    const QString first = platform::DeviceIdService::vendorId();
    EXPECT_FALSE(QUuid::fromString(first).isNull());
    EXPECT_EQ(platform::DeviceIdService::vendorId(), first);

    // A damaged id file gives a new id, which is then kept.
    QFile f(dir.path() + "/device-id");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not an id");
    f.close();
    const QString second = platform::DeviceIdService::vendorId();
    EXPECT_NE(second, first);
    EXPECT_EQ(platform::DeviceIdService::vendorId(), second);
    platform::DeviceIdService::setStoreDir(QString());
}

} // namespace
