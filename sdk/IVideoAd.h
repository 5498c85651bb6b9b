/*
 * Shows a video, with or without a scene name, and answers a flag query.
 */
#pragma once
#include <string>

namespace Pelmo {

class IVideoAd {
public:
    virtual ~IVideoAd() = default;
    virtual void ShowVideo(const std::string& sceneName) = 0;
    virtual void ShowVideo() = 0;
    virtual bool GetVideoFlag() = 0;
};

} // namespace Pelmo
