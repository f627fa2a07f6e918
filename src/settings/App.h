#pragma once

#include <QString>

// Facts of the running device, set once by Main at launch.
class App {
public:
    inline static double width = 0;
    inline static double height = 0;
    inline static double scale = 0;
    inline static QString platform;
    inline static bool ios = false;
    inline static bool android = false;

    static void reset() {
        width = height = scale = 0;
        platform.clear();
        ios = android = false;
    }
};
