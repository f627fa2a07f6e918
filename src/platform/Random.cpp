/*
 * Draws come from a replaceable source, or from Qt's global generator while none is set.
 */
#include "platform/Random.h"

#include <QRandomGenerator>

#include <memory>

namespace platform {

namespace {
std::function<double()>& source() {
    static std::function<double()> s;
    return s;
}
} // namespace

double Random::next() {
    if (source())
        return source()();
    return QRandomGenerator::global()->generateDouble();
}

void Random::setSource(std::function<double()> s) {
    source() = std::move(s);
}

void Random::script(QList<double> values) {
    auto state = std::make_shared<std::pair<QList<double>, qsizetype>>(std::move(values), 0);
    setSource([state]() {
        auto& [vals, i] = *state;
        if (vals.isEmpty())
            return 0.0;
        // The position is held at the last value: 0.2 and 0.7 give 0.2, 0.7, 0.7. Copies of the
        // function share one position through state.
        const double v = vals[std::min(i, vals.size() - 1)];
        ++i;
        return v;
    });
}

} // namespace platform
