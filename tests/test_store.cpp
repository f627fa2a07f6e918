#include "settings/GeneralSettings.h"
#include "support/Harness.h"
#include "utils/AppSharedObject.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

struct StoreFile : ::testing::Test {
    QTemporaryDir dir;
    QString path() const { return dir.path() + "/com.zelmora.selvira.json"; }

    void SetUp() override {
        qputenv("SELVIRA_STORE_DIR", dir.path().toUtf8());
        AppSharedObject::reset();
    }
    void TearDown() override {
        qunsetenv("SELVIRA_STORE_DIR");
        AppSharedObject::reset();
    }
    void writeRaw(const QByteArray& bytes) {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readRaw() {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Runs the step with files limited to this size (a limit that binds root too).
    static void withFileSizeLimit(qint64 bytes, const std::function<void()>& step) {
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        signal(SIGXFSZ, SIG_IGN);
        rlimit tight = old;
        tight.rlim_cur = rlim_t(bytes);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
        step();
        setrlimit(RLIMIT_FSIZE, &old);
    }
    QString sidePath() const { return path() + ".pending"; }
    QJsonObject readSide() {
        QFile f(sidePath());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return AppSharedObject::parse(f.readAll()).value_or(QJsonObject{{"unparsable", true}});
    }
    QJsonObject stored() { return AppSharedObject::parse(readRaw()).value_or(QJsonObject()); }
    QJsonObject record(const QString& id) {
        QJsonObject r = record();
        r.insert("id", id);
        return r;
    }
    QJsonObject record() {
        return QJsonObject{{"startTime", qint64(1767268800000)},
                           {"time", 480},
                           {"id", "1767268812345"},
                           {"date", "2026-01-01"},
                           {"fal_id", 2},
                           {"cardList", "-12,5,33,1,78,-40"},
                           {"acilim", "Aşk"},
                           {"commentId", 0},
                           {"yorum", "0"},
                           {"okundu", "0"},
                           {"webComment", "0"}};
    }
};

TEST_F(StoreFile, RoundTripKeepsTypes) {
    AppSharedObject::save(AppSharedObject::user_fal, QJsonArray{record()});
    AppSharedObject::save(AppSharedObject::user_profile, "2;1;0;0");
    AppSharedObject::save(AppSharedObject::user_dailyBonus, "3;2027-01-01");
    AppSharedObject::reset(); // a new run reads the file again

    const auto fal = AppSharedObject::loadList(AppSharedObject::user_fal);
    ASSERT_TRUE(fal);
    const QJsonObject r = fal->at(0).toObject();
    EXPECT_TRUE(r["startTime"].isDouble());
    EXPECT_EQ(r["startTime"].toInteger(), qint64(1767268800000));
    EXPECT_TRUE(r["fal_id"].isDouble());
    EXPECT_TRUE(r["yorum"].isString());
    EXPECT_EQ(r["acilim"].toString(), "Aşk");
    EXPECT_EQ(AppSharedObject::loadText(AppSharedObject::user_profile), QString("2;1;0;0"));
    EXPECT_FALSE(AppSharedObject::load(AppSharedObject::user_reklam).has_value());
    // Millisecond times are written as whole numbers, never in exponent form.
    EXPECT_TRUE(readRaw().contains("1767268800000")) << readRaw().constData();
}

TEST_F(StoreFile, UnreadableFileIsMovedAsideAndTheAppStartsFresh) {
    for (const QByteArray& bad : {QByteArray("{\"user_profile\":\"2;1"),
                                  QByteArray("\x01\xff garbage"), QByteArray("[1,2,3]")}) {
        AppSharedObject::reset();
        writeRaw(bad);
        EXPECT_FALSE(AppSharedObject::load(AppSharedObject::user_profile).has_value());
        QDir d(dir.path());
        const auto aside = d.entryList({"com.zelmora.selvira.json.unreadable-*"}, QDir::Files);
        ASSERT_FALSE(aside.isEmpty()) << bad.constData();
        QFile kept(dir.path() + "/" + aside.last());
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), bad);
        for (const auto& f : aside)
            d.remove(f);
    }
}

