/*
 * Stores the body before calling Process, which reads data_, and sets the done flag even when
 * Process reports failure.
 */
#include "engine/net/DownloadHandler.h"

namespace engine {

bool DownloadHandler::Receive(std::string body) {
    data_ = std::move(body);
    error_.clear();
    bool ok = Process(error_);
    done_ = true;
    return ok;
}

void DownloadHandler::ReceiveUnprocessed(std::string body) {
    data_ = std::move(body);
    done_ = true;
}

void DownloadHandler::Dispose() {
    data_.clear();
    data_.shrink_to_fit();
}

} // namespace engine
