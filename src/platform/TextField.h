#pragma once

#include "platform/DevicePicture.h"
#include "platform/DisplayObject.h"

#include <QFont>
#include <QTextLayout>

namespace platform {

// A plain-text label. Never interprets markup: server texts are shown exactly as they come.
// With auto-size it fits its height to the text (wrapping) or its width to the text (one line
// per paragraph), anchored at the side of its alignment.
class TextField : public DisplayObject {
    Q_OBJECT
public:
    enum class AutoSize { None, Left, Center, Right };

    explicit TextField(QGraphicsItem* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& t);
    void setFont(const QFont& f);
    QFont font() const { return font_; }
    void setColor(const QColor& c);
    QColor color() const { return color_; }
    void setAlignment(Qt::Alignment a);
    Qt::Alignment alignment() const { return align_; }
    void setWordWrap(bool on);
    bool wordWrap() const { return wrap_; }
    void setAutoSize(AutoSize a);
    // The box width; with wrap, lines break at it.
    void setBoxWidth(qreal w);
    qreal boxWidth() const { return boxWidth_; }
    void setBoxHeight(qreal h);
    qreal boxHeight() const { return boxHeight_; }

    // Extent of the laid-out text itself.
    qreal textWidth() const { return textWidth_; }
    qreal textHeight() const { return textHeight_; }
    int numLines() const { return lines_; }

    QRectF naturalBounds() const override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    bool keepsOwnPicture() const override { return true; }

private:
    class Strip;
    friend class Strip;
    void relayout();
    void restrip();
    // Draws the lines [first, last) of the laid-out text, in the field's coordinates.
    void drawLines(QPainter* painter, int first, int last) const;
    // Draws the pictures of every strip, offset by this fraction of a pixel.
    void drawStrips(qreal dpr, QPointF phase);

    QString text_;
    QFont font_;
    QColor color_ = Qt::black;
    Qt::Alignment align_ = Qt::AlignLeft;
    bool wrap_ = true;
    AutoSize auto_ = AutoSize::None;
    qreal boxWidth_ = 100;
    qreal boxHeight_ = 20;
    qreal textWidth_ = 0;
    qreal textHeight_ = 0;
    int lines_ = 0;
    std::vector<std::unique_ptr<QTextLayout>> layouts_;
    // Every laid-out line in order, as (layout, line in it).
    std::vector<std::pair<int, int>> lineIndex_;
    // A tall text is kept as strips of lines, each its own finished picture, so that a scroll
    // blits the strips on screen and never redraws a picture larger than the screen.
    std::vector<Strip*> strips_;
    // The strips' pictures are kept outside the pixmap cache and take their room from it.
    CacheRoom stripsRoom_;
};

} // namespace platform
