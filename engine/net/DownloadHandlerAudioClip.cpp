/*
 * Builds a sound clip from the received body, refusing an empty one, and releases the clip along
 * with the bytes.
 */
#include "engine/net/DownloadHandlerAudioClip.h"

namespace engine {

bool DownloadHandlerAudioClip::Process(std::string& error) {
    if (data_.empty()) {
        error = "empty sound file";
        return false;
    }
    clip_ = std::make_shared<AudioClip>("", data_, type_);
    return true;
}

void DownloadHandlerAudioClip::Dispose() {
    DownloadHandler::Dispose();
    clip_.reset();
}

} // namespace engine
