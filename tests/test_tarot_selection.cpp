// The selection of the reading being prepared, as the card grid and the sending screen use it.
#include "tarot/Acilim.h"
#include "tarot/Card.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// The selection lives in static members of Card and outlasts a test. Resetting on both sides keeps
// cards from leaking in from an earlier test or out to a later one.
struct CardSelection : ::testing::Test {
    void SetUp() override { Card::reset(); }
    void TearDown() override { Card::reset(); }
};

TEST_F(CardSelection, LaunchValues) {
    Card::newSelection(QStringLiteral("Vuro"), 3);
    Card::card_Back_Background = 3;
    Card::selectionCredit = 100;
    Card::reset();
    EXPECT_EQ(Card::card_Back_Background, 1);
    EXPECT_TRUE(Card::selectionCard.isEmpty());
    EXPECT_EQ(Card::selectionCardNumber, 0);
    EXPECT_EQ(Card::selectionAcilim, QString());
    EXPECT_EQ(Card::selectionCredit, 0);
    // An empty selection has no empty slot either, yet it must not count as complete. For the same
    // reason the valid code 5 finds no place on the next line.
    EXPECT_FALSE(Card::selectionComplete());
    EXPECT_EQ(Card::fillSlot(5), -1);
}

TEST_F(CardSelection, EachReadingNameGetsItsSlotsAndNoEarlierCardSurvives) {
    // The spreads take their count from their position texts, so the two cannot drift apart.
    const std::pair<const char*, int> kinds[] = {
        {"Günlük", 1},
        {"Vuro", 3},
        {"Duzovi", 3},
        {"Aşk", int(Acilim::spread(QStringLiteral("Aşk")).size())},
        {"Para", int(Acilim::spread(QStringLiteral("Para")).size())},
        {"Dilek", int(Acilim::spread(QStringLiteral("Dilek")).size())},
        {"Psikolojik", int(Acilim::spread(QStringLiteral("Psikolojik")).size())},
        {"Kariyer", int(Acilim::spread(QStringLiteral("Kariyer")).size())}};
    // The counts are also written out, because the ones above follow the loaded texts and would
    // change silently along with them.
    const int expected[] = {1, 3, 3, 6, 5, 9, 6, 7};

    Card::newSelection(QStringLiteral("Dilek"), 9);
    // Fills all nine slots with 1, -2, 3, -4 and so on, so that a card left behind by the next
    // newSelection would be visible in the comparison of the slots.
    for (int code = 1; code <= 9; ++code)
        Card::fillSlot(code % 2 ? code : -code);
    ASSERT_TRUE(Card::selectionComplete());

    for (size_t i = 0; i < std::size(kinds); ++i) {
        const auto [name, count] = kinds[i];
        ASSERT_EQ(count, expected[i]) << name;
        // There is no reset between the rounds: newSelection alone has to drop the old cards and
        // resize the list, both when it shrinks and when it grows.
        Card::newSelection(QString::fromUtf8(name), count);
        EXPECT_EQ(Card::selectionAcilim, QString::fromUtf8(name));
        EXPECT_EQ(Card::selectionCardNumber, count) << name;
        EXPECT_EQ(Card::selectionCard, QList<int>(count, Card::EMPTY)) << name;
        EXPECT_EQ(Card::firstEmptySlot(), 0) << name;
        EXPECT_FALSE(Card::selectionComplete()) << name;
    }
}

TEST_F(CardSelection, PuttingACardBackReopensItsSlotForTheNextDraw) {
    Card::newSelection(QStringLiteral("Aşk"), 6);
    // Drawn out of any particular order, some reversed.
    for (int code : {40, -7, 12, 3, -66})
        Card::fillSlot(code);
    // Cards take the slots in the order they are drawn, whatever their ids, and keep their sign.
    EXPECT_EQ(Card::selectionCard, (QList<int>{40, -7, 12, 3, -66, Card::EMPTY}));

    // The grid knows the card by its id; the slot holds it reversed or not.
    EXPECT_EQ(Card::emptySlot(-12), 2);
    EXPECT_EQ(Card::emptySlot(7), 1);
    // The other cards stay where they are. Closing the gap would move 3 and -66 under different
    // position texts.
    EXPECT_EQ(Card::selectionCard, (QList<int>{40, 0, 0, 3, -66, 0}));
    EXPECT_EQ(Card::firstEmptySlot(), 1);

    // The lowest empty slot is filled first, so the next two cards go to 1 and 2, and only the
    // third reaches slot 5, which had never been filled.
    EXPECT_EQ(Card::fillSlot(-25), 1);
    EXPECT_EQ(Card::fillSlot(78), 2);
    EXPECT_FALSE(Card::selectionComplete());
    EXPECT_EQ(Card::fillSlot(1), 5);
    EXPECT_TRUE(Card::selectionComplete());
    EXPECT_EQ(Card::selectionCard, (QList<int>{40, -25, 78, 3, -66, 1}));

    // Full: nothing moves.
    EXPECT_EQ(Card::fillSlot(9), -1);
    EXPECT_EQ(Card::selectionCard, (QList<int>{40, -25, 78, 3, -66, 1}));
}

