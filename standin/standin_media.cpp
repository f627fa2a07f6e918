/*
 * Draws the service's pictures in code and returns them as PNG bytes. A constant table holds the
 * name, size, colours and texts of each picture; renderMedia looks a name up there, then paints
 * background, stars and caption in that order, each over the last. mediaNames lists the same
 * table, so a new row is both listed and drawable.
 */
#include "standin_media.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>

namespace standin {
namespace {

// Names are read as Latin-1 and texts as UTF-8. The colours carry no alpha, and QColor makes them
// opaque.
struct Picture {
    const char* name;
    int width;
    int height;
    QRgb top;
    QRgb bottom;
    const char* caption;
    const char* subtitle;
};

// The own advert is portrait, as it fills the phone screen; campaign pictures sit above
// the campaign page's buttons, so they are shorter.
constexpr Picture kPictures[] = {
    {"reklam", 640, 960, 0x2b1055, 0xd4418e, "Yıldızların bugün\nsenin için parlıyor",
     "Selvira ile kartlarını aç"},
    {"kampanya-davet", 640, 420, 0x0f2027, 0x2c7a7b, "Arkadaşını davet et",
     "İkiniz de kredi kazanın"},
    {"kampanya-takip", 640, 420, 0x42275a, 0x734b6d, "Bizi takip et", "20 kredi hediyemiz olsun"},
    {"kampanya-anket", 640, 420, 0x3a1c71, 0xd76d77, "Kısa anketimizi doldur",
     "15 kredi seni bekliyor"},
};

// The pointer leads into the constant table, so it stays valid for the whole run; null means an
// unknown name.
const Picture* findPicture(const QString& name) {
    for (const Picture& picture : kPictures) {
        if (name == QLatin1String(picture.name))
            return &picture;
    }
    return nullptr;
}

void drawStars(QPainter& painter, const Picture& picture) {
    // Seeded by the name, so the same picture looks the same on every request.
    QRandomGenerator random(qHash(QLatin1String(picture.name)));
    painter.setPen(Qt::NoPen);
    // One star for each 6000 pixels, rounded down: 102 on a 640 x 960 picture, 44 on a 640 x 420
    // one.
    const int count = picture.width * picture.height / 6000;
    for (int i = 0; i < count; ++i) {
        const QPointF centre(random.bounded(picture.width), random.bounded(picture.height));
        // Radii run from 0.6 to just under 2.8 pixels. All stars share one random sequence, so an
        // added or removed draw changes the stars after it.
        const qreal radius = 0.6 + random.bounded(2.2);
        QColor colour(255, 255, 255, 60 + random.bounded(150));
        painter.setBrush(colour);
        painter.drawEllipse(centre, radius, radius);
    }
    // A soft moon-like glow behind the caption.
    QRadialGradient glow(QPointF(picture.width * 0.5, picture.height * 0.42), picture.width * 0.45);
    glow.setColorAt(0, QColor(255, 236, 200, 90));
    // Ends at full transparency; past its radius the gradient repeats this last colour, so filling
    // the whole picture leaves the outer parts as they were.
    glow.setColorAt(1, QColor(255, 236, 200, 0));
    painter.setBrush(glow);
    painter.drawRect(0, 0, picture.width, picture.height);
}

void drawCaption(QPainter& painter, const Picture& picture) {
    // Fonts need a QGuiApplication; without one the picture is still made, but has no text.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    const QRect area(40, 0, picture.width - 80, picture.height);

    QFont title(QStringLiteral("Roboto"));
    title.setBold(true);
    // Text scales with the picture: at a width of 640 the title is 49 pixels and the subtitle 26.
    title.setPixelSize(picture.width / 13);
    QFont sub(QStringLiteral("Roboto"));
    sub.setPixelSize(picture.width / 24);

    const QString caption = QString::fromUtf8(picture.caption);
    const QString subtitle = QString::fromUtf8(picture.subtitle);
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

    // Measure both lines first so the pair sits centred on the glow.
    const QRect titleSize = QFontMetrics(title).boundingRect(area, flags, caption);
    const QRect subSize = QFontMetrics(sub).boundingRect(area, flags, subtitle);
    const int gap = sub.pixelSize();
    // The middle of the text block goes to 42% of the height, the centre of the glow. At height
    // 960 that is 403; a title of 110, a gap of 26 and a subtitle of 30 make 166, so the title
    // starts at 320.
    const int top = int(picture.height * 0.42) - (titleSize.height() + gap + subSize.height()) / 2;
    const QRect titleBox(area.left(), top, area.width(), titleSize.height());
    const QRect subBox(area.left(), titleBox.bottom() + gap, area.width(), subSize.height());

    // The shadow goes first, so the white text covers it. Both passes use the flags of the
    // measurement, so lines wrap where they were measured.
    const auto drawShadowed = [&](const QRect& box, const QFont& font, const QString& text) {
        painter.setFont(font);
        painter.setPen(QColor(0, 0, 0, 110));
        painter.drawText(box.translated(2, 3), flags, text);
        painter.setPen(QColor(255, 255, 255));
        painter.drawText(box, flags, text);
    };
    drawShadowed(titleBox, title, caption);
    drawShadowed(subBox, sub, subtitle);
}

} // namespace

QStringList mediaNames() {
    QStringList names;
    for (const Picture& picture : kPictures)
        names.append(QString::fromLatin1(picture.name));
    return names;
}

std::optional<QByteArray> renderMedia(const QString& name) {
    const Picture* picture = findPicture(name);
    // An unknown name ends here, before an image is allocated.
    if (!picture)
        return std::nullopt;

    QImage image(picture->width, picture->height, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient background(0, 0, picture->width * 0.35, picture->height);
    background.setColorAt(0, QColor(picture->top));
    background.setColorAt(1, QColor(picture->bottom));
    painter.fillRect(image.rect(), background);
    drawStars(painter, *picture);
    drawCaption(painter, *picture);
    // Painting is finished before the image is read for encoding.
    painter.end();

    QByteArray png;
    // The buffer writes straight into png, so the bytes are there once save returns.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace standin
