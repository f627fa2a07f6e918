// The shipped tarot texts, read through the holders the screens use.
#include "tarot/Acilim.h"
#include "tarot/Card.h"
#include "tarot/Falci.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <climits>

namespace {

// Saved records refer to cards by these ids, so the order is part of the data format.
// clang-format off
const char* const kNames[] = {
    // the major arcana
    "Adalet", "Savaş Arabası", "Aşıklar", "Asılan Adam", "Ay", "Baş rahip", "Baş Rahibe", "Büyücü",
    "Denge", "Dünya", "Ermiş", "Güç", "Güneş", "İmparator", "İmparatoriçe", "Joker", "Kader Çarkı",
    "Kule", "Uyanış", "Ölüm", "Şeytan", "Yıldız",
    // Asa
    "Asaların Ası", "Asa İkilisi", "Asa Üçlüsü", "Asa Dörtlüsü", "Asa Beşlisi", "Asa Altılısı",
    "Asa Yedilisi", "Asa Sekizlisi", "Asa Dokuzlusu", "Asa Onlusu", "Asaların Uşağı",
    "Asaların Şövalyesi", "Asaların Kraliçesi", "Asaların Kralı",
    // Kılıç
    "Kılıçların Ası", "Kılıç İkilisi", "Kılıç Üçlüsü", "Kılıç Dörtlüsü", "Kılıç Beşlisi",
    "Kılıç Altılısı", "Kılıç Yedilisi", "Kılıç Sekizlisi", "Kılıç Dokuzlusu", "Kılıç Onlusu",
    "Kılıçların Uşağı", "Kılıçların Şövalyesi", "Kılıçların Kraliçesi", "Kılıçların Kralı",
    // Kupa
    "Kupaların Ası", "Kupa İkilisi", "Kupa Üçlüsü", "Kupa Dörtlüsü", "Kupa Beşlisi",
    "Kupa Altılısı", "Kupa Yedilisi", "Kupa Sekizlisi", "Kupa Dokuzlusu", "Kupa Onlusu",
    "Kupaların Uşağı", "Kupaların Şövalyesi", "Kupaların Kraliçesi", "Kupaların Kralı",
    // Tılsım
    "Tılsımların Ası", "Tılsım İkilisi", "Tılsım Üçlüsü", "Tılsım Dörtlüsü", "Tılsım Beşlisi",
    "Tılsım Altılısı", "Tılsım Yedilisi", "Tılsım Sekizlisi", "Tılsım Dokuzlusu", "Tılsım Onlusu",
    "Tılsımların Uşağı", "Tılsımların Şövalyesi", "Tılsımların Kraliçesi", "Tılsımların Kralı"
};
// clang-format on
static_assert(std::size(kNames) == 78);

// Every long text is one block of plain text: the views neither break lines nor read markup.
bool isPlainBlock(const QString& t) {
    // Each character is looked for on its own, so a lone "<" fails the text even when no tag
    // follows. An empty text passes, so the callers test the length separately.
    for (const char* c : {"<", ">", "{", "}", "\n", "\r"}) {
        if (t.contains(QLatin1String(c)))
            return false;
    }
    return true;
}

// Both lower-casings: Turkish maps "I" to "ı", which would hide "DUZOVI"; the default one maps
// "I" to "i", which would hide "AÇILIM".
bool mentions(const QString& text, const QString& word) {
    // Text and word are folded by the same rule before they are compared, and a hit under either
    // rule is enough. "AÇILIM" becomes "açılım" under the Turkish rule but "açilim" under the
    // default one. The search is for a substring, so a word is also found inside its inflected
    // forms and inside longer words that happen to contain it.
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    return tr.toLower(text).contains(tr.toLower(word)) || text.toLower().contains(word.toLower());
}

// Compares whole texts, so two that differ in one character count as distinct. The check does not
// stop the loop: a single run reports every later copy, each by its first 60 characters.
void expectAllDistinct(const QStringList& texts, const char* what) {
    QSet<QString> seen;
    for (const QString& t : texts) {
        EXPECT_FALSE(seen.contains(t)) << what << " repeated: " << t.left(60).toStdString();
        seen.insert(t);
    }
}

TEST(TarotContent, DeckHasEveryCardByIdWithAnEmptyEntryZero) {
    ASSERT_TRUE(Card::load());
    // An id is used directly as an index, so 78 cards need 79 entries. The sizes are asserted, not
    // merely expected, because the loop below indexes up to 78 and would run past the end of a
    // shorter list.
    ASSERT_EQ(Card::cards.size(), 79);
    ASSERT_EQ(Card::cardsMeaning.size(), 79);
    ASSERT_EQ(Card::cardsDetailMeaning.size(), 79);
    EXPECT_EQ(Card::deckSize(), 78);

    // QString treats a null and an empty string as equal, so these lines demand empty text, not a
    // null string.
    EXPECT_EQ(Card::cards[0], QString());
    EXPECT_EQ(Card::cardsMeaning[0].card, QString());
    EXPECT_EQ(Card::cardsMeaning[0].flat, QString());
    EXPECT_EQ(Card::cardsMeaning[0].reverse, QString());
    EXPECT_EQ(Card::cardsDetailMeaning[0].card, QString());
    EXPECT_EQ(Card::cardsDetailMeaning[0].explanation, QString());

    for (int id = 1; id <= 78; ++id) {
        // The name table counts from 0 and the ids from 1: id 12 reads kNames[11], "Güç". A card
        // inserted in the middle would shift every later id and fail here from that point on.
        const QString expected = QString::fromUtf8(kNames[id - 1]);
        EXPECT_EQ(Card::cards[id], expected) << id;
        EXPECT_EQ(Card::cardsMeaning[id].card, expected) << id;
        EXPECT_EQ(Card::cardsDetailMeaning[id].card, expected) << id;
    }
}

TEST(TarotContent, CardTextsHaveTheirFormAndLength) {
    ASSERT_TRUE(Card::load());
    struct Kind {
        const char* field;
        // Both bounds are inclusive and count UTF-16 units, as QString::size does. A new or edited
        // text outside them fails until the row is changed with it.
        qsizetype min, max;
        QString (*text)(int id);
    };
    const Kind kinds[] = {
        {"flat", 119, 664, [](int id) { return Card::cardsMeaning[id].flat; }},
        {"reverse", 65, 542, [](int id) { return Card::cardsMeaning[id].reverse; }},
        {"explanation", 474, 2012, [](int id) { return Card::cardsDetailMeaning[id].explanation; }},
    };
    // The three kinds share one list of 3 × 78 = 234 texts, so a flat meaning pasted in as a
    // reverse one is caught too, not just a repeat within one kind.
    QStringList all;
    for (const Kind& k : kinds) {
        for (int id = 1; id <= 78; ++id) {
            const QString t = k.text(id);
            EXPECT_GE(t.size(), k.min) << k.field << " of " << id;
            EXPECT_LE(t.size(), k.max) << k.field << " of " << id;
            EXPECT_TRUE(isPlainBlock(t)) << k.field << " of " << id;
            // isPlainBlock lets spaces and tabs through, so blanks at either end need this check
            // of their own.
            EXPECT_EQ(t, t.trimmed()) << k.field << " of " << id;
            all.append(t);
        }
    }
    expectAllDistinct(all, "card text");
}

TEST(TarotContent, SpreadsHaveOnePositionTextPerSlot) {
    ASSERT_TRUE(Acilim::load());
    const std::pair<const char*, qsizetype> spreads[] = {
        {"Aşk", 6}, {"Para", 5}, {"Dilek", 9}, {"Psikolojik", 6}, {"Kariyer", 7}};
    QStringList all;
    for (auto [name, count] : spreads) {
        const QStringList& texts = Acilim::spread(QString::fromUtf8(name));
        // The count is fixed per spread because a position text is found by its index: one text
        // too few would leave the last slot without any, and one too many would belong to no slot.
        ASSERT_EQ(texts.size(), count) << name;
        for (const QString& t : texts) {
            EXPECT_TRUE(t.startsWith(QStringLiteral("Bu kart"))) << name << ": " << t.toStdString();
            EXPECT_GE(t.size(), 47) << name << ": " << t.toStdString();
            EXPECT_LE(t.size(), 156) << name << ": " << t.toStdString();
            EXPECT_TRUE(isPlainBlock(t)) << name << ": " << t.toStdString();
        }
        all += texts;
    }
    // 6 + 5 + 9 + 6 + 7 = 33. The texts are pooled so that a sentence shared by two different
    // spreads counts as a repeat as well.
    EXPECT_EQ(all.size(), 33);
    expectAllDistinct(all, "position text");
}

TEST(TarotContent, CommentsAreStandAloneReadings) {
    ASSERT_TRUE(Falci::load());
    // Ids run from 0 to 100, and unlike entry 0 of the card tables, comment 0 is a real text that
    // has to meet the same limits as the others.
    ASSERT_EQ(Falci::comment.size(), 101);
    // These are matched as substrings through mentions(), so "kart" also rules out unrelated words
    // that begin with it, such as "kartal".
    const QString words[] = {QStringLiteral("kart"), QStringLiteral("açılım"),
                             QStringLiteral("Vuro"), QStringLiteral("Duzovi")};
    for (int id = 0; id <= 100; ++id) {
        const QString t = Falci::comment[id];
        EXPECT_GE(t.size(), 460) << id;
        EXPECT_LE(t.size(), 913) << id;
        EXPECT_TRUE(isPlainBlock(t)) << id;
        for (const QString& w : words)
            EXPECT_FALSE(mentions(t, w)) << id << " mentions " << w.toStdString();
    }
    expectAllDistinct(Falci::comment, "comment");
}

// Splits a text into its words in Turkish lower case, dropping punctuation and blanks. Without the
// Unicode option \w would match ASCII letters only and "güç" would fall apart into "g". An
// apostrophe ends a word, so a suffix written after one becomes a word of its own.
QStringList words(const QString& text) {
    static const QRegularExpression word(QStringLiteral("\\w+"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    QStringList out;
    for (auto it = word.globalMatch(text); it.hasNext();)
        out.append(tr.toLower(it.next().captured()));
    return out;
}

// Two readings that start alike read as one reading told twice, whichever the user gets next.
TEST(TarotContent, NoTwoCommentsOpenAlike) {
    ASSERT_TRUE(Falci::load());
    QHash<QString, int> openings;
    for (int id = 0; id < Falci::comment.size(); ++id) {
        // Since words() drops case and punctuation, "Bugün, sana güzel" and "bugün sana güzel"
        // give the same opening. A text of fewer than three words simply yields a shorter key.
        const QString opening = words(Falci::comment[id]).mid(0, 3).join(QLatin1Char(' '));
        EXPECT_FALSE(openings.contains(opening))
            << id << " opens like " << openings.value(opening) << ": " << opening.toStdString();
        // Inserting replaces the id stored for a repeated opening, so a third comment with it is
        // reported against the second, not the first.
        openings.insert(opening, id);
    }
}

// A reading may counsel care and rest, never foretell a cure.
TEST(TarotContent, CommentsPromiseNoCure) {
    ASSERT_TRUE(Falci::load());
    // The first entry is a stem: as a substring it covers "iyileşme" and "iyileşecek" alike.
    const QString cures[] = {QStringLiteral("iyileş"), QStringLiteral("şifa")};
    for (int id = 0; id < Falci::comment.size(); ++id) {
        for (const QString& w : cures)
            EXPECT_FALSE(mentions(Falci::comment[id], w)) << id << " mentions " << w.toStdString();
    }
}

// "hâl" keeps its circumflex in every text; an ASCII keyboard drops it silently.
TEST(TarotContent, HalIsWrittenWithItsCircumflex) {
    ASSERT_TRUE(Card::load());
    ASSERT_TRUE(Acilim::load());
    ASSERT_TRUE(Falci::load());
    QStringList texts = Falci::comment;
    for (int id = 1; id <= 78; ++id) {
        texts << Card::cardsMeaning[id].flat << Card::cardsMeaning[id].reverse
              << Card::cardsDetailMeaning[id].explanation;
    }
    for (const char* name : {"Aşk", "Para", "Dilek", "Psikolojik", "Kariyer"})
        texts += Acilim::spread(QString::fromUtf8(name));
    // The state and its inflections; halk, halı, halletmek and halesi (its halo) are other words.
    static const QRegularExpression bare(
        QStringLiteral("^hal(i|in|ini|ine|inde|iyle|idir|de|den|e|ler\\w*)?$"));
    // The pattern is anchored at both ends and written in lower case, so it relies on words() to
    // cut and fold the text first. "Halde" arrives as "halde" and is reported, while "halka" fits
    // none of the listed endings and "hâlde" differs in its second letter.
    for (const QString& t : texts) {
        for (const QString& w : words(t))
            EXPECT_FALSE(bare.match(w).hasMatch())
                << w.toStdString() << " in " << t.left(60).toStdString();
    }
}

// The readings set the affectionate address off from the sentence ("oluyor, tatlım"); run into
// it, the same address reads as a slip in one reading and as style in the next.
TEST(TarotContent, TermsOfEndearmentFollowAComma) {
    ASSERT_TRUE(Falci::load());
    static const QRegularExpression runIn(
        QStringLiteral("\\w (canım|gülüm|tatlım|güzelim|hayatım|bir tanem|şekerim|kuzum|yavrum|"
                       "ciğerim)(?!\\w)"),
        QRegularExpression::UseUnicodePropertiesOption | QRegularExpression::CaseInsensitiveOption);
    for (int id = 0; id < Falci::comment.size(); ++id) {
        // A match needs a word character, one space and then the address, so "oluyor, tatlım"
        // passes because a comma stands before the space. The closing (?!\w) spares inflected
        // words such as "hayatımda". Only the first hit in a comment is reported, so another may
        // show up once that one is corrected.
        const QRegularExpressionMatch m = runIn.match(Falci::comment[id]);
        EXPECT_FALSE(m.hasMatch()) << id << ": " << m.captured().toStdString();
    }
}

TEST(TarotContent, MentionsSeesTurkishAndLatinCapitals) {
    // The check above is only as good as its case folding.
    EXPECT_TRUE(mentions(QStringLiteral("BU AÇILIM"), QStringLiteral("açılım")));
    // Only the default folding finds this one, since the Turkish rule ends the word in "ı"; the
    // capital "İ" on the next line is the case the Turkish rule handles.
    EXPECT_TRUE(mentions(QStringLiteral("FALCI DUZOVI"), QStringLiteral("Duzovi")));
    EXPECT_TRUE(mentions(QStringLiteral("DUZOVİ"), QStringLiteral("Duzovi")));
    EXPECT_TRUE(mentions(QStringLiteral("Kartın"), QStringLiteral("kart")));
    // Folding changes case only: "c" and "ç" stay different letters.
    EXPECT_FALSE(mentions(QStringLiteral("acilim"), QStringLiteral("açılım")));
}

// Stored records can hold anything; every look-up must stay inside the tables.
TEST(CardLookup, CodesInEitherSignAndCodesOutsideTheDeck) {
    ASSERT_TRUE(Card::load());
    EXPECT_EQ(Card::name(12), QStringLiteral("Güç"));
    EXPECT_EQ(Card::name(-12), QStringLiteral("Güç"));
    EXPECT_EQ(Card::name(1), QStringLiteral("Adalet"));
    EXPECT_EQ(Card::name(-78), QStringLiteral("Tılsımların Kralı"));
    EXPECT_EQ(Card::meaning(12), Card::cardsMeaning[12].flat);
    EXPECT_EQ(Card::meaning(-12), Card::cardsMeaning[12].reverse);
    // The long explanation does not depend on how the card lies, while meaning() picks flat or
    // reverse by the sign. The line after this one keeps two empty strings from passing as
    // agreement.
    EXPECT_EQ(Card::explanation(-12), Card::explanation(12));
    EXPECT_FALSE(Card::explanation(12).isEmpty());

    // 79 is the first code past the deck. INT_MIN is listed because it has no positive counterpart
    // in int: taking its absolute value before checking the range would overflow.
    for (int code : {0, 79, -79, 1000, INT_MAX, INT_MIN}) {
        EXPECT_EQ(Card::name(code), QString()) << code;
        EXPECT_EQ(Card::flat(code), QString()) << code;
        EXPECT_EQ(Card::reverse(code), QString()) << code;
        EXPECT_EQ(Card::meaning(code), QString()) << code;
        EXPECT_EQ(Card::explanation(code), QString()) << code;
    }
}

TEST(AcilimLookup, ByReadingNameOnly) {
    ASSERT_TRUE(Acilim::load());
    EXPECT_EQ(Acilim::positionText(QStringLiteral("Aşk"), 0), Acilim::ask[0]);
    EXPECT_EQ(Acilim::positionText(QStringLiteral("Aşk"), 5), Acilim::ask[5]);
    EXPECT_EQ(Acilim::positionText(QStringLiteral("Para"), 4), Acilim::para[4]);
    EXPECT_EQ(Acilim::positionText(QStringLiteral("Dilek"), 8), Acilim::dilek[8]);
    EXPECT_EQ(Acilim::positionText(QStringLiteral("Psikolojik"), 2), Acilim::psikolojik[2]);
    EXPECT_EQ(Acilim::positionText(QStringLiteral("Kariyer"), 6), Acilim::kariyer[6]);

    // Indexes count from 0, so the size of a spread is its first invalid index. Names must match
    // exactly: a lower-case letter, a missing cedilla or a trailing blank gives no text, and
    // neither do readings that are not one of the five spreads.
    const std::pair<const char*, int> empty[] = {
        {"Aşk", 6},           {"Aşk", -1},   {"Para", 5}, {"Dilek", 9},
        {"Kariyer", INT_MAX}, {"aşk", 0},    {"Ask", 0},  {"Günlük", 0},
        {"Vuro", 0},          {"Duzovi", 0}, {"", 0},     {"Aşk ", 0}};
    for (auto [name, index] : empty)
        EXPECT_EQ(Acilim::positionText(QString::fromUtf8(name), index), QString())
            << name << " " << index;
}

TEST(FalciLookup, CommentTextByIdWithZeroReal) {
    // 0 and 100 are the two ends of the valid range, so an off-by-one check at either end shows up
    // here or in the loop below.
    EXPECT_FALSE(Falci::commentText(0).isEmpty());
    EXPECT_FALSE(Falci::commentText(100).isEmpty());
    for (int id : {-1, 101, INT_MIN, INT_MAX})
        EXPECT_EQ(Falci::commentText(id), QString()) << id;
}

} // namespace
