#include "screens/list/CardListClip.h"

#include "tarot/Card.h"

CardListClip::CardListClip(int cardId, QGraphicsItem* parent)
    : platform::Clip(QStringLiteral("CardListClip/face"), parent), card_id_(cardId) {
    setName(QStringLiteral("CardListClip"));
    if (hasFace())
        gotoAndStop(card_id_);
}

bool CardListClip::hasFace() const {
    // A picture set still being drawn may stop short; a clamped frame would show another card.
    return card_id_ >= 1 && card_id_ <= Card::DECK_SIZE && card_id_ <= totalFrames();
}

void CardListClip::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                         QWidget* widget) {
    if (hasFace())
        platform::Clip::paint(painter, option, widget);
}
