#include "platform/TextField.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

namespace platform {

namespace {
constexpr qreal kGutter = 2; // room for glyphs that overhang their advance
}

TextField::TextField(QGraphicsItem* parent) : DisplayObject(parent) {
    setMouseEnabled(true);
    // Laid out once per change and drawn once into a finished picture, not per frame.
    setCacheMode(DeviceCoordinateCache);
    relayout();
}

void TextField::setText(const QString& t) {
    text_ = t;
    relayout();
}

void TextField::setFont(const QFont& f) {
    font_ = f;
    relayout();
}

void TextField::setColor(const QColor& c) {
    color_ = c;
    update();
}

void TextField::setAlignment(Qt::Alignment a) {
    align_ = a & Qt::AlignHorizontal_Mask;
    relayout();
}

void TextField::setWordWrap(bool on) {
    wrap_ = on;
    relayout();
}

void TextField::setAutoSize(AutoSize a) {
    auto_ = a;
    relayout();
}

void TextField::setBoxWidth(qreal w) {
    // A width change of an auto-sized field moves it so that its anchored side stays put.
    boxWidth_ = std::max<qreal>(0, w);
    relayout();
}

void TextField::setBoxHeight(qreal h) {
    prepareGeometryChange();
    boxHeight_ = std::max<qreal>(0, h);
    update();
}

void TextField::relayout() {
    prepareGeometryChange();
    layouts_.clear();
    const QFontMetricsF fm(font_);
    const qreal lineWrapWidth = std::max<qreal>(1, boxWidth_ - 2 * kGutter);
    QTextOption opt;
    opt.setWrapMode(wrap_ ? QTextOption::WordWrap : QTextOption::NoWrap);
    qreal y = kGutter;
    qreal widest = 0;
    lines_ = 0;
    // Line breaks in the text start new paragraphs; CR LF and lone CR count as one break.
    QString normalised = text_;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList paragraphs = normalised.split(QLatin1Char('\n'));
    for (const QString& para : paragraphs) {
        auto layout = std::make_unique<QTextLayout>(para, font_);
        layout->setTextOption(opt);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        for (;;) {
            QTextLine line = layout->createLine();
            if (!line.isValid())
                break;
            if (wrap_)
                line.setLineWidth(lineWrapWidth);
            else
                line.setNumColumns(para.size());
            line.setPosition(QPointF(0, y));
            y += line.height();
            widest = std::max(widest, line.naturalTextWidth());
            ++lines_;
        }
        layout->endLayout();
        if (para.isEmpty() && layout->lineCount() == 0)
            y += fm.height();
        layouts_.push_back(std::move(layout));
    }
    textWidth_ = text_.isEmpty() ? 0 : widest;
    textHeight_ = text_.isEmpty() ? 0 : y - kGutter;

    if (auto_ != AutoSize::None) {
        if (!wrap_) {
            const qreal newWidth = textWidth_ + 2 * kGutter;
            const qreal dx = boxWidth_ - newWidth;
            if (auto_ == AutoSize::Center)
                setX(x() + dx / 2);
            else if (auto_ == AutoSize::Right)
                setX(x() + dx);
            boxWidth_ = newWidth;
        }
        boxHeight_ = textHeight_ + 2 * kGutter;
    }
    update();
}

QRectF TextField::boundingRect() const {
    return QRectF(0, 0, boxWidth_, boxHeight_);
}

void TextField::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (text_.isEmpty())
        return;
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->setPen(color_);
    const qreal inner = std::max<qreal>(0, boxWidth_ - 2 * kGutter);
    for (const auto& layout : layouts_) {
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            qreal dx = kGutter;
            const qreal w = line.naturalTextWidth();
            if (align_ & Qt::AlignHCenter)
                dx += (inner - w) / 2;
            else if (align_ & Qt::AlignRight)
                dx += inner - w;
            line.draw(painter, QPointF(dx, 0));
        }
    }
}

} // namespace platform
