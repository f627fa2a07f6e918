// The choice of an unread reader comment and the list of comments already given.
#include "platform/Random.h"
#include "tarot/Falci.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct FalciComments : ::testing::Test {
    void SetUp() override { Falci::reset(); }
    void TearDown() override {
        Falci::reset();
        platform::Random::setSource({});
    }

    // Enough draws that a candidate missing from them is a fault, not bad luck:
    // (100/101)^4000 is about 1e-17.
    static std::set<int> draw(int times = 4000) {
        std::set<int> out;
        for (int i = 0; i < times; ++i)
            out.insert(Falci::comment_id());
        return out;
    }
    static std::set<int> allIdsBut(std::initializer_list<int> missing) {
        std::set<int> ids;
        for (int id = 0; id <= 100; ++id)
            ids.insert(id);
        for (int id : missing)
            ids.erase(id);
        return ids;
    }
    // No shuffle at all: the candidates come back in ascending order.
    static void keepOrder() { platform::Random::script({0.999999}); }
};

TEST_F(FalciComments, WithNothingGivenEveryIdCanComeOut) {
    EXPECT_EQ(draw(), allIdsBut({}));
    EXPECT_EQ(Falci::fallar(), QStringLiteral("0"));
}

TEST_F(FalciComments, IdsFromTheServerAreTextsAndNeverComeOutAgain) {
    Falci::setCommentRead(QStringLiteral("3,17"));
    ASSERT_EQ(Falci::comment_read, (QList<QVariant>{QStringLiteral("3"), QStringLiteral("17")}));
    EXPECT_EQ(Falci::comment_read[0].typeId(), QMetaType::QString);
    EXPECT_EQ(draw(), allIdsBut({3, 17}));
    EXPECT_EQ(Falci::fallar(), QStringLiteral("3,17"));
}

TEST_F(FalciComments, RegisterFieldZeroMeansNoneGiven) {
    Falci::comment_read = {QStringLiteral("8")};
    Falci::setCommentRead(QStringLiteral("0"));
    EXPECT_TRUE(Falci::comment_read.isEmpty());
}

// The field is split at every ",": empty parts are entries too, and "fallar" gives the field
// back as the server sent it.
TEST_F(FalciComments, RegisterFieldKeepsEveryPart) {
    struct Case {
        QString field;
        int entries;
        int firstFree; // the lowest built-in id still offered
    };
    const Case cases[] = {
        {"1,2,3,4,5,6,7,8,9,10,", 11, 0},
        {",4", 2, 0},
        {"0,,1", 3, 2},
        {",", 2, 0},
        {"", 1, 0},
        {"00", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        Falci::setCommentRead(c.field);
        EXPECT_EQ(Falci::comment_read.size(), c.entries);
        EXPECT_EQ(Falci::fallar(), c.field);
        keepOrder();
        EXPECT_EQ(Falci::comment_id(), c.firstFree) << "an empty part takes no comment away";
    }
}

// comment_id compares numbers.
TEST_F(FalciComments, TextZeroFiveTakesFiveOut) {
    Falci::comment_read = {QStringLiteral("05")};
    EXPECT_EQ(draw(), allIdsBut({5}));
}

TEST_F(FalciComments, IdsAddedInTheRunAreNumbersAndCountLikeTexts) {
    Falci::comment_read = {QStringLiteral("3"), 42, 7.0};
    EXPECT_EQ(draw(), allIdsBut({3, 42, 7}));
    EXPECT_EQ(Falci::fallar(), QStringLiteral("3,42,7"));
}

// commentGiven reads the entries as comment_id does.
TEST_F(FalciComments, CommentGivenComparesNumbers) {
    Falci::comment_read = {QStringLiteral("05"), QStringLiteral(""), 42, 7.0, QStringLiteral("x")};
    for (qint64 id : {5, 42, 7})
        EXPECT_TRUE(Falci::commentGiven(id)) << id;
    for (qint64 id : {0, 4, 50, 420})
        EXPECT_FALSE(Falci::commentGiven(id)) << id << ": an empty or unreadable entry is no id";
}

TEST_F(FalciComments, FallarWritesEveryEntryInPlainDecimal) {
    const std::pair<QList<QVariant>, const char*> cases[] = {
        {{}, "0"},
        {{0}, "0"},
        {{QStringLiteral("3"), QStringLiteral("17"), 42}, "3,17,42"},
        // Fetched comments bring ids of the comment service, far beyond the built-in ones.
        {{qlonglong(123456789012)}, "123456789012"},
        {{1e15}, "1000000000000000"},
        {{100.0, QStringLiteral("05")}, "100,05"}};
    for (const auto& [entries, text] : cases) {
        Falci::comment_read = entries;
        EXPECT_EQ(Falci::fallar(), QString::fromLatin1(text)) << text;
    }
}

TEST_F(FalciComments, OnceAllAreGivenAllAreCandidatesAgain) {
    for (int id = 0; id <= 100; ++id) {
        if (id % 2)
            Falci::comment_read.append(id);
        else
            Falci::comment_read.append(QString::number(id));
    }
    EXPECT_EQ(draw(), allIdsBut({}));
}

TEST_F(FalciComments, IdsOutsideTheBuiltInRangeTakeNothingAway) {
    // Everything but 7 is given, plus ids that name no built-in comment.
    for (int id : allIdsBut({7}))
        Falci::comment_read.append(id);
    Falci::comment_read +=
        {QStringLiteral("101"),  5000,     QStringLiteral("-1"), -7, QStringLiteral("7.5"),
         QStringLiteral("yedi"), QString()};
    EXPECT_EQ(draw(200), std::set<int>{7});
}

TEST_F(FalciComments, EmptyTextEntryDoesNotTakeCommentZero) {
    Falci::comment_read = {QString(), QStringLiteral(" ")};
    keepOrder();
    EXPECT_EQ(Falci::comment_id(), 0);
}

TEST_F(FalciComments, ChoosingLeavesTheListAlone) {
    Falci::comment_read = {QStringLiteral("0"), QStringLiteral("1"), 2};
    const QList<QVariant> before = Falci::comment_read;
    keepOrder();
    EXPECT_EQ(Falci::comment_id(), 3);
    EXPECT_EQ(Falci::comment_id(), 3);
    EXPECT_EQ(Falci::comment_read, before);
}

TEST_F(FalciComments, TakingBackTheLastCommentOfAFailedSending) {
    Falci::removeLastRead();
    EXPECT_TRUE(Falci::comment_read.isEmpty());

    Falci::setCommentRead(QStringLiteral("3,17"));
    Falci::comment_read.append(Falci::comment_id());
    Falci::removeLastRead();
    EXPECT_EQ(Falci::fallar(), QStringLiteral("3,17"));
}

} // namespace
