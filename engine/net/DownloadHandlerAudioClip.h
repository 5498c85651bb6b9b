#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/net/DownloadHandler.h"

namespace engine {

// Wraps the body as a sound of the format the caller names.
class DownloadHandlerAudioClip : public DownloadHandler {
public:
    DownloadHandlerAudioClip(std::string url, AudioType type) : url_(std::move(url)), type_(type) {}

    const std::shared_ptr<AudioClip>& audioClip() const { return clip_; }
    const std::string& url() const { return url_; }
    AudioType audioType() const { return type_; }
    void Dispose() override;

protected:
    bool Process(std::string& error) override;

private:
    std::string url_;
    AudioType type_;
    std::shared_ptr<AudioClip> clip_;
};

} // namespace engine