TEST_F(StoreFile, ValueOfTheWrongTypeCountsAsAbsent) {
    writeRaw(R"({"user_fal":"not a list","user_profile":42,"user_reklam":["x"]})");
    EXPECT_FALSE(AppSharedObject::loadList(AppSharedObject::user_fal));
    EXPECT_FALSE(AppSharedObject::loadText(AppSharedObject::user_profile));
    EXPECT_FALSE(AppSharedObject::loadText(AppSharedObject::user_reklam));
}

TEST_F(StoreFile, FailedWriteLeavesTheOldFileWhole) {
    // A disk that fills up mid-write: files may not grow past a few bytes more than the old one.
    // (A size limit binds root too, unlike folder permissions.) A small value fails only when
    // the written bytes leave the buffer; a large one fails at once.
    for (const int size : {100, 20000}) {
        SCOPED_TRACE(size);
        AppSharedObject::save(AppSharedObject::user_profile, "1;1;1;1");
        const QByteArray before = readRaw();
        ASSERT_FALSE(before.isEmpty());
        const QString value(size, QLatin1Char('x'));
        bool ok = true;
        withFileSizeLimit(before.size() + 64, [&] {
            AppSharedObject::save(AppSharedObject::user_profile, value);
            ok = AppSharedObject::lastWriteOk();
        });
        EXPECT_FALSE(ok);
        EXPECT_EQ(readRaw(), before);
        // The run goes on with the value in memory.
        EXPECT_EQ(AppSharedObject::loadText(AppSharedObject::user_profile), value);
        QDir d(dir.path());
        EXPECT_EQ(d.entryList(QDir::Files).size(), 1) << "no half-written file is left behind";
    }
}

// A store that is there but cannot be read (no descriptor left, a storage error) may hold
// every reading: no save goes over it while it stays so. Each save tries it again; once it
// reads, the keys saved meanwhile are laid over it, and the run's readings join the ones it held.
TEST_F(StoreFile, FileThatCannotBeReadIsNeverWrittenOverAndJoinedOnceItReads) {
    // A save while descriptors are left: the sanitizers check a type they meet for the first time
    // through a pipe of their own, which the steps without descriptors could not open.
    AppSharedObject::save(AppSharedObject::user_otherBanner, "0");
    AppSharedObject::reset();
    QJsonObject held = record();
    QJsonObject sent = record();
    sent.insert("id", "1767270000000");
    QJsonObject later = record();
    later.insert("id", "1767271000000");
    writeRaw(QJsonDocument(QJsonObject{{"user_profile", "2;1;0;0"},
                                       {"user_reklam", "2027-01-01"},
                                       {"user_fal", QJsonArray{held}}})
                 .toJson());
    const QByteArray before = readRaw();
    // No descriptor is left for the store's opens (a limit that binds root too).
    const int lowest = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(lowest, 0);
    ::close(lowest);
    rlimit old{};
    getrlimit(RLIMIT_NOFILE, &old);
    auto withoutDescriptors = [&](const std::function<void()>& step) {
        rlimit tight = old;
        tight.rlim_cur = rlim_t(lowest);
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
        step();
        setrlimit(RLIMIT_NOFILE, &old);
    };

    bool seen = true;
    withoutDescriptors(
        [&] { seen = AppSharedObject::load(AppSharedObject::user_fal).has_value(); });
    EXPECT_FALSE(seen);
    for (const auto& [key, value] :
         {std::pair<QString, QJsonValue>{AppSharedObject::user_dailyBonus, "0;2027-01-01"},
          {AppSharedObject::user_fal, QJsonArray{sent}},
          {AppSharedObject::user_profile, "1;1;1;1"}}) {
        SCOPED_TRACE(key.toStdString());
        bool ok = true;
        withoutDescriptors([&] {
            AppSharedObject::save(key, value);
            ok = AppSharedObject::lastWriteOk();
        });
        EXPECT_FALSE(ok);
        EXPECT_EQ(readRaw(), before);
        EXPECT_EQ(AppSharedObject::load(key), value) << "the run goes on with it in memory";
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1)
            << "nor is there a descriptor for a side file: the run goes on as before";
    }

    // The file reads at the next save: the keys saved meanwhile over what it holds.
    AppSharedObject::save(AppSharedObject::user_otherBanner, "0");
    EXPECT_TRUE(AppSharedObject::lastWriteOk());
    const QJsonObject joined = AppSharedObject::parse(readRaw()).value_or(QJsonObject());
    EXPECT_EQ(joined, (QJsonObject{{"user_profile", "1;1;1;1"},
                                   {"user_reklam", "2027-01-01"},
                                   {"user_dailyBonus", "0;2027-01-01"},
                                   {"user_otherBanner", "0"},
                                   {"user_fal", QJsonArray{held, sent}}}));

    // From then on saves write through, the held readings ahead of the run's list.
    AppSharedObject::save(AppSharedObject::user_fal, QJsonArray{sent, later});
    AppSharedObject::reset();
    EXPECT_EQ(AppSharedObject::loadList(AppSharedObject::user_fal),
              (QJsonArray{held, sent, later}));
    EXPECT_EQ(AppSharedObject::loadText(AppSharedObject::user_profile), QString("1;1;1;1"));
}

