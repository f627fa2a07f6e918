/*
 * Fills a row by position: "7|a.png" sets id and img, and fields past the seventh are dropped.
 */
#include "data/Kampanya_db.h"

KampanyaRow KampanyaRow::fromWire(const QString& text) {
    const QStringList f = text.split(QLatin1Char('|'));
    auto at = [&](int i) { return i < f.size() ? f[i] : QString(); };
    return {at(0), at(1), at(2), at(3), at(4), at(5), at(6)};
}
