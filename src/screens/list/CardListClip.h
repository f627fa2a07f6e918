#pragma once

#include "platform/Art.h"

// The face of one card: frame n of the design's face picture is card n. Made for a card id,
// it shows that face for its whole life; the reading views fit it and turn it themselves.
class CardListClip : public platform::Clip {
    Q_OBJECT
public:
    explicit CardListClip(int cardId, QGraphicsItem* parent = nullptr);

    int cardId() const { return card_id_; }
    // Whether a face is drawn: the id is a card and its picture is in the design. Otherwise the
    // clip keeps the face's size, so layouts stay whole, and draws nothing.
    bool hasFace() const;

    void initialize() { setVisible(true); }
    void disposeTemporarily() { setVisible(false); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    // The face is fixed by the id.
    using platform::Clip::gotoAndStop;

    int card_id_;
};
