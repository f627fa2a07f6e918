/*
 * Creates a remote picture holder, adds it to the clip, starts the load and returns the holder.
 */
#include "utils/ImageLoader.h"

#include "platform/Network.h"

platform::DisplayObject* ImageLoader::clipImageLoader(void*, platform::Sprite* clip,
                                                      const QString& url, double, double,
                                                      std::function<void()> onError) {
    if (!clip)
        return nullptr;
    auto* holder = new platform::RemoteImage;
    holder->setSmoothing(true);
    clip->addChild(holder);
    // Connected before load(), so an error raised during that call is still heard. With the holder
    // as context, the connection ends when the holder is destroyed.
    if (onError) {
        QObject::connect(holder, &platform::RemoteImage::ioError, holder,
                         [cb = std::move(onError)](const QString&) { cb(); });
    }
    holder->load(url);
    return holder;
}
