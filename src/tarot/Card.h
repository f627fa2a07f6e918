#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct CardMeaning {
    QString card;
    QString flat;
    QString reverse;
};

struct CardDetailMeaning {
    QString card;
    QString explanation;
};

// The deck, indexed by card id 1..78 with an empty entry 0, and the selection of the reading
// being prepared. A card code is a card id, negated when the card lies reversed; it is never 0.
class Card {
public:
    // Filled by load(); the lookups below load on first use, direct readers must call load()
    // first (start-up does, before any screen is built).
    inline static QStringList cards;
    inline static QList<CardMeaning> cardsMeaning;
    inline static QList<CardDetailMeaning> cardsDetailMeaning;

    // The reading mode (1 daily, 2 spread, 3 reader), also the card-back frame of the grid.
    inline static int card_Back_Background = 1;
    // One slot per card to draw, slot 0 the first position: EMPTY or a card code.
    inline static QList<int> selectionCard;
    inline static int selectionCardNumber = 0;
    inline static QString selectionAcilim;
    inline static int selectionCredit = 0;

    static constexpr int EMPTY = 0;
    // Saved records hold card ids, so the deck can never grow or shrink.
    static constexpr int DECK_SIZE = 78;

    // Reads the shipped texts once; every table has its 79 entries afterwards even if a file is
    // missing. False when some card came without a name or text.
    static bool load();
    static int deckSize();

    static bool isCardCode(int code) {
        return code != 0 && code >= -DECK_SIZE && code <= DECK_SIZE;
    }
    // The card id of a code, 0 for anything that is not a card code.
    static int cardId(int code) { return isCardCode(code) ? (code < 0 ? -code : code) : 0; }

    // Lookups by card code, in either sign; a code that is no card gives empty texts.
    static QString name(int code);
    static QString flat(int code);
    static QString reverse(int code);
    // What a spread shows for the card: the reversed meaning for a negative code.
    static QString meaning(int code);
    static QString explanation(int code);

    // A new set of empty slots for a reading name, written together with its count.
    static void newSelection(const QString& acilim, int count);
    // Index of the lowest empty slot, -1 when none is empty.
    static int firstEmptySlot();
    // Puts the code into the lowest empty slot; returns that slot, or -1 when the code is no
    // card or no slot is empty.
    static int fillSlot(int code);
    // The slot holding this card in either orientation, -1 when it is not chosen.
    static int slotOf(int code);
    // Empties the slot holding this card in either orientation; returns that slot or -1.
    static int emptySlot(int code);
    // True when there are slots and none of them is empty.
    static bool selectionComplete();

    // A record's cardList: the codes joined with ",", an empty slot as an empty part.
    static QString joinCardList(const QList<int>& codes);
    static QString cardList() { return joinCardList(selectionCard); }
    // Back from a stored cardList; a part that is no card code reads as EMPTY, and an empty
    // text gives no codes. Readers that need code i should use value(i), which gives EMPTY
    // past the end.
    static QList<int> parseCardList(const QString& text);

    // The launch values of the selection.
    static void reset();

private:
    inline static bool loaded_ = false;
    inline static bool complete_ = false;
};
