#pragma once
#include <memory>

#include "engine/net/DownloadHandler.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Decodes the body (PNG or JPEG) into a readable texture; a body that is no
// picture is a data error of the request.
class DownloadHandlerTexture : public DownloadHandler {
public:
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    void Dispose() override;

protected:
    bool Process(std::string& error) override;

private:
    std::shared_ptr<Texture2D> texture_;
};

} // namespace engine
