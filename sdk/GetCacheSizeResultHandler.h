#pragma once
#include <cstdint>
#include <functional>

#include "sdk/CallBackHandler.h"

namespace Pelmo {

// Answers the platform's cache size once ({"Size":n}); a second reply with
// its id does nothing.
class GetCacheSizeResultHandler : public CallBackHandler {
public:
    struct ResultData {
        std::int64_t Size = 0;
    };

    explicit GetCacheSizeResultHandler(std::function<void(std::int64_t)> complete) : Complete(std::move(complete)) {}

    std::function<void(std::int64_t)> Complete;

protected:
    void OnExecute(const std::string& data) override;
};

} // namespace Pelmo
