#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/AsyncOp.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/Http.h"

namespace engine {

// One GET of a URL into a download handler. http:// and https:// go through
// Http; "file://" URLs and absolute paths read the local file (the download
// cache is fetched this way). The outcome is read from the request once the
// operation of SendWebRequest has completed, on the main thread.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    // Requests are made here (they must be owned by a shared_ptr). Without a
    // handler the request gets a DownloadHandlerBuffer.
    static std::shared_ptr<WebRequest> Get(const std::string& url, std::shared_ptr<DownloadHandler> handler = nullptr);

    // Time-outs, body cap and headers; change before SendWebRequest.
    HttpRequest& http() { return http_; }

    // Starts the request (once; later calls answer the same operation). The
    // operation always completes normally, at a frame boundary; result() says
    // how the request went.
    AsyncOp<Unit> SendWebRequest();

    const std::string& url() const { return http_.url; }
    Result result() const { return result_; }
    bool isDone() const { return result_ != Result::InProgress; }
    long responseCode() const { return status_; }
    const std::string& error() const { return error_; }
    const std::map<std::string, std::string>& responseHeaders() const { return headers_; }
    const std::shared_ptr<DownloadHandler>& downloadHandler() const { return handler_; }

    // Drops the handler and what it holds.
    void Dispose();

private:
    void Finish(HttpResponse response);
    void FinishLocal(const std::string& path);

    HttpRequest http_;
    std::shared_ptr<DownloadHandler> handler_;
    Result result_ = Result::InProgress;
    long status_ = 0;
    std::string error_;
    std::map<std::string, std::string> headers_;
    bool sent_ = false;
    AsyncOp<Unit> op_;
};

} // namespace engine