// What is saved while the store cannot be read also goes to a side file, so that it outlives a
// run that ends first. Whether the file reads again later in that run or only at a later start,
// the side file joins it as the saves in memory do, and it goes once the joined store is written.
// A first-run default never replaces what the file holds.
TEST_F(StoreFile, SavesWhileTheFileCannotBeReadGoBesideItAndJoinItOnceItReads) {
    for (const bool laterStart : {false, true}) {
        SCOPED_TRACE(laterStart ? "at the next start" : "in the same run");
        AppSharedObject::reset();
        QFile::remove(sidePath());
        const QJsonObject held = record("1767260000000");
        const QJsonObject sent = record("1767270000000");
        writeRaw(QJsonDocument(QJsonObject{{"user_profile", "2;1;0;0"},
                                           {"user_dailyBonus", "3;2027-01-01"},
                                           {"user_fal", QJsonArray{held}}})
                     .toJson());
        const QByteArray before = readRaw();
        {
            testing_support::NoReadRight noRead(path());
            if (!noRead.inForce())
                GTEST_SKIP() << "the store file stays readable here even with mode 000";
            EXPECT_FALSE(AppSharedObject::load(AppSharedObject::user_fal));
            AppSharedObject::saveDefault(AppSharedObject::user_dailyBonus, "0;2027-01-05");
            AppSharedObject::save(AppSharedObject::user_fal, QJsonArray{sent});
            AppSharedObject::save(AppSharedObject::user_profile, "1;1;1;1");
            EXPECT_FALSE(AppSharedObject::lastWriteOk());
            EXPECT_EQ(readSide(),
                      (QJsonObject{{"user_fal", QJsonArray{sent}}, {"user_profile", "1;1;1;1"}}))
                << "the run's own readings and the keys it changed, no first-run default";
        }
        EXPECT_EQ(readRaw(), before);

        if (laterStart) {
            AppSharedObject::reset();
            EXPECT_EQ(AppSharedObject::loadList(AppSharedObject::user_fal),
                      (QJsonArray{held, sent}));
        } else {
            AppSharedObject::save(AppSharedObject::user_otherBanner, "0");
        }
        EXPECT_TRUE(AppSharedObject::lastWriteOk());
        const QJsonObject joined = stored();
        EXPECT_EQ(joined["user_fal"], (QJsonArray{held, sent}));
        EXPECT_EQ(joined["user_profile"], "1;1;1;1");
        EXPECT_EQ(joined["user_dailyBonus"], "3;2027-01-01") << "the streak survives";
        EXPECT_FALSE(QFile::exists(sidePath()));
    }
}

