#pragma once
#include <string>

namespace engine {

// Receives the body of a web request. The base keeps the bytes; kinds that
// turn them into something (a picture, a sound) do it in Process.
class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;

    const std::string& data() const { return data_; }
    const std::string& text() const { return data_; }
    bool isDone() const { return done_; }
    // Why the body could not be used (a damaged picture ...); "" otherwise.
    const std::string& error() const { return error_; }

    // The whole body of a successful answer; false (see error()) when the
    // handler cannot use it.
    bool Receive(std::string body);
    // The body of an error answer, kept as it is for inspection.
    void ReceiveUnprocessed(std::string body);
    // Drops what the handler holds.
    virtual void Dispose();

protected:
    virtual bool Process(std::string& error) { return true; }

    std::string data_;

private:
    bool done_ = false;
    std::string error_;
};

} // namespace engine