TEST_F(CardSelection, NoCardCodeNeverEntersOrEmptiesASlot) {
    Card::newSelection(QStringLiteral("Vuro"), 3);
    Card::fillSlot(5);
    // One slot is taken and two are free, so a refused code cannot be explained by a full
    // selection.
    for (int code : {0, 79, -79, INT_MAX, INT_MIN}) {
        EXPECT_EQ(Card::fillSlot(code), -1) << code;
        EXPECT_EQ(Card::emptySlot(code), -1) << code;
    }
    // 0 is what an empty slot holds; emptying "card 0" must not report one of them.
    EXPECT_EQ(Card::slotOf(0), -1);
    // Card 6 is a valid code that simply is not in the selection, which gives the same -1 as an
    // invalid one.
    EXPECT_EQ(Card::emptySlot(6), -1);
    EXPECT_EQ(Card::selectionCard, (QList<int>{5, Card::EMPTY, Card::EMPTY}));
}

TEST_F(CardSelection, CardListKeepsTheSignAndTheSlotOrder) {
    Card::newSelection(QStringLiteral("Duzovi"), 3);
    Card::fillSlot(-12);
    Card::fillSlot(5);
    Card::fillSlot(33);
    EXPECT_EQ(Card::cardList(), QStringLiteral("-12,5,33"));
    // Writing and reading back must agree, since the list is the text form of the slots, with
    // reversed cards marked by nothing but the minus sign.
    EXPECT_EQ(Card::parseCardList(Card::cardList()), Card::selectionCard);

    Card::newSelection(QStringLiteral("Günlük"), 1);
    Card::fillSlot(-78);
    EXPECT_EQ(Card::cardList(), QStringLiteral("-78"));

    // An empty slot is written as an empty part. Leaving it out would give "-12,33" and move 33
    // from the third position to the second.
    EXPECT_EQ(Card::joinCardList({-12, Card::EMPTY, 33}), QStringLiteral("-12,,33"));
    EXPECT_EQ(Card::joinCardList({}), QString());
}

TEST(CardListParsing, BadPartsReadAsEmptyEntries) {
    const auto E = Card::EMPTY;
    // Only the comma separates, and each part yields exactly one entry, so a bad part never shifts
    // the ones after it: "5,,33" gives three entries with the middle one empty. "-12;5;33" is a
    // single unreadable part. An empty text gives no entries at all, while "," gives two.
    // -2147483648 still fits an int but is no card; 2147483648 does not even fit.
    const std::pair<const char*, QList<int>> cases[] = {{"-12,5,33", {-12, 5, 33}},
                                                        {"1,-78", {1, -78}},
                                                        {"", {}},
                                                        {"5,,33", {5, E, 33}},
                                                        {",", {E, E}},
                                                        {"0,79,-79", {E, E, E}},
                                                        {"abc,7", {E, 7}},
                                                        {"12.5,-3", {E, -3}},
                                                        {"99999999999999999999,4", {E, 4}},
                                                        {"-2147483648,2147483648", {E, E}},
                                                        {"NaN,Infinity,-inf", {E, E, E}},
                                                        {"-12;5;33", {E}},
                                                        {" 7 , 8", {7, 8}},
                                                        {"--5,5-", {E, E}}};
    for (const auto& [text, codes] : cases)
        EXPECT_EQ(Card::parseCardList(QString::fromLatin1(text)), codes) << text;
}

} // namespace
