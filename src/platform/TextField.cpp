#include "platform/TextField.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>
#include <QTextOption>

#include <cmath>

namespace platform {

namespace {
constexpr qreal kGutter = 2; // room for glyphs that overhang their advance
// A strip of a tall text holds lines up to about this height, in pixels; a text is cut into
// strips only when it is taller than two.
constexpr qreal kStripHeight = 256;
} // namespace

// A run of lines of a tall text, kept as its own finished picture. Its box reaches half a
// line beyond its lines, for accents and tails that leave the line's box. The pictures of all
// strips of a field are drawn together when the first is needed: a scroll that brings a strip
// into view then only blits it.
class TextField::Strip : public QGraphicsItem {
public:
    Strip(TextField* field, int first, int last, const QRectF& bounds)
        : QGraphicsItem(field), field_(field), first_(first), last_(last), bounds_(bounds) {}
    QRectF boundingRect() const override { return bounds_; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        const QTransform t = painter->worldTransform();
        if (t.type() > QTransform::TxTranslate) {
            field_->drawLines(painter, first_, last_);
            return;
        }
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        // Drawn where the first frame puts them, to the fraction of a pixel; later frames
        // place them at whole device pixels, one to one.
        auto snap = [dpr](qreal v) { return std::round(v * dpr) / dpr; };
        if (picture_.isNull() || dpr_ != dpr)
            field_->drawStrips(dpr, QPointF(t.dx() - snap(t.dx()), t.dy() - snap(t.dy())));
        blitDevicePixels(painter,
                         QPointF(snap(t.dx()) + bounds_.x(), snap(t.dy()) + bounds_.y()) * dpr,
                         picture_);
    }
    // Returns the picture's size in bytes.
    qint64 draw(qreal dpr, QPointF phase) {
        QImage img((bounds_.size() * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            QPainter p(&img);
            p.scale(dpr, dpr);
            p.translate(phase - bounds_.topLeft());
            field_->drawLines(&p, first_, last_);
        }
        const qint64 bytes = img.sizeInBytes();
        notePictureDrawn(img.size());
        picture_ = QPixmap::fromImage(std::move(img));
        dpr_ = dpr;
        return bytes;
    }
    void forget() {
        picture_ = {};
        update();
    }

private:
    TextField* field_;
    int first_;
    int last_;
    QRectF bounds_;
    // In device pixels, at this pixel ratio.
    QPixmap picture_;
    qreal dpr_ = 1;
};

TextField::TextField(QGraphicsItem* parent) : DisplayObject(parent) {
    setMouseEnabled(true);
    // Laid out once per change and drawn once into a finished picture, not per frame.
    setPictureCache(DeviceCoordinateCache);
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
    redraw();
    for (Strip* strip : strips_)
        strip->forget();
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
    restrip();
    redraw();
}

void TextField::relayout() {
    prepareGeometryChange();
    layouts_.clear();
    lineIndex_.clear();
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
            lineIndex_.emplace_back(int(layouts_.size()), line.lineNumber());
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
    restrip();
    redraw();
}

void TextField::restrip() {
    for (Strip* strip : strips_)
        delete strip;
    strips_.clear();
    stripsRoom_.giveBack();
    const QRectF box = naturalBounds();
    const bool tall = box.height() > 2 * kStripHeight && lineIndex_.size() > 1;
    // The field itself then draws nothing: its picture would be larger than the screen.
    setFlag(ItemHasNoContents, tall);
    if (!tall)
        return;
    auto lineAt = [this](size_t i) {
        const auto [layout, line] = lineIndex_[i];
        return layouts_[size_t(layout)]->lineAt(line);
    };
    size_t first = 0;
    while (first < lineIndex_.size()) {
        const QTextLine top = lineAt(first);
        size_t last = first + 1;
        while (last < lineIndex_.size() && lineAt(last).y() - top.y() < kStripHeight)
            ++last;
        const QTextLine bottom = lineAt(last - 1);
        const qreal reach = bottom.height() / 2;
        const QRectF lines(0, top.y() - reach, box.width(),
                           bottom.y() + bottom.height() + reach - (top.y() - reach));
        const QRectF bounds = wholePixels(lines.intersected(box));
        if (!bounds.isEmpty())
            strips_.push_back(new Strip(this, int(first), int(last), bounds));
        first = last;
    }
}

QRectF TextField::naturalBounds() const {
    return QRectF(0, 0, boxWidth_, boxHeight_);
}

QRectF TextField::boundingRect() const {
    return wholePixels(naturalBounds());
}

void TextField::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (text_.isEmpty() || !strips_.empty())
        return;
    auto draw = [this](QPainter* p) { drawLines(p, 0, int(lineIndex_.size())); };
    if (!paintKept(painter, draw))
        draw(painter);
}

void TextField::drawStrips(qreal dpr, QPointF phase) {
    qint64 bytes = 0;
    for (Strip* strip : strips_)
        bytes += strip->draw(dpr, phase);
    stripsRoom_.take(bytes);
}

void TextField::drawLines(QPainter* painter, int first, int last) const {
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->setPen(color_);
    const qreal inner = std::max<qreal>(0, boxWidth_ - 2 * kGutter);
    for (int i = first; i < last; ++i) {
        const auto [layout, n] = lineIndex_[size_t(i)];
        const QTextLine line = layouts_[size_t(layout)]->lineAt(n);
        qreal dx = kGutter;
        const qreal w = line.naturalTextWidth();
        if (align_ & Qt::AlignHCenter)
            dx += (inner - w) / 2;
        else if (align_ & Qt::AlignRight)
            dx += inner - w;
        line.draw(painter, QPointF(dx, 0));
    }
}

} // namespace platform
