#pragma once

#include <QList>

#include <functional>

namespace platform {

// Uniform numbers in [0, 1) for the app's draws. Tests script the sequence.
class Random {
public:
    static double next();
    // Replaces the source; an empty function restores the system generator.
    static void setSource(std::function<double()> source);
    // Convenience for tests: returns these values in turn, then repeats the last.
    static void script(QList<double> values);
};

} // namespace platform
