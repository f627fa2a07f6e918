#pragma once

#include "platform/DisplayObject.h"

#include <functional>

// Loads a remote picture into a clip. The holder is added at once; it has a width only once the
// picture has arrived, which is how callers notice the arrival.
class ImageLoader {
public:
    static platform::DisplayObject* clipImageLoader(void* scene, platform::Sprite* clip,
                                                    const QString& url, double x = 0, double y = 0,
                                                    std::function<void()> onError = {});
};
