#pragma once

#include <QString>
#include <QStringList>

// The position texts of the five spreads: entry i belongs to the card in slot i.
class Acilim {
public:
    // Filled by load(); the look-ups below load on first use.
    inline static QStringList ask;
    inline static QStringList para;
    inline static QStringList dilek;
    inline static QStringList psikolojik;
    inline static QStringList kariyer;

    // Reads the shipped texts once. False when a spread came with the wrong number of texts.
    static bool load();

    // The spread of a reading name ("Aşk", "Para", "Dilek", "Psikolojik", "Kariyer"); an empty
    // list for any other name. Its size is the spread's number of cards.
    static const QStringList& spread(const QString& acilim);
    // The text of one position; empty for another name or an index outside the spread.
    static QString positionText(const QString& acilim, int index);

private:
    inline static bool loaded_ = false;
    inline static bool complete_ = false;
};
