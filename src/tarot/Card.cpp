/*
 * Holds the deck's texts in tables indexed by card id, and tracks which cards are picked for the
 * reading being prepared. The lookups call load() first and turn a signed code into an id through
 * cardId(), so a bad code lands on the blank entry 0. A selection starts with newSelection();
 * fillSlot() and emptySlot() then change its slots until selectionComplete() holds. joinCardList()
 * and parseCardList() turn the codes into stored text and back. All state is static, so callers
 * share one deck and one selection.
 */
#include "tarot/Card.h"

#include "tarot/ContentFile.h"
#include "utils/FormatUtil.h"

#include <cmath>

bool Card::load() {
    if (loaded_)
        return complete_;
    // Set before reading, so a failed load is not tried again and later calls return the same
    // result.
    loaded_ = true;

    // The extra entry lets a card id index the tables directly: ids 1 to 78 need 79 entries.
    const int entries = DECK_SIZE + 1;
    cards = QStringList(entries);
    cardsMeaning = QList<CardMeaning>(entries);
    cardsDetailMeaning = QList<CardDetailMeaning>(entries);

    const QStringList files = {QStringLiteral(":/content/cards/major.json"),
                               QStringLiteral(":/content/cards/asa-kilic.json"),
                               QStringLiteral(":/content/cards/kupa-tilsim.json")};
    for (const QString& file : files) {
        for (const auto& value : tarot::readContentArray(file)) {
            const QJsonObject o = value.toObject();
            // A missing or non-numeric id reads as 0, which the range check rejects.
            const int id = o.value(QLatin1String("id")).toInt();
            if (id < 1 || id > DECK_SIZE) {
                qWarning("card outside the deck in %s: %d", qPrintable(file), id);
                continue;
            }
            // One name feeds all three tables, so they cannot disagree.
            const QString name = o.value(QLatin1String("name")).toString();
            cards[id] = name;
            cardsMeaning[id] = {name, o.value(QLatin1String("flat")).toString(),
                                o.value(QLatin1String("reverse")).toString()};
            cardsDetailMeaning[id] = {name, o.value(QLatin1String("explanation")).toString()};
        }
    }

    complete_ = true;
    // Starts at 1 because entry 0 is blank on purpose.
    for (int id = 1; id <= DECK_SIZE; ++id) {
        const CardMeaning& m = cardsMeaning[id];
        if (m.card.isEmpty() || m.flat.isEmpty() || m.reverse.isEmpty() ||
            cardsDetailMeaning[id].explanation.isEmpty()) {
            qWarning("card %d has missing texts", id);
            complete_ = false;
        }
    }
    return complete_;
}

int Card::deckSize() {
    load();
    return int(cards.size()) - 1;
}

QString Card::name(int code) {
    load();
    return cards.value(cardId(code));
}

QString Card::flat(int code) {
    load();
    return cardsMeaning.value(cardId(code)).flat;
}

QString Card::reverse(int code) {
    load();
    return cardsMeaning.value(cardId(code)).reverse;
}

QString Card::meaning(int code) {
    return code < 0 ? reverse(code) : flat(code);
}

QString Card::explanation(int code) {
    load();
    return cardsDetailMeaning.value(cardId(code)).explanation;
}

void Card::newSelection(const QString& acilim, int count) {
    count = std::max(0, count);
    selectionAcilim = acilim;
    selectionCard = QList<int>(count, EMPTY);
    selectionCardNumber = count;
}

int Card::firstEmptySlot() {
    return int(selectionCard.indexOf(EMPTY));
}

int Card::fillSlot(int code) {
    if (!isCardCode(code))
        return -1;
    // With slots {5, 0, -12}, code 7 goes into slot 1.
    const int slot = firstEmptySlot();
    if (slot >= 0)
        selectionCard[slot] = code;
    return slot;
}

int Card::slotOf(int code) {
    const int id = cardId(code);
    // Without this check, code 0 would match the first empty slot, since EMPTY is 0 too.
    if (id == 0)
        return -1;
    for (int i = 0; i < int(selectionCard.size()); ++i) {
        if (selectionCard[i] == id || selectionCard[i] == -id)
            return i;
    }
    return -1;
}

int Card::emptySlot(int code) {
    const int slot = slotOf(code);
    if (slot >= 0)
        selectionCard[slot] = EMPTY;
    return slot;
}

bool Card::selectionComplete() {
    // A selection without slots does not count as complete.
    return !selectionCard.isEmpty() && !selectionCard.contains(EMPTY);
}

QString Card::joinCardList(const QList<int>& codes) {
    QStringList parts;
    parts.reserve(codes.size());
    // {5, 0, -12} becomes "5,,-12"; the empty part keeps later cards at their positions.
    for (int code : codes)
        parts.append(isCardCode(code) ? QString::number(code) : QString());
    return parts.join(QLatin1Char(','));
}

QList<int> Card::parseCardList(const QString& text) {
    QList<int> codes;
    if (text.isEmpty())
        return codes;
    const QStringList parts = text.split(QLatin1Char(','));
    codes.reserve(parts.size());
    for (const QString& part : parts) {
        const double v = FormatUtil::number(part);
        // Range first: a huge value must not reach the int conversion.
        const bool whole = v >= -DECK_SIZE && v <= DECK_SIZE && std::floor(v) == v;
        // NaN fails the comparisons above and 3.5 fails the floor test, so neither is converted; 0
        // passes them, but isCardCode() turns it down.
        codes.append(whole && isCardCode(int(v)) ? int(v) : EMPTY);
    }
    return codes;
}

void Card::reset() {
    card_Back_Background = 1;
    selectionCard.clear();
    selectionCardNumber = 0;
    selectionAcilim.clear();
    selectionCredit = 0;
}
