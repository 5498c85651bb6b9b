/*
 * Turns the received body into a texture; a null result from decoding makes the body unusable.
 */
#include "engine/net/DownloadHandlerTexture.h"

namespace engine {

bool DownloadHandlerTexture::Process(std::string& error) {
    texture_ = Texture2D::Decode(data_, &error);
    return texture_ != nullptr;
}

void DownloadHandlerTexture::Dispose() {
    DownloadHandler::Dispose();
    texture_.reset();
}

} // namespace engine
