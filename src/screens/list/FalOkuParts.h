#pragma once

#include "platform/DisplayObject.h"
#include "platform/TextField.h"
#include "utils/CreateTextField.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// Shared pieces of the reading view's text clips: safe reads of the open record and the
// drawing steps every clip repeats.
namespace FalOkuParts {

constexpr unsigned PANEL_GREY = 0xEFEDF1;
constexpr unsigned DARK_RED = 0x9E1F2C;
constexpr unsigned BODY_GREY = 0x3A3A3A;
constexpr unsigned LABEL_GREY = 0x6E6E6E;

// The record at FAL_ID; an empty one when FAL_ID names no record or the entry is no record.
QJsonObject openRecord();
// A field as text: texts as they are, numbers in plain decimal, anything else empty.
QString text(const QJsonObject& record, const QString& key);
// A field as a number: numbers, or texts that read as one; NaN otherwise.
double number(const QJsonObject& record, const QString& key);
// The card codes of the record's cardList; a part that is no card code reads as Card::EMPTY.
QList<int> codes(const QJsonObject& record);

// A wrapped text set up with CreateTextField at a design size (already scaled by the caller).
platform::TextField* addText(platform::Sprite* parent, const QString& text, double size,
                             CreateTextField::Align align, const QString& font, double width,
                             double x, double y, unsigned color);

// The face of a card code, fitted to `width` with its proportions kept, its top-left at (x, y),
// turned 180 degrees within the same box when the code is negative. The holder that turns it is
// named "cardFace"; returns it.
platform::Sprite* addFace(platform::Sprite* parent, int code, double x, double y, double width);
// The height of a face fitted to this width.
double faceHeight(double width);

} // namespace FalOkuParts

// Base of the reading view's text clips: a clip draws itself once, when it first reaches the
// stage, at the LARGE_SIZE of that moment, and is then kept as a picture.
class FalOkuClip : public platform::Sprite {
    Q_OBJECT
public:
    explicit FalOkuClip(double width, QGraphicsItem* parent = nullptr);

    double clipWidth() const { return width_; }
    // The drawn height, 0 before drawing.
    double clipHeight() const { return height_; }
    bool drawn() const { return drawn_; }
    // The holders of the card faces, in drawing order (see FalOkuParts::addFace).
    const QList<platform::Sprite*>& faces() const { return faces_; }

    void onAddedToStage() override;

protected:
    // Draws the clip and returns its height.
    virtual double draw() = 0;

    QList<platform::Sprite*> faces_;

private:
    double width_;
    double height_ = 0;
    bool drawn_ = false;
};