// A crash after the joined store was written but before the side file went: the next start joins
// it again, and a reading the store already holds, even marked since, is not added twice.
TEST_F(StoreFile, SideFileLeftByACrashAfterTheJoinDoublesNoReading) {
    const QJsonObject held = record("1767260000000");
    QJsonObject sent = record("1767270000000");
    const QJsonObject side{{"user_fal", QJsonArray{sent}}, {"user_profile", "1;1;1;1"}};
    sent.insert("yorum", "1");
    sent.insert("okundu", "1");
    writeRaw(QJsonDocument(
                 QJsonObject{{"user_profile", "1;1;1;1"}, {"user_fal", QJsonArray{held, sent}}})
                 .toJson());
    QFile f(sidePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QJsonDocument(side).toJson());
    f.close();

    EXPECT_EQ(AppSharedObject::loadList(AppSharedObject::user_fal), (QJsonArray{held, sent}));
    EXPECT_EQ(stored()["user_fal"], (QJsonArray{held, sent}));
    EXPECT_FALSE(QFile::exists(sidePath()));
}

// A joined store that cannot be written: the side file stays until a write of the join commits.
TEST_F(StoreFile, SideFileStaysWhileTheJoinedStoreCannotBeWritten) {
    const QJsonObject held = record("1767260000000");
    const QJsonObject sent = record("1767270000000");
    writeRaw(
        QJsonDocument(QJsonObject{{"user_fal", QJsonArray{held}}}).toJson(QJsonDocument::Compact));
    const QByteArray before = readRaw();
    QFile f(sidePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QJsonDocument(QJsonObject{{"user_fal", QJsonArray{sent}}}).toJson());
    f.close();

    withFileSizeLimit(before.size() + 64, [&] {
        EXPECT_EQ(AppSharedObject::loadList(AppSharedObject::user_fal), (QJsonArray{held, sent}));
        EXPECT_FALSE(AppSharedObject::lastWriteOk());
    });
    EXPECT_EQ(readRaw(), before);
    EXPECT_TRUE(QFile::exists(sidePath()));

    AppSharedObject::save(AppSharedObject::user_otherBanner, "0");
    EXPECT_EQ(stored()["user_fal"], (QJsonArray{held, sent}));
    EXPECT_FALSE(QFile::exists(sidePath()));
}

// Runs that cannot read the store one after another: each goes on from what the earlier ones
// saved beside it, so none of them loses the readings of another.
TEST_F(StoreFile, RunsThatCannotReadTheFileInTurnKeepEachOthersReadings) {
    const QJsonObject held = record("1767260000000");
    const QJsonObject first = record("1767270000000");
    const QJsonObject second = record("1767280000000");
    writeRaw(QJsonDocument(QJsonObject{{"user_fal", QJsonArray{held}}}).toJson());
    {
        testing_support::NoReadRight noRead(path());
        if (!noRead.inForce())
            GTEST_SKIP() << "the store file stays readable here even with mode 000";
        AppSharedObject::save(AppSharedObject::user_fal, QJsonArray{first});
        AppSharedObject::reset();
        EXPECT_EQ(AppSharedObject::loadList(AppSharedObject::user_fal), QJsonArray{first});
        AppSharedObject::save(AppSharedObject::user_fal, QJsonArray{first, second});
        AppSharedObject::reset();
    }
    EXPECT_EQ(AppSharedObject::loadList(AppSharedObject::user_fal),
              (QJsonArray{held, first, second}));
    EXPECT_FALSE(QFile::exists(sidePath()));
}

TEST_F(StoreFile, SeveralKeysInOneWrite) {
    AppSharedObject::save(AppSharedObject::user_reklam, "2027-01-01");
    AppSharedObject::save(QJsonObject{{AppSharedObject::user_profile, "1;2;0;1"},
                                      {AppSharedObject::user_sendProfile, "G312"}});
    AppSharedObject::reset();
    EXPECT_EQ(AppSharedObject::loadText(AppSharedObject::user_reklam), QString("2027-01-01"));
    EXPECT_EQ(AppSharedObject::loadText(AppSharedObject::user_profile), QString("1;2;0;1"));
    EXPECT_EQ(AppSharedObject::loadText(AppSharedObject::user_sendProfile), QString("G312"));
}

} // namespace
