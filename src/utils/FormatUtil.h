#pragma once

#include "platform/DisplayObject.h"
#include "platform/Random.h"

#include <QList>
#include <QSizeF>
#include <QString>

#include <cmath>
#include <limits>
#include <optional>

class FormatUtil {
public:
    static QString replaceString(const QString& text, const QString& find,
                                 const QString& replacement);
    // A whole number from min to max, both included.
    static int randomNumber(int min = 0, int max = 1);
    // Puts the list in a random order, in place; every order may come out.
    template <typename T> static void randomArraySort(QList<T>& list) {
        for (qsizetype i = list.size() - 1; i > 0; --i) {
            const auto j = qsizetype(std::floor(platform::Random::next() * double(i + 1)));
            list.swapItemsAt(i, std::min(j, i));
        }
    }
    // Brings the child to the top of the container's children.
    static void profileDepth(platform::Sprite* container, platform::DisplayObject* child);
    // Sets one side to size and the other in proportion.
    static void aspectRatio(platform::DisplayObject* object, double size, bool byHeight = false);
    // Seconds as [HH:]MM:SS.
    static QString convertTime(double seconds);
    // The size that covers a W x H screen at the design's proportions.
    static QSizeF deviceOptions(double designW, double designH, double screenW, double screenH);

    // A text read as a number: empty reads as 0, anything that is not a decimal number reads as
    // NaN, which fails every comparison.
    static double number(const QString& text);
    // A whole number of at least 0 written in plain digits only (no sign, point, exponent or
    // blank); nothing for any other text, or one too large to hold.
    static std::optional<qint64> digitsValue(const QString& text);
    // The text without the blanks, tabs, CR and LF around it, which server scripts often add
    // to an answer (a final line break, most of all).
    static QString trimBlanks(const QString& text);
    // A number written back as decimal text: whole numbers without a fraction or exponent.
    static QString numberText(double value);
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
};
