#pragma once

#include "platform/DisplayObject.h"

#include <QColor>

// One row of the saved-readings list: the reading's icon, title, state and date, and the
// "YENİ" badge while an interpreted reading is still unopened. The row reads its record once,
// when it reaches the stage, and paints everything itself so that the whole row is cached as
// one picture; its only child is the transparent hit area named FalListClip.
class FalListClip : public platform::Sprite {
    Q_OBJECT
public:
    FalListClip(int clipId, double width, QGraphicsItem* parent = nullptr);

    void initialize() { setVisible(true); }
    void disposeTemporarily() { setVisible(false); }

    // The index in User::FAL of the record this row shows.
    int clipId() const { return clipId_; }
    double rowWidth() const { return width_; }
    double rowHeight() const { return height_; }

    // What the row shows, as read from its record.
    QString title() const { return title_; }
    QString stateText() const { return state_; }
    QString dateText() const { return date_; }
    QColor rowColor() const { return color_; }
    bool badgeShown() const { return badge_; }
    // The frame of the icon picture; 0 when the reading name has none.
    int iconFrame() const { return iconFrame_; }

    void onAddedToStage() override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Row texts of a reading name; an unknown name has an empty title and no icon.
    static QString titleFor(const QString& acilim);
    static int iconFrameFor(const QString& acilim);

    static constexpr double ROW_HEIGHT = 124; // design units
    static constexpr double BADGE_WIDTH = 66;
    static constexpr double BADGE_HEIGHT = 30;

    static constexpr unsigned WAITING_COLOR = 0xDFFFFF;
    static constexpr unsigned NEW_COLOR = 0xFFFCDF;
    static constexpr unsigned OPENED_COLOR = 0xFFFFFF;
    static constexpr unsigned BADGE_COLOR = 0x9E1B20;

private:
    void readRecord();
    void drawRow(QPainter* painter) const;

    int clipId_;
    double width_;
    double height_;
    bool read_ = false;
    QString title_;
    QString state_;
    QString date_;
    QColor color_;
    bool waiting_ = false;
    bool badge_ = false;
    int iconFrame_ = 0;
};
