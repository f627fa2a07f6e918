#include "support.h"

#include <QSet>

namespace standin::testing {
namespace {

using CommentServiceTest = StandinTest;

TEST_F(CommentServiceTest, HandsOutEachPoolCommentOncePerProfileThenZero) {
    const int poolSize = int(server.state().settings.comments.size());
    ASSERT_GE(poolSize, 10);

    QSet<QString> ids;
    for (int i = 0; i < poolSize; ++i) {
        const QString answer = post(server.commentUrl(), {{"karakter", "G111"}}).text();
        const qsizetype cut = answer.indexOf('~');
        ASSERT_GT(cut, 0) << qPrintable(answer.left(40));
        const QString id = answer.left(cut);
        const QString text = answer.mid(cut + 1);
        // The app refuses 500 characters or fewer, and ids of its 101 built-in comments.
        EXPECT_GT(text.size(), 500) << qPrintable(id);
        EXPECT_LE(text.size(), 800) << qPrintable(id);
        EXPECT_FALSE(text.contains('\n') || text.contains('~')) << qPrintable(id);
        EXPECT_GT(id.toInt(), 100) << qPrintable(id);
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), poolSize);
    EXPECT_EQ(post(server.commentUrl(), {{"karakter", "G111"}}).text(), "0");

    // Another profile still has the whole pool.
    EXPECT_TRUE(post(server.commentUrl(), {{"karakter", "Y553"}}).text().startsWith("1001~"));
}

TEST_F(CommentServiceTest, AnEmptyPoolAnswersZero) {
    server.state().settings.comments.clear();
    EXPECT_EQ(post(server.commentUrl(), {{"karakter", "G111"}}).text(), "0");
}

} // namespace
} // namespace standin::testing
