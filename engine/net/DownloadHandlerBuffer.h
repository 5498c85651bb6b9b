#pragma once
#include "engine/net/DownloadHandler.h"

namespace engine {

// The default receiver: the body as bytes and as text.
class DownloadHandlerBuffer : public DownloadHandler {};

} // namespace engine
