/*
 * Fetches one URL and turns the outcome into a result, an error text and a filled handler.
 * SendWebRequest routes local paths to FinishLocal and the rest to Http::Send, and both routes end
 * by completing one operation. Finish maps an HttpResponse to the request's fields; FinishLocal
 * builds such a response for a file it could read, so both share that mapping. The fields are
 * written before the operation completes, so a continuation can read them.
 */
#include "engine/net/WebRequest.h"

#include <fstream>
#include <sstream>

#include "engine/core/MainThread.h"
#include "engine/net/DownloadHandlerBuffer.h"

namespace engine {
namespace {

// The local path a URL names, or "" when it is not a local one.
std::string LocalPath(const std::string& url) {
    if (url.rfind("file://", 0) == 0) return url.substr(7);
    if (!url.empty() && url.front() == '/') return url;
    return "";
}

} // namespace

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, std::shared_ptr<DownloadHandler> handler) {
    auto r = std::make_shared<WebRequest>();
    r->http_.method = "GET";
    r->http_.url = url;
    r->handler_ = handler ? std::move(handler) : std::make_shared<DownloadHandlerBuffer>();
    return r;
}

AsyncOp<Unit> WebRequest::SendWebRequest() {
    if (sent_) return op_;
    sent_ = true;
    // The callbacks hold the request, so it lives until it has finished.
    std::shared_ptr<WebRequest> self = shared_from_this();
    std::string path = LocalPath(http_.url);
    if (!path.empty()) {
        // Read at the frame boundary, like every other outcome.
        auto keep = op_;
        MainThread::Post([self, path, keep]() mutable {
            self->FinishLocal(path);
            keep.Complete(Unit{});
        });
        return op_;
    }
    auto keep = op_;
    Http::Send(http_).Then([self, keep](const AsyncOp<HttpResponse>& done) mutable {
        // done is const, so a copy is taken to get a Value() whose body can be moved on.
        AsyncOp<HttpResponse> owned = done;
        self->Finish(std::move(owned.Value()));
        keep.Complete(Unit{});
    });
    return op_;
}

void WebRequest::Finish(HttpResponse response) {
    status_ = response.status;
    headers_ = response.headers;
    error_ = response.error;
    switch (response.outcome) {
    case HttpResponse::Outcome::Success:
        // After Dispose there is no handler, and a successful response still counts as Success
        // with its body dropped. A handler that refuses the body supplies the error text.
        if (handler_ && !handler_->Receive(std::move(response.body))) {
            result_ = Result::DataProcessingError;
            error_ = handler_->error();
        } else {
            result_ = Result::Success;
        }
        break;
    case HttpResponse::Outcome::HttpError:
        if (handler_) handler_->ReceiveUnprocessed(std::move(response.body));
        result_ = Result::ProtocolError;
        break;
    case HttpResponse::Outcome::TooLarge:
        result_ = Result::DataProcessingError;
        break;
    case HttpResponse::Outcome::NetworkError:
    case HttpResponse::Outcome::TimedOut:
        result_ = Result::ConnectionError;
        break;
    }
}

void WebRequest::FinishLocal(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result_ = Result::ConnectionError;
        error_ = "cannot open " + path;
        return;
    }
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    // tellg gives -1 on failure. A file of exactly maxBodyBytes passes; one byte more is refused
    // before anything is read.
    if (size < 0 || size > http_.maxBodyBytes) {
        result_ = Result::DataProcessingError;
        error_ = size < 0 ? "cannot read " + path : "file larger than " + std::to_string(http_.maxBodyBytes) + " bytes";
        return;
    }
    std::ostringstream body;
    body << in.rdbuf();
    HttpResponse r;
    r.outcome = HttpResponse::Outcome::Success;
    r.status = 200;
    r.body = body.str();
    Finish(std::move(r));
}

void WebRequest::Dispose() {
    if (handler_) handler_->Dispose();
    handler_.reset();
}

} // namespace engine
