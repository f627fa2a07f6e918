/*
 * Loads the spread texts from an embedded JSON file on first use and looks them up by reading
 * name. load() checks each list against a fixed count and remembers the outcome, while spread()
 * ignores that outcome and returns whatever was read.
 */
#include "tarot/Acilim.h"

#include "tarot/ContentFile.h"

#include <QJsonArray>

namespace {

struct SpreadSource {
    QLatin1String key;
    QStringList* texts;
    int positions;
};

} // namespace

bool Acilim::load() {
    if (loaded_)
        return complete_;
    // Set before reading, so a failed load isn't repeated on each look-up.
    loaded_ = true;

    const QJsonObject root = tarot::readContentObject(QStringLiteral(":/content/spreads.json"));
    // The counts are the slots each spread gets in the selection.
    const SpreadSource sources[] = {{QLatin1String("ask"), &ask, 6},
                                    {QLatin1String("para"), &para, 5},
                                    {QLatin1String("dilek"), &dilek, 9},
                                    {QLatin1String("psikolojik"), &psikolojik, 6},
                                    {QLatin1String("kariyer"), &kariyer, 7}};
    complete_ = true;
    for (const SpreadSource& s : sources) {
        s.texts->clear();
        for (const auto& value : root.value(s.key).toArray())
            s.texts->append(value.toString());
        // A missing key yields an empty array and fails on the count; an entry that isn't a string
        // becomes an empty text and fails on the second test.
        if (s.texts->size() != s.positions || s.texts->contains(QString())) {
            qWarning("spread %s: %d texts, %d expected", s.key.data(), int(s.texts->size()),
                     s.positions);
            complete_ = false;
        }
    }
    return complete_;
}

const QStringList& Acilim::spread(const QString& acilim) {
    // Static because the function returns a reference, which must outlive the call.
    static const QStringList none;
    load();
    // This name isn't plain ASCII, so QLatin1String would misread its bytes and never match.
    if (acilim == QStringLiteral("Aşk"))
        return ask;
    if (acilim == QLatin1String("Para"))
        return para;
    if (acilim == QLatin1String("Dilek"))
        return dilek;
    if (acilim == QLatin1String("Psikolojik"))
        return psikolojik;
    if (acilim == QLatin1String("Kariyer"))
        return kariyer;
    return none;
}

QString Acilim::positionText(const QString& acilim, int index) {
    // value() gives an empty string for an index outside the list, so no range check is needed.
    return spread(acilim).value(index);
}
