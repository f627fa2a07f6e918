#pragma once

class Main;

// Global handle to the root object.
class AppScene {
public:
    inline static Main* MAIN = nullptr;
};
