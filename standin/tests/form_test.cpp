/*
 * Checks the form coding from both ends: decodeForm and encodeForm on their own, then the fields
 * the server records for posts sent over HTTP. Fields is an ordered list that may repeat a name,
 * so the comparisons cover order and duplicates as well as text. The lookup helpers decide what a
 * repeated name means, while decoding itself throws nothing away.
 */
#include "support.h"

#include <QNetworkRequest>

namespace standin::testing {
namespace {

struct DecodeCase {
    const char* body;
    Fields expected;
};

// The quotes show where a body starts and ends, which matters for bodies with stray separators.
void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << '"' << c.body << '"';
}

class DecodeFormTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeFormTest, DecodesInWireOrder) {
    EXPECT_EQ(decodeForm(QByteArray(GetParam().body)), GetParam().expected);
}

// Splitting has to come before unescaping, or the %26 in the third body would cut its field in
// two. Likewise "+" turns into a blank before %2B turns into "+": "a+b%2Bc~d" gives "a b+c~d".
// Only the first "=" separates name from value, so "a=1=2" gives "1=2".
INSTANTIATE_TEST_SUITE_P(
    Bodies, DecodeFormTest,
    ::testing::Values(
        DecodeCase{"do=register&deviceid=abc", {{"do", "register"}, {"deviceid", "abc"}}},
        DecodeCase{"msg=Fal%C4%B1n+haz%C4%B1r", {{"msg", "Falın hazır"}}},
        DecodeCase{"x=%2B%26%3D%7E%25", {{"x", "+&=~%"}}},
        DecodeCase{"x=a+b%2Bc~d", {{"x", "a b+c~d"}}},
        DecodeCase{"t=%C3%A7%C4%9F%C4%B1%C4%B0%C3%B6%C5%9F%C3%BC%C3%87%C4%9E%C3%96%C5%9E%C3%9C",
                   {{"t", "çğıİöşüÇĞÖŞÜ"}}},
        DecodeCase{"%C4%B0sim=%C5%9Eeker", {{"İsim", "Şeker"}}},
        // Broken escapes are kept as sent rather than dropping the field.
        DecodeCase{"a=%ZZ&b=%4&c=100%", {{"a", "%ZZ"}, {"b", "%4"}, {"c", "100%"}}},
        DecodeCase{"a=1=2", {{"a", "1=2"}}},
        DecodeCase{"empty=&bare&=v", {{"empty", ""}, {"bare", ""}, {"", "v"}}},
        DecodeCase{"&&a=1&", {{"a", "1"}}}, DecodeCase{"", {}},
        // Both kept, in order; the later one is what fieldValue gives.
        DecodeCase{"a=1&b=x&a=2", {{"a", "1"}, {"b", "x"}, {"a", "2"}}}));

TEST(FieldValue, LaterFieldOfANameWins) {
    const Fields fields = decodeForm("a=1&b=x&a=2");
    EXPECT_EQ(fieldValue(fields, u"a"), "2");
    EXPECT_EQ(fieldValue(fields, u"missing", "none"), "none");
    EXPECT_TRUE(hasField(fields, u"b"));
    EXPECT_FALSE(hasField(fields, u"c"));
}

TEST(EncodeForm, RoundTripsAwkwardText) {
    // The "%50" is a trap: if the percent sign were sent unescaped, it would decode to the letter
    // P.
    const Fields fields = {
        {"msg", "Kart + yorum & fiyat = 10 ~ %50\nİyi şanslar"}, {"çğü", ""}, {"do", "falgonder"}};
    EXPECT_EQ(decodeForm(encodeForm(fields)), fields);
}

using FormOverHttpTest = StandinTest;

TEST_F(FormOverHttpTest, RecordsFieldsQueryAndActionAsSent) {
    const Fields sent = {{"do", "falgonder"},          {"type", "1"},
                         {"deviceid", "cihaz-ÇĞİÖŞÜ"}, {"credit", "30"},
                         {"fallar", "3,17,1001"},      {"note", "a+b & c=d ~ 100% ığüşöç"}};
    // A stamp chosen here, so that the whole query can be compared.
    const QString stamp = QStringLiteral("2024051447");
    const Reply reply = waitFor(startPost(server.mainUrl(), sent, stamp));
    ASSERT_TRUE(reply.finished);

    const QList<RecordedRequest> recorded = server.requests();
    ASSERT_EQ(recorded.size(), 1);
    EXPECT_EQ(recorded[0].method, "POST");
    EXPECT_EQ(recorded[0].path, "/index.php");
    EXPECT_EQ(recorded[0].query, "v=" + stamp);
    EXPECT_EQ(recorded[0].stamp(), stamp);
    EXPECT_EQ(recorded[0].fields, sent);
    // The action is the value of the "do" field, taken from the decoded form.
    EXPECT_EQ(recorded[0].action, "falgonder");
}

TEST_F(FormOverHttpTest, DecodesPlusAsSpaceInARawBody) {
    // Some encoders write blanks as "+"; the later "do" is the one that counts.
    QNetworkRequest request(QUrl(server.pushUrl() + "?v=1"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    // Posted as raw bytes instead of through encodeForm, so the body holds "+" and the escapes
    // exactly as written here.
    const Reply reply = waitFor(network.post(
        request, QByteArray("title=Selvira&msg=G%C3%BCnl%C3%BCk+kart%C4%B1n+yorumland%C4%B1.&"
                            "player_id=&ttl=240")));
    ASSERT_TRUE(reply.finished);
    EXPECT_EQ(reply.text(), "ok");

    // Looked up by path, because this form has no "do" field and so no action to search for.
    const QList<RecordedRequest> pushes = server.requestsTo(StandinServer::kPushPath);
    ASSERT_EQ(pushes.size(), 1);
    EXPECT_EQ(pushes[0].value(u"msg"), "Günlük kartın yorumlandı.");
    EXPECT_EQ(pushes[0].value(u"player_id"), "");
    EXPECT_EQ(pushes[0].value(u"ttl"), "240");
    EXPECT_TRUE(pushes[0].action.isEmpty());
}

} // namespace
} // namespace standin::testing
