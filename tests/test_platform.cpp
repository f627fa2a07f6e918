/*
 * Checks which links may leave the app and how the device id is stored. The link test replaces the
 * system opener with one that records URLs, so nothing is launched, and the id test points the
 * store at a temporary directory. Both settings are global, so each test puts its own back at the
 * end.
 */
#include "platform/Device.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

TEST(Links, OnlyWebMailAndStoreLinksReachTheSystem) {
    QList<QUrl> opened;
    // The lambda refers to the local list, so it must be removed before this function returns.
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
    // Both the result and the opener are checked: a refused link must return false and also never
    // reach the opener.
    for (auto [link, allowed] : cases) {
        opened.clear();
        EXPECT_EQ(platform::Links::open(link), allowed) << link;
        EXPECT_EQ(opened.size(), allowed ? 1 : 0) << link;
    }
    // Links from the server (campaigns, the own advert): web pages, read as a browser reads
    // them, and app store pages.
    const std::pair<const char*, const char*> pages[] = {
        {"https://example.com/kampanya", "https://example.com/kampanya"},
        {"http://127.0.0.1:8417/x", "http://127.0.0.1:8417/x"},
        {"https://example.com/x?a=b c", "https://example.com/x?a=b%20c"},
        {"HTTPS://example.com/ü", "https://example.com/%C3%BC"},
        {"https://example.com/13% indirim", "https://example.com/13%25%20indirim"},
        {"market://details?id=com.example.app", "market://details?id=com.example.app"},
        {"MARKET://details?id=com.example.app", "market://details?id=com.example.app"},
        {"itms-apps://apps.apple.com/app/id1", "itms-apps://apps.apple.com/app/id1"},
        {"market:details?id=com.example.app", nullptr},
        {"market://", nullptr},
        {"intent://details#Intent;scheme=market;end", nullptr},
        {"mailto:a@b.c", nullptr},
        {"https://", nullptr},
        {"https://exa mple.com/", nullptr},
        {"ftp://example.com", nullptr},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"", nullptr},
    };
    // A null second value means refused. Otherwise the encoded bytes are compared: in "13%
    // indirim" the lone percent sign becomes %25 and the space %20.
    for (auto [link, encoded] : pages) {
        opened.clear();
        EXPECT_EQ(platform::Links::openServerLink(link), encoded != nullptr) << link;
        ASSERT_EQ(opened.size(), encoded ? 1 : 0) << link;
        if (encoded) {
            EXPECT_EQ(QString::fromLatin1(opened[0].toEncoded()), encoded) << link;
        }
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
    // WriteOnly truncates, so nothing of the first id remains in the file.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not an id");
    f.close();
    const QString second = platform::DeviceIdService::vendorId();
    // The store directory is unchanged since the first call, so an id remembered in memory would
    // fail here: the file has to be read again.
    EXPECT_NE(second, first);
    EXPECT_EQ(platform::DeviceIdService::vendorId(), second);
    // The temporary directory is deleted at the end of the scope, so the store must stop pointing
    // at it.
    platform::DeviceIdService::setStoreDir(QString());
}

} // namespace
